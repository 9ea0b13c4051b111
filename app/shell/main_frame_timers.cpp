// MainFrame's timers (the broadcast animation, the text of a focused cell, the tab
// strip's hover), maximise/restore buttons and the way back from the tray.
#include "main_frame.h"

#include <cwchar>

#include "core/control_ui.h"
#include "controls/rich_edit.h"

namespace shell {
namespace {

void ShowMaxRestoreButtons(SkinUI::CPaintManagerUI& pm, bool maximised) {
  if (SkinUI::CControlUI* max = pm.FindControl(L"maxbtn")) max->SetVisible(!maximised);
  if (SkinUI::CControlUI* restore = pm.FindControl(L"restorebtn")) restore->SetVisible(maximised);
}

// The text of the cell that took the focus is chosen whole, on a white ground.
void SelectCellText(SkinUI::CPaintManagerUI& pm, SkinUI::CControlUI* cell) {
  // The remembered cell is used only while it still has the focus: its row may
  // have gone in the meantime, and with it the cell.
  if (cell == nullptr || pm.GetFocus() != cell) return;
  if (std::wcscmp(cell->GetClass(), L"RichEditUI") != 0) return;
  auto* edit = static_cast<SkinUI::CRichEditUI*>(cell);
  edit->SetBkColor(0xFFFFFFFF);
  edit->SetSelAll();
  edit->SetBkImage(L"file='rich_edit.png' corner='2,2,2,2'");
}

}  // namespace

void MainFrame::RestoreFromTray() {
  ::BringWindowToTop(m_hWnd);
  ::SetForegroundWindow(m_hWnd);
  if (::IsZoomed(m_hWnd)) SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
  ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
}

void MainFrame::OnTimer(UINT_PTR id) {
  if (m_trayClicks.OnTimer(m_hWnd, id)) return;
  switch (id) {
    case kTimerBroadcast:
      if (m_broadcastTicking) break;
      m_broadcastTicking = true;
      if (++m_broadcastStep > 2) m_broadcastStep = -1;
      for (int i = 0; i < 3; ++i) {
        if (m_castWaves[i] != nullptr) m_castWaves[i]->SetVisible(m_broadcastStep >= i);
      }
      m_broadcastTicking = false;
      break;
    case kTimerSelectCell:
      ::KillTimer(m_hWnd, kTimerSelectCell);
      SelectCellText(m_PaintManager, m_focusedCell);
      break;
    case kTimerTabHover:
      m_tabs.OnHoverTimer();
      break;
    default:
      break;
  }
}

LRESULT MainFrame::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
  const bool wasZoomed = ::IsZoomed(m_hWnd) != FALSE;
  const LRESULT result = WindowImplBase::OnSysCommand(uMsg, wParam, lParam, bHandled);
  if (::IsWindow(m_hWnd) && wasZoomed != (::IsZoomed(m_hWnd) != FALSE)) ShowMaxRestoreButtons(m_PaintManager, !wasZoomed);
  return result;
}

}  // namespace shell
