// An entry typed on the bill or order page and not saved, without a window: the
// page's tab selected again (also after the other side's page, the history or a
// report showed on the same controls) shows it as the user left it; opening
// another stored document, an order's shipment or an import from the history
// over it asks first; a page without typing opens as it always did.
#include <gtest/gtest.h>

#include "bill_page.h"
#include "order_page.h"
#include "test_support/document_page_fixture.h"

namespace documents {
namespace {

using pagekit::PageSide;

const wchar_t kBills[] = L"listxsd";
const wchar_t kOrders[] = L"listxsydd";

class UnsavedEntryTest : public test::DocumentPageTest {
 protected:
  // The page's tab (or a route to it) selected on that side.
  void OpenAgain(PageSide side) {
    host->side = side;
    page->Open(*host, side == PageSide::kSales ? L"销售单" : L"进货单");
  }
  void Pick(const wchar_t* list, int row, const wchar_t* product) {
    ASSERT_TRUE(Click(L"item_reserve", list, row));
    pagekit::PickerResult result;
    result.kind = pagekit::PickerKind::kProduct;
    result.owner = L"item_reserve";
    result.text = product;
    ASSERT_TRUE(page->OnPickerResult(*host, result));
  }
  // What the user sees of the bill entry: its header and every filled line.
  std::wstring Entry(const wchar_t* prefix = L"xsd", const wchar_t* list = kBills) {
    const std::wstring p = prefix;
    std::wstring entry = Text(p + L"_caption") + L"|" + Text(p + L"_id") + L"|" + Text(p + L"_custom") + L"|" +
                         Text(p + L"_explain") + L"|" + Text(p + L"_money_need") + L"|" + Text(p + L"_percent") +
                         (host->fields.Selected(p + L"_chk_th") ? L"|退货" : L"");
    for (int row = 0; row < host->fields.RowCount(list); ++row) {
      if (CellText(list, row, L"item_商品名称").empty()) continue;
      entry += L"|" + std::to_wstring(row) + L":";
      for (const wchar_t* cell : {L"item_商品名称", L"item_单位", L"item_数量", L"item_单价", L"item_金额"})
        entry += CellText(list, row, cell) + L" ";
      if (host->fields.Visible(pagekit::Cell(list, row, L"item_数量2")))
        entry += CellText(list, row, L"item_数量2") + CellText(list, row, L"item_单位2");
    }
    return entry;
  }
  void StoreBill(const wchar_t* number, PageSide side = PageSide::kSales) {
    BillInput bill = test::SalesBill(L"张三", L"6.00", L"6.00", {test::Line(L"可乐", L"瓶", L"2", L"3", L"6")});
    bill.number = number;
    bill.side = side;
    ASSERT_EQ(BillSaveStatus::kSaved, SaveBill(data(), bill).status);
  }
  int Asked() {
    int asked = 0;
    for (const std::wstring& line : shown) asked += line.rfind(L"ask ", 0) == 0 ? 1 : 0;
    return asked;
  }
};

TEST_F(UnsavedEntryTest, EachSidesBillComesBackAsTheUserLeftIt) {
  MakePage<BillPage>();
  OpenAgain(PageSide::kSales);
  Type(L"xsd_custom", L"张三");
  Pick(kBills, 0, L"可乐");  // a box of 12 beside the bottles
  Type(kBills, 0, L"item_数量2", L"1");
  Pick(kBills, 1, L"雪碧");
  Type(kBills, 1, L"item_数量", L"3");
  Type(L"xsd_explain", L"上午送货");
  const std::wstring sales = Entry();
  // 1 box and 1 bottle of 可乐 at 张三's 2.70, 3 雪碧 at 2.80.
  EXPECT_EQ(L"销售单|XSD20141022001|张三|上午送货|43.50|100|0:可乐 瓶 1.00 2.70 35.10 1箱|1:雪碧 瓶 3 2.80 8.40 ",
            sales);

  // The purchase bill on the same controls: a new one, typed into as well.
  OpenAgain(PageSide::kPurchase);
  EXPECT_EQ(L"进货单|JHD20141022001||||100", Entry());
  host->fields.SetSelected(L"xsd_chk_th", true);
  Pick(kBills, 4, L"饼干");
  const std::wstring purchase = Entry();

  const struct {
    PageSide side;
    const std::wstring& entry;
  } returns[] = {{PageSide::kSales, sales}, {PageSide::kPurchase, purchase}, {PageSide::kSales, sales},
                 {PageSide::kSales, sales}};
  for (const auto& back : returns) {
    OpenAgain(back.side);
    EXPECT_EQ(back.entry, Entry());
    EXPECT_EQ(50, host->fields.RowCount(kBills));
  }
  // Typing goes on where it stopped: the totals take in the lines kept.
  Type(kBills, 1, L"item_数量", L"4");
  EXPECT_EQ(L"46.30", Text(L"xsd_money_need"));
  EXPECT_EQ(0, Asked());

  // Saved, the bill is gone from the page: its tab opens a new one.
  ASSERT_TRUE(Click(L"xsd_save"));
  EXPECT_EQ(L"销售单|XSD20141022002||||100", Entry());
  OpenAgain(PageSide::kPurchase);
  EXPECT_EQ(purchase, Entry());
  // Emptied by its cancel button, it is no longer kept.
  ASSERT_TRUE(Click(L"xsd_cancel"));
  OpenAgain(PageSide::kSales);
  OpenAgain(PageSide::kPurchase);
  EXPECT_EQ(L"进货单|JHD20141022001||||100", Entry());
}

TEST_F(UnsavedEntryTest, TheHistoryAndTheReportsKeepItAndAnotherBillAsksFirst) {
  StoreBill(L"XSD20141021001");
  MakePage<BillPage>();
  OpenAgain(PageSide::kSales);
  Type(L"xsd_custom", L"李四");
  Pick(kBills, 2, L"可乐");
  const std::wstring typed = Entry();

  // The history (as 销售明细表 opens it), then the tab: the bill as left.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  EXPECT_EQ(L"销售单列表", Text(L"xsd_caption"));
  OpenAgain(PageSide::kSales);
  EXPECT_EQ(typed, Entry());
  // The history's own 新增 goes back to it as well.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  EXPECT_EQ(typed, Entry());

  // 修改 on a stored bill asks; kept, the history stays and the bill is there.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  view->agreeToDiscard = false;
  ASSERT_TRUE(Click(L"item_mod", kBills, 0));
  ASSERT_EQ(1, Asked());
  EXPECT_EQ(L"ask 销售单还没有保存，放弃已输入的内容吗？", shown.back());
  EXPECT_EQ(L"销售单列表", Text(L"xsd_caption"));
  OpenAgain(PageSide::kSales);
  EXPECT_EQ(typed, Entry());
  // Dropped, the stored bill opens, and nothing comes back after it.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  view->agreeToDiscard = true;
  ASSERT_TRUE(Click(L"item_mod", kBills, 0));
  EXPECT_EQ(2, Asked());
  EXPECT_EQ(L"XSD20141021001", Text(L"xsd_id"));
  EXPECT_EQ(L"张三", Text(L"xsd_custom"));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  EXPECT_EQ(L"销售单|XSD20141022001||||100", Entry());
}

// 导入 in the history takes the place of the entry kept aside there: it asks
// first, and the lines it read come in a new entry, not among the history's rows.
TEST_F(UnsavedEntryTest, AnImportFromTheHistoryAsksFirstAndShowsItsLinesInTheEntry) {
  MakePage<BillPage>();
  OpenAgain(PageSide::kSales);
  Type(L"xsd_custom", L"李四");
  Pick(kBills, 2, L"可乐");
  const std::wstring typed = Entry();
  view->imported = {{L"雪碧", L"瓶", L"饮料", L"3.00", L"2.80", L"8.40"}};
  const std::wstring imported = L"销售单|XSD20141022001|||8.40|100|0:雪碧 瓶 3.00 2.80 8.40 ";

  const struct {
    const char* what;
    bool agree, cancel;
    std::vector<std::wstring> shown;
    const wchar_t* caption;
  } steps[] = {
      {"kept: nothing is read", false, false, {L"ask 销售单还没有保存，放弃已输入的内容吗？"}, L"销售单列表"},
      {"dropped, then the dialog cancelled: the entry stays kept",
       true,
       true,
       {L"ask 销售单还没有保存，放弃已输入的内容吗？", L"import bill"},
       L"销售单列表"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(Click(L"xsd_view_his_list"));
    view->agreeToDiscard = step.agree;
    const std::vector<output::ImportedLine> lines = view->imported;
    if (step.cancel) view->imported.clear();
    shown.clear();
    ASSERT_TRUE(Click(L"xsd_btn_import"));
    view->imported = lines;
    EXPECT_EQ(step.shown, shown);
    EXPECT_EQ(step.caption, Text(L"xsd_caption"));
    OpenAgain(PageSide::kSales);
    EXPECT_EQ(typed, Entry());
  }

  // Dropped and read: the lines in a new entry; the entry kept before is gone,
  // and the imported lines are what comes back after the history.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  view->agreeToDiscard = true;
  shown.clear();
  ASSERT_TRUE(Click(L"xsd_btn_import"));
  EXPECT_EQ((std::vector<std::wstring>{L"ask 销售单还没有保存，放弃已输入的内容吗？", L"import bill"}), shown);
  EXPECT_EQ(imported, Entry());
  EXPECT_EQ(50, host->fields.RowCount(kBills));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  EXPECT_EQ(imported, Entry());

  // From a history with nothing kept: no question, the lines in a new entry.
  ASSERT_TRUE(Click(L"xsd_cancel"));
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  shown.clear();
  ASSERT_TRUE(Click(L"xsd_btn_import"));
  EXPECT_EQ(std::vector<std::wstring>{L"import bill"}, shown);
  EXPECT_EQ(imported, Entry());
}

TEST_F(UnsavedEntryTest, APageWithoutTypingOpensAsItAlwaysDid) {
  StoreBill(L"XSD20141021001");
  MakePage<BillPage>();
  OpenAgain(PageSide::kSales);
  // A stored bill opened and left unchanged is no typing: its tab opens a new bill.
  ASSERT_TRUE(Click(L"xsd_view_his_list"));
  ASSERT_TRUE(Click(L"item_mod", kBills, 0));
  EXPECT_EQ(L"XSD20141021001", Text(L"xsd_id"));
  OpenAgain(PageSide::kPurchase);
  OpenAgain(PageSide::kSales);
  EXPECT_EQ(L"销售单|XSD20141022001||||100", Entry());
  EXPECT_EQ(0, Asked());
}

TEST_F(UnsavedEntryTest, AnOrderShippedOverAnUnsavedBillAsksFirst) {
  auto billView = std::make_unique<test::MemoryDocumentView>(host->fields, &shown);
  test::MemoryDocumentView& billAnswers = *billView;
  BillPage bill(std::move(billView), &test::TestNow);
  OrderPage& order = MakePage<OrderPage>();
  order.SetBillPage(&bill);
  host->side = PageSide::kSales;
  bill.Open(*host, L"销售单");
  host->EchoTo(&bill);
  {
    // Typed on the bill page.
    pagekit::PickerResult result;
    result.kind = pagekit::PickerKind::kProduct;
    result.owner = L"item_reserve";
    result.text = L"雪碧";
    pagekit::PageEvent reserve;
    reserve.kind = pagekit::EventKind::kClick;
    reserve.sender = L"item_reserve";
    reserve.list = kBills;
    reserve.row = 0;
    ASSERT_TRUE(bill.OnEvent(*host, reserve));
    ASSERT_TRUE(bill.OnPickerResult(*host, result));
  }
  const std::wstring typed = Entry();
  host->EchoTo(&order);
  order.Open(*host, L"销售订单");
  Pick(kOrders, 0, L"可乐");
  const std::wstring ordered = Entry(L"xsydd", kOrders);

  const struct {
    bool agree;
    const wchar_t* billLine;
  } answers[] = {{false, L"雪碧"}, {true, L"可乐"}};
  for (const auto& answer : answers) {
    billAnswers.agreeToDiscard = answer.agree;
    shown.clear();
    host->calls.clear();
    ASSERT_TRUE(Click(L"xsydd_out"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(L"ask 销售单还没有保存，放弃已输入的内容吗？", shown.front());
    EXPECT_EQ(answer.billLine, CellText(kBills, 0, L"item_商品名称"));
    // Kept: the bill page is not even shown.
    EXPECT_EQ(answer.agree ? std::vector<std::wstring>{L"tab 销售单 mid_xsd"} : std::vector<std::wstring>{},
              host->calls);
    if (!answer.agree) {
      EXPECT_EQ(typed, Entry());
    }
    EXPECT_EQ(ordered, Entry(L"xsydd", kOrders));
  }
}

TEST_F(UnsavedEntryTest, AnUnsavedOrderComesBackAfterItsHistory) {
  OrderPage& order = MakePage<OrderPage>();
  host->side = PageSide::kPurchase;
  order.Open(*host, L"采购订单");
  Type(L"xsydd_custom", L"大华公司");
  Pick(kOrders, 0, L"可乐");
  Type(kOrders, 0, L"item_数量", L"10");
  const std::wstring typed = Entry(L"xsydd", kOrders);
  EXPECT_EQ(L"进货订货单|CGYDD20141022001|大华公司||19.00|100|0:可乐 瓶 10 1.90 19.00 ", typed);
  order.Open(*host, L"采购订单查询");
  EXPECT_EQ(L"采购订单列表", Text(L"xsydd_caption"));
  order.Open(*host, L"采购订单");
  EXPECT_EQ(typed, Entry(L"xsydd", kOrders));
  EXPECT_EQ(L"10.00", Text(L"xsydd_dhsl"));
}

// The return box flips the sign of the quantities both ways: ticked, positive
// ones turn negative; cleared, negative ones turn positive. Zero and text that is
// no number stay; each page flips only its own box's lines (an order line has one
// quantity), and a flip counts as typing.
using ReturnBoxTest = test::DocumentPageTest;

TEST_F(ReturnBoxTest, FlipsTheQuantitiesBothWays) {
  using Control = pagekit::MemoryFields::Control;
  const std::vector<Control> cells = {{L"item_数量"}, {L"item_数量2"}};
  const wchar_t* const bill[][2] = {{L"2.00", L"3"}, {L"-1.00", L"0"}, {L"abc", L""}, {L"0.5", L"-4.5"}};
  for (const auto& line : bill) {
    const int row = host->fields.AddRow(kBills, cells);
    host->fields.SetText(pagekit::Cell(kBills, row, L"item_数量"), line[0]);
    host->fields.SetText(pagekit::Cell(kBills, row, L"item_数量2"), line[1]);
  }
  host->fields.SetText(pagekit::Cell(kOrders, host->fields.AddRow(kOrders, cells), L"item_数量"), L"7");
  host->fields.SetText(pagekit::Cell(kOrders, 0, L"item_数量2"), L"9");
  BillPage billPage(std::make_unique<test::MemoryDocumentView>(host->fields, &shown), &test::TestNow);
  OrderPage orderPage(std::make_unique<test::MemoryDocumentView>(host->fields, &shown), &test::TestNow);
  const auto column = [&](const wchar_t* list, const wchar_t* cell) {
    std::wstring texts;
    for (int row = 0; row < host->fields.RowCount(list); ++row)
      texts += (row ? L"," : L"") + CellText(list, row, cell);
    return texts;
  };
  struct Step {
    const wchar_t* box;
    bool tick;
    const wchar_t* quantities;   // "item_数量" of the bill's lines
    const wchar_t* quantities2;  // "item_数量2" of the bill's lines
    const wchar_t* order;        // "item_数量" of the order's line, then "item_数量2"
  } steps[] = {
      {L"xsd_chk_th", true, L"-2.00,-1.00,abc,-0.50", L"-3.00,0,,-4.5", L"7,9"},
      {L"xsd_chk_th", false, L"2.00,1.00,abc,0.50", L"3.00,0,,4.50", L"7,9"},
      {L"xsydd_chk_th", true, L"2.00,1.00,abc,0.50", L"3.00,0,,4.50", L"-7.00,9"},
      {L"xsydd_chk_th", false, L"2.00,1.00,abc,0.50", L"3.00,0,,4.50", L"7.00,9"},
  };
  for (const Step& s : steps) {
    host->fields.SetSelected(s.box, s.tick);
    pagekit::PageEvent event;
    event.kind = pagekit::EventKind::kSelectChanged;
    event.sender = s.box;
    // Each box is its own page's: the other page passes it on.
    const bool billBox = std::wstring(s.box) == L"xsd_chk_th";
    EXPECT_EQ(billBox, billPage.OnEvent(*host, event)) << s.box;
    EXPECT_EQ(!billBox, orderPage.OnEvent(*host, event)) << s.box;
    EXPECT_EQ(s.quantities, column(kBills, L"item_数量")) << s.box << s.tick;
    EXPECT_EQ(s.quantities2, column(kBills, L"item_数量2")) << s.box << s.tick;
    EXPECT_EQ(s.order, column(kOrders, L"item_数量") + L"," + column(kOrders, L"item_数量2")) << s.box << s.tick;
  }
  // A flip is typing: the entry is no longer one the page may drop unasked.
  EXPECT_TRUE(billPage.HoldsUnsavedEntry(*host));
  EXPECT_TRUE(orderPage.HoldsUnsavedEntry(*host));
}

}  // namespace
}  // namespace documents
