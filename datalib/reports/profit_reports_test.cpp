// Profit per customer and per product over the test shop.
#include "test_support/report_test_fixture.h"
#include "sql_text.h"

namespace {

// Runs a report and checks its body rows in any order, its total row, and the total marks the
// report left behind.
class ProfitReportTest : public ReportTest {
 protected:
  // The rows before the total row in any order, then the total row.
  void ExpectRows(const ReportRows& body, const std::vector<std::string>& total, const ReportRows& rows,
                  const char* title) {
    // A report that gives any row must end with exactly one total row.
    ASSERT_EQ(body.size() + 1, rows.size()) << title;
    // The body is compared as a multiset, so the order of the rows is not checked here.
    EXPECT_EQ(AnyOrder(body), AnyOrder(ReportRows(rows.begin(), rows.end() - 1))) << title;
    EXPECT_EQ(total, rows.back()) << title;
    // The expected marks hold one entry per emitted row: 0 for each body row and 1 for the last
    // row only.
    std::vector<int> marks(body.size(), 0);
    marks.push_back(1);
    EXPECT_EQ(marks, totalMarks_) << title;
    // The total row marks every entry, the condition entries included.
    EXPECT_EQ(std::vector<int>(extras_.back().size(), 1), extras_.back()) << title;
  }
};

// Covers the 2014 period, one customer across all periods, a period with no sale, and a vector of
// four entries, which the report rejects. Rate = profit / received: 70.00 / 80 gives 87.50%, and
// the total row leaves the rate empty.
TEST_F(ProfitReportTest, ByCustomer) {
  // 旧货, sold after 苹果 on the same bill, has no cost of its own: it costs 0.
  ExpectRows({{"张三", "80", "10.00", "70.00", "87.50%"}, {"O'Neil", "45", "11.50", "33.50", "74.44%"}},
             {"合计", "125.00", "21.50", "103.50", ""},
             Run("lrtjbg", With(Columns(5), {Condition(""), Condition(kYear2014)}), 5), "2014");
  // Received keeps the text that sum() gives ("90"), while cost and profit are formatted to two
  // places. With no period, the customer's bills from every date count.
  ExpectRows({{"张三", "90", "12.50", "77.50", "86.11%"}}, {"合计", "90.00", "12.50", "77.50", ""},
             Run("lrtjbg", With(Columns(5), {Condition("客户名称='张三' "), Condition("")}), 5), "one customer");
  // A period without a sale gives no row at all, not even a total row.
  EXPECT_TRUE(Run("lrtjbg", With(Columns(5), {Condition(""), Condition("单据日期>='2015-01-01' ")}), 5).empty());
  EXPECT_TRUE(Run("lrtjbg", Columns(4), 4).empty());
}

TEST_F(ProfitReportTest, ByProduct) {
  // The January sale has a rate of 80: its lines count at 80%.
  ExpectRows({{"苹果", "箱", "4.00", "80.00", "10.00", "70.00", "87.50%"},
              {"旧货", "", "1.00", "4.00", "0.00", "4.00", "100.00%"},
              {"香蕉", "斤", "0.50", "3.00", "1.50", "1.50", "50.00%"},
              {"O'Brien's Tea", "盒", "1.00", "42.00", "10.00", "32.00", "76.19%"}},
             {"合计", "", "6.50", "129.00", "21.50", "107.50", ""},
             Run("lrtjbg_hp", With(Columns(7), {Condition(""), Condition(kYear2014)}), 7), "2014");
  // With one product named, only that product's lines are read, and the total repeats its single
  // row.
  ExpectRows({{"O'Brien's Tea", "盒", "1.00", "42.00", "10.00", "32.00", "76.19%"}},
             {"合计", "", "1.00", "42.00", "10.00", "32.00", ""},
             Run("lrtjbg_hp", With(Columns(7), {Condition("O'Brien's Tea"), Condition("")}), 7), "one product");
  EXPECT_TRUE(Run("lrtjbg_hp", With(Columns(7), {Condition(""), Condition("单据日期>='2015-01-01' ")}), 7).empty());
  // Six entries are one short of the seven this report needs, so nothing is emitted.
  EXPECT_TRUE(Run("lrtjbg_hp", Columns(6), 6).empty());
}

// Sales of 2015 whose amounts due are their lines at the bill's rate, rounded
// to cents as the bill page stores them. Rates of 0, none and no number are no
// discount.
const char* const kDiscountedSales[] = {
    "insert into J4_Account_Data values ('2015-03-01','XSD20150301001','销售单','张三','91.47','58.54','','','','0','')",
    "insert into J4_Bill_Items values ('XSD20150301001','苹果','2','16','32','')",
    "insert into J4_Bill_Items values ('XSD20150301001','香蕉','4','8','32','')",
    "insert into J4_Account_Data values ('2015-03-02','XSD20150302001','销售单','O''Neil','','10','','','','0','')",
    "insert into J4_Bill_Items values ('XSD20150302001','香蕉','1','10','10','')",
    "insert into J4_Account_Data values ('2015-03-03','XSD20150303001','销售单','O''Neil','0','6','','','','0','')",
    "insert into J4_Bill_Items values ('XSD20150303001','苹果','1','6','6','')",
    "insert into J4_Account_Data values ('2015-03-04','XSD20150304001','销售单','大户','abc','7','','','','0','')",
    "insert into J4_Bill_Items values ('XSD20150304001','梨','1','7','7','')",
    "insert into J4_Account_Data values ('2015-03-05','XSD20150305001','销售单','大户','80','20','','','','0','')",
    "insert into J4_Bill_Items values ('XSD20150305001','苹果','1','25','25','')",
};

TEST_F(ProfitReportTest, ByProductCountsEachLineAtItsBillsDiscount) {
  for (const char* sql : kDiscountedSales) Exec(sql);
  const char* k2015 = "单据日期>='2015-01-01' ";
  // 苹果 32 at 91.47%, 6 and 25 at 80%; 香蕉 32 at 91.47% and 10.
  const ReportRows of2015 = {{"苹果", "箱", "4.00", "55.27", "10.00", "45.27", "81.91%"},
                             {"香蕉", "斤", "5.00", "39.27", "15.00", "24.27", "61.80%"},
                             {"梨", "个", "1.00", "7.00", "1.00", "6.00", "85.71%"}};
  // 55.27 for 苹果 is 29.27 (32 at 91.47%) plus 6 plus 20 (25 at 80%). 香蕉's 39.27 is 29.27 plus 10,
  // and 梨 stays at 7.00 because its rate is no number. Together they make 101.54.
  const std::vector<std::string> total2015 = {"合计", "", "10.00", "101.54", "26.00", "75.54", ""};
  const struct {
    const char* title;
    const char* product;
    std::string period;
    ReportRows body;
    std::vector<std::string> total;
  } cases[] = {
      {"2015", "", k2015, of2015, total2015},
      {"one product", "苹果", k2015, {of2015[0]}, {"合计", "", "4.00", "55.27", "10.00", "45.27", ""}},
      // A condition on a line's column is tested line by line.
      {"a condition on the lines", "", std::string(k2015) + "and 商品名称 is not null", of2015, total2015},
      {"all time",
       "",
       "",
       {{"苹果", "箱", "9.00", "145.27", "22.50", "122.77", "84.51%"},
        {"旧货", "", "1.00", "4.00", "0.00", "4.00", "100.00%"},
        {"香蕉", "斤", "5.50", "42.27", "16.50", "25.77", "60.97%"},
        {"O'Brien's Tea", "盒", "1.00", "42.00", "10.00", "32.00", "76.19%"},
        {"梨", "个", "1.00", "7.00", "1.00", "6.00", "85.71%"}},
       {"合计", "", "17.50", "240.54", "50.00", "190.54", ""}},
  };
  // Each case uses the same seven-entry vector: entry 7 names the product and entry 8 holds the
  // period condition.
  for (const auto& c : cases)
    ExpectRows(c.body, c.total,
               Run("lrtjbg_hp", With(Columns(7), {Condition(c.product), Condition(c.period)}), 7), c.title);
  // What the products bring in is what the customers owe.
  const ReportRows customers = Run("lrtjbg", With(Columns(5), {Condition(""), Condition(k2015)}), 5);
  // The customer report over 2015 must close on the same 101.54 and 26.00, so the two reports
  // agree on revenue and cost.
  ASSERT_FALSE(customers.empty());
  EXPECT_EQ((std::vector<std::string>{"合计", "101.54", "26.00", "75.54", ""}), customers.back());
}

// Each customer gets one bill per due value, with that value in both amount columns. The received
// cell must read as SQLite writes the sum, so "100.0" and "90" keep sum()'s form, not two
// decimals.
TEST_F(ProfitReportTest, SummedAmountsShowNoBinaryNoise) {
  const struct {
    const char* customer;
    std::vector<const char*> dues;
    const char* received;
  } cases[] = {
      {"零售客户", {"0.2", "58.34"}, "58.54"},  // 58.540000000000006 in binary
      {"批发客户", {"0.1", "0.2"}, "0.3"},
      {"大户", {"50.5", "49.5"}, "100.0"},
      {"O'Neil", {"10", "80"}, "90"},
  };
  // Counts bills across all cases, so every inserted bill number is distinct.
  int bill = 0;
  for (const auto& c : cases) {
    for (const char* due : c.dues) {
      Exec(StringPrintf("insert into J4_Account_Data values ('2016-01-01','XSD2016%07d','销售单','%s','100','%s','','',"
                        "'','%s','')",
                        ++bill, SqlEscape(c.customer).c_str(), due, due));
    }
    // Filtering by customer and by 2016 keeps the fixture's older bills out of the sum.
    const ReportRows rows = Run(
        "lrtjbg",
        With(Columns(5), {Condition("客户名称='" + SqlEscape(c.customer) + "'"), Condition("单据日期>='2016-01-01' ")}),
        5);
    // One customer row plus the total row.
    ASSERT_EQ(2u, rows.size()) << c.customer;
    EXPECT_EQ(c.received, rows[0][1]) << c.customer;
  }
}

// The apple's cost of 2.50 with nothing received gives a profit of -2.50 and an empty rate,
// because the base is zero.
TEST_F(ProfitReportTest, NoRateWithoutABase) {
  // A free apple: a cost and nothing received, so there is nothing to divide by.
  Exec(
      "insert into J4_Account_Data values ('2015-03-01','XSD20150301001','销售单','批发客户','100','0','','','','0','')");
  Exec("insert into J4_Bill_Items values ('XSD20150301001','苹果','1','0','0','')");
  const char* k2015 = "单据日期>='2015-01-01' ";
  ExpectRows({{"批发客户", "0", "2.50", "-2.50", ""}}, {"合计", "0.00", "2.50", "-2.50", ""},
             Run("lrtjbg", With(Columns(5), {Condition(""), Condition(k2015)}), 5), "by customer");
  ExpectRows({{"苹果", "箱", "1.00", "0.00", "2.50", "-2.50", ""}}, {"合计", "", "1.00", "0.00", "2.50", "-2.50", ""},
             Run("lrtjbg_hp", With(Columns(7), {Condition(""), Condition(k2015)}), 7), "by product");
}

// After Run, no entry of the caller's vector keeps a nonzero extra, so the total row's marks do
// not stay behind.
TEST_F(ProfitReportTest, ReusedVectorCarriesNoTotalMark) {
  std::vector<DataField> params = With(Columns(5), {Condition(""), Condition(kYear2014)});
  Run("lrtjbg", params, 5);
  for (const DataField& entry : params) EXPECT_EQ(0, entry.extra);
}

// The profit cell reads 0.00, so ProfitRate leaves the rate empty even though the base of 2.5 is
// not zero.
TEST_F(ProfitReportTest, NoRateWithoutProfit) {
  // An apple sold at exactly its unit cost.
  Exec(
      "insert into J4_Account_Data values ('2015-03-01','XSD20150301001','销售单','批发客户','100','2.5','','','','2.5','')");
  Exec("insert into J4_Bill_Items values ('XSD20150301001','苹果','1','2.5','2.5','')");
  const char* k2015 = "单据日期>='2015-01-01' ";
  ExpectRows({{"批发客户", "2.5", "2.50", "0.00", ""}}, {"合计", "2.50", "2.50", "0.00", ""},
             Run("lrtjbg", With(Columns(5), {Condition(""), Condition(k2015)}), 5), "by customer");
  ExpectRows({{"苹果", "箱", "1.00", "2.50", "2.50", "0.00", ""}}, {"合计", "", "1.00", "2.50", "2.50", "0.00", ""},
             Run("lrtjbg_hp", With(Columns(7), {Condition(""), Condition(k2015)}), 7), "by product");
}
TEST_F(ProfitReportTest, CustomersComeInTheOrderOfTheirFirstSale) {
  // 张三 bought first (2013), O'Neil later; by name O'Neil would come first.
  Exec(
      "insert into J4_Account_Data values ('2014-03-01','XSD20140301009','销售单','零售客户','100','1','','','','1','')");
  // The new customer's first bill is inserted after the fixture's bills. Customers follow rowid
  // order, so this customer comes third, before the total row.
  const ReportRows rows = Run("lrtjbg", Columns(5), 5);
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ("张三", rows[0][0]);
  EXPECT_EQ("O'Neil", rows[1][0]);
  EXPECT_EQ("零售客户", rows[2][0]);
  EXPECT_EQ("合计", rows[3][0]);
}
}  // namespace
