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

namespace {

// The named controls inside `control`, each with whether the row's layout
// places it: a hidden control, or one inside a hidden one, keeps no place.
void CollectNamed(SkinUI::CControlUI* control, bool placed, std::vector<RowCellPlace>* cells,
                  std::vector<bool>* placedFlags) {
  auto* container = static_cast<SkinUI::CContainerUI*>(control->GetInterface(L"Container"));
  if (container == nullptr) return;
  for (int i = 0; i < container->GetCount(); ++i) {
    SkinUI::CControlUI* child = container->GetItemAt(i);
    if (child == nullptr) continue;
    const bool childPlaced = placed && child->IsVisible();
    if (!child->GetName().IsEmpty()) {
      cells->push_back(RowCellPlace{child->GetName().GetData(), child->GetText().GetData(), child->GetPos()});
      if (placedFlags != nullptr) placedFlags->push_back(childPlaced);
    }
    CollectNamed(child, childPlaced, cells, placedFlags);
  }
}

}  // namespace

// Where the named controls of rows of one content key go, for rows of one size
// under one header: their places counted from the row's top left corner.
struct RowCellReader::Layout {
  const void* key = nullptr;
  SkinUI::CControlUI* header = nullptr;
  int width = 0;
  int height = 0;
  std::vector<RowCellPlace> cells;  // places relative to the row
  std::vector<bool> placed;
};

RowCellReader::RowCellReader() = default;
RowCellReader::~RowCellReader() = default;

const RowCellReader::Layout& RowCellReader::LayoutOf(SkinUI::CControlUI* row, const void* key) {
  auto* element = static_cast<SkinUI::CListContainerElementUI*>(row->GetInterface(L"ListContainerElement"));
  const RECT rc = row->GetPos();
  const int width = rc.right - rc.left;
  const int height = rc.bottom - rc.top;
  for (const auto& layout : layouts_) {
    if (layout->key == key && layout->header == element->GetHeader() && layout->width == width &&
        layout->height == height)
      return *layout;
  }
  auto layout = std::make_unique<Layout>();
  layout->key = key;
  layout->header = element->GetHeader();
  layout->width = width;
  layout->height = height;
  // Made aside without the window: the window neither names nor repaints it, and
  // the row's controls are placed by the header's columns and the row's size
  // alone, as the row in the list places them.
  SkinUI::CListContainerElementUI aside;
  aside.SetHeader(element->GetHeader());
  element->GetPendingContent()->Build(aside);
  aside.SetPos(RECT{0, 0, width, height});
  CollectNamed(&aside, true, &layout->cells, &layout->placed);
  layouts_.push_back(std::move(layout));
  return *layouts_.back();
}

void RowCellReader::Read(SkinUI::CControlUI* row, std::vector<RowCellPlace>* cells) {
  cells->clear();
  if (row == nullptr) return;
  SkinUI::IListRowContentUI* content = PendingContentOf(row);
  const void* key = content != nullptr ? content->GetChildLayoutKey() : nullptr;
  if (key == nullptr) {
    // A row with its controls made, or a content that cannot be placed from
    // another: read as it is (made first).
    CollectNamed(row, true, cells, nullptr);
    return;
  }
  const Layout& layout = LayoutOf(row, key);
  const RECT rc = row->GetPos();
  // A row never placed, or hidden, places none of the controls it makes (they
  // come hidden with it).
  const bool rowPlaced = !::IsRectEmpty(&rc) && row->IsVisible();
  cells->reserve(layout.cells.size());
  for (size_t i = 0; i < layout.cells.size(); ++i) {
    RowCellPlace cell;
    cell.name = layout.cells[i].name;
    SkinUI::CUIString text;
    cell.text = content->GetChildText(cell.name.c_str(), text) ? text.GetData() : layout.cells[i].text;
    if (rowPlaced && layout.placed[i]) {
      const RECT& at = layout.cells[i].pos;
      cell.pos = RECT{rc.left + at.left, rc.top + at.top, rc.left + at.right, rc.top + at.bottom};
    }
    cells->push_back(std::move(cell));
  }
}

}  // namespace pagekit
