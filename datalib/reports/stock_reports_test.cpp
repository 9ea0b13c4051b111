// Stock statistics, stock ledger and stock warning over the test shop.
#include "test_support/report_test_fixture.h"

namespace {

// Adds to the shared report fixture a builder for the stock ledger's entry vector, so that each
// ledger case below states only its product and its period.
class StockReportTest : public ReportTest {
 protected:
  // The ledger vector as the stock page builds it.
  static std::vector<DataField> Ledger(const char* product, const char* period) {
    // BuildStockLedger fills cells 0 to 11 and reads its inputs only from the entries after them:
    // the product from the value of entry 12 and the period from the name of entry 13. So this
    // order must stay.
    std::vector<DataField> params = Columns(12);
    DataField productEntry = Column("商品名称", product);
    // The hidden flag does not change what is read. The ledger calls BlankZeroCells with
    // skipHidden false, and its lastCell (at most 11) stops short of this entry anyway.
    productEntry.hidden = 1;
    params.push_back(productEntry);
    params.push_back(Condition(period));
    return params;
  }
};

// Worked row for 苹果 in 2014: opening 10, purchased 5, sold 4, so closing is 10+5-4 = 11. At a unit
// cost of 2.50, the cost of sales is 4*2.50 = 10.00 and the closing value is 11*2.50 = 27.50. The
// third case has only eleven entries, so BuildStockSummary ignores its 梨 filter and lists every
// product.
TEST_F(StockReportTest, Summary) {
  RunCases({
      {"stock of 2014",
       "kctjbg",
       With(Columns(10), {Condition(""), Condition(kYear2014)}),
       10,
       {{"苹果", "箱", "10.00", "20.00", "5.00", "15.00", "4.00", "10.00", "11.00", "27.50"},
        {"香蕉", "斤", "", "", "", "", "0.50", "1.50", "-0.50", "-1.50"},
        {"O'Brien's Tea", "盒", "", "", "", "", "1.00", "10.00", "-1.00", "-10.00"}}},
      // Without conditions the bill numbers tell purchases from sales.
      {"stock of all time",
       "kctjbg",
       Columns(10),
       10,
       {{"苹果", "箱", "10.00", "20.00", "5.00", "15.00", "5.00", "12.50", "10.00", "25.00"},
        {"香蕉", "斤", "", "", "", "", "0.50", "1.50", "-0.50", "-1.50"},
        {"O'Brien's Tea", "盒", "", "", "", "", "1.00", "10.00", "-1.00", "-10.00"}}},
      {"conditions count only with twelve entries",
       "kctjbg",
       With(Columns(10), {Condition("商品名称='梨' ")}),
       10,
       {{"苹果", "箱", "10.00", "20.00", "5.00", "15.00", "5.00", "12.50", "10.00", "25.00"},
        {"香蕉", "斤", "", "", "", "", "0.50", "1.50", "-0.50", "-1.50"},
        {"O'Brien's Tea", "盒", "", "", "", "", "1.00", "10.00", "-1.00", "-10.00"}}},
      {"one product",
       "kctjbg",
       With(Columns(10), {Condition("商品名称='O''Brien''s Tea' "), Condition(kYear2014)}),
       10,
       {{"O'Brien's Tea", "盒", "", "", "", "", "1.00", "10.00", "-1.00", "-10.00"}}},
      {"a product that does not exist",
       "kctjbg",
       With(Columns(10), {Condition("商品名称='nobody' "), Condition("")}),
       10,
       {}},
      {"needs ten entries", "kctjbg", Columns(9), 9, {}},
  });
}

// Worked balance for 2014: opening 10 at 20.00, plus the purchase of 5 for 15.00, gives 15 for
// 35.00, so 35/15 shows 2.33. The sale of 4 at 2.50 takes off 10.00, leaving 11 for 25.00, so
// 25/11 shows 2.27. The total row leaves the three price cells empty because it clears them and
// never sets them.
TEST_F(StockReportTest, Ledger) {
  RunCases({
      {"ledger of 2014",
       "kctjbgmx",
       Ledger("苹果", kYear2014),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "10.00", "2.00", "20.00"},
        {"进货", "2014-01-05", "华丰", "5.00", "3.00", "15.00", "", "", "", "15.00", "2.33", "35.00"},
        {"出货", "2014-01-10", "张三", "", "", "", "4.00", "2.50", "10.00", "11.00", "2.27", "25.00"},
        {"合计", "", "", "5.00", "", "15.00", "4.00", "", "10.00", "11.00", "", "25.00"}}},
      {"ledger of all time",
       "kctjbgmx",
       Ledger("苹果", ""),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "10.00", "2.00", "20.00"},
        {"出货", "2013-12-20", "张三", "", "", "", "1.00", "2.50", "2.50", "9.00", "1.94", "17.50"},
        {"进货", "2014-01-05", "华丰", "5.00", "3.00", "15.00", "", "", "", "14.00", "2.32", "32.50"},
        {"出货", "2014-01-10", "张三", "", "", "", "4.00", "2.50", "10.00", "10.00", "2.25", "22.50"},
        {"合计", "", "", "5.00", "", "15.00", "5.00", "", "12.50", "10.00", "", "22.50"}}},
      // A product that is gone from the product table has no opening row; a
      // product with a quote is found.
      {"ledger of a product no longer on file",
       "kctjbgmx",
       Ledger("旧货", kYear2014),
       12,
       {{"出货", "2014-01-10", "张三", "", "", "", "1.00", "", "", "-1.00", "", ""},
        {"合计", "", "", "", "", "", "1.00", "", "", "-1.00", "", ""}}},
      {"ledger of a product with a quote",
       "kctjbgmx",
       Ledger("O'Brien's Tea", ""),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "0.00", "10.00", "0.00"},
        {"出货", "2014-02-01", "O'Neil", "", "", "", "1.00", "10.00", "10.00", "-1.00", "10.00", "-10.00"},
        {"合计", "", "", "", "", "", "1.00", "", "10.00", "-1.00", "", "-10.00"}}},
      {"a product with neither a row nor a bill", "kctjbgmx", Ledger("nobody", ""), 12, {}},
      {"needs thirteen entries", "kctjbgmx", Columns(12), 12, {}},
  });
}

