// The tab strip: which tab a step or a closed tab leaves selected and which run of
// tabs fits the strip, as arithmetic without a window; then the strip of a main
// window under sequences of opening, closing and stepping (the strip's order, the
// one selected tab and the panel shown; the pages are plug-in pages, which open a
// tab and show their own panel through the router), and closing the tab under the
// hovering cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/option.h"
#include "tab_strip.h"
#include "test_support/shell_doubles.h"
#include "text_conversion.h"

namespace {

TEST(TabStripLogic, StepsAndTheTabThatTakesOverAClosedOne) {
  struct Case {
    const char* name;
    int selected, step, count, neighbour;
  } steps[] = {
      {"previous of the middle", 1, -1, 3, 0},    {"next of the middle", 1, 1, 3, 2},
      {"previous of the leftmost", 0, -1, 3, -1}, {"next of the rightmost", 2, 1, 3, -1},
      {"nothing selected", -1, 1, 3, -1},         {"one tab", 0, 1, 1, -1},
  };
  for (const Case& c : steps) EXPECT_EQ(c.neighbour, shell::NeighbourTab(c.selected, c.step, c.count)) << c.name;

  struct Closed {
    const char* name;
    int closed, countBefore, successor;
  } closes[] = {
      {"the middle: its right takes over", 1, 3, 1},
      {"the leftmost: its right", 0, 3, 0},
      {"the rightmost: the one now last", 2, 3, 1},
      {"the only tab: none", 0, 1, -1},
  };
  for (const Closed& c : closes) EXPECT_EQ(c.successor, shell::SuccessorTab(c.closed, c.countBefore)) << c.name;
}

// Tabs of 102 pixels, 2 apart, in a strip of room for three (310) unless said.
TEST(TabStripLogic, TheRunOfWholeTabsThatFitsAndHoldsTheSelectedOne) {
  struct Case {
    const char* name;
    int room, tabs, shownFirst, selected;
    int first, count;
  } cases[] = {
      {"fewer tabs than room: all from the first", 310, 2, 0, 1, 0, 3},
      {"the selected inside the run: the run stays", 310, 6, 2, 3, 2, 3},
      {"the selected right of the run: moved just far enough", 310, 6, 0, 4, 2, 3},
      {"the selected left of the run: it starts the run", 310, 6, 3, 1, 1, 3},
      {"no room unused at the end after a close", 310, 4, 3, 3, 1, 3},
      {"nothing shown yet: from the first", 310, 6, -1, 1, 0, 3},
      {"nothing selected: the run stays", 310, 6, 2, -1, 2, 3},
      {"narrower than one tab: still one", 50, 4, 0, 2, 2, 1},
      {"exactly room for two with the padding between", 206, 4, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    shell::TabRun run{-9, -9};
    ASSERT_TRUE(shell::FitTabRun(c.room, 2, 102, c.tabs, c.shownFirst, c.selected, &run)) << c.name;
    EXPECT_EQ(c.first, run.first) << c.name;
    EXPECT_EQ(c.count, run.count) << c.name;
  }
  shell::TabRun run{-9, -9};
  EXPECT_FALSE(shell::FitTabRun(0, 2, 102, 4, 0, 1, &run)) << "not laid out: no width";
  EXPECT_FALSE(shell::FitTabRun(310, 2, 0, 4, 0, 1, &run)) << "no tab with a width";
  EXPECT_EQ(-9, run.first);
}

using shelltest::MainWindow;
using shelltest::MessageBoxRecorder;
using shelltest::PumpUntil;

// Three plug-in pages: "甲" shows "mid_PageA", "乙" "mid_PageB", "丙" "mid_PageC".
class TabsTest : public ::testing::Test {
 protected:
  // Their panels "mid_PageA" and so on are made at start-up.
  TabsTest() : a_("PageA"), b_("PageB"), c_("PageC"), bound_({{&a_, "甲"}, {&b_, "乙"}, {&c_, "丙"}}), main_("老板") {}

  // "甲,乙": the tabs of the strip, in the strip's order, with the selected one in
  // brackets; checked against the open-tab map.
  std::wstring Strip() {
    std::wstring strip;
    auto* tabs = widgets::FindContainer(*main_.frame().GetPaintManager(), L"layoutContentTab");
    std::vector<std::wstring> pages;
    for (int i = 0; tabs != nullptr && i < tabs->GetCount(); ++i) {
      const SkinUI::CUIString name = tabs->GetItemAt(i)->GetName();
      if (name.Left(11) != L"tab_layout_") continue;
      const SkinUI::CUIString page = name.Mid(11);
      pages.push_back(page.GetData());
      if (!strip.empty()) strip += L",";
      SkinUI::COptionUI* option =
          widgets::FindOption(*main_.frame().GetPaintManager(), (SkinUI::CUIString(L"tab_") + page).GetData());
      strip += option != nullptr && option->IsSelected() ? L"[" + std::wstring(page.GetData()) + L"]" : page.GetData();
    }
    std::vector<std::wstring> open;
    for (const SkinUI::CUIString& page : main_.frame().Tabs().OpenTabs()) open.push_back(page.GetData());
    EXPECT_EQ(pages, open) << "strip and map agree";
    return strip;
  }

  // The one panel of "mid_layout" shown.
  std::wstring Panel() {
    std::wstring shown;
    auto* panels = widgets::FindContainer(*main_.frame().GetPaintManager(), L"mid_layout");
    for (int i = 0; i < panels->GetCount(); ++i) {
      if (!panels->GetItemAt(i)->IsVisible()) continue;
      if (!shown.empty()) shown += L"+";
      shown += panels->GetItemAt(i)->GetName().GetData();
    }
    return shown;
  }

  shelltest::FakePlugin a_, b_, c_;
  shelltest::PluginsBound bound_;
  MainWindow main_;
};

TEST_F(TabsTest, SequencesOfOpeningClosingAndStepping) {
  // Steps: "+X" opens page X, "-X" closes its tab, "<" previous, ">" next.
  struct Case {
    const char* name;
    std::vector<std::wstring> steps;
    const wchar_t* strip;
    const wchar_t* panel;
  } cases[] = {
      {"opening an open page selects it, no second tab", {L"+甲", L"+乙", L"+甲"}, L"[甲],乙", L"mid_PageA"},
      {"closing the selected middle tab opens its right",
       {L"+甲", L"+乙", L"+丙", L"+乙", L"-乙"},
       L"甲,[丙]",
       L"mid_PageC"},
      {"closing the selected rightmost tab opens its left", {L"+甲", L"+乙", L"+丙", L"-丙"}, L"甲,[乙]", L"mid_PageB"},
      {"closing a tab not selected changes nothing else", {L"+甲", L"+乙", L"+丙", L"-甲"}, L"乙,[丙]", L"mid_PageC"},
      {"previous steps left", {L"+甲", L"+乙", L"+丙", L"<"}, L"甲,[乙],丙", L"mid_PageB"},
      {"previous on the leftmost does nothing", {L"+甲", L"+乙", L"+甲", L"<"}, L"[甲],乙", L"mid_PageA"},
      {"next steps right", {L"+甲", L"+乙", L"+甲", L">"}, L"甲,[乙]", L"mid_PageB"},
      {"next on the rightmost does nothing", {L"+甲", L"+乙", L">"}, L"甲,[乙]", L"mid_PageB"},
      {"one tab: neither steps", {L"+甲", L"<", L">"}, L"[甲]", L"mid_PageA"},
      {"a closed tab reopens at the end", {L"+甲", L"+乙", L"-甲", L"+甲"}, L"乙,[甲]", L"mid_PageA"},
      {"closing the last tab leaves the page shown", {L"+甲", L"-甲"}, L"", L"mid_PageA"},
      {"closing a page never opened does nothing", {L"+甲", L"-乙"}, L"[甲]", L"mid_PageA"},
  };
  MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    for (const SkinUI::CUIString& page : main_.frame().Tabs().OpenTabs()) main_.frame().Tabs().Close(page);
    for (const std::wstring& step : c.steps) {
      const SkinUI::CUIString page = step.substr(1).c_str();
      switch (step[0]) {
        case L'+':
          main_.frame().ShowPage(page);
          break;
        case L'-':
          main_.frame().Tabs().Close(page);
          break;
        case L'<':
          main_.frame().Tabs().SelectPrev();
          break;
        default:
          main_.frame().Tabs().SelectNext();
          break;
      }
    }
    EXPECT_EQ(c.strip, Strip()) << c.name;
    EXPECT_EQ(c.panel, Panel()) << c.name;
  }
  EXPECT_TRUE(MessageBoxRecorder::Boxes().empty());
}

TEST_F(TabsTest, TheButtonsOfTheStripCloseAndStep) {
  main_.Show();
  MessageBoxRecorder boxes;
  main_.frame().ShowPage(L"甲");
  main_.frame().ShowPage(L"乙");
  main_.frame().ShowPage(L"丙");
  shelltest::Pump(100);
  shelltest::Click(main_.hwnd(), main_.Find(L"tabSwitchPre"));
  EXPECT_TRUE(PumpUntil([&] { return Strip() == L"首页,甲,[乙],丙"; }, 2000)) << Strip();
  shelltest::Click(main_.hwnd(), main_.Find(L"tab_close_乙"));
  EXPECT_TRUE(PumpUntil([&] { return Strip() == L"首页,甲,[丙]"; }, 2000)) << Strip();
  EXPECT_EQ(L"mid_PageC", Panel());
  shelltest::Click(main_.hwnd(), main_.Find(L"tab_甲"));
  EXPECT_TRUE(PumpUntil([&] { return Panel() == L"mid_PageA"; }, 2000)) << Panel();
  EXPECT_EQ(L"首页,[甲],丙", Strip());
  shelltest::Click(main_.hwnd(), main_.Find(L"tabSwitchNext"));
  EXPECT_TRUE(PumpUntil([&] { return Panel() == L"mid_PageC"; }, 2000)) << Panel();
  EXPECT_TRUE(MessageBoxRecorder::Boxes().empty());
}

TEST_F(TabsTest, AnUnclosableTabHasNoCloseButtonAndAMissingStripNoTab) {
  EXPECT_TRUE(main_.frame().Tabs().Add(L"甲", false));
  EXPECT_TRUE(main_.frame().Tabs().Add(L"乙", true));
  EXPECT_FALSE(main_.Find(L"tab_close_甲")->IsVisible());
  EXPECT_TRUE(main_.Find(L"tab_close_乙")->IsVisible());
  EXPECT_EQ(SkinUI::CUIString(L"甲"), main_.Find(L"tab_甲")->GetText());
}

// The tab hover timer lights the close button of the tab under the cursor; the
// button goes with its tab, and the timer's next ticks go on with the others.
// With more tabs than the strip holds, the selected tab is always shown whole
// inside the strip, left of its arrows, however it was chosen: opened, stepped
// to with the arrows, opened again, or taking over from a closed tab.
TEST_F(TabsTest, TheSelectedTabIsAlwaysShownWhole) {
  main_.Show();
  MessageBoxRecorder boxes;
  const std::vector<std::wstring> pages = {L"甲",     L"乙",       L"丙",       L"基础资料",
                                           L"进销存", L"网店管理", L"报表中心", L"备份恢复"};
  auto* strip = widgets::FindContainer(*main_.frame().GetPaintManager(), L"layoutContentTab");
  ASSERT_NE(nullptr, strip);
  // The selected tab, which must lie whole inside the strip.
  auto checkSelected = [&](const std::string& how) {
    SCOPED_TRACE(how);
    shelltest::Pump(30);
    int selected = 0;
    for (const SkinUI::CUIString& open : main_.frame().Tabs().OpenTabs()) {
      const std::wstring page = open.GetData();
      SkinUI::COptionUI* option = widgets::FindOption(*main_.frame().GetPaintManager(), (L"tab_" + page).c_str());
      if (option == nullptr || !option->IsSelected()) continue;
      ++selected;
      SkinUI::CControlUI* tab = main_.Find((L"tab_layout_" + page).c_str());
      ASSERT_NE(nullptr, tab);
      const RECT rc = tab->GetPos();
      const RECT area = strip->GetPos();
      EXPECT_TRUE(tab->IsVisible());
      EXPECT_GE(rc.left, area.left);
      EXPECT_LE(rc.right, area.right - strip->GetInset().right) << "cut off under the arrows";
      EXPECT_GT(rc.right, rc.left);
    }
    EXPECT_EQ(1, selected);
  };
  for (const std::wstring& page : pages) {
    main_.frame().ShowPage(page.c_str());
    checkSelected("opening " + shell::AnsiFromWide(page));
  }
  for (int i = 0; i < 8; ++i) {
    main_.frame().Tabs().SelectPrev();
    checkSelected("stepping back " + std::to_string(i));
  }
  main_.frame().ShowPage(L"备份恢复");
  checkSelected("opened again");
  main_.frame().Tabs().Close(L"备份恢复");
  checkSelected("after closing the last");
}

TEST_F(TabsTest, ClosingTheTabUnderTheHoveringCursor) {
  main_.Show();
  MessageBoxRecorder boxes;
  main_.frame().ShowPage(L"甲");
  main_.frame().ShowPage(L"乙");
  shelltest::Pump(100);
  auto hoverOver = [&](const wchar_t* name) {
    const RECT rc = main_.Find(name)->GetPos();
    POINT at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(main_.hwnd(), &at);
    ::SetCursorPos(at.x, at.y);
    ::SendMessageW(main_.hwnd(), WM_TIMER, shell::kTimerTabHover, 0);
  };
  auto hot = [&](const wchar_t* name) {
    auto* button = static_cast<SkinUI::CButtonUI*>(main_.Find(name));
    return button != nullptr && (button->GetButtonState() & SkinUI::UISTATE_HOT) != 0;
  };
  hoverOver(L"tab_乙");
  EXPECT_TRUE(hot(L"tab_close_乙"));
  main_.frame().Tabs().Close(L"乙");
  shelltest::Pump(50);  // the closed tab's controls are freed now
  ASSERT_EQ(nullptr, main_.Find(L"tab_close_乙"));
  ::SendMessageW(main_.hwnd(), WM_TIMER, shell::kTimerTabHover, 0);
  hoverOver(L"tab_甲");
  EXPECT_TRUE(hot(L"tab_close_甲"));
  hoverOver(L"mid_PageA");
  EXPECT_FALSE(hot(L"tab_close_甲"));
  EXPECT_EQ(L"首页,[甲]", Strip());
}

}  // namespace
