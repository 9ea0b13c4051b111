// List notifications of the main window: the edit cells of list rows taking the
// focus look (and not when the focus has moved on), item clicks from controls
// that are not rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/bar_list.h"
#include "controls/horizontal_layout.h"
#include "controls/label.h"
#include "controls/list.h"
#include "controls/list_container_element.h"
#include "controls/option.h"
#include "controls/rich_edit.h"
#include "grid_bar_items.h"
#include "test_support/shell_doubles.h"

namespace {

using shelltest::MainWindow;

// A rich-edit cell of a row selects its row when it takes the focus and, 50 ms
// later, shows its edit frame on white; losing the focus takes both away. Focus
// that moved on within the 50 ms leaves the first cell as it is.
TEST(ListEvents, EditCellsTakeTheFocusLook) {
  MainWindow main("老板");
  main.Show();
  auto* list = new SkinUI::CListUI;
  list->SetName(L"listcells");
  widgets::FindContainer(*main.frame().GetPaintManager(), L"mid_dpgl")->Add(list);
  std::vector<SkinUI::CRichEditUI*> cells;
  for (int i = 0; i < 2; ++i) {
    auto* row = new SkinUI::CListContainerElementUI;
    row->SetFixedHeight(24);
    list->Add(row);
    // Cells stand in a layout of the row, as the row layouts have them.
    auto* line = new SkinUI::CHorizontalLayoutUI;
    row->Add(line);
    auto* cell = new SkinUI::CRichEditUI;
    cell->SetName(L"item_单价");
    cell->SetText(L"12.00");
    line->Add(cell);
    cells.push_back(cell);
  }
  shelltest::Pump(100);
  const SkinUI::CUIString frame = L"file='rich_edit.png' corner='2,2,2,2'";
  cells[1]->SetFocus();
  EXPECT_EQ(1, list->GetCurSel());
  EXPECT_TRUE(shelltest::PumpUntil([&] { return cells[1]->GetBkColor() == 0xFFFFFFFF; }, 2000));
  EXPECT_EQ(frame, SkinUI::CUIString(cells[1]->GetBkImage()));

  cells[0]->SetFocus();
  EXPECT_EQ(0, list->GetCurSel());
  EXPECT_EQ(0u, cells[1]->GetBkColor()) << "the cell that lost the focus";
  EXPECT_EQ(SkinUI::CUIString(L""), SkinUI::CUIString(cells[1]->GetBkImage()));
  main.Find(L"btnSideBar")->SetFocus();  // before the cell's timer fires
  shelltest::Pump(200);
  EXPECT_EQ(0u, cells[0]->GetBkColor());
  EXPECT_EQ(SkinUI::CUIString(L""), SkinUI::CUIString(cells[0]->GetBkImage()));
}

// The shop page's side list: a click on an entry moves the highlighted picture to
// it and shows the sub-page of its name alone.
TEST(ListEvents, TheShopListSwitchesItsSubPages) {
  MainWindow main("老板");
  main.Show();
  main.frame().ShowMidPanel(L"mid_wdgl");
  SkinUI::CBarListUI* list = widgets::FindBarList(*main.frame().GetPaintManager(), L"listwdgl");
  ASSERT_NE(nullptr, list);
  const std::vector<widgets::GridBarItem> entries = widgets::ShopEntries();
  if (list->GetCount() == 0) {
    for (const widgets::GridBarItem& item : entries) shell::AddEasyListBarItem(list, item);
  }
  ASSERT_EQ(static_cast<int>(entries.size()), list->GetCount());
  shelltest::Pump(100);
  auto picture = [&](int row) {
    SkinUI::CControlUI* label =
        main.frame().GetPaintManager()->FindSubControlByName(list->GetItemAt(row), L"easy_item_label");
    return std::wstring(label != nullptr ? label->GetBkImage() : L"-");
  };
  auto shownPages = [&] {
    std::wstring shown;
    auto* area = widgets::FindContainer(*main.frame().GetPaintManager(), L"layout_wdgl");
    for (int i = 0; area != nullptr && i < area->GetCount(); ++i) {
      if (area->GetItemAt(i)->IsVisible()) shown += area->GetItemAt(i)->GetName().GetData();
    }
    return shown;
  };
  for (int row : {2, 0, 3}) {
    shelltest::Click(main.hwnd(), list->GetItemAt(row));
    const std::wstring page = L"layout_wdgl_" + std::wstring(entries[row].name.GetData());
    EXPECT_TRUE(shelltest::PumpUntil([&] { return shownPages() == page; }, 2000)) << shownPages();
    for (int other = 0; other < list->GetCount(); ++other) {
      const widgets::GridBarItem& item = entries[other];
      EXPECT_EQ(std::wstring((other == row ? item.image2 : item.image).GetData()), picture(other))
          << "clicked " << row << ", row " << other;
    }
  }
}

}  // namespace
