// The side bar: which stored shortcuts the owner and the clerk see, the scroll
// button's steps and who may open an owner's page, as logic without a window;
// then the side bar of a main window built from the packed skin with the real
// data library: the stored shortcuts by role, adding, replacing and deleting
// shortcuts with their stored rows, and the scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_binding.h"
#include "main_frame.h"
#include "side_bar.h"
#include "test_support/main_window.h"
#include "test_support/page_probe.h"
#include "text_conversion.h"

namespace {

using shelltest::EntryNames;
using shelltest::MainWindow;

std::vector<std::wstring> Names(std::initializer_list<const wchar_t*> names) {
  return std::vector<std::wstring>(names.begin(), names.end());
}

TEST(SideBarLogic, TheClerkSeesFourKindsOfShortcutInTheirStoredOrder) {
  const std::vector<shell::Shortcut> stored = {
      {L"商品", L"a.png", L"商品"}, {L"资金", L"b.png", L""},       {L"销售批发价", L"c.png", L""},
      {L"供应商", L"d.png", L""},  {L"进货单", L"e.png", L"进货"}, {L"客户", L"f.png", L""},
      {L"报表中心", L"g.png", L""}, {L"短信", L"h.png", L""},
  };
  auto names = [](const std::vector<shell::Shortcut>& shortcuts) {
    std::vector<std::wstring> out;
    for (const shell::Shortcut& s : shortcuts) out.push_back(s.name.GetData());
    return out;
  };
  EXPECT_EQ(names(stored), names(shell::ShortcutsShownTo(true, stored))) << "the owner sees all";
  const std::vector<shell::Shortcut> clerk = shell::ShortcutsShownTo(false, stored);
  EXPECT_EQ(Names({L"商品", L"销售批发价", L"进货单", L"客户"}), names(clerk));
  ASSERT_EQ(4u, clerk.size());
  EXPECT_EQ(SkinUI::CUIString(L"e.png"), clerk[2].image) << "picture and tip go with their shortcut";
  EXPECT_EQ(SkinUI::CUIString(L"进货"), clerk[2].tip);
  EXPECT_TRUE(shell::ShortcutsShownTo(false, {}).empty());
}

TEST(SideBarLogic, ScrollStepsAndWhoMayOpenAPage) {
  struct Scroll {
    int pos, range, next;
  } scrolls[] = {{0, 35, 10}, {30, 35, 40}, {35, 35, 0}, {40, 35, 0}, {0, 0, 0}};
  for (const Scroll& s : scrolls)
    EXPECT_EQ(s.next, shell::NextSideBarScroll(s.pos, s.range)) << s.pos << " of " << s.range;

  struct Open {
    const wchar_t* page;
    bool owner, inSideBar, may;
  } opens[] = {
      {L"进货单", true, false, true},      // the owner opens every page
      {L"商品", false, false, true},       // no page of the owner's
      {L"进货单", false, false, false},    // the owner's, no shortcut
      {L"进货单", false, true, true},      // the owner's, with a shortcut the clerk sees
      {L"供应商", false, true, false},     // a shortcut the clerk does not see opens nothing
      {L"利润统计表", false, false, false},
      {L"资金 ", false, false, true},      // the funds tile page, not the cash book
  };
  for (const Open& o : opens)
    EXPECT_EQ(o.may, shell::MayOpenPageAs(o.owner, o.page, o.inSideBar))
        << shell::AnsiFromWide(o.page) << (o.owner ? " owner" : " clerk") << (o.inSideBar ? " shortcut" : "");
}

// The stored shortcuts, name|image|tip each.
std::vector<std::wstring> StoredShortcuts() {
  std::vector<SideBarItem> items;
  g_dataObject->GetSideBarItems(&items, nullptr);
  std::vector<std::wstring> rows;
  for (const SideBarItem& item : items)
    rows.push_back(shell::WideFromAnsi(item.name) + L"|" + shell::WideFromAnsi(item.image) + L"|" +
                   shell::WideFromAnsi(item.tip));
  return rows;
}

void Store(std::initializer_list<const char*> names) {
  g_dataObject->DeleteSideBarItem(nullptr);
  for (const char* name : names) g_dataObject->AddSideBarItem(name, "AppLogo/8_S.png", name);
}

SkinUI::CBarListUI* SideBarList(MainWindow& main) {
  return widgets::FindBarList(*main.frame().GetPaintManager(), L"listSideBar");
}

TEST(SideBarWindow, StoredShortcutsByRole) {
  Store({"商品", "资金", "销售批发价", "供应商", "进货单", "客户"});
  const std::vector<std::wstring> stored = StoredShortcuts();
  struct Case {
    const char* account;
    std::vector<std::wstring> shown;
  } cases[] = {
      {"老板", Names({L"商品", L"资金", L"销售批发价", L"供应商", L"进货单", L"客户"})},
      {"营业员", Names({L"商品", L"销售批发价", L"进货单", L"客户"})},
  };
  for (const Case& c : cases) {
    MainWindow main(c.account);
    EXPECT_EQ(c.shown, EntryNames(SideBarList(main))) << c.account;
    // The stored rows stay as they were, in their order; what the clerk does not
    // see stays stored.
    EXPECT_EQ(stored, StoredShortcuts()) << c.account;
  }
  // The entry shows its picture and names its page in its tooltip.
  MainWindow main("老板");
  SkinUI::CBarListUI* list = SideBarList(main);
  ASSERT_EQ(6, list->GetCount());
  auto* row = static_cast<SkinUI::CContainerUI*>(list->GetItemAt(2)->GetInterface(L"Container"));
  SkinUI::CControlUI* button = row->FindSubControl(L"listItemBtn");
  ASSERT_NE(nullptr, button);
  EXPECT_STREQ(L"file='AppLogo/8_S.png' dest='6,6,38,38'", button->GetBkImage());
  EXPECT_EQ(SkinUI::CUIString(L"销售批发价"), button->GetToolTip());
  EXPECT_EQ(SkinUI::CUIString(L"销售批发价"), shell::ListItemPageName(button));
  g_dataObject->DeleteSideBarItem(nullptr);
}

TEST(SideBarWindow, AddingAShortcutTakesItsPictureAndIsStoredOnce) {
  struct Case {
    const wchar_t* name;
    const wchar_t* stored;  // null: nothing added
  } cases[] = {
      {L"销售单", L"销售单|AppLogo/4_S.png|销售单"},
      {L"资金", L"资金|AppLogo/1_S.png|资金"},
      {L"商品类别", L"商品类别|AppLogo/Icon_基础资料_商品类别.png|"},
      {L"其它收支", L"其它收支|AppLogo/Icon_资金_其它收支.png|"},
      {L"应收款查询", L"应收款查询|AppLogo/Icon_首页_报表中心_应收欠款报告.png|"},
      {L"进货汇总表(供应商)", L"进货汇总表(供应商)|AppLogo/Icon_首页_报表中心_进货汇总表_供应商.png|"},
      {L"短信", nullptr},
  };
  for (const Case& c : cases) {
    g_dataObject->DeleteSideBarItem(nullptr);
    MainWindow main("老板");
    main.frame().Shortcuts().AddModuleShortcut(c.name);
    main.frame().Shortcuts().AddModuleShortcut(c.name);
    if (c.stored == nullptr) {
      EXPECT_TRUE(EntryNames(SideBarList(main)).empty()) << c.name;
      EXPECT_TRUE(StoredShortcuts().empty()) << c.name;
      continue;
    }
    EXPECT_EQ(Names({c.name}), EntryNames(SideBarList(main))) << "no duplicate; " << c.name;
    EXPECT_EQ(Names({c.stored}), StoredShortcuts()) << c.name;
  }
  g_dataObject->DeleteSideBarItem(nullptr);
}

TEST(SideBarWindow, DeletingOneOrAllShortcutsRemovesTheStoredRows) {
  Store({"商品", "客户", "进货单"});
  MainWindow main("老板");
  SkinUI::CBarListUI* list = SideBarList(main);
  ASSERT_EQ(3, list->GetCount());
  // Nothing selected: nothing goes.
  main.frame().Shortcuts().Delete(false);
  EXPECT_EQ(3u, StoredShortcuts().size());
  list->SelectItem(1);
  main.frame().Shortcuts().Delete(false);
  EXPECT_EQ(Names({L"商品", L"进货单"}), EntryNames(list));
  EXPECT_EQ(Names({L"商品|AppLogo/8_S.png|商品", L"进货单|AppLogo/8_S.png|进货单"}), StoredShortcuts());
  main.frame().Shortcuts().Delete(true);
  EXPECT_TRUE(EntryNames(list).empty());
  EXPECT_TRUE(StoredShortcuts().empty());
}

TEST(SideBarWindow, SideBarScrollStepsDownAndBackToTheTop) {
  g_dataObject->DeleteSideBarItem(nullptr);
  for (int i = 0; i < 20; ++i)
    g_dataObject->AddSideBarItem(("商品" + std::to_string(i)).c_str(), "AppLogo/8_S.png", "");
  MainWindow main("老板");
  main.Show();
  SkinUI::CBarListUI* list = SideBarList(main);
  const int range = list->GetScrollRange().cy;
  ASSERT_GT(range, 10) << "twenty shortcuts overflow the side bar";
  std::vector<int> seen;
  for (int step = 0; step <= range / 10 + 1; ++step) {
    main.frame().Shortcuts().Scroll();
    seen.push_back(list->GetScrollPos().cy);
  }
  for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(std::min(10 * static_cast<int>(i + 1), range), seen[i]);
  EXPECT_EQ(0, seen.back()) << "past the end it starts again at the top";
  g_dataObject->DeleteSideBarItem(nullptr);
}

}  // namespace
