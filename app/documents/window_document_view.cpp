// The document pages' view over the main window: the list's rows built with the
// page kit's builders, the rows found from their controls, the tooltip, the error
// dialog, the delete and discard questions, the import of lines, the focus and
// the product picker.
#include <cwchar>

#include "controls/list.h"
#include "core/blocking_calls.h"
#include "core/control_ui.h"
#include "data_store.h"
#include "document_view.h"
#include "field_tooltip.h"
#include "list_builders.h"
#include "list_fill.h"
#include "list_sorting.h"
#include "message_dialog.h"
#include "paint_manager_fields.h"
#include "program_output.h"

namespace documents {
namespace {

using pagekit::PageHost;

// The class name must match exactly, and a null control never matches.
bool IsClass(SkinUI::CControlUI* control, const wchar_t* name) {
  return control != nullptr && std::wcscmp(control->GetClass(), name) == 0;
}

// The seven columns of a line, values empty.
std::vector<DataField> LineColumns() {
  // The line grid's header and its blank rows are both built from this list, so they always share
  // the same seven columns.
  std::vector<DataField> columns;
  for (const char* name : {"商品名称", "单位", "商品类别", "数量", "单价", "金额", "备注"})
    columns.push_back(MakeDataField(name, ""));
  return columns;
}

// ShowLines, ShowHistory and RemoveRow look up the named list through the host's fields and do
// nothing when it is missing.
class WindowDocumentView : public DocumentView {
 public:
  // An empty grid is ShowLines with no lines, so every row in it is a blank row.
  void ShowLineGrid(PageHost& host, const std::wstring& name, int lines) override { ShowLines(host, name, {}, lines); }

  void ShowLines(PageHost& host, const std::wstring& name, const std::vector<std::vector<DataField>>& lines,
                 int minimum) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    if (list == nullptr) return;
    SkinUI::CPaintManagerUI& manager = *list->GetManager();
    // The list scrolls back to the top before its rows are replaced.
    list->SetScrollPos(SIZE{0, 0});
    std::vector<DataField> columns = LineColumns();
    // The header is rebuilt on every call with line numbers only. Sorting is turned off so the
    // lines stay in the order they were entered.
    pagekit::BuildListHeader(manager, host.Data(), list, L"", &columns, pagekit::kListLineNumbers, L"");
    list->SetSortable(false);
    list->RemoveAll();
    for (const std::vector<DataField>& line : lines) pagekit::AddBillRow(manager, host.Data(), &line, list);
    // Blank rows are added until the list holds minimum rows. Given more lines than the minimum,
    // no blank rows are added.
    const std::vector<DataField> empty = LineColumns();
    while (list->GetCount() < minimum) pagekit::AddBillRow(manager, host.Data(), &empty, list);
  }

  void ShowHistory(PageHost& host, const std::wstring& name, const HistoryShape& shape,
                   const std::vector<std::vector<DataField>>& rows) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    if (list == nullptr) return;
    SkinUI::CPaintManagerUI& manager = *list->GetManager();
    list->RemoveAll();
    std::vector<DataField> columns;
    for (const std::string& column : shape.columns) columns.push_back(MakeDataField(column, ""));
    // The history header has line numbers plus delete and modify buttons, and shape.table is
    // passed as page text.
    pagekit::BuildListHeader(manager, host.Data(), list, pagekit::PageText(shape.table).c_str(), &columns,
                             pagekit::kListLineNumbers | pagekit::kListDelete | pagekit::kListModify, L"");
    // History rows can be sorted, unlike the line grid.
    list->SetSortable(true);
    for (const std::vector<DataField>& row : rows) {
      if (shape.orders) {
        pagekit::AddOrderHistoryRow(manager, list, row, shape.purchase);
      } else {
        pagekit::AddSaleBillHistoryRow(manager, list, row);
      }
    }
    // Rows are renumbered once all are in, giving 1 to n in list order.
    pagekit::RenumberListLines(list);
    // The list's own position is set again, so its layout is redone for the new rows.
    list->SetPos(list->GetPos());
  }

