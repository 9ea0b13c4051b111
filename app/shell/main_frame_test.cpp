// The main window built from the packed skin with the real data library: what the
// owner and the clerk see, the close-button setting read at start-up, the close
// button and Alt+F4 (hide, minimise or ask), the broadcast animation, a refused
// login, and the category map.
#include "main_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_dialog.h"
#include "test_support/dialog_answers.h"
#include "test_support/main_window.h"
#include "test_support/window_test_env.h"

namespace {

using shelltest::DialogAnswer;
using shelltest::MainWindow;
using shelltest::PumpUntil;
using shelltest::TakeQuit;

// Each account gets its own window. Both rows expect the settings button hidden, so the check
// holds for the owner as well as the clerk, and a change that showed it to the owner would fail
// here.
TEST(MainFrame, OwnerAndClerkAreNamedAndTheClerkGetsNoSettingsButton) {
  // The layout hides the settings button for everyone; start-up never shows it and
  // hides it again for anyone but the owner.
  struct Case {
    // The login name handed to MainWindow; the user_name label must show shownName for it.
    const char* account;
    const wchar_t* shownName;
    bool settingsVisible;
  } cases[] = {
      {"老板", L"老板", false},
      {"营业员", L"营业员", false},
  };
  for (const Case& c : cases) {
    MainWindow main(c.account);
    ASSERT_TRUE(main.Alive());
    EXPECT_EQ(shell::StartupOutcome::kRunning, main.frame().GetStartupOutcome());
    // The buffer holds 64 wide characters. GetWindowTextW cuts a longer title to 63, so an
    // over-long title fails the compare rather than overrunning the buffer.
    wchar_t title[64] = {};
    ::GetWindowTextW(main.hwnd(), title, 64);
    EXPECT_STREQ(L"TarvelStock", title);
    ASSERT_NE(nullptr, main.Find(L"user_name"));
    EXPECT_EQ(SkinUI::CUIString(c.shownName), main.Find(L"user_name")->GetText()) << c.account;
    ASSERT_NE(nullptr, main.Find(L"xtsz"));
    EXPECT_EQ(c.settingsVisible, main.Find(L"xtsz")->IsVisible()) << c.account;
    // The layout's home page is the one panel shown.
    EXPECT_TRUE(main.Find(L"mid_dpgl")->IsVisible());
    EXPECT_FALSE(main.Find(L"mid_xtsz")->IsVisible());
    // GetWindowRect measures the outer window in screen pixels, frame included, so 880 x 600 is
    // the whole window's size.
    RECT rc;
    ::GetWindowRect(main.hwnd(), &rc);
    EXPECT_EQ(880, rc.right - rc.left);
    EXPECT_EQ(600, rc.bottom - rc.top);
  }
}

// exit_min "1" selects the minimise box, and any other stored value, numeric or not, selects the
// exit box. With no row at all, neither box is selected.
TEST(MainFrame, StoredCloseSettingPicksTheBox) {
  struct Case {
    const char* exitMin;  // null: no settings row
    bool minimise, exit;
  } cases[] = {
      {"1", true, false},
      {"0", false, true},
      {"abc", false, true},
      {nullptr, false, false},
  };
  for (const Case& c : cases) {
    std::vector<DataField> key = {MakeDataField("name", "营业员")};
    // The clerk's row is deleted before each case, so a row left by the previous case or another
    // test cannot decide the boxes or clash with the insert.
    g_dataObject->DeleteRecords("tb_priority", &key);
    if (c.exitMin != nullptr) {
      std::vector<DataField> row = {MakeDataField("name", "营业员"), MakeDataField("autorun", "0"),
                                    MakeDataField("exit_min", c.exitMin)};
      ASSERT_EQ(0, g_dataObject->InsertRecord("tb_priority", &row));
    }
    MainWindow main("营业员");
    SkinUI::COptionUI* minimise = widgets::FindOption(*main.frame().GetPaintManager(), L"xtsz_chk_mini");
    SkinUI::COptionUI* exit = widgets::FindOption(*main.frame().GetPaintManager(), L"xtsz_chk_exit");
    ASSERT_NE(nullptr, minimise);
    ASSERT_NE(nullptr, exit);
    EXPECT_EQ(c.minimise, minimise->IsSelected()) << (c.exitMin ? c.exitMin : "no row");
    EXPECT_EQ(c.exit, exit->IsSelected()) << (c.exitMin ? c.exitMin : "no row");
  }
  // Clears the clerk's row again so later tests start without a stored close setting.
  std::vector<DataField> key = {MakeDataField("name", "营业员")};
  g_dataObject->DeleteRecords("tb_priority", &key);
}

// Message dialogs are answered by DialogAnswer::Watch instead of waiting for a user. The previous
// watcher is kept and restored after the loop.
TEST(MainFrame, CloseButtonAndAltF4HideMinimiseOrAskToExit) {
  const widgets::MsgDlgWatcher previous = widgets::SetMsgDlgWatcher(&DialogAnswer::Watch);
  enum How { kCloseButton, kAltF4 };
  enum Expect { kHidden, kMinimised, kStaysOpen, kEnds };
  struct Case {
    const char* name;
    How how;
    bool minimiseSelected;
    bool trayIcon;
    // What the watched dialog returns: in these cases 1 confirms the exit and 2 cancels it. It is
    // 0 where no question is expected.
    UINT answer;
    bool asks;
    Expect expect;
  } cases[] = {
      {"minimise box, tray icon: hidden", kCloseButton, true, true, 0, false, kHidden},
      {"minimise box, no tray icon: minimised", kCloseButton, true, false, 0, false, kMinimised},
      {"exit box, cancelled", kCloseButton, false, true, 2, true, kStaysOpen},
      {"exit box, confirmed", kCloseButton, false, true, 1, true, kEnds},
      {"Alt+F4 asks as the close button", kAltF4, false, true, 2, true, kStaysOpen},
      {"Alt+F4 confirmed", kAltF4, false, true, 1, true, kEnds},
  };
  for (const Case& c : cases) {
    MainWindow main("老板");
    main.Show();
    // The chosen box is set directly on the option, before the close, so the close reads this
    // choice rather than the stored setting.
    widgets::FindOption(*main.frame().GetPaintManager(), c.minimiseSelected ? L"xtsz_chk_mini" : L"xtsz_chk_exit")
        ->Selected(true);
    // With the minimise box and no tray icon the window minimises instead of hiding. A desktop
    // without a tray cannot run the hiding cases, so they are reported as failures and skipped.
    if (!c.trayIcon) {
      main.frame().GetTrayIcon().RemoveIcon();
    } else if (!main.frame().GetTrayIcon().HasIcon()) {
      ADD_FAILURE() << "no tray icon under this desktop; " << c.name;
      continue;
    }
    DialogAnswer::Result() = c.answer;
    DialogAnswer::Asked().clear();
    if (c.how == kCloseButton) {
      shelltest::Click(main.hwnd(), main.Find(L"closebtn"));
    } else {
      ::PostMessageW(main.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    // Waits for the first visible effect: the window destroyed, hidden or minimised, or the
    // question asked. The 200 ms pump then lets the answer and any teardown finish before the
    // checks.
    PumpUntil([&] {
      return !main.Alive() || !::IsWindowVisible(main.hwnd()) || ::IsIconic(main.hwnd()) ||
             !DialogAnswer::Asked().empty();
    });
    shelltest::Pump(200);
    // Exactly one question is expected; a second would mean the close was handled twice.
    EXPECT_EQ(c.asks ? 1u : 0u, DialogAnswer::Asked().size()) << c.name;
    if (c.asks && !DialogAnswer::Asked().empty()) {
      // The watcher records each dialog as caption and text joined by "|".
      EXPECT_EQ(L"提示|确定要退出程序 ?", DialogAnswer::Asked()[0]) << c.name;
    }
    switch (c.expect) {
      case kHidden:
        EXPECT_TRUE(main.Alive() && !::IsWindowVisible(main.hwnd())) << c.name;
        break;
      case kMinimised:
        EXPECT_TRUE(main.Alive() && ::IsIconic(main.hwnd())) << c.name;
        break;
      case kStaysOpen:
        EXPECT_TRUE(main.Alive() && ::IsWindowVisible(main.hwnd()) && !::IsIconic(main.hwnd())) << c.name;
        EXPECT_FALSE(TakeQuit()) << c.name;
        break;
      case kEnds:
        EXPECT_FALSE(main.Alive()) << c.name;
        EXPECT_TRUE(TakeQuit()) << "the program's loop ends; " << c.name;
        break;
    }
  }
  widgets::SetMsgDlgWatcher(previous);
}

// Destroying the window directly, without the close button or the question, must still post the
// quit that ends the loop.
TEST(MainFrame, DestroyedWindowEndsTheMessageLoop) {
  MainWindow main("老板");
  ::DestroyWindow(main.hwnd());
  EXPECT_TRUE(TakeQuit());
}

// Each tick advances the step, and once it passes 2 it wraps to -1. Wave i shows while step >= i.
// The first sent tick must show only wave 1, so the sequence is 0, 1, 2, -1, 0, 1; at tick 3, for
// example, the step goes from 2 to -1 and every wave hides.
TEST(MainFrame, BroadcastWavesAppearOneTwoThreeThenVanish) {
  MainWindow main("老板");
  const bool expected[][3] = {
      {true, false, false},  {true, true, false},  {true, true, true},
      {false, false, false}, {true, false, false}, {true, true, false},
  };
  for (int tick = 0; tick < 6; ++tick) {
    ::SendMessageW(main.hwnd(), WM_TIMER, shell::kTimerBroadcast, 0);
    for (int wave = 0; wave < 3; ++wave) {
      const std::wstring name = L"CastWave" + std::to_wstring(wave + 1);
      EXPECT_EQ(expected[tick][wave], main.Find(name.c_str())->IsVisible()) << "tick " << tick << " " << wave;
    }
  }
  // The real timer runs too: within two seconds the waves change by themselves.
  const int step = main.frame().GetBroadcastStep();
  EXPECT_TRUE(PumpUntil([&] { return main.frame().GetBroadcastStep() != step; }, 2000));
}

// Even a confirmed broadcast question (answer 1) must leave the window open and visible and post
// no quit.
TEST(MainFrame, BroadcastButtonAsksAndChangesNothing) {
  const widgets::MsgDlgWatcher previous = widgets::SetMsgDlgWatcher(&DialogAnswer::Watch);
  MainWindow main("老板");
  main.Show();
  DialogAnswer::Result() = 1;
  DialogAnswer::Asked().clear();
  shelltest::Click(main.hwnd(), main.Find(L"bottomBroadcast"));
  PumpUntil([] { return !DialogAnswer::Asked().empty(); });
  ASSERT_EQ(1u, DialogAnswer::Asked().size());
  EXPECT_EQ(L"提示|你要广播 ?", DialogAnswer::Asked()[0]);
  shelltest::Pump(100);
  EXPECT_TRUE(main.Alive() && ::IsWindowVisible(main.hwnd()));
  EXPECT_FALSE(TakeQuit());
  widgets::SetMsgDlgWatcher(previous);
}

// A login callback that returns 0 refuses the login.
UINT RefusedLogin(HWND, pagekit::Session*) { return 0; }

TEST(MainFrame, RefusedLoginStartsNothingElse) {
  // No account name is given, since the refused login never yields one.
  MainWindow main("", &RefusedLogin);
  ASSERT_TRUE(main.Alive());
  EXPECT_EQ(shell::StartupOutcome::kLoginRefused, main.frame().GetStartupOutcome());
  EXPECT_FALSE(::IsWindowVisible(main.hwnd()));
  EXPECT_FALSE(main.frame().GetTrayIcon().HasIcon());
  // Start-up stops before the user's name is set, so the label keeps its empty text.
  EXPECT_EQ(SkinUI::CUIString(L""), main.Find(L"user_name")->GetText());
}

TEST(MainFrame, CategoriesAreReadIntoTheCatalogByLevel) {
  // The categories are emptied before and after the test, so the count of 3 sees only the three
  // added here.
  g_dataObject->DeleteProductType(nullptr);
  g_dataObject->AddProductType("食品", "", 1);
  g_dataObject->AddProductType("饮料", "食品", 2);
  g_dataObject->AddProductType("日用品", "", 1);
  MainWindow main("老板");
  const std::vector<pagekit::CategoryEntry>& types = main.frame().Catalog().Categories();
  // They were added in the order 食品, 饮料, 日用品; the catalog must order them by level, so 饮料 moves
  // from second to third.
  ASSERT_EQ(3u, types.size());
  // By level: both top categories before the one under 食品.
  EXPECT_EQ(1, types[0].level);
  EXPECT_EQ(1, types[1].level);
  EXPECT_EQ(L"饮料", types[2].name);
  EXPECT_EQ(L"食品", types[2].parent);
  EXPECT_EQ(2, types[2].level);
  g_dataObject->DeleteProductType(nullptr);
}

// The max and restore buttons swap only when OnSysCommand sees the zoom state change across the
// command. The 100 ms pump lets the swap and the layout settle before restorebtn is clicked.
TEST(MainFrame, MaximiseShowsRestoreAndBack) {
  MainWindow main("老板");
  main.Show();
  shelltest::Click(main.hwnd(), main.Find(L"maxbtn"));
  PumpUntil([&] { return ::IsZoomed(main.hwnd()) != FALSE; });
  EXPECT_FALSE(main.Find(L"maxbtn")->IsVisible());
  EXPECT_TRUE(main.Find(L"restorebtn")->IsVisible());
  shelltest::Pump(100);
  shelltest::Click(main.hwnd(), main.Find(L"restorebtn"));
  PumpUntil([&] { return !::IsZoomed(main.hwnd()); });
  EXPECT_TRUE(main.Find(L"maxbtn")->IsVisible());
  EXPECT_FALSE(main.Find(L"restorebtn")->IsVisible());
}

}  // namespace
