// The shared dialog base and the file dialogs the dialogs open: a missing layout
// tells the user and frees the dialog; Enter reaches a multi-line field; the
// system's file dialogs are owned by the dialog that opens them and their choice
// lands in the dialog's field and result; the import template is saved, refused
// when the program lacks it, and written over an existing file after the prompt.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "feedback_dialog.h"
#include "file_dialog.h"
#include "import_dialog.h"
#include "message_dialog.h"
#include "test_support/dialog_script.h"
#include "test_support/dialog_answers.h"
#include "test_support/window_test_env.h"

namespace {

using shelltest::DialogScript;
namespace step = shelltest::step;

// The results of the dialogs made here, the callers' as the dialogs take them.
widgets::FeedbackResult feedbackResult;
// Globals, because the capture-less lambdas in the case table below must reach them.
widgets::ImportResult importResult;

// A dialog whose layout the skin does not have.
class LostDialog : public widgets::SkinDialog {
 public:
  // No skin has this layout, so the dialog is created but never built.
  LostDialog() : SkinDialog(L"NoSuchDialog.xml", L"丢失的窗口", EnterKey::kPassedOn) {}
  const wchar_t* GetWindowClassName() const override { return L"LostDialogUI"; }
};

TEST(SkinDialogBase, MissingLayoutGivesTheErrorBoxAndNoWindow) {
  shelltest::DialogAnswering answering(1);
  // The error box is answered 1, yet the run answers 0, since the base ReportMissingLayout returns
  // 0 whatever the answer.
  EXPECT_EQ(0u, widgets::RunSkinDialog(new LostDialog, nullptr));
  ASSERT_EQ(1u, shelltest::DialogAnswer::Asked().size());
  // Each box is recorded as title|text; the text carries the skin file and the dialog's title.
  EXPECT_EQ(L"错误|界面文件“NoSuchDialog.xml”缺失，窗口“丢失的窗口”无法打开。请重装程序或联系客服！",
            shelltest::DialogAnswer::Asked()[0]);
  // The empty window was destroyed after the report.
  EXPECT_EQ(nullptr, ::FindWindowW(L"LostDialogUI", nullptr));
  EXPECT_FALSE(shelltest::TakeQuit());
}

TEST(SkinDialogBase, EnterReachesTheMultiLineField) {
  std::wstring body;
  DialogScript script({
      step::Do([](widgets::SkinDialog& d) { d.FindControl(L"feedback_body")->SetFocus(); }),
      step::Do([](widgets::SkinDialog& d) {
        const HWND w = d.GetHWND();
        // Posted rather than sent, so they arrive through the dialog's loop in this order, as
        // typing would: a, b, Enter down, carriage return, Enter up, c.
        for (wchar_t ch : std::wstring(L"ab")) ::PostMessageW(w, WM_CHAR, ch, 0);
        ::PostMessageW(w, WM_KEYDOWN, VK_RETURN, 0);
        ::PostMessageW(w, WM_CHAR, L'\r', 0);
        ::PostMessageW(w, WM_KEYUP, VK_RETURN, 0);
        ::PostMessageW(w, WM_CHAR, L'c', 0);
      }),
      step::Fill(L"feedback_title", L"进货单打印不全"),
      step::Read(L"feedback_body", &body),
      step::Shot("DlgFeedBack"),
      step::Press(L"msgdlg_ok"),
  });
  // The subject is filled because OK only closes the feedback dialog with 1 when both subject and
  // text are there.
  EXPECT_EQ(1u, script.Run(new widgets::CDlgFeedBack(L"意见反馈", &feedbackResult)));
  // The rich edit keeps a line break as a carriage return.
  EXPECT_EQ(L"ab\rc", body);
}

// GetTempPathW's result ends in a backslash, so the name is appended directly.
std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

void WriteFile(const std::wstring& path, const std::string& bytes) {
  // Truncating, so a file from an earlier case is replaced whole.
  std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  // All bytes, unconverted; a file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any attributes at all count, directories included.
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(FileDialogs, OwnedByTheDialogThatOpensThem) {
  const std::wstring attachment = TempPath(L"反馈附件.txt");
  WriteFile(attachment, "log");
  const std::wstring workbook = TempPath(L"商品资料.xls");
  WriteFile(workbook, "xls");
  struct Case {
    const char* label;
    widgets::SkinDialog* (*make)();
    std::wstring chosen;  // empty: the file dialog is cancelled
    std::wstring shown;   // "edit_path" afterwards
    const SkinUI::CUIString* result;
  } cases[] = {
      {"feedback attachment",
       []() -> widgets::SkinDialog* { return new widgets::CDlgFeedBack(L"意见反馈", &feedbackResult); }, attachment,
       attachment, &feedbackResult.attachment},
      {"feedback, file dialog cancelled",
       []() -> widgets::SkinDialog* { return new widgets::CDlgFeedBack(L"意见反馈", &feedbackResult); }, L"", L"",
       &feedbackResult.attachment},
      {"import file", []() -> widgets::SkinDialog* { return new widgets::CDlgImport(L"商品资料", &importResult); },
       workbook, workbook, &importResult.path},
      {"import, file dialog cancelled",
       []() -> widgets::SkinDialog* { return new widgets::CDlgImport(L"商品资料", &importResult); }, L"", L"",
       &importResult.path},
  };
  // Each case opens a fresh dialog, fills what feedback needs, presses btn_sel, answers or cancels
  // the system file dialog, waits for it to go, reads edit_path and presses OK.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // AnswerFileDialog stores the file dialog's owner here, to compare with the dialog's own
    // window.
    HWND owner = nullptr;
    HWND dialogWindow = nullptr;
    // A marker, so a Read that never ran shows as a mismatch, not as an empty string.
    std::wstring shown = L"<not read>";
    DialogScript script({
        step::Do([&](widgets::SkinDialog& d) {
          dialogWindow = d.GetHWND();
          // Feedback is sent only with a subject and a text.
          d.SetControlText(L"feedback_title", L"附件");
          d.SetControlText(L"feedback_body", L"见附件");
        }),
        step::Press(L"btn_sel"),
        step::AnswerFileDialog(c.chosen, &owner),
        step::SystemDialogsGone(),
        step::Read(L"edit_path", &shown),
        step::Press(L"msgdlg_ok"),
    });
    // Both dialogs close with 1 even after a cancelled file dialog, with an empty path or
    // attachment.
    EXPECT_EQ(1u, script.Run(c.make()));
    EXPECT_EQ(dialogWindow, owner) << "the file dialog's owner is the dialog";
    EXPECT_NE(nullptr, owner);
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.chosen, c.result->GetData());
  }
  ::DeleteFileW(attachment.c_str());
  ::DeleteFileW(workbook.c_str());
}

