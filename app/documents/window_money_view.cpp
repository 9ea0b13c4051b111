// The payment page's and the cash book's view over the main window: the list
// built with the page kit's header and row builders (the framing rows without
// their controls), the field tooltip, the message box, the delete question
// and the receipt or payment dialog.
#include <memory>
#include <new>
#include <string>

#include "controls/list.h"
#include "core/blocking_calls.h"
#include "core/control_ui.h"
#include "data_store.h"
#include "field_tooltip.h"
#include "list_builders.h"
#include "message_dialog.h"
#include "money_dialog.h"
#include "money_view.h"
#include "paint_manager_fields.h"
#include "row_cells.h"
#include "skin_dialog.h"

namespace documents {
namespace {

using pagekit::PageHost;

// Rows into a list of the window. Every row keeps its cells in its content
// until it comes into view, so a cash book of 100,000 records makes the
// controls of the rows on screen. The framing rows count no line: the records
// are numbered from 1.
class ListRows : public RowSink {
 public:
  ListRows(SkinUI::CPaintManagerUI& manager, SkinUI::CListUI* list) : manager_(manager), list_(list) {}
  ~ListRows() override { list_->SetPos(list_->GetPos()); }

  void Add(const pagekit::Record& cells, bool framing) override {
    if (framing) {
      pagekit::AddFramingListRow(manager_, &cells, list_);
      return;
    }
    SkinUI::CControlUI* added = pagekit::AddListRow(manager_, &cells, list_, false);
    if (added != nullptr) pagekit::WriteRowCell(added, L"item_line_num", std::to_wstring(++line_).c_str());
  }

 private:
  SkinUI::CPaintManagerUI& manager_;
  SkinUI::CListUI* list_;
  int line_ = 0;
};

class WindowMoneyView : public MoneyView {
 public:
  std::unique_ptr<RowSink> StartRows(PageHost& host, const std::wstring& name, const ListShape& shape) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    if (list == nullptr) return nullptr;
    SkinUI::CPaintManagerUI& manager = *list->GetManager();
    list->RemoveAll();
    std::vector<DataField> columns;
    for (size_t i = 0; i < shape.columns.size(); ++i) {
      columns.push_back(MakeDataField(shape.columns[i], ""));
      if (i < shape.widths.size() && shape.widths[i] > 0) columns.back().width = shape.widths[i];
    }
    pagekit::BuildListHeader(manager, host.Data(), list, L"", &columns, shape.style, L"");
    return std::make_unique<ListRows>(manager, list);
  }

  void ShowTip(PageHost& host, const std::wstring& field, const std::wstring& text) override {
    widgets::ShowFieldToolTip(host.OwnerWindow(), host.Fields().Position(field), text.c_str());
  }

  void ShowMessage(PageHost& host, const std::wstring& text) override {
    SkinUI::UIMessageBox(host.OwnerWindow(), text.c_str(), L"提示", MB_OK | MB_ICONINFORMATION);
  }

  bool ConfirmDelete(PageHost& host) override { return widgets::ConfirmDelete(host.OwnerWindow()); }

  MoneyAnswer AskMoney(PageHost& host, const MoneyQuestion& question) override {
    widgets::MoneyResult result;
    auto* dialog =
        new (std::nothrow) widgets::CDlgMoney(widgets::PickerContext{host.Data(), &host.Catalog()},
                                              question.customer ? L"客户" : L"供应商", question.party.c_str(), &result);
    MoneyAnswer answer;
    if (dialog == nullptr || !widgets::CreateSkinDialog(dialog, host.OwnerWindow())) return answer;
    if (question.editing)
      dialog->FillForEdit(question.party.c_str(), question.date.c_str(), question.note.c_str(),
                          question.amount.c_str());
    if (SkinUI::CControlUI* more = dialog->FindControl(L"money_more")) more->SetVisible(question.offerDetail);
    answer.result = static_cast<int>(dialog->ShowModal());
    answer.party = result.party.GetData();
    answer.date = result.date.GetData();
    answer.amount = result.amount.GetData();
    answer.note = result.note.GetData();
    return answer;
  }
};

}  // namespace

std::unique_ptr<MoneyView> MakeWindowMoneyView() { return std::make_unique<WindowMoneyView>(); }

}  // namespace documents
