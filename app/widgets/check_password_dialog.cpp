// The current-password dialog: the account it is for, and the check of what was
// typed through the data library.
#include "check_password_dialog.h"

#include <windows.h>

#include "account_text.h"
#include "core/control_ui.h"
#include "kxp_data.h"
#include "library_binding.h"
#include "text_conversion.h"

namespace widgets {

CDlgCheckPwd::CDlgCheckPwd(const wchar_t* title, const wchar_t* account)
    : SkinDialog(L"CheckPwdDlg.xml", title, EnterKey::kPassedOn), m_account(account) {}

const wchar_t* CDlgCheckPwd::GetWindowClassName() const { return L"DlgCheckPwdUI"; }

// The account's name is shown once the layout exists, since the controls do not exist before.
void CDlgCheckPwd::OnLayoutBuilt() { SetControlText(L"name", m_account); }

// Account and typed password are copied into fixed ANSI buffers of kLoginTextSize. Only a return
// of 0 from CheckUserPassword is a match, and a missing data object counts as a mismatch.
void CDlgCheckPwd::OnOk() {
  char account[kLoginTextSize] = {};
  char password[kLoginTextSize] = {};
  shell::CopyAnsiText(account, sizeof(account), shell::AnsiFromWide(m_account.GetData()));
  shell::CopyAnsiFromWide(password, sizeof(password), GetControlText(L"pwd").GetData());
  const bool matches = g_dataObject != nullptr && g_dataObject->CheckUserPassword(account, password) == 0;
  ::SecureZeroMemory(password, sizeof(password));
  if (matches) {
    Close(kDialogOk);
    return;
  }
  // On a mismatch the dialog stays open, with the field emptied and focused for another try.
  SetControlText(L"tip", L"当前密码不正确");
  SetControlText(L"pwd", L"");
  if (SkinUI::CControlUI* edit = FindControl(L"pwd")) edit->SetFocus();
}

}  // namespace widgets