TEST(FileDialogs, ImportTemplateIsSavedOrTheErrorBoxShows) {
  // The template folder under the program's instance path is made per case and removed at the end.
  const std::wstring folder = std::wstring(SkinUI::CPaintManagerUI::GetInstancePath().GetData()) + L"template";
  const std::wstring source = folder + L"\\进货单模板.xls";
  const std::wstring target = TempPath(L"下载的进货单模板.xls");
  struct Case {
    const char* label;
    bool templateThere;
    bool targetThere;
    const char* expectedTarget;  // null: no file
    bool errorBox;
    bool prompt;
  } cases[] = {
      {"template saved", true, false, "TEMPLATE", false, false},
      {"template written over an older file", true, true, "TEMPLATE", false, true},
      {"template missing from the program", false, false, nullptr, true, false},
  };
  // Each case starts from a known state: folder present, template and target deleted, then written
  // again as the case asks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ::DeleteFileW(source.c_str());
    ::DeleteFileW(target.c_str());
    if (c.templateThere) WriteFile(source, "TEMPLATE");
    if (c.targetThere) WriteFile(target, "OLD");
    // Any message box is answered 1 and recorded for the check below.
    shelltest::DialogAnswering answering(1);
    bool prompted = false;
    std::vector<DialogScript::Step> steps = {step::Press(L"btn_template"), step::AnswerFileDialog(target)};
    // Only an existing target brings the overwrite prompt that OFN_OVERWRITEPROMPT asks for; it is
    // answered Yes.
    if (c.prompt) steps.push_back(step::AnswerFilePrompt(IDYES, &prompted));
    steps.push_back(step::SystemDialogsGone());
    // The dialog stays open either way.
    steps.push_back(step::Key(VK_ESCAPE));
    DialogScript script(steps);
    // Saving the template leaves the dialog open, so every case ends with Esc and 2.
    EXPECT_EQ(2u, script.Run(new widgets::CDlgImport(L"进货单", &importResult)));
    EXPECT_EQ(c.prompt, prompted);
    if (c.expectedTarget != nullptr) {
      // In the overwrite case OLD has been replaced by the template's bytes.
      EXPECT_EQ(c.expectedTarget, ReadFile(target));
    } else {
      // With no template nothing is written, not even an empty file.
      EXPECT_FALSE(Exists(target));
    }
    const std::vector<std::wstring> boxes = shelltest::DialogAnswer::Asked();
    if (c.errorBox) {
      ASSERT_EQ(1u, boxes.size());
      EXPECT_EQ(L"错误|模板下载失败。请重装程序或联系客服！", boxes[0]);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_FALSE(shelltest::TakeQuit());
  }
  ::DeleteFileW(source.c_str());
  ::DeleteFileW(target.c_str());
  ::RemoveDirectoryW(folder.c_str());
}

TEST(FileDialogs, RecordKeepsItsBuffersBounded) {
  widgets::FileDialog file(nullptr);
  const OPENFILENAMEW* record = file.Record();
  EXPECT_EQ(sizeof(OPENFILENAMEW), record->lStructSize);
  // 260 is MAX_PATH, the file-name buffer's size with its terminator.
  EXPECT_EQ(260u, record->nMaxFile);
  EXPECT_EQ(static_cast<DWORD>(OFN_EXPLORER | OFN_EXTENSIONDIFFERENT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                               OFN_OVERWRITEPROMPT),
            record->Flags);
  const std::wstring longName(400, L'长');
  file.SetFileName(longName.c_str());
  // A 400-character name is cut to 259, leaving the last slot for the terminator.
  EXPECT_EQ(std::wstring(259, L'长'), file.GetPathName().GetData());
  file.SetFileName(L"商品资料模板.xls");
  EXPECT_EQ(L"商品资料模板.xls", std::wstring(file.GetPathName().GetData()));
  file.SetExcelFilter();
  // The filter is pairs of null-terminated strings, label then pattern, closed by an empty string;
  // the walk below steps over each terminator.
  const wchar_t* filter = record->lpstrFilter;
  EXPECT_EQ(L"Excel文件", std::wstring(filter));
  filter += std::wcslen(filter) + 1;
  EXPECT_EQ(L"*.xls;*.xlsx", std::wstring(filter));
  filter += std::wcslen(filter) + 1;
  EXPECT_EQ(L'\0', *filter) << "the list ends with an empty entry";
}

}  // namespace
