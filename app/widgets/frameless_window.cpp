// Non-client handling and layout building of the program's frameless windows.
#include "frameless_window.h"

#include <windowsx.h>

#include <cwchar>
#include <memory>

#include "core/control_ui.h"
#include "core/gdi_scope.h"

namespace widgets {
namespace {

// Controls that take the mouse themselves even inside the caption area.
const wchar_t* const kNonCaptionClasses[] = {L"ButtonUI", L"OptionUI", L"ComboUI", L"EditUI", L"CheckBoxUI", L"TextUI"};

LRESULT CaptionHitTest(HWND hWnd, SkinUI::CPaintManagerUI& pm, bool sizable, LPARAM lParam) {
  // lParam holds screen coordinates; they are turned into client coordinates before any test.
  POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ScreenToClient(hWnd, &pt);
  RECT client = {};
  ::GetClientRect(hWnd, &client);
  // The sizing borders count only for sizable windows that are not maximised. A point on the
  // border wins over the caption.
  if (sizable && !::IsZoomed(hWnd)) {
    const RECT& box = pm.GetSizeBox();
    const bool left = pt.x < client.left + box.left;
    const bool right = pt.x >= client.right - box.right;
    // Worked example: with a size box of 4 on every side, the point (2,2) is both left and top, so
    // it gives HTTOPLEFT.
    if (pt.y < client.top + box.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (pt.y >= client.bottom - box.bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
  }
  const RECT& caption = pm.GetCaptionRect();
  // A caption bottom of -1 means the caption reaches the client's bottom. The caption's left and
  // right are insets from the client's sides; its top and bottom are absolute.
  const int captionBottom = caption.bottom == -1 ? client.bottom : caption.bottom;
  if (pt.x >= client.left + caption.left && pt.x < client.right - caption.right && pt.y >= caption.top &&
      pt.y < captionBottom) {
    SkinUI::CControlUI* control = pm.FindControl(pt);
    if (control == nullptr) return HTCLIENT;
    // Controls of these classes stay clickable inside the caption. Any other control there, such
    // as a label, drags the window.
    for (const wchar_t* name : kNonCaptionClasses)
      if (std::wcscmp(control->GetClass(), name) == 0) return HTCLIENT;
    return HTCAPTION;
  }
  return HTCLIENT;
}

}  // namespace

void SetRoundedRegion(HWND hWnd, SkinUI::CPaintManagerUI& pm) {
  if (::IsIconic(hWnd)) return;
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  ::OffsetRect(&rc, -rc.left, -rc.top);
  const SIZE corner = pm.GetRoundCorner();
  // The right and bottom are extended by one pixel. The handle deletes the region unless
  // SetWindowRgn takes it.
  SkinUI::RegionHandle region(::CreateRoundRectRgn(rc.left, rc.top, rc.right + 1, rc.bottom + 1, corner.cx, corner.cy));
  // Once set, the region belongs to the window.
  if (region != nullptr && ::SetWindowRgn(hWnd, region, TRUE)) region.Release();
}

bool HandleFramelessMessage(HWND hWnd, SkinUI::CPaintManagerUI& pm, bool sizable, UINT uMsg, WPARAM wParam,
                            LPARAM lParam, LRESULT* result) {
  switch (uMsg) {
    case WM_SIZE:
      // False lets WM_SIZE go on to the window's usual handling after the region is set.
      SetRoundedRegion(hWnd, pm);
      return false;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
      *result = 0;
      return true;
    case WM_NCHITTEST:
      *result = CaptionHitTest(hWnd, pm, sizable, lParam);
      return true;
    case WM_NCACTIVATE:
      if (::IsIconic(hWnd)) return false;
      *result = wParam == 0 ? TRUE : FALSE;
      return true;
    default:
      return false;
  }
}

SkinUI::CControlUI* BuildWindowLayout(HWND hWnd, SkinUI::CPaintManagerUI& pm, const wchar_t* layoutFile,
                                      SkinUI::IMessageFilterUI* filter, SkinUI::INotifyUI* notifier,
                                      SkinUI::IDialogBuilderCallback* callback) {
  // The paint manager is set up on the window before the layout is built, so the controls are
  // created on a manager that already has its window.
  pm.Init(hWnd);
  pm.AddPreMessageFilter(filter);
  SkinUI::CDialogBuilder builder;
  SkinUI::CControlUI* root = builder.Create(SkinUI::STRINGorID(layoutFile), nullptr, callback, &pm);
  if (root == nullptr) return nullptr;
  // The notifier is added only once the root is attached. On failure the filter stays registered
  // but no notifier is added.
  pm.AttachDialog(root);
  pm.AddNotifier(notifier);
  return root;
}

void AttachWindowShadow(SkinUI::CWndShadow& shadow, HWND hWnd) {
  shadow.Create(hWnd);
  shadow.SetSize(4);
  shadow.SetPosition(0, 0);
  shadow.SetSharpness(10);
}

SkinUI::CUIString TakeMenuItemName(WPARAM wParam) {
  // Ownership of the string is taken here, so it is freed on return. A zero wParam gives an empty
  // name.
  std::unique_ptr<SkinUI::CUIString> item(reinterpret_cast<SkinUI::CUIString*>(wParam));
  return item ? *item : SkinUI::CUIString();
}

void AddClipStyles(HWND hWnd) {
  // The clip styles are added to the existing style bits; none are removed.
  const LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
  ::SetWindowLongPtrW(hWnd, GWL_STYLE, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

}  // namespace widgets
