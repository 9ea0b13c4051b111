// A list row's named cells read and changed whether the row has made its
// controls or still keeps them in its content (list_builders.h): the walks over
// every row of a long list (a sort, the line numbers, select-all, the ticked or
// zero-stock rows) then make none of them.
#pragma once

#include "core/control_ui.h"
#include "core/ui_string.h"

namespace pagekit {

// The row's first control of that name, its controls made first; null for none.
SkinUI::CControlUI* MadeRowCell(SkinUI::CControlUI* row, const wchar_t* name);

// A cell's text; false when the row has no cell of that name.
bool ReadRowCell(SkinUI::CControlUI* row, const wchar_t* name, SkinUI::CUIString& text);
// Sets a cell's text; false when the row has no cell of that name.
bool WriteRowCell(SkinUI::CControlUI* row, const wchar_t* name, const wchar_t* text);

// Whether the row's option box of that name is ticked; false when the row has
// no option of that name.
bool ReadRowTick(SkinUI::CControlUI* row, const wchar_t* name, bool* ticked);
// Ticks or unticks it; false when the row has no option of that name.
bool WriteRowTick(SkinUI::CControlUI* row, const wchar_t* name, bool ticked);

}  // namespace pagekit
