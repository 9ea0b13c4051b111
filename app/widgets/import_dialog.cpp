// The import dialog: choosing the file and saving the template.
#include "import_dialog.h"

#include "core/control_ui.h"
#include "file_dialog.h"
#include "message_dialog.h"

namespace widgets {

// Lets the user pick the spreadsheet to import, or save that import's template, and keeps the
// chosen path in the caller's ImportResult. The constructor resets the result and seeds it with
// the earlier choice, which OnLayoutBuilt shows in edit_path. btn_sel opens an open dialog with an
// Excel filter. btn_template proposes "<title>模板.xls" in a save dialog and copies the file of that
// name from the template folder under the instance path. Either success replaces both the path and
// the edit's text; a cancelled dialog changes nothing.
CDlgImport::CDlgImport(const wchar_t* title, ImportResult* result, const wchar_t* chosen)
    : SkinDialog(L"DlgImport.xml", title, EnterKey::kPassedOn), m_result(result) {
  *m_result = ImportResult();
  // A null `chosen` becomes an empty path instead of being read.
  m_result->path = chosen != nullptr ? chosen : L"";
}

void CDlgImport::OnLayoutBuilt() { SetControlText(L"edit_path", m_result->path); }

const wchar_t* CDlgImport::GetWindowClassName() const { return L"DlgImportHpkcUI"; }

SkinUI::CUIString ImportTemplateName(const wchar_t* title) { return SkinUI::CUIString(title) + L"模板.xls"; }

SkinUI::CUIString CDlgImport::TemplateName() const { return ImportTemplateName(m_title); }

void CDlgImport::OnDialogNotify(SkinUI::TNotifyUI& msg) {
  // Only clicks that have a sender are handled; other notifications are ignored.
  if (msg.type != L"click" || msg.sender == nullptr) return;
  const SkinUI::CUIString name = msg.sender->GetName();
  if (name == L"btn_sel") {
    ChooseFile();
  } else if (name == L"btn_template") {
    SaveTemplate();
  }
}

void CDlgImport::ChooseFile() {
  FileDialog file(m_hWnd);
  file.SetExcelFilter();
  if (!file.ShowOpen()) return;
  m_result->path = file.GetPathName();
  SetControlText(L"edit_path", m_result->path);
}

void CDlgImport::SaveTemplate() {
  const SkinUI::CUIString templateName = TemplateName();
  FileDialog file(m_hWnd);
  file.SetFileName(templateName);
  if (!file.ShowSave()) return;
  const SkinUI::CUIString target = file.GetPathName();
  const SkinUI::CUIString source = SkinUI::CPaintManagerUI::GetInstancePath() + L"template\\" + templateName;
  // The chosen path names the file to import only once the template is really there.
  if (::GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES || !::CopyFileW(source, target, FALSE)) {
    ShowMessageDialog(m_hWnd, L"错误", L"模板下载失败。请重装程序或联系客服！", kMsgDlgIconError, 0);
    return;
  }
  m_result->path = target;
  SetControlText(L"edit_path", target);
}

}  // namespace widgets