  void RemoveRow(PageHost& host, const std::wstring& name, int row) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    // A row out of range is ignored. After a removal the lines are renumbered, so they stay 1 to
    // n.
    if (list == nullptr || row < 0 || row >= list->GetCount()) return;
    list->RemoveAt(row);
    pagekit::RenumberListLines(list);
  }

  void ShowTip(PageHost& host, const pagekit::FieldRef& field, const std::wstring& text, SIZE size,
               POINT offset) override {
    // The tooltip is placed at the field's position as the host's fields report it, with the size
    // and offset given.
    widgets::ShowToolTipAt(host.OwnerWindow(), host.Fields().Position(field), size, offset, text.c_str());
  }

  void ShowError(PageHost& host, const std::wstring& text) override {
    SkinUI::UIMessageBox(host.OwnerWindow(), text.c_str(), L"错误", MB_OK | MB_ICONERROR);
  }

  bool ConfirmDelete(PageHost& host) override { return widgets::ConfirmDelete(host.OwnerWindow()); }

  // Only the OK result discards the entry; Cancel or any other result keeps it.
  bool ConfirmDiscard(PageHost& host, const std::wstring& question) override {
    // A question that could not be shown keeps the entry.
    return widgets::ShowMessageDialog(host.OwnerWindow(), L"提示", question.c_str(), widgets::kMsgDlgIconWarning,
                                      widgets::kMsgDlgCancelButton) == widgets::kDialogOk;
  }

  // When the program output is not ready, an empty list is returned and no import runs.
  std::vector<output::ImportedLine> ImportLines(PageHost& host, bool order) override {
    const output::ProgramOutput out(host.OwnerWindow());
    if (!out.Ready()) return {};
    return output::ImportBillLines(host, out.Import(), order);
  }

  void FocusAndSelect(PageHost& host, const pagekit::FieldRef& field) override {
    // The frame selects a focused cell's text once its click has settled.
    if (SkinUI::CControlUI* control = pagekit::WindowControl(host.Fields(), field)) control->SetFocus();
  }

  // The picker is anchored to the row's item_reserve cell and owned by the list's control. If
  // either is not found, nothing opens and false is returned.
  bool OpenProductPicker(PageHost& host, const std::wstring& list, int row, const RECT& screen) override {
    SkinUI::CControlUI* button = pagekit::WindowControl(host.Fields(), pagekit::Cell(list, row, L"item_reserve"));
    SkinUI::CControlUI* owner = pagekit::WindowControl(host.Fields(), list);
    if (button == nullptr || owner == nullptr) return false;
    return host.OpenProductPicker(button, owner, true, screen);
  }

  // With no owner window the rectangle stays all zeros.
  RECT WindowRect(PageHost& host) override {
    RECT rect{};
    if (host.OwnerWindow() != nullptr) ::GetWindowRect(host.OwnerWindow(), &rect);
    return rect;
  }

  RECT RowRect(PageHost& host, const std::wstring& name, int row) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    // A missing list or a row out of range gives an empty rectangle; otherwise the rectangle is
    // the row item's own position.
    SkinUI::CControlUI* item = list != nullptr && row >= 0 && row < list->GetCount() ? list->GetItemAt(row) : nullptr;
    return item != nullptr ? RECT(item->GetPos()) : RECT{};
  }

  // An event that carries its list and row is taken as it stands; any other event is traced from
  // its control.
  bool PlaceOf(PageHost& host, const pagekit::PageEvent& event, std::wstring* list, int* row) override {
    if (!event.list.empty() && event.row >= 0) {
      *list = event.list;
      *row = event.row;
      return true;
    }
    return PlaceOfControl(host, event.control, list, row);
  }

  bool PlaceOfControl(PageHost&, SkinUI::CControlUI* control, std::wstring* list, int* row) override {
    // A cell's control sits in a cell layout of the row, the row in the list's body.
    SkinUI::CControlUI* item = control;
    // The walk goes up at most three parents. An edit inside a cell layout reaches its row element
    // in two steps; a control nested deeper gives no place.
    for (int up = 0; up < 3 && item != nullptr && !IsClass(item, L"ListContainerElementUI"); ++up)
      item = item->GetParent();
    if (!IsClass(item, L"ListContainerElementUI")) return false;
    // The row's parent is the list body, and the body's parent is the list, so the name is read
    // two levels above the row.
    SkinUI::CControlUI* body = item->GetParent();
    SkinUI::CControlUI* owner = body != nullptr ? body->GetParent() : nullptr;
    if (!IsClass(owner, L"ListUI")) return false;
    // The list interface is asked for rather than cast from the class, and a null answer gives no
    // place.
    auto* rows = static_cast<SkinUI::CListUI*>(owner->GetInterface(L"List"));
    if (rows == nullptr) return false;
    *list = owner->GetName().GetData();
    *row = rows->GetItemIndex(item);
    // A row the list does not index gives -1, and so no place.
    return *row >= 0;
  }
};

}  // namespace

// The view has no fields, so each call gives an independent view.
std::unique_ptr<DocumentView> MakeWindowDocumentView() { return std::make_unique<WindowDocumentView>(); }

}  // namespace documents
