// The message dialog (buttons by flag, icon by code, the result of each way out)
// and the field tooltip (its box beside the field, closing itself, several at once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_tooltip.h"
#include "message_dialog.h"
#include "test_support/window_test_env.h"

namespace {

using shelltest::PumpUntil;

// How the test ends the dialog once it is up.
enum class Answer { kOk, kCancel, kCloseButton, kEscape, kEnterThenOk };

// What Act read from the dialog just before answering it. The test resets this before each case,
// so a reading left from one case cannot pass for the next.
struct Seen {
  bool cancelVisible = false;
  std::wstring icon;
  std::wstring title;
  std::wstring text;
};

// Globals, because the timer callback gets no context of its own. Act reads the answer and the
// dialog from here and writes what it saw into g_seen.
Answer g_answer;
Seen g_seen;
widgets::CMsgDlg* g_dialog = nullptr;

// Installed as the message-dialog watcher for the whole test, so the test learns which dialog
// ShowMessageDialog created. The earlier watcher is put back at the end.
void Remember(widgets::CMsgDlg* dialog) { g_dialog = dialog; }

// Runs on the dialog's modal loop once the window is shown and laid out.
void CALLBACK Act(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  // The watcher must have stored the dialog before the 200 ms timer fires. The timer runs on the
  // dialog's own modal loop, while ShowMessageDialog has not yet returned.
  widgets::CMsgDlg* dialog = g_dialog;
  SkinUI::CPaintManagerUI* pm = dialog->GetPaintManager();
  g_seen.cancelVisible = pm->FindControl(L"msgdlg_cancel")->IsVisible();
  g_seen.icon = pm->FindControl(L"msgdlg_img")->GetBkImage();
  g_seen.title = pm->FindControl(L"msgdlg_labelTitle")->GetText().GetData();
  g_seen.text = pm->FindControl(L"msgdlg_labelTip")->GetText().GetData();
  const HWND hwnd = dialog->GetHWND();
  switch (g_answer) {
    case Answer::kOk:
      shelltest::Click(hwnd, pm->FindControl(L"msgdlg_ok"));
      break;
    case Answer::kCancel:
      shelltest::Click(hwnd, pm->FindControl(L"msgdlg_cancel"));
      break;
    case Answer::kCloseButton:
      shelltest::Click(hwnd, pm->FindControl(L"msgdlg_btnClose"));
      break;
    case Answer::kEscape:
      ::PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
      break;
    // Enter is queued first and then OK is clicked. With flags 1 the case expects Cancel hidden
    // and a result of 1.
    case Answer::kEnterThenOk:
      ::PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
      shelltest::Click(hwnd, pm->FindControl(L"msgdlg_ok"));
      break;
  }
}

// Case by case, the table shows these rules. Flags 0 and 1 hide Cancel, and 2 and 3 show it. Icon
// 16 gives the error image and 48 the warning image; 64, 0 and 99 all fall back to the info image.
// OK gives 1, while Cancel, the close button and Escape each give 2.
TEST(MessageDialog, ButtonsIconsAndResults) {
  const widgets::MsgDlgWatcher previous = widgets::SetMsgDlgWatcher(&Remember);
  struct Case {
    unsigned flags;
    unsigned icon;
    Answer answer;
    bool cancelVisible;
    const wchar_t* image;
    UINT result;
  } cases[] = {
      {0, 64, Answer::kOk, false, L"file='icon_info.png'", 1},
      {2, 16, Answer::kOk, true, L"file='icon_err.png'", 1},
      {2, 48, Answer::kCancel, true, L"file='icon_warning.png'", 2},
      {3, 0, Answer::kCancel, true, L"file='icon_info.png'", 2},
      {0, 99, Answer::kCloseButton, false, L"file='icon_info.png'", 2},
      {2, 64, Answer::kEscape, true, L"file='icon_info.png'", 2},
      {1, 64, Answer::kEnterThenOk, false, L"file='icon_info.png'", 1},
  };
  // A prefix plus 200 more characters. Comparing the label's text with the whole string checks
  // that the dialog stores the text in full and does not cut it.
  const std::wstring longText = L"这是一段很长的提示文字，" + std::wstring(200, L'字');
  for (const Case& c : cases) {
    g_answer = c.answer;
    g_seen = Seen();
    ::SetTimer(nullptr, 0, 200, &Act);
    const UINT result = widgets::ShowMessageDialog(nullptr, L"错误", longText.c_str(), c.icon, c.flags);
    EXPECT_EQ(c.result, result) << "flags " << c.flags << " icon " << c.icon;
    EXPECT_EQ(c.cancelVisible, g_seen.cancelVisible) << "flags " << c.flags;
    EXPECT_EQ(c.image, g_seen.icon) << "icon " << c.icon;
    EXPECT_EQ(L"错误", g_seen.title);
    EXPECT_EQ(longText, g_seen.text);
    // Esc declines; it never ends the program's loop.
    EXPECT_FALSE(shelltest::TakeQuit()) << "flags " << c.flags;
  }
  widgets::SetMsgDlgWatcher(previous);
}

// A plain visible window standing for the page that holds the field.
HWND MakeOwner(int x, int y) {
  // A popup at screen position (100,120), 400 by 300. The tooltip's place is measured against this
  // window's rectangle.
  return ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, x, y, 400, 300, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

// Every top-level window of the tooltip's class, in the order the system lists them.
std::vector<HWND> ToolTips() {
  std::vector<HWND> found;
  for (HWND w = ::FindWindowExW(nullptr, nullptr, L"DlgToolTipWnd", nullptr); w != nullptr;
       w = ::FindWindowExW(nullptr, w, L"DlgToolTipWnd", nullptr))
    found.push_back(w);
  return found;
}

TEST(FieldToolTip, OpensBelowTheFieldAndClosesItself) {
  HWND owner = MakeOwner(100, 120);
  ASSERT_NE(nullptr, owner);
  RECT ownerRect;
  ::GetWindowRect(owner, &ownerRect);
  const RECT field = {150, 40, 250, 64};
  widgets::ShowFieldToolTip(owner, field, L"请输入商品名称");
  shelltest::Pump(100);
  std::vector<HWND> tips = ToolTips();
  ASSERT_EQ(1u, tips.size());
  RECT rc;
  ::GetWindowRect(tips[0], &rc);
  // Worked example: field left 150 plus offset -80 gives owner left + 70. Field top 40 plus 20
  // gives owner top + 60. The box is 180 by 30.
  EXPECT_EQ(ownerRect.left + 150 - 80, rc.left);
  EXPECT_EQ(ownerRect.top + 40 + 20, rc.top);
  EXPECT_EQ(180, rc.right - rc.left);
  EXPECT_EQ(30, rc.bottom - rc.top);
  wchar_t title[32] = {};
  ::GetWindowTextW(tips[0], title, 32);
  EXPECT_STREQ(L"DlgToolTip", title);
  EXPECT_TRUE(::GetWindowLongPtrW(tips[0], GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

  // A second one a second later.
  shelltest::Pump(1000);
  const RECT other = {10, 200, 60, 220};
  widgets::ShowFieldToolTip(owner, other, L"数量必须大于零");
  shelltest::Pump(50);
  // The first tip opened about 1.05 s earlier and lives 3000 ms, so both tips are up now. The
  // second closes near 4 s, well inside the 6 s wait below.
  EXPECT_EQ(2u, ToolTips().size());
  // Each closes itself; nobody closes them here.
  EXPECT_TRUE(PumpUntil([] { return ToolTips().empty(); }, 6000));
  ::DestroyWindow(owner);
}

}  // namespace
