// The sales and purchase summaries and the bill-history pages without a window,
// on the test shop: each mode opened, its filters with and without dates, the
// product detail and the way back, a find from a detail, the drill-downs into
// the bill page's history.
#include <gtest/gtest.h>

#include "bill_history_page.h"
#include "test_support/report_page_test.h"
#include "trade_summary_page.h"

namespace reports {
namespace {

using pagekit::Cell;
using pagekit::PageEvent;
using pagekit::PageSide;
using pagekit::test::MemoryHost;

// Adds two things to the shared report page fixture: a host holding one summary page's controls,
// and a count of the report keys run.
class TradeSummaryPagesTest : public test::ReportPageTest {
 protected:
  // Names starting with "list" become lists, names containing "_date_" become date fields, and the
  // rest become edits. For prefix xstjbg the list is listxstjbg. The four xsd_ controls stand in
  // for the bill page that the drill-downs fill in.
  std::unique_ptr<MemoryHost> SummaryHost(const std::wstring& prefix) {
    const std::wstring names[] = {prefix + L"_return",     prefix + L"_caption",  prefix + L"_edit_custom",
                                  prefix + L"_date_start", prefix + L"_date_end", L"list" + prefix,
                                  L"xsd_view_his_list",    L"xsd_edit_find",      L"xsd_date_find_start",
                                  L"xsd_date_find_end"};
    std::unique_ptr<MemoryHost> host = Host({});
    for (const std::wstring& name : names) {
      if (name.rfind(L"list", 0) == 0) {
        host->fields.AddList(name);
      } else {
        host->fields.Add(name, name.find(L"_date_") != std::wstring::npos ? pagekit::MemoryFields::Kind::kDate
                                                                          : pagekit::MemoryFields::Kind::kEdit);
      }
    }
    return host;
  }
  // Only records starting with "run " count. Queries are logged as "query ..." and do not count.
  size_t Runs() {
    size_t runs = 0;
    for (const std::wstring& shown : shown_) runs += shown.rfind(L"run ", 0) == 0 ? 1 : 0;
    return runs;
  }
};

// Each case names the page to build, the tab title, the logged run (key and entry count), the
// header as HeaderOf renders it, the column to read and the names expected in it.
TEST_F(TradeSummaryPagesTest, EveryModeOpensWithItsKeyAndColumns) {
  struct Case {
    bool sales;
    const wchar_t* title;
    const wchar_t* run;
    const wchar_t* header;
    const wchar_t* cell;
    const wchar_t* names;
  };
  const Case cases[] = {
      {true, L"销售汇总表(商品)", L"run xstjbg 5", L"18: 商品名称|0|-1 单位|0|-1 数量|0|-1 金额|0|-1", L"item_商品名称",
       L"苹果 香蕉 O'Brien's Tea "},
      {true, L"销售汇总表(客户)", L"run xstjbg_kh 6", L"18: 客户|0|-1 销售金额|0|-1 折扣金额|0|-1 实际销售金额|0|-1",
       L"item_客户", L"零售客户 批发客户 张三 O'Neil "},
      {true, L"销售汇总表(业务员)", L"run xstjbg_ywy 6",
       L"18: 业务员|0|-1 销售金额|0|-1 折扣金额|0|-1 实际销售金额|0|-1", L"item_业务员", L"小王 小李 "},
      {false, L"进货汇总表(商品)", L"run jhtjbg 5", L"18: 商品名称|0|-1 单位|0|-1 数量|0|-1 金额|0|-1",
       L"item_商品名称", L"苹果 "},
      {false, L"进货汇总表(供应商)", L"run jhtjbg_gys 6",
       L"18: 供应商|0|-1 进货金额|0|-1 折扣金额|0|-1 折后应付金额|0|-1", L"item_供应商", L"零散供应商 华丰 "},
  };
  for (const Case& c : cases) {
    const std::wstring prefix = c.sales ? L"xstjbg" : L"jhtjbg";
    std::unique_ptr<MemoryHost> host = SummaryHost(prefix);
    // The host starts on the opposite side, so the check after Open proves that Open switches it.
    host->side = c.sales ? PageSide::kPurchase : PageSide::kSales;
    std::unique_ptr<TradeSummaryPage> page;
    if (c.sales) {
      page = std::make_unique<SalesSummaryPage>(View());
    } else {
      page = std::make_unique<PurchaseSummaryPage>(View());
    }
    // The return button starts visible so that Open has to hide it.
    host->fields.SetVisible(prefix + L"_return", true);
    page->Open(*host, c.title);
    // Open's last host call opens the tab with the title and the page's mid_ panel.
    EXPECT_EQ(L"tab " + std::wstring(c.title) + L" mid_" + prefix, host->calls.back()) << c.title;
    EXPECT_EQ(c.sales ? PageSide::kSales : PageSide::kPurchase, host->side) << c.title;
    EXPECT_EQ(c.title, host->fields.Text(prefix + L"_caption"));
    EXPECT_FALSE(host->fields.Visible(prefix + L"_return")) << c.title;
    EXPECT_EQ(c.run, shown_.back()) << c.title;
    EXPECT_EQ(c.header, HeaderOf(L"list" + prefix)) << c.title;
    if (*c.names != L'\0') {
      EXPECT_EQ(c.names, Column(*host, L"list" + prefix, c.cell)) << c.title;
    }
  }
}

// In the product modes, the filter and the start date become one condition string joined with
// "and", and quotes are doubled: O'Brien's Tea becomes 'O''Brien''s Tea'. The customer and
// salesman modes pass the filter unquoted in an entry of its own. The purchase product mode
// filters on the party, so "nobody" leaves the list empty.
TEST_F(TradeSummaryPagesTest, FiltersOfEachModeWithAndWithoutDates) {
  struct Case {
    bool sales;
    const wchar_t* mode;
    const wchar_t* filter;
    const wchar_t* start;
    const wchar_t* inputs;  // the entries after the columns
    const wchar_t* cell;
    const wchar_t* values;
  };
  const Case cases[] = {
      {true, L"销售汇总表(商品)", L"", L"", L"=. ", L"item_数量", L"5 0.5 1 "},
      {true, L"销售汇总表(商品)", L"O'Brien's Tea", L"", L"商品名称=='O''Brien''s Tea' =. ", L"item_金额", L"42 "},
      {true, L"销售汇总表(商品)", L"苹果", L"2014-01-01", L"单据日期>='2014-01-01' and 商品名称=='苹果' =. ",
       L"item_金额", L"100 "},
      {true, L"销售汇总表(商品)", L"", L"2014-01-01", L"单据日期>='2014-01-01' =. ", L"item_数量", L"4 0.5 1 "},
      {true, L"销售汇总表(客户)", L"O'Neil", L"", L"客户名称=O'Neil =. ", L"item_客户", L"O'Neil "},
      {true, L"销售汇总表(客户)", L"张三", L"2014-01-01", L"客户名称=张三 单据日期>='2014-01-01' =. ",
       L"item_实际销售金额", L"80 "},
      {true, L"销售汇总表(业务员)", L"小王", L"", L"=小王 =. ", L"item_业务员", L"小王 "},
      {true, L"销售汇总表(业务员)", L"", L"2014-02-01", L"= 单据日期>='2014-02-01' =. ", L"item_业务员", L"小王 小李 "},
      {false, L"进货汇总表(商品)", L"华丰", L"", L"客户名称=='华丰' =. ", L"item_商品名称", L"苹果 "},
      {false, L"进货汇总表(商品)", L"nobody", L"2014-01-01", L"单据日期>='2014-01-01' and 客户名称=='nobody' =. ",
       L"item_商品名称", L""},
      {false, L"进货汇总表(供应商)", L"华丰", L"", L"=华丰 =. ", L"item_供应商", L"华丰 "},
  };
  for (const Case& c : cases) {
    const std::wstring prefix = c.sales ? L"xstjbg" : L"jhtjbg";
    std::unique_ptr<MemoryHost> host = SummaryHost(prefix);
    std::unique_ptr<TradeSummaryPage> page;
    if (c.sales) {
      page = std::make_unique<SalesSummaryPage>(View());
    } else {
      page = std::make_unique<PurchaseSummaryPage>(View());
    }
    page->Open(*host, c.mode);
    host->fields.SetText(prefix + L"_edit_custom", c.filter);
    host->fields.SetText(prefix + L"_date_start", c.start);
    // Clearing shown_ here makes Runs() and LastInputs see only what the find runs.
    shown_.clear();
    EXPECT_TRUE(page->OnEvent(*host, Click(prefix + L"_btn_find")));
    EXPECT_EQ(1u, Runs()) << c.mode << c.filter;
    EXPECT_EQ(c.inputs, LastInputs(4)) << c.mode << c.filter;
    EXPECT_EQ(c.values, Column(*host, L"list" + prefix, c.cell)) << c.mode << c.filter;
    // The filter entries bound by the library make no cell of their own.
    if (host->fields.RowCount(L"list" + prefix) > 0) {
      EXPECT_FALSE(host->fields.Exists(Cell(L"list" + prefix, 0, L"item_")));
      EXPECT_FALSE(host->fields.Exists(Cell(L"list" + prefix, 0, L"item_客户名称")));
    }
  }
}

TEST_F(TradeSummaryPagesTest, ProductDetailFindAndReturn) {
  std::unique_ptr<MemoryHost> host = SummaryHost(L"xstjbg");
  SalesSummaryPage page(View());
  page.ShowSalesByProduct(*host);
  // Row 2 is the product whose name holds apostrophes, so the detail shows how quotes travel.
  ASSERT_EQ(L"O'Brien's Tea", host->fields.Text(Cell(L"listxstjbg", 2, L"item_商品名称")));
  EXPECT_TRUE(page.OnEvent(*host, RowButton(L"listxstjbg", 2)));
  EXPECT_EQ(L"销售汇总表(商品)>>\"O'Brien's Tea\"的明细表", host->fields.Text(L"xstjbg_caption"));
  EXPECT_TRUE(host->fields.Visible(L"xstjbg_return"));
  // The detail runs its own key with ten entries, one for each of the ten header columns below.
  EXPECT_EQ(L"run xstjbg_mx 10", shown_.back());
  EXPECT_EQ(
      L"2: 单据日期|80|-1 单据编号|120|-1 客户|0|-1 商品名称|0|-1 "
      L"单位|0|-1 数量|0|-1 单价|0|-1 金额|0|-1 "
      L"整单折扣额|0|-1 实际应收额|0|-1",
      HeaderOf(L"listxstjbg"));
  // The product rides in its column entry, as typed.
  EXPECT_EQ("O'Brien's Tea", runs_.back()[3].value);
  EXPECT_EQ(L"XSD20140201001 ", Column(*host, L"listxstjbg", L"item_单据编号"));
  EXPECT_EQ(L"O'Neil ", Column(*host, L"listxstjbg", L"item_客户"));

  // A find from the detail goes back to the product summary and filters it, in
  // one run.
  host->fields.SetText(L"xstjbg_edit_custom", L"苹果");
  // The find must leave the detail and filter the summary with a single run, not two.
  shown_.clear();
  page.OnEvent(*host, Click(L"xstjbg_btn_find"));
  EXPECT_EQ(1u, Runs());
  EXPECT_EQ(L"销售汇总表(商品)", host->fields.Text(L"xstjbg_caption"));
  EXPECT_FALSE(host->fields.Visible(L"xstjbg_return"));
  EXPECT_EQ(L"苹果 ", Column(*host, L"listxstjbg", L"item_商品名称"));

  // The return from a detail lands in the product mode, unfiltered.
  page.LoadSaleSummaryDetail(*host, L"苹果");
  EXPECT_EQ(L"XSD20131220001 XSD20140110001 ", Column(*host, L"listxstjbg", L"item_单据编号"));
  page.OnEvent(*host, Click(L"xstjbg_return"));
  EXPECT_EQ(L"销售汇总表(商品)", host->fields.Text(L"xstjbg_caption"));
  EXPECT_FALSE(host->fields.Visible(L"xstjbg_return"));
  EXPECT_EQ(L"run xstjbg 5", shown_.back());
  // The return shows all three product rows, so the earlier filter is not kept.
  EXPECT_EQ(3, host->fields.RowCount(L"listxstjbg"));

  // The purchase page's detail of a product.
  std::unique_ptr<MemoryHost> purchases = SummaryHost(L"jhtjbg");
  PurchaseSummaryPage purchasePage(View());
  purchasePage.ShowPurchaseByProduct(*purchases);
  // Row 0 of the purchase summary is the product whose detail is checked.
  EXPECT_TRUE(purchasePage.OnEvent(*purchases, RowButton(L"listjhtjbg", 0)));
  EXPECT_EQ(L"进货汇总表(商品)>>\"苹果\"的明细表", purchases->fields.Text(L"jhtjbg_caption"));
  EXPECT_EQ(L"JHD20140105001 ", Column(*purchases, L"listjhtjbg", L"item_单据编号"));
  EXPECT_EQ(L"华丰 ", Column(*purchases, L"listjhtjbg", L"item_供应商"));
  purchasePage.OnEvent(*purchases, Click(L"jhtjbg_return"));
  EXPECT_EQ(L"进货汇总表(商品)", purchases->fields.Text(L"jhtjbg_caption"));
}

TEST_F(TradeSummaryPagesTest, PartyAndSalesmanRowsSearchTheBillHistory) {
  std::unique_ptr<MemoryHost> host = SummaryHost(L"xstjbg");
  SalesSummaryPage page(View());
  page.ShowSalesByCustomer(*host);
  host->fields.SetText(L"xsd_date_find_start", L"2013-01-01");
  // The customer drill-down fills the bill page's find edit with the party but leaves that page's
  // own start date as it was.
  page.ShowSaleBillsOfParty(*host, L"O'Neil");
  EXPECT_EQ(L"O'Neil", host->fields.Text(L"xsd_edit_find"));
  EXPECT_EQ(L"2013-01-01",
            host->fields.Text(L"xsd_date_find_start"));  // the bill page's own dates
  // The last three host calls: switch to the bill page, open its history view, then run its find.
  std::vector<std::wstring> calls(host->calls.end() - 3, host->calls.end());
  EXPECT_EQ((std::vector<std::wstring>{L"page 销售单", L"click xsd_view_his_list", L"click xsd_btn_find"}), calls);

  page.ShowSalesBySalesman(*host);
  host->fields.SetText(L"xstjbg_date_start", L"2014-01-01");
  host->fields.SetText(L"xstjbg_date_end", L"2014-01-31");
  // The host is put on the purchase side, so the check after the call proves that the salesman
  // drill-down moves it back to sales.
  host->side = PageSide::kPurchase;
  page.ShowSaleBillsOfSaler(*host, L"小王");
  EXPECT_EQ(PageSide::kSales, host->side);
  EXPECT_EQ(L"小王", host->fields.Text(L"xsd_edit_find"));
  // Unlike the customer drill-down, the salesman drill-down copies the summary's start and end
  // dates into the bill page's date fields.
  EXPECT_EQ(L"2014-01-01", host->fields.Text(L"xsd_date_find_start"));
  EXPECT_EQ(L"2014-01-31", host->fields.Text(L"xsd_date_find_end"));
  EXPECT_EQ(L"click xsd_btn_find", host->calls.back());

  std::unique_ptr<MemoryHost> purchases = SummaryHost(L"jhtjbg");
  PurchaseSummaryPage purchasePage(View());
  purchasePage.ShowPurchaseBySupplier(*purchases);
  // Row 1 of the supplier summary is the supplier whose row button is pressed next.
  ASSERT_EQ(L"华丰", purchases->fields.Text(Cell(L"listjhtjbg", 1, L"item_供应商")));
  EXPECT_TRUE(purchasePage.OnEvent(*purchases, RowButton(L"listjhtjbg", 1)));
  // The purchase drill-down stays on the purchase side but uses the same xsd_ find controls, and
  // opens the purchase bill page.
  EXPECT_EQ(PageSide::kPurchase, purchases->side);
  EXPECT_EQ(L"华丰", purchases->fields.Text(L"xsd_edit_find"));
  std::vector<std::wstring> purchaseCalls(purchases->calls.end() - 3, purchases->calls.end());
  EXPECT_EQ((std::vector<std::wstring>{L"page 进货单", L"click xsd_view_his_list", L"click xsd_btn_find"}),
            purchaseCalls);
}

TEST_F(TradeSummaryPagesTest, BillHistoryPagesOpenTheBillPageInItsHistory) {
  for (const auto& c : {std::make_pair(L"销售明细表", L"page 销售单"), std::make_pair(L"进货明细表", L"page 进货单")}) {
    // For each history page: the host that has the history button records exactly two calls, the
    // bill page switch and a click on that button, and the button gets its caption.
    std::unique_ptr<MemoryHost> host = Host({L"xsd_view_his_list"});
    BillHistoryPage page;
    page.Open(*host, c.first);
    EXPECT_EQ(L"单据查询(<u>H</u>)", host->fields.Text(L"xsd_view_his_list"));
    EXPECT_EQ((std::vector<std::wstring>{c.second, L"click xsd_view_his_list"}), host->calls);
  }
  // A host without the history button records no call at all.
  std::unique_ptr<MemoryHost> bare = Host({});
  BillHistoryPage page;
  page.Open(*bare, L"销售明细表");
  EXPECT_TRUE(bare->calls.empty());
}

}  // namespace
}  // namespace reports
