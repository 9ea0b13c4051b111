// MainFrame's notification dispatch: plug-ins first, then by type (the click
// chains are in click_routes.cpp); the window's own messages (menu choice, tray
// icon, timers, close and destroy, the second click of a double-click that chose
// in a picker).
#include "main_frame.h"
#include "startup_trace.h"

#include <windowsx.h>

#include <cwchar>
#include <memory>

#include "controls/menu_window.h"
#include "core/control_ui.h"
#include "field_tooltip.h"
#include "frameless_window.h"
#include "date_field_updates.h"
#include "library_binding.h"
#include "list_sorting.h"
#include "picker_placement.h"
#include "text_conversion.h"

namespace shell {

void MainFrame::OnHeaderClick(SkinUI::TNotifyUI& msg) {
  if (!OfferToPages(pagekit::EventKind::kHeaderClick, msg.sender, L"", msg.wParam, msg.lParam))
    pagekit::SortListByColumn(msg.sender);
}

void MainFrame::Notify(SkinUI::TNotifyUI& msg) {
  if (msg.type == L"windowinit") TraceStartup("main window first painted");
  if (m_plugins.OfferNotification(msg)) return;
  using Handler = void (*)(MainFrame&, SkinUI::TNotifyUI&);
  static const struct {
    const wchar_t* type;
    Handler handler;
  } kRoutes[] = {
      {L"setfocus", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnCellFocus(m, true); }},
      {L"killfocus", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnCellFocus(m, false); }},
      {L"click", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnClick(m); }},
      {L"selectchanged", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnSelectChanged(m); }},
      {L"itemactivate", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnItemActivate(m); }},
      {L"itemclick", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnItemClick(m); }},
      {L"headerclick", [](MainFrame& frame, SkinUI::TNotifyUI& m) { frame.OnHeaderClick(m); }},
  };
  for (const auto& route : kRoutes) {
    if (_wcsicmp(msg.type.GetData(), route.type) == 0) {
      route.handler(*this, msg);
      return;
    }
  }
  // Recalculating a bill or order line after one of its cells changed, and
  // renumbering after a date, are the pages' own.
  if (_wcsicmp(msg.type.GetData(), L"textchanged") == 0) {
    OfferToPages(pagekit::EventKind::kTextChanged, msg.sender);
  } else if (_wcsicmp(msg.type.GetData(), L"textlimit") == 0) {
    // Any field that stops taking text at its limit says so, not only a page's.
    widgets::ShowTextLimitTip(m_hWnd, msg.sender, static_cast<unsigned>(msg.wParam));
  } else if (_wcsicmp(msg.type.GetData(), L"updatetext") == 0) {
    if (msg.sender != nullptr) pagekit::UpdateDateFields(m_fields, msg.sender->GetName().GetData());
    OfferToPages(pagekit::EventKind::kUpdateText, msg.sender, L"", msg.wParam, msg.lParam);
  }
}

LRESULT MainFrame::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
  bHandled = FALSE;
  if (uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK || uMsg == WM_LBUTTONUP) {
    // The second click of a double-click that chose in a picker, which stood here.
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ClientToScreen(m_hWnd, &at);
    if (widgets::IsSecondClickOfChoice(uMsg, at, static_cast<DWORD>(::GetMessageTime()))) bHandled = TRUE;
  } else if (uMsg == SkinUI::WM_MENUCLICK) {
    // The menu's string goes before the command runs, which may end the program.
    const SkinUI::CUIString name = widgets::TakeMenuItemName(wParam);
    if (!name.IsEmpty()) OnMenuCommand(name);
  } else if (uMsg == widgets::kTrayCallbackMessage) {
    m_trayClicks.OnIconMessage(m_hWnd, lParam);
  } else if (uMsg == WM_TIMER) {
    OnTimer(wParam);
  } else if (uMsg == widgets::TaskbarCreatedMessage()) {
    m_tray.OnTaskbarCreated();
  }
  return 0;
}

LRESULT MainFrame::OnClose(UINT, WPARAM wParam, LPARAM, BOOL& bHandled) {
  // Alt+F4 and the system menu close with wParam 0: the same as the close button.
  // A window without its skin has no close button, so it simply closes.
  if (wParam == 0 && m_PaintManager.GetRoot() != nullptr) {
    bHandled = TRUE;
    OnCloseButton();
    return 0;
  }
  bHandled = FALSE;
  return 0;
}

LRESULT MainFrame::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) {
  // However the window goes, the program goes with it.
  ::KillTimer(m_hWnd, kTimerBroadcast);
  ::KillTimer(m_hWnd, kTimerTabHover);
  m_tray.RemoveIcon();
  ::PostQuitMessage(0);
  bHandled = FALSE;
  return 0;
}

}  // namespace shell