// TotalRowMark must mark cells 0 through 11 of the last row only. The two input entries must keep
// their values and must come back with no extra mark.
TEST_F(StockReportTest, LedgerMarksOnlyItsTotalRowAndKeepsItsInputs) {
  std::vector<DataField> params = Ledger("苹果", kYear2014);
  ASSERT_EQ(4u, Run("kctjbgmx", params, 12).size());
  // Only the fourth row, the 合计 row, carries a total mark. It follows the opening, purchase and
  // sale rows.
  EXPECT_EQ((std::vector<int>{0, 0, 0, 1}), totalMarks_);
  // Every cell of the total row is marked; the product and period entries are not cells.
  EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}), extras_.back());
  EXPECT_EQ("苹果", params[12].value);
  for (const DataField& entry : params) EXPECT_EQ(0, entry.extra);
  // The same vector again gives the same rows, marks included.
  ASSERT_EQ(4u, Run("kctjbgmx", params, 12).size());
  EXPECT_EQ((std::vector<int>{0, 0, 0, 1}), totalMarks_);
}

// Worked cases: 香蕉 has 3 in stock against a lowest of 5, so it shows 短缺 2.00. The tea has 25
// against a highest of 20, so it shows 超出 5.00. A state of 正常 matches neither branch, so no row is
// emitted.
TEST_F(StockReportTest, Warning) {
  RunCases({
      // 梨 has no limits at all and 香蕉 no highest stock: neither is above one.
      {"every product out of its limits",
       "kcyjbg",
       Columns(7),
       7,
       {{"香蕉", "斤", "", "5", "3", "短缺", "2.00"}, {"O'Brien's Tea", "盒", "20", "", "25", "超出", "5.00"}}},
      {"above the highest",
       "kcyjbg",
       With(Columns(7), {Condition("超出")}),
       7,
       {{"O'Brien's Tea", "盒", "20", "", "25", "超出", "5.00"}}},
      {"below the lowest",
       "kcyjbg",
       With(Columns(7), {Condition("短缺")}),
       7,
       {{"香蕉", "斤", "", "5", "3", "短缺", "2.00"}}},
      {"another state", "kcyjbg", With(Columns(7), {Condition("正常")}), 7, {}},
      {"needs seven entries", "kcyjbg", Columns(6), 6, {}},
  });
}

