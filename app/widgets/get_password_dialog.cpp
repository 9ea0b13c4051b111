// The recover-password dialog: the account's question, and the answer's check
// against the account's record.
#include "get_password_dialog.h"

#include <vector>

#include "kxp_data.h"
#include "library_binding.h"
#include "text_conversion.h"

namespace widgets {

// Recovers an account's password through its stored question. ReadAccountRecovery reads the
// account's question and answer from the J4_Sys_User table through g_dataObject. CDlgGetPwd shows
// the question that the caller placed in its result, and on OK reads the question and answer back
// from the controls. OnOk refuses accounts with no stored answer. It then queries the table again
// with the name, the question and the typed answer, and closes with OK only when the first row's
// third field equals the typed answer; otherwise it writes a tip into getpwd_tip and stays open.
// The caller's result keeps the last entries whatever the outcome.
bool ReadAccountRecovery(const std::string& account, std::string* question, std::string* answer) {
  if (g_dataObject == nullptr) return false;
  // Empty values select the two columns without making them conditions.
  std::vector<DataField> record = {MakeDataField("name", account), MakeDataField("question", ""),
                                   MakeDataField("answer", "")};
  std::vector<std::vector<DataField>> rows;
  // Fails on a query error, on no row, or on a row of fewer than three fields, which keeps indexes
  // 1 and 2 below in range; only the first returned row is read.
  if (g_dataObject->QueryRecords("J4_Sys_User", &record, &rows) != 0 || rows.empty() || rows[0].size() < 3)
    return false;
  // Either output may be null to skip it; OnOk passes null for the question because it only needs
  // the answer.
  if (question != nullptr) *question = rows[0][1].value;
  if (answer != nullptr) *answer = rows[0][2].value;
  return true;
}

CDlgGetPwd::CDlgGetPwd(const wchar_t* title, const wchar_t* account, GetPwdResult* result)
    : SkinDialog(L"GetPwdDlg.xml", title, EnterKey::kPassedOn), m_account(account), m_result(result) {
  // Only the answer is emptied; the question stays as the caller filled it, for OnLayoutBuilt to
  // show.
  m_result->answer.Empty();
}

const wchar_t* CDlgGetPwd::GetWindowClassName() const { return L"DlgGetPwdUI"; }

void CDlgGetPwd::OnLayoutBuilt() { SetControlText(L"question", m_result->question); }

void CDlgGetPwd::OnOk() {
  m_result->question = GetControlText(L"question");
  m_result->answer = GetControlText(L"answer");
  const std::string account = shell::AnsiFromWide(m_account.GetData());
  std::string storedAnswer;
  // Refusing an empty stored answer before any comparison keeps an empty typed answer from
  // matching it.
  if (!ReadAccountRecovery(account, nullptr, &storedAnswer) || storedAnswer.empty()) {
    SetControlText(L"getpwd_tip", L"该账号未设置密保问题");
    return;
  }
  const std::string typedAnswer = shell::AnsiFromWide(m_result->answer.GetData());
  std::vector<DataField> record = {MakeDataField("name", account),
                                   MakeDataField("question", shell::AnsiFromWide(m_result->question.GetData())),
                                   MakeDataField("answer", typedAnswer)};
  std::vector<std::vector<DataField>> rows;
  g_dataObject->QueryRecords("J4_Sys_User", &record, &rows);
  // An empty or short result falls through to the wrong-answer tip, the same as a mismatch.
  if (!rows.empty() && rows[0].size() >= 3 && rows[0][2].value == typedAnswer) {
    Close(kDialogOk);
    return;
  }
  SetControlText(L"getpwd_tip", L"答案错误");
}

}  // namespace widgets
