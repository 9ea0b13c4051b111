// Sales and purchase summaries and the bill lines of one product over the test shop.
#include "test_support/report_test_fixture.h"

namespace {

class TradeReportTest : public ReportTest {};

TEST_F(TradeReportTest, SummaryByProduct) {
  RunCases({
      // 0.5 kg of bananas is a movement too.
      {"sales of 2014",
       "xstjbg",
       With(Columns(4), {Condition(kYear2014)}),
       4,
       {{"苹果", "箱", "4", "100"}, {"香蕉", "斤", "0.5", "3"}, {"O'Brien's Tea", "盒", "1", "42"}},
       false},
      {"sales of all time",
       "xstjbg",
       With(Columns(4), {Condition("")}),
       4,
       {{"苹果", "箱", "5", "110"}, {"香蕉", "斤", "0.5", "3"}, {"O'Brien's Tea", "盒", "1", "42"}},
       false},
      {"sales of one product as the page asks",
       "xstjbg",
       With(Columns(4), {Condition(std::string(kYear2014) + "and 商品名称=='苹果' ")}),
       4,
       {{"苹果", "箱", "4", "100"}},
       false},
      {"purchases", "jhtjbg", With(Columns(4), {Condition(kYear2014)}), 4, {{"苹果", "箱", "5", "15"}}, false},
      {"purchases of one supplier as the page asks",
       "jhtjbg",
       With(Columns(4), {Condition(std::string(kYear2014) + "and 客户名称=='nobody' ")}),
       4,
       {},
       false},
      {"nothing in the period", "xstjbg", With(Columns(4), {Condition("单据日期>='2015-01-01' ")}), 4, {}, false},
      // A condition with "or" stays one condition: February's sale is no purchase.
      {"purchases outside January",
       "jhtjbg",
       With(Columns(4), {Condition("单据日期<'2014-01-01' or 单据日期>'2014-01-31'")}),
       4,
       {},
       false},
      {"needs five entries", "xstjbg", Columns(4), 4, {}, false},
  });
}

TEST_F(TradeReportTest, ConditionsOfAnyLength) {
  // Far beyond a kilobyte of statement text, Chinese included.
  std::string condition = kYear2014;
  for (int i = 0; i < 200; ++i) condition += "and 单据日期!='1999-01-01' ";
  RunCases({{"a long period condition",
             "xstjbg",
             With(Columns(4), {Condition(condition)}),
             4,
             {{"苹果", "箱", "4", "100"}, {"香蕉", "斤", "0.5", "3"}, {"O'Brien's Tea", "盒", "1", "42"}},
             false}});
}

TEST_F(TradeReportTest, SummaryByPartyAndSalesman) {
  RunCases({
      // Every customer has a row; 张三's bill at a rate of 80 is due 80, so it listed 100.
      {"customers of 2014",
       "xstjbg_kh",
       With(Columns(4), {Column("客户名称"), Condition(kYear2014)}),
       4,
       {{"零售客户", "", "0.00", ""},
        {"批发客户", "", "0.00", ""},
        {"张三", "100.0", "20.00", "80"},
        {"O'Neil", "45.0", "0.00", "45"},
        {"大户", "", "0.00", ""}},
       false},
      {"one customer with a quote",
       "xstjbg_kh",
       With(Columns(4), {Column("客户名称", "O'Neil"), Condition("")}),
       4,
       {{"O'Neil", "45.0", "0.00", "45"}},
       false},
      {"a customer that does not exist",
       "xstjbg_kh",
       With(Columns(4), {Column("客户名称", "nobody"), Condition("")}),
       4,
       {},
       false},
      {"suppliers",
       "jhtjbg_gys",
       With(Columns(4), {Column(""), Condition(kYear2014)}),
       4,
       {{"零散供应商", "", "0.00", ""}, {"华丰", "15.0", "0.00", "15"}},
       false},
      {"salesmen of 2014",
       "xstjbg_ywy",
       With(Columns(4), {Column(""), Condition(kYear2014)}),
       4,
       {{"小王", "100.0", "20.00", "80"}, {"小李", "45.0", "0.00", "45"}},
       true},
      {"salesmen of all time",
       "xstjbg_ywy",
       With(Columns(4), {Column(""), Condition("")}),
       4,
       {{"小王", "110.0", "20.00", "90"}, {"小李", "45.0", "0.00", "45"}},
       true},
      {"one salesman",
       "xstjbg_ywy",
       With(Columns(4), {Column("", "小李"), Condition("")}),
       4,
       {{"小李", "45.0", "0.00", "45"}},
       false},
      {"party summary needs six entries", "xstjbg_kh", With(Columns(4), {Column("客户名称")}), 4, {}, false},
      {"salesman summary needs six entries", "xstjbg_ywy", Columns(5), 4, {}, false},
  });
}

// The summaries add what the bills are due, not what was paid on the spot, and
// what they listed before the discount. 李四 buys from 小赵 at 91.47 % (64.00
// listed, 58.54 due, 33 paid) and four times at a rate that is no percent (0,
// empty, none, text), where the due counts as what was listed; 远方 sells at
// 80 % (50 listed, 40 due, nothing paid) and once without a rate.
TEST_F(TradeReportTest, SummariesOfTheDueAndOfTheListBeforeTheDiscount) {
  for (const char* sql : {
           "insert into J4_Customer_Data values ('李四','客户','','','','','','','','','','','')",
           "insert into J4_Customer_Data values ('远方','供应商','','','','','','','','','','','')",
           "insert into J4_Saler values ('小赵')",
           // 单据日期, 单据编号, 类型, 客户名称, 折扣率, 收款金额, 说明, 收支项目, 操作人, 实际金额, 业务员
           "insert into J4_Account_Data values ('2014-03-02','XSD20140302001','销售单','李四','91.47','58.54','','','','33','小赵')",
           "insert into J4_Account_Data values ('2014-03-03','XSD20140303001','销售单','李四','0','12.5','','','','0','小赵')",
           "insert into J4_Account_Data values ('2014-03-04','XSD20140304001','销售单','李四','','7','','','','7','小赵')",
           "insert into J4_Account_Data values ('2014-03-05','XSD20140305001','销售单','李四',NULL,'3','','','','','小赵')",
           "insert into J4_Account_Data values ('2014-03-06','XSD20140306001','销售单','李四','九折','2','','','','2','小赵')",
           "insert into J4_Account_Data values ('2014-03-07','JHD20140307001','进货单','远方','80','40','','','','0','')",
           "insert into J4_Account_Data values ('2014-03-08','JHD20140308001','进货单','远方','','10','','','','10','')",
       })
    Exec(sql);
  const char* kMarch = "单据日期>='2014-03-01' ";
  RunCases({
      {"one customer",
       "xstjbg_kh",
       With(Columns(4), {Column("客户名称", "李四"), Condition(kMarch)}),
       4,
       {{"李四", "88.5", "5.46", "83.04"}},
       false},
      {"every salesman",
       "xstjbg_ywy",
       With(Columns(4), {Column(""), Condition(kMarch)}),
       4,
       {{"小王", "", "0.00", ""}, {"小李", "", "0.00", ""}, {"小赵", "88.5", "5.46", "83.04"}},
       true},
      {"every supplier",
       "jhtjbg_gys",
       With(Columns(4), {Column(""), Condition(kMarch)}),
       4,
       {{"零散供应商", "", "0.00", ""}, {"华丰", "", "0.00", ""}, {"远方", "60.0", "10.00", "50"}},
       false},
      {"one supplier",
       "jhtjbg_gys",
       With(Columns(4), {Column("", "远方"), Condition(kMarch)}),
       4,
       {{"远方", "60.0", "10.00", "50"}},
       false},
  });
}

TEST_F(TradeReportTest, LinesOfOneProduct) {
  auto detail = [](const char* product) {
    std::vector<DataField> params = Columns(10);
    params[3] = Column("商品名称", product);
    return params;
  };
  RunCases({
      {"sales lines",
       "xstjbg_mx",
       detail("苹果"),
       10,
       {{"2013-12-20", "XSD20131220001", "张三", "苹果", "箱", "1", "10", "10", "100", "10"},
        {"2014-01-10", "XSD20140110001", "张三", "苹果", "箱", "4", "25", "100", "80", "100"}},
       false},
      {"purchase lines",
       "jhtjbg_mx",
       detail("苹果"),
       10,
       {{"2014-01-05", "JHD20140105001", "华丰", "苹果", "箱", "5", "3", "15", "100", "15"}},
       false},
      {"half a unit is listed",
       "xstjbg_mx",
       detail("香蕉"),
       10,
       {{"2014-02-01", "XSD20140201001", "O'Neil", "香蕉", "斤", "0.5", "6", "3", "100", "3"}},
       false},
      {"a product with a quote",
       "xstjbg_mx",
       detail("O'Brien's Tea"),
       10,
       {{"2014-02-01", "XSD20140201001", "O'Neil", "O'Brien's Tea", "盒", "1", "42", "42", "100", "42"}},
       false},
      {"a product no longer on file", "xstjbg_mx", detail("旧货"), 10, {}, false},
      {"no product entry", "xstjbg_mx", Columns(10), 10, {}, false},
      {"needs ten entries", "xstjbg_mx", With(Columns(3), {Column("商品名称", "苹果")}), 4, {}, false},
  });
}

TEST_F(TradeReportTest, LinesOfOneProductAgainAndOddQuantities) {
  // A return of two and a line without a quantity: the return is listed, the other is not.
  Exec("insert into J4_Bill_Items values ('XSD20140201001','香蕉','-2','6','-12','')");
  Exec("insert into J4_Bill_Items values ('XSD20140201001','香蕉','','6','0','')");
  std::vector<DataField> params = Columns(10);
  params[3] = Column("商品名称", "香蕉");
  const ReportRows expected = {
      {"2014-02-01", "XSD20140201001", "O'Neil", "香蕉", "斤", "0.5", "6", "3", "100", "3"},
      {"2014-02-01", "XSD20140201001", "O'Neil", "香蕉", "斤", "-2", "6", "-12", "100", "-12"}};
  EXPECT_EQ(expected, Run("xstjbg_mx", params, 10));
  // The product entry holds the product name again, so the same vector lists it again.
  EXPECT_EQ(expected, Run("xstjbg_mx", params, 10));
}

}  // namespace
