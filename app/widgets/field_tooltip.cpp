// The field tooltip window.
#include "field_tooltip.h"

#include <new>

#include "core/control_ui.h"

namespace widgets {

CDlgToolTip::CDlgToolTip(const wchar_t* text, int left, int top, int right, int bottom, HWND parent)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_text(text) {
  // Creation comes before showing. WS_EX_TOOLWINDOW keeps the tip off the taskbar.
  Create(parent, L"DlgToolTip", WS_POPUP, WS_EX_TOOLWINDOW);
  ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
}

const wchar_t* CDlgToolTip::GetWindowClassName() const { return L"DlgToolTipWnd"; }

SkinUI::CUIString CDlgToolTip::GetSkinFolder() { return L"skin\\"; }

SkinUI::CUIString CDlgToolTip::GetSkinFile() { return L"DlgTootip.xml"; }

void CDlgToolTip::InitWindow() {
  if (SkinUI::CControlUI* label = m_PaintManager.FindControl(L"tooltip")) {
    label->SetText(m_text);
    // The 3000 ms timer is set on the label. When it fires it comes back to Notify as a "timer"
    // notification, and no tip closes early. Without the label there is no timer, and the tip
    // stays up.
    m_PaintManager.SetTimer(label, kToolTipTimerId, kToolTipLifetimeMs);
  }
  ::MoveWindow(m_hWnd, m_left, m_top, m_right - m_left, m_bottom - m_top, FALSE);
}

void CDlgToolTip::Notify(SkinUI::TNotifyUI& msg) {
  // Any timer notification closes the tip. The timer is killed first so it does not fire again
  // while the window goes.
  if (msg.type != L"timer") return;
  if (SkinUI::CControlUI* label = m_PaintManager.FindControl(L"tooltip"))
    m_PaintManager.KillTimer(label, kToolTipTimerId);
  Close(1);
}

void CDlgToolTip::OnFinalMessage(HWND hWnd) {
  WindowImplBase::OnFinalMessage(hWnd);
  // The object frees itself after its window's last message, so a caller must not keep a pointer
  // to it.
  delete this;
}

RECT ToolTipRectAt(HWND window, const RECT& field, SIZE size, POINT offset) {
  RECT windowRect = {};
  ::GetWindowRect(window, &windowRect);
  RECT box;
  // Worked example: for a window at (100,120), a field at (150,40) and offset (-80,20), the box
  // runs from (170,180) to (350,210).
  box.left = windowRect.left + field.left + offset.x;
  box.top = windowRect.top + field.top + offset.y;
  box.right = box.left + size.cx;
  box.bottom = box.top + size.cy;
  return box;
}

namespace {
constexpr SIZE kFieldTipSize = {180, 30};
constexpr POINT kFieldTipOffset = {-80, 20};
}  // namespace

RECT ToolTipRectForField(HWND window, const RECT& field) {
  return ToolTipRectAt(window, field, kFieldTipSize, kFieldTipOffset);
}

void ShowToolTipAt(HWND window, const RECT& field, SIZE size, POINT offset, const wchar_t* text) {
  const RECT box = ToolTipRectAt(window, field, size, offset);
  // The tooltip object is not kept by the caller; it owns itself. If allocation fails, no tip is
  // shown.
  new (std::nothrow) CDlgToolTip(text, box.left, box.top, box.right, box.bottom, window);
}

std::wstring TextLimitTip(unsigned limit) { return L"最多只能输入 " + std::to_wstring(limit) + L" 个字"; }

void ShowTextLimitTip(HWND window, SkinUI::CControlUI* field, unsigned limit) {
  if (field == nullptr) return;
  // These statics are shared by every window, and only the last field is remembered. Switching
  // fields shows a new tip at once.
  static SkinUI::CControlUI* lastField = nullptr;
  static DWORD lastShown = 0;
  const DWORD now = ::GetTickCount();
  // Unsigned subtraction keeps the interval right across a GetTickCount wrap. Worked example: a
  // tip at 1000 ms and typing on at 2500 ms gives 1500, which is under 3000, so nothing new opens.
  if (field == lastField && now - lastShown < kToolTipLifetimeMs) return;
  lastField = field;
  lastShown = now;
  ShowFieldToolTip(window, field->GetPos(), TextLimitTip(limit).c_str());
}

void ShowFieldToolTip(HWND window, const RECT& field, const wchar_t* text) {
  ShowToolTipAt(window, field, kFieldTipSize, kFieldTipOffset, text);
}

}  // namespace widgets
