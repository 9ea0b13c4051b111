// The password dialogs' flow for one account (see account_password.h).
#include "account_password.h"

#include "check_password_dialog.h"
#include "get_password_dialog.h"
#include "library_binding.h"
#include "set_password_dialog.h"
#include "text_conversion.h"
#include "unit_of_work.h"

namespace shell {

// Returns kCancelled if the dialog closes without OK. Returns kNotStored when no data object
// exists, even after the user confirmed.
PasswordChange SetAccountPassword(HWND parent, const std::string& account) {
  widgets::SetPwdResult typed;
  if (widgets::RunSkinDialog(new widgets::CDlgSetPwd(L"设置用户密码", WideFromAnsi(account).c_str(), &typed), parent) !=
      widgets::kDialogOk)
    return PasswordChange::kCancelled;
  if (g_dataObject == nullptr) return PasswordChange::kNotStored;
  const std::string password = AnsiFromWide(typed.password.GetData());
  const std::string question = AnsiFromWide(typed.question.GetData());
  const std::string answer = AnsiFromWide(typed.answer.GetData());
  const std::string email = AnsiFromWide(typed.email.GetData());
  // Password and e-mail together or neither: a refused e-mail must not leave the
  // new password in force behind "not stored".
  pagekit::UnitOfWork unit(*g_dataObject);
  // Short-circuit order matters here. The unit must be open before either write. A nonzero result
  // from SetUserPassword skips SetUserEmail, and any failure means Commit is never called.
  const bool stored =
      unit.IsOpen() &&
      g_dataObject->SetUserPassword(account.c_str(), password.c_str(), question.c_str(), answer.c_str()) == 0 &&
      g_dataObject->SetUserEmail(account.c_str(), email.c_str()) == 0 && unit.Commit();
  return stored ? PasswordChange::kStored : PasswordChange::kNotStored;
}

// A failed read and an empty stored answer both count as having no answer.
bool HasRecoveryAnswer(const std::string& account) {
  std::string answer;
  return widgets::ReadAccountRecovery(account, nullptr, &answer) && !answer.empty();
}

bool AnswerRecoveryQuestion(HWND parent, const std::string& account, const wchar_t* title) {
  std::string question;
  // The read's result is ignored. If it fails, the question stays empty and the dialog still
  // opens.
  widgets::ReadAccountRecovery(account, &question, nullptr);
  widgets::GetPwdResult given;
  given.question = WideFromAnsi(question).c_str();
  // The result is only whether the dialog closed with kDialogOk. given is not read after the
  // dialog returns.
  return widgets::RunSkinDialog(new widgets::CDlgGetPwd(title, WideFromAnsi(account).c_str(), &given), parent) ==
         widgets::kDialogOk;
}

// True only when the check dialog closes with kDialogOk.
bool ConfirmCurrentPassword(HWND parent, const std::string& account, const wchar_t* title) {
  return widgets::RunSkinDialog(new widgets::CDlgCheckPwd(title, WideFromAnsi(account).c_str()), parent) ==
         widgets::kDialogOk;
}

}  // namespace shell
