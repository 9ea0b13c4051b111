// A list row's named cells read and changed whether the row has made its
// controls or still keeps them in its content (list_builders.h): the walks over
// every row of a long list (a sort, the line numbers, select-all, the ticked or
// zero-stock rows) then make none of them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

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

// A named control of a row: its text and its place on screen.
struct RowCellPlace {
  std::wstring name;
  std::wstring text;
  RECT pos{};
};

// Reads every named control of a list's rows with its text and place, as they
// are or as the row would make and place them, without making them: printing
// and exporting read every row of lists of thousands. The rows that have not
// made their controls are placed from one row of the same content made aside
// (not in the window) once per size of row, kept for the reader's lifetime.
class RowCellReader {
 public:
  RowCellReader();
  ~RowCellReader();
  RowCellReader(const RowCellReader&) = delete;
  RowCellReader& operator=(const RowCellReader&) = delete;

  // Every named control inside the row (not the row itself), in the order a
  // search by name meets them.
  void Read(SkinUI::CControlUI* row, std::vector<RowCellPlace>* cells);

 private:
  struct Layout;
  const Layout& LayoutOf(SkinUI::CControlUI* row, const void* key);
  std::vector<std::unique_ptr<Layout>> layouts_;
};

}  // namespace pagekit
