// A list row's cells read and changed in its controls or its pending content.
#include "row_cells.h"

#include "controls/list_container_element.h"
#include "controls/option.h"
#include "core/container_ui.h"

namespace pagekit {
namespace {

SkinUI::IListRowContentUI* PendingContentOf(SkinUI::CControlUI* row) {
  auto* element = row != nullptr
                      ? static_cast<SkinUI::CListContainerElementUI*>(row->GetInterface(L"ListContainerElement"))
                      : nullptr;
  return element != nullptr ? element->GetPendingContent() : nullptr;
}

SkinUI::COptionUI* MadeRowOption(SkinUI::CControlUI* row, const wchar_t* name) {
  SkinUI::CControlUI* cell = MadeRowCell(row, name);
  return cell != nullptr ? static_cast<SkinUI::COptionUI*>(cell->GetInterface(L"Option")) : nullptr;
}

}  // namespace

SkinUI::CControlUI* MadeRowCell(SkinUI::CControlUI* row, const wchar_t* name) {
  if (row == nullptr) return nullptr;
  auto* container = static_cast<SkinUI::CContainerUI*>(row->GetInterface(L"Container"));
  return container != nullptr ? container->FindSubControl(name) : nullptr;
}

bool ReadRowCell(SkinUI::CControlUI* row, const wchar_t* name, SkinUI::CUIString& text) {
  if (SkinUI::IListRowContentUI* content = PendingContentOf(row)) return content->GetChildText(name, text);
  SkinUI::CControlUI* cell = MadeRowCell(row, name);
  if (cell == nullptr) return false;
  text = cell->GetText();
  return true;
}

bool WriteRowCell(SkinUI::CControlUI* row, const wchar_t* name, const wchar_t* text) {
  if (SkinUI::IListRowContentUI* content = PendingContentOf(row)) return content->SetChildText(name, text);
  SkinUI::CControlUI* cell = MadeRowCell(row, name);
  if (cell == nullptr) return false;
  cell->SetText(text);
  return true;
}

bool ReadRowTick(SkinUI::CControlUI* row, const wchar_t* name, bool* ticked) {
  bool state = false;
  if (SkinUI::IListRowContentUI* content = PendingContentOf(row)) {
    if (!content->GetChildSelected(name, state)) return false;
  } else {
    SkinUI::COptionUI* box = MadeRowOption(row, name);
    if (box == nullptr) return false;
    state = box->IsSelected();
  }
  if (ticked != nullptr) *ticked = state;
  return true;
}

bool WriteRowTick(SkinUI::CControlUI* row, const wchar_t* name, bool ticked) {
  if (SkinUI::IListRowContentUI* content = PendingContentOf(row)) return content->SetChildSelected(name, ticked);
  SkinUI::COptionUI* box = MadeRowOption(row, name);
  if (box == nullptr) return false;
  box->Selected(ticked);
  return true;
}

}  // namespace pagekit
