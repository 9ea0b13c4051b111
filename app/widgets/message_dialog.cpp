// The message dialog: its layout's title, buttons, icon and text.
#include "message_dialog.h"

#include <new>
#include <utility>

#include "core/blocking_calls.h"
#include "core/control_ui.h"

namespace widgets {
namespace {

// Shows the program's skinned message box and reports which button closed it. ShowMessageDialog
// builds a CMsgDlg and hands it to RunSkinDialog. Once the layout is built, the dialog hides
// Cancel unless its flag is set, picks the icon image, sets the text and then calls the watcher
// held here, which SetMsgDlgWatcher swaps. Without a layout, ReportMissingLayout maps the same
// flags onto a system message box. The watcher starts out null, so by default no call is made.
MsgDlgWatcher g_watcher = nullptr;

}  // namespace

MsgDlgWatcher SetMsgDlgWatcher(MsgDlgWatcher watcher) { return std::exchange(g_watcher, watcher); }

const wchar_t* MsgDlgIconImage(unsigned icon) {
  switch (icon) {
    case kMsgDlgIconError:
      return L"file='icon_err.png'";
    case kMsgDlgIconWarning:
      return L"file='icon_warning.png'";
    default:
      // Any code other than error and warning, including kMsgDlgIconInfo, gets the info image.
      return L"file='icon_info.png'";
  }
}

CMsgDlg::CMsgDlg(const wchar_t* text, unsigned icon, unsigned buttons, const wchar_t* title)
    : SkinDialog(L"MsgDlg.xml", title, EnterKey::kSwallowed), m_text(text), m_buttons(buttons), m_icon(icon) {}

const wchar_t* CMsgDlg::GetWindowClassName() const { return L"MsgBoxUI"; }

void CMsgDlg::OnLayoutBuilt() {
  if ((m_buttons & kMsgDlgCancelButton) == 0) {
    if (SkinUI::CControlUI* cancel = m_pm.FindControl(L"msgdlg_cancel")) cancel->SetVisible(false);
  }
  if (SkinUI::CControlUI* image = m_pm.FindControl(L"msgdlg_img")) image->SetBkImage(MsgDlgIconImage(m_icon));
  SetControlText(L"msgdlg_labelTip", m_text);
  if (g_watcher != nullptr) g_watcher(this);
}

UINT CMsgDlg::ReportMissingLayout(HWND owner) {
  UINT type = (m_buttons & kMsgDlgCancelButton) != 0 ? MB_OKCANCEL : MB_OK;
  type |= m_icon == kMsgDlgIconError     ? MB_ICONERROR
          : m_icon == kMsgDlgIconWarning ? MB_ICONWARNING
                                         : MB_ICONINFORMATION;
  // Only IDOK counts as OK; every other answer of the system box becomes Cancel.
  return SkinUI::UIMessageBox(owner, m_text, m_title, type) == IDOK ? kDialogOk : kDialogCancel;
}

UINT ShowMessageDialog(HWND parent, const wchar_t* title, const wchar_t* text, unsigned icon, unsigned buttons) {
  return RunSkinDialog(new (std::nothrow) CMsgDlg(text, icon, buttons, title), parent);
}

bool ConfirmDelete(HWND parent) {
  return ShowMessageDialog(parent, L"提示", L"确定要执行删除操作 ?", kMsgDlgIconInfo, kMsgDlgCancelButton) == kDialogOk;
}

}  // namespace widgets
