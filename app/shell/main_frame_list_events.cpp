// MainFrame's handling of list and option notifications: option boxes that
// change a page ("selectchanged"), row activation and clicks (folder rows, context
// menus, side lists that switch a sub-page), and the edit cells of list rows with
// their focus look.
#include "main_frame.h"

#include <cstdio>
#include <cwchar>

#include "controls/bar_list.h"
#include "controls/list.h"
#include "controls/list_container_element.h"
#include "controls/menu_window.h"
#include "controls/node_list.h"
#include "controls/option.h"
#include "grid_bar_items.h"
#include "popup_menu.h"
#include "controls/rich_edit.h"

namespace shell {
namespace {

bool IsClass(SkinUI::CControlUI* control, const wchar_t* className) {
  return control != nullptr && std::wcscmp(control->GetClass(), className) == 0;
}

// A row's list: the row sits in the list's body, the body in the list.
SkinUI::CControlUI* OwnerListOf(SkinUI::CControlUI* row) {
  SkinUI::CControlUI* body = row != nullptr ? row->GetParent() : nullptr;
  return body != nullptr ? body->GetParent() : nullptr;
}

// The bar list and the data list keep their rows' nodes; they do not answer as
// plain lists, so they are known by their classes.
bool IsNodeList(SkinUI::CControlUI* list) { return IsClass(list, L"BarListUI") || IsClass(list, L"FriendsUI"); }

// An edit cell of a list row: named "item_..." (exactly so) inside a row.
SkinUI::CControlUI* RowOfCell(SkinUI::CControlUI* cell) {
  if (cell == nullptr || std::wcsncmp(cell->GetName().GetData(), L"item_", 5) != 0) return nullptr;
  SkinUI::CControlUI* parent = cell->GetParent();
  SkinUI::CControlUI* row = parent != nullptr ? parent->GetParent() : nullptr;
  return IsClass(row, L"ListContainerElementUI") ? row : nullptr;
}

// False when the list has no menu of the frame's.
bool ShowListContextMenu(HWND window, const SkinUI::CUIString& listName) {
  const wchar_t* layout = listName == L"listSideBar"      ? L"menu_sidebar.xml"
                          : listName == L"hpkc_list_type" ? L"menu_product_type.xml"
                                                          : nullptr;
  if (layout == nullptr) return false;
  POINT cursor;
  ::GetCursorPos(&cursor);
  widgets::OpenPopupMenu(window, layout, cursor, SkinUI::MENU_ALIGN_DEFAULT);
  return true;
}

}  // namespace

void MainFrame::OnSelectChanged(SkinUI::TNotifyUI& msg) {
  if (msg.sender == nullptr) return;
  const SkinUI::CUIString name = msg.sender->GetName();
  // Tabs answer their click; their selection changes nothing more.
  if (_wcsnicmp(name.GetData(), L"tab_", 4) == 0) return;
  // The bill and order pages' return boxes and the profit page's chart and table
  // views among them.
  OfferToPages(pagekit::EventKind::kSelectChanged, msg.sender);
}

void MainFrame::OnItemActivate(SkinUI::TNotifyUI& msg) {
  if (!IsClass(msg.sender, L"ListContainerElementUI")) return;
  SkinUI::CControlUI* list = OwnerListOf(msg.sender);
  if (IsClass(list, L"ListUI") || IsClass(list, L"BarListUI")) OnListItemActivate(msg.sender, list);
}

void MainFrame::OnItemClick(SkinUI::TNotifyUI& msg) {
  if (!IsClass(msg.sender, L"ListContainerElementUI")) return;
  SkinUI::CControlUI* list = OwnerListOf(msg.sender);
  const SkinUI::CUIString listName = list != nullptr ? list->GetName() : SkinUI::CUIString();
  switch (msg.wParam) {
    case SkinUI::UIEV_BUTTON_DOWN: {
      auto* nodes = IsNodeList(list) ? static_cast<SkinUI::CNodeListUI*>(list) : nullptr;
      SkinUI::BarListNode* node = nodes != nullptr ? nodes->GetNodeOf(msg.sender) : nullptr;
      if (m_PaintManager.FindControl(L"item_text") != nullptr && node != nullptr && !node->children.empty())
        nodes->ExpandBarListNode(node, !node->expanded);
      if (listName == L"listwdgl") {
        m_tiles.SelectShopEntry(msg.sender);
      } else {
        // The side lists of the pages (settings, income and expense items).
        OfferToPages(pagekit::EventKind::kBarListClick, msg.sender, listName);
      }
      break;
    }
    case SkinUI::UIEV_RBUTTON_UP:
      if (!ShowListContextMenu(m_hWnd, listName))
        OfferToPages(pagekit::EventKind::kContextMenu, msg.sender, listName, msg.wParam, msg.lParam);
      break;
    case SkinUI::UIEV_BUTTON_UP:
      OfferToPages(pagekit::EventKind::kItemClick, msg.sender, listName, msg.wParam, msg.lParam);
      break;
    default:
      break;
  }
}

void MainFrame::OnCellFocus(SkinUI::TNotifyUI& msg, bool gained) {
  SkinUI::CControlUI* row = RowOfCell(msg.sender);
  if (row == nullptr) return;
  if (!gained) {
    if (!IsClass(msg.sender, L"RichEditUI")) return;
    msg.sender->SetBkColor(0);
    msg.sender->SetBkImage(L"");
    return;
  }
  if (auto* item = static_cast<SkinUI::IListItemUI*>(row->GetInterface(L"ListItem"))) item->Select(true);
  if (IsClass(msg.sender, L"RichEditUI")) {
    m_focusedCell = msg.sender;
    ::SetTimer(m_hWnd, kTimerSelectCell, 50, nullptr);
  }
}

}  // namespace shell