// The ledger picks distinct bill numbers and then adds sum(数量) for each bill. So the extra apple
// line joins the January sale as a single row: 4+1 = 5 sold at 2.50 = 12.50, which leaves 10-5 = 5
// for 20-12.50 = 7.50, a balance price of 1.50.
TEST_F(StockReportTest, LedgerEdges) {
  // A second line of apples on the January sale, and peaches that are sold out.
  Exec("insert into J4_Bill_Items values ('XSD20140110001','苹果','1','25','25','')");
  // Worked case for the peach rows: an opening 2 at 1.00, with all 2 sold. The balance falls to
  // zero, so the balance price is left empty and BlankZeroCells blanks the zero quantity and
  // value.
  Exec("insert into J4_Product_Data values ('桃','水果','个','1','','','','0','2','','','','')");
  Exec("insert into J4_Bill_Items values ('XSD20140201001','桃','2','3','6','')");
  RunCases({
      {"two lines of one bill make one row",
       "kctjbgmx",
       Ledger("苹果", "单据日期>='2014-01-06' "),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "10.00", "2.00", "20.00"},
        {"出货", "2014-01-10", "张三", "", "", "", "5.00", "2.50", "12.50", "5.00", "1.50", "7.50"},
        {"合计", "", "", "", "", "", "5.00", "", "12.50", "5.00", "", "7.50"}}},
      // Nothing left: no balance price and the zero cells blank.
      {"sold out",
       "kctjbgmx",
       Ledger("桃", ""),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "2.00", "1.00", "2.00"},
        {"出货", "2014-02-01", "O'Neil", "", "", "", "2.00", "1.00", "2.00", "", "", ""},
        {"合计", "", "", "", "", "", "2.00", "", "2.00", "", "", ""}}},
      {"no bill gives no total row",
       "kctjbgmx",
       Ledger("梨", ""),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "0.00", "1.00", "0.00"}}},
      {"sold out in the statistics",
       "kctjbg",
       With(Columns(10), {Condition("商品名称='桃' "), Condition("")}),
       10,
       {{"桃", "个", "2.00", "2.00", "", "", "2.00", "2.00", "", ""}}},
  });
}
// The three quantities must total exactly -999999999999990, with no error carried into the report.
// 九件 checks that a stored 9 is shown as 9.00. Neither product has a price, so cost and value
// figures come out zero and the blanking step empties them.
TEST_F(StockReportTest, FiguresShowTwoDecimalsAndExactIntegersStayExact) {
  // 九件: 9 in stock as stored, no price. 巨量: a purchase whose quantities add
  // up to exactly -999999999999990, which the binary sum misses by one step of
  // 0.125.
  Exec("insert into J4_Product_Data values ('九件','杂货','件','','','','','9','9','','','','')");
  Exec("insert into J4_Product_Data values ('巨量','杂货','吨','','','','','','','','','','')");
  Exec("insert into J4_Account_Data values ('2015-01-05','JHD20150105001','进货单','华丰','100','3','','','','3','')");
  for (const char* quantity : {"-999999999999990.2", "-999999999999990.2", "999999999999990.4"})
    Exec(std::string("insert into J4_Bill_Items values ('JHD20150105001','巨量','") + quantity + "','','1','')");
  // The figure of 3.00 is the three lines of amount 1. The cost and closing value stay empty
  // because their unit cost is zero.
  const ReportRows huge = {{"巨量", "吨", "", "", "-999999999999990.00", "3.00", "", "", "-999999999999990.00", ""}};
  RunCases({
      {"statistics",
       "kctjbg",
       With(Columns(10), {Condition("商品名称 in ('九件','巨量') "), Condition("")}),
       10,
       {{"九件", "件", "9.00", "", "", "", "", "", "9.00", ""}, huge[0]}},
      {"statistics of a period",
       "kctjbg",
       With(Columns(10), {Condition("商品名称='巨量' "), Condition("单据日期>='2015-01-01' ")}),
       10,
       huge},
      {"ledger of a stored stock", "kctjbgmx", Ledger("九件", ""), 12,
       {{"期初", "", "", "", "", "", "", "", "", "9.00", "0.00", "0.00"}}},
      {"ledger",
       "kctjbgmx",
       Ledger("巨量", ""),
       12,
       {{"期初", "", "", "", "", "", "", "", "", "0.00", "0.00", "0.00"},
        {"进货", "2015-01-05", "华丰", "-999999999999990.00", "", "3.00", "", "", "", "-999999999999990.00", "",
         "3.00"},
        {"合计", "", "", "-999999999999990.00", "", "3.00", "", "", "", "-999999999999990.00", "", "3.00"}}},
  });
}

// The builder may write only the cells' values. The captions, group indexes, widths and hidden
// flags of the page's twelve entries must come back unchanged.
TEST_F(StockReportTest, ThePagesVectorKeepsItsCaptionsAndCellNumbers) {
  // The stock page's columns: two single ones, then 数量 and 金额 for each of four groups.
  std::vector<DataField> params = {Column("商品名称"), Column("单位")};
  // Each 数量/金额 pair gets its group number and a width of 70. These are distinct values, so the
  // comparison below would catch any entry that gets overwritten.
  for (int group = 0; group < 4; ++group)
    for (const char* caption : {"数量", "金额"}) {
      params.push_back(Column(caption));
      params.back().index = group;
      params.back().width = 70;
    }
  params.push_back(Condition(""));
  params.push_back(Condition(kYear2014));
  const std::vector<DataField> before = params;
  // These twelve entries include a period, so the filter and period both count here. The result
  // gives the three rows of the 2014 statistics case.
  ASSERT_EQ(3u, Run("kctjbg", params, 10).size());
  ASSERT_EQ(before.size(), params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    EXPECT_EQ(before[i].name, params[i].name) << i;
    EXPECT_EQ(before[i].index, params[i].index) << i;
    EXPECT_EQ(before[i].width, params[i].width) << i;
    EXPECT_EQ(before[i].hidden, params[i].hidden) << i;
  }
}
}  // namespace
