// MainFrame as the pages' host: their tab and panel (one panel of "mid_layout"
// shown at a time), the page router by name, the data object, the session and the
// side; and the offer of what the frame's own rows leave (clicks, list and option notifications, edits) to the
// registered pages, which take what is theirs.
#include "main_frame.h"

#include <cwchar>

#include "click_routes.h"
#include "controls/list.h"
#include "controls/node_list.h"
#include "library_binding.h"
#include "picker_popups.h"
#include "text_conversion.h"

namespace shell {

void MainFrame::OpenPageTab(const std::wstring& tab, const std::wstring& panel, bool closable) {
  m_tabs.Add(tab.c_str(), closable);
  ShowMidPanel(panel.c_str());
}

void MainFrame::ShowMidPanel(const SkinUI::CUIString& panel) {
  for (SkinUI::CControlUI* control : m_panels) control->SetVisible(control->GetName() == panel);
}

void MainFrame::OpenPageByName(const std::wstring& page) { ShowPage(page.c_str()); }

bool MainFrame::OpenProductPicker(SkinUI::CControlUI* owner, void* extra, bool multiple, const RECT& screen) {
  // The popup owns itself; its choice comes back through the frame's picker choices.
  new widgets::CDlgProductList(Pickers(), &m_choices, owner, extra, multiple ? 1 : 0, screen.left, screen.top,
                               screen.right, screen.bottom);
  return true;
}

bool MainFrame::ClickControl(const std::wstring& name) {
  SkinUI::CControlUI* control = m_PaintManager.FindControl(name.c_str());
  if (control == nullptr) return false;
  SkinUI::TNotifyUI msg = {};
  msg.type = L"click";
  msg.sender = control;
  msg.timestamp = ::GetTickCount();
  OnClick(msg);
  return true;
}

KXPDatavane* MainFrame::Data() { return g_dataObject; }

pagekit::Session MainFrame::CurrentSession() const { return m_session; }

pagekit::PageSide MainFrame::Side() const {
  return m_bPurchaseSide != 0 ? pagekit::PageSide::kPurchase : pagekit::PageSide::kSales;
}

void MainFrame::SetSide(pagekit::PageSide side) { m_bPurchaseSide = side == pagekit::PageSide::kPurchase ? 1 : 0; }

bool MainFrame::OfferToPages(pagekit::EventKind kind, SkinUI::CControlUI* sender, const SkinUI::CUIString& list,
                             WPARAM wParam, LPARAM lParam, int row) {
  if (m_pages.empty()) return false;
  pagekit::PageEvent event;
  event.kind = kind;
  event.sender = sender != nullptr ? sender->GetName().GetData() : L"";
  event.list = list.GetData();
  // A row's own button names its row; a row event's sender is the row itself.
  event.row = row >= 0 ? row : (!list.IsEmpty() ? m_fields.RowIndex(event.list, sender) : -1);
  event.control = sender;
  event.wParam = wParam;
  event.lParam = lParam;
  return m_pages.Dispatch(*this, event);
}

// An activated list row is its page's to handle.
void MainFrame::AnswerRowAction(const pagekit::RowAction& action, pagekit::EventKind kind, SkinUI::CControlUI* sender,
                                const wchar_t* caption) {
  if (action.Wanted() && !action.pageFirst.empty()) ShowPage(action.pageFirst.c_str());
  if (OfferToPages(kind, sender, action.list.c_str(), 0, 0, action.row)) return;
  if (action.Wanted()) TellNotBuiltYet(m_hWnd, caption);
}

void MainFrame::OnListItemActivate(SkinUI::CControlUI* row, SkinUI::CControlUI* list) {
  if (row == nullptr || list == nullptr) return;
  auto* rows = static_cast<SkinUI::CListUI*>(list->GetInterface(L"List"));
  // A tree's entry carries its text in its node.
  std::wstring entryText;
  if (std::wcscmp(list->GetClass(), L"BarListUI") == 0) {
    if (SkinUI::BarListNode* node = static_cast<SkinUI::CNodeListUI*>(list)->GetNodeOf(row))
      entryText = node->text.GetData();
  }
  const pagekit::RowAction action = pagekit::OnListItemActivate(
      m_fields, list->GetName().GetData(), rows != nullptr ? rows->GetItemIndex(row) : -1, entryText);
  AnswerRowAction(action, pagekit::EventKind::kItemActivate, row, L"提示");
}

}  // namespace shell
