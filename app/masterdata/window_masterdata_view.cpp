// The master data pages' view over the main window: lists through the page kit's
// builders and row callback, a save's answer as the field tooltip at its field,
// questions and messages in the program's message dialog.
#include <algorithm>
#include <cwchar>
#include <new>

#include "controls/bar_list.h"
#include "controls/list.h"
#include "core/control_ui.h"
#include "field_tooltip.h"
#include "list_builders.h"
#include "list_fill.h"
#include "list_sorting.h"
#include "masterdata_view.h"
#include "message_dialog.h"
#include "paint_manager_fields.h"

namespace masterdata {
namespace {

using pagekit::PageHost;

// Lists, bars and focus are found by name through the host's fields; when one is absent the call
// does nothing, while ShowTip falls back to a message dialog.
class WindowMasterdataView : public MasterdataView {
 public:
  void FillList(PageHost& host, const ListFill& fill) override {
    // This is cleared before the list lookup, so the select-all option is reset even when the list
    // or data store is missing.
    host.Fields().SetSelected(L"sel_all_" + fill.list, false);
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), fill.list);
    if (list == nullptr || host.Data() == nullptr) return;
    SkinUI::CPaintManagerUI& manager = *list->GetManager();
    // The old rows go before the header is rebuilt and the rows are queried again.
    list->RemoveAll();
    Record columns = fill.columns;
    // The same columns record, starting from the fill's columns, is passed to the header builder
    // and then to the query.
    pagekit::BuildListHeader(manager, host.Data(), list, pagekit::PageText(fill.table).c_str(), &columns, fill.style,
                             fill.reserve.c_str());
    pagekit::ListFillContext context{&manager, list, host.Data()};
    // The context on this stack frame reaches OnListRow through the query's row callback.
    host.Data()->QueryRecordsCallback(fill.table, pagekit::AsRowContext(&context), &columns, &pagekit::OnListRow);
  }

  void SetRowsVisible(PageHost& host, const std::wstring& name, const std::vector<bool>& visible) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    if (list == nullptr) return;
    // Only rows that both exist and have a flag are touched; the rest keep their visibility.
    const int rows = std::min(list->GetCount(), static_cast<int>(visible.size()));
    for (int row = 0; row < rows; ++row)
      if (SkinUI::CControlUI* item = list->GetItemAt(row)) item->SetVisible(visible[row]);
    // Line numbers are redone after the visibility changes.
    pagekit::RenumberListLines(list);
  }

  bool RowVisible(PageHost& host, const std::wstring& name, int row) override {
    SkinUI::CListUI* list = pagekit::WindowList(host.Fields(), name);
    SkinUI::CControlUI* item = list != nullptr ? list->GetItemAt(row) : nullptr;
    // A missing list or row counts as hidden.
    return item != nullptr && item->IsVisible();
  }

  void ShowTip(PageHost& host, const FormAnswer& answer) override {
    if (answer.field.empty()) return;
    // Focus moves to the field even when the tooltip cannot be placed.
    Focus(host, answer.field);
    const RECT at = host.Fields().Position(answer.field);
    RECT window{};
    // Without the field or the window's rectangle there is nowhere to place a tooltip, so the
    // message goes to a dialog instead.
    if (!host.Fields().Exists(answer.field) || !::GetWindowRect(host.OwnerWindow(), &window)) {
      Tell(host, answer.message);
      return;
    }
    // Screen coordinates are the window origin plus the field's position: with the window at left
    // 100, the field at 40, tipLeft 0 and tipWidth 120, the tip spans x 140 to 260 and from 20 to
    // 50 pixels below the field's top.
    const int left = window.left + at.left + answer.tipLeft;
    const int top = window.top + at.top + 20;
    // The tooltip shows itself, closes after a few seconds and frees itself.
    new (std::nothrow) widgets::CDlgToolTip(answer.message.c_str(), left, top, window.left + at.left + answer.tipWidth,
                                            window.top + at.top + 50, host.OwnerWindow());
  }

  bool Confirm(PageHost& host, const std::wstring& text) override {
    // A question that could not be shown is no consent.
    return widgets::ShowMessageDialog(host.OwnerWindow(), L"提示", text.c_str(), widgets::kMsgDlgIconInfo,
                                      widgets::kMsgDlgCancelButton) == widgets::kDialogOk;
  }

  void Tell(PageHost& host, const std::wstring& text) override {
    widgets::ShowMessageDialog(host.OwnerWindow(), L"提示", text.c_str(), widgets::kMsgDlgIconInfo, 0);
  }

  void Focus(PageHost& host, const std::wstring& field) override {
    // A name with no control leaves focus where it is.
    if (SkinUI::CControlUI* control = pagekit::WindowControl(host.Fields(), field)) control->SetFocus();
  }

  std::wstring EntryText(PageHost& host, const pagekit::PageEvent& event) override {
    // The text is empty when the control is not a node list or when the event's control has no
    // node in it.
    auto* list = dynamic_cast<SkinUI::CNodeListUI*>(pagekit::WindowControl(host.Fields(), event.list));
    SkinUI::BarListNode* node = list != nullptr ? list->GetNodeOf(event.control) : nullptr;
    return node != nullptr ? std::wstring(node->text.GetData()) : std::wstring();
  }

  void ShowCategoryTree(PageHost& host, const std::wstring& bar,
                        const std::vector<pagekit::CategoryEntry>& categories) override {
    auto* list = dynamic_cast<SkinUI::CBarListUI*>(pagekit::WindowControl(host.Fields(), bar));
    if (list == nullptr) return;
    list->RemoveAll();
    for (const pagekit::CategoryEntry& category : categories) {
      // A name already in the bar is skipped, so only its first entry is kept.
      if (list->FindBarListNode(category.name.c_str()) != nullptr) continue;
      SkinUI::BarListItemInfo info;
      info.text = category.name.c_str();
      info.key = category.name.c_str();
      // Parents are looked up by name among the entries added so far, so a parent must come before
      // its children; an empty parent, or one not found, passes a null parent.
      list->AddBarListNode(info, category.parent.empty() ? nullptr : list->FindBarListNode(category.parent.c_str()),
                           L"barlist_item.xml");
    }
  }

  void SetBarEntries(PageHost& host, const std::wstring& bar, const std::vector<std::wstring>& entries) override {
    SkinUI::CControlUI* control = pagekit::WindowControl(host.Fields(), bar);
    auto* list = dynamic_cast<SkinUI::CBarListUI*>(control);
    if (list == nullptr) return;
    list->RemoveAll();
    for (const std::wstring& entry : entries) {
      SkinUI::BarListItemInfo info;
      info.text = entry.c_str();
      info.key = entry.c_str();
      list->AddBarListNode(info, nullptr, L"barlist_item.xml");
    }
    // The first entry is selected when there is any; unlike ShowCategoryTree, duplicate entries
    // are added as given.
    if (!entries.empty()) list->SelectItem(0);
  }
};

}  // namespace

// Each call returns a new view, and the view holds no state of its own.
std::unique_ptr<MasterdataView> MakeWindowMasterdataView() { return std::make_unique<WindowMasterdataView>(); }

}  // namespace masterdata
