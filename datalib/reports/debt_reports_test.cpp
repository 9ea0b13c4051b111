// Receivable and payable summary, detail and statement over the test shop.
#include <cstdio>
#include <cstdlib>

#include "test_support/report_test_fixture.h"

namespace {

// Adds nothing to ReportTest; the cases run over the test shop's parties and documents.
class DebtReportTest : public ReportTest {};

TEST_F(DebtReportTest, SummaryAndDetailRows) {
  // The trailing space matches the other conditions, since each is spliced into SQL text.
  const char* kEarlyJanuary = "单据日期>='2014-01-01' and 单据日期<='2014-01-12' ";
  // Each case gives a label, the report key, the entry vector and the rows expected.
  RunCases({
      {"receivables of 2014",
       "ysqkbg",
       With(Columns(5), {Condition(""), Condition(kYear2014)}),
       5,
       {{"张三", "100", "50.00", "20", "130.00"}, {"大户", "1234567.89", "0.00", "", "1234567.89"}}},
      {"receivables from a start date",
       "ysqkbg",
       With(Columns(5), {Condition(""), Condition("单据日期>='2014-01-12' ")}),
       5,
       {{"张三", "100", "0.00", "20", "80.00"}, {"大户", "1234567.89", "0.00", "", "1234567.89"}}},
      {"receivables of one party",
       "ysqkbg",
       With(Columns(5), {Condition("客户名称='张三' "), Condition("")}),
       5,
       {{"张三", "100", "50.00", "20", "130.00"}}},
      {"a party with a quote and nothing owed gives no row",
       "ysqkbg",
       With(Columns(5), {Condition("客户名称='O''Neil' "), Condition("")}),
       5,
       {}},
      {"conditions count only with seven entries",
       "ysqkbg",
       With(Columns(5), {Condition("客户名称='nobody' ")}),
       5,
       {{"张三", "100", "50.00", "20", "130.00"}, {"大户", "1234567.89", "0.00", "", "1234567.89"}}},
      {"payables",
       "yfqkbg",
       With(Columns(5), {Condition(""), Condition(kYear2014)}),
       5,
       {{"华丰", "50", "10.00", "10", "50.00"}}},
      {"payables of a supplier that does not exist",
       "yfqkbg",
       With(Columns(5), {Condition("客户名称='nobody' "), Condition(kYear2014)}),
       5,
       {}},
      {"receivables summary needs five entries", "ysqkbg", Columns(4), 4, {}},

      {"detail of a year",
       "ysqkbg_mod",
       With(Columns(6), {Condition(kYear2014), Party("张三")}),
       6,
       {{"", "", "期初结存", "", "", "100.00"},
        {"2014-01-10", "XSD20140110001", "销售", "50.00", "0.00", "150.00"},
        {"2014-01-15", "SKD20140115001", "收款", "0.00", "20.00", "130.00"}}},
      // Everything outside the period opens it, the receipt after its end included.
      {"detail of a period with both bounds",
       "ysqkbg_mod",
       With(Columns(6), {Condition(kEarlyJanuary), Party("张三")}),
       6,
       {{"2014-01-15", "", "期初结存", "", "", "80.00"},
        {"2014-01-10", "XSD20140110001", "销售", "50.00", "0.00", "130.00"}}},
      {"detail from a start date",
       "ysqkbg_mod",
       With(Columns(6), {Condition("单据日期>='2014-01-12' "), Party("张三")}),
       6,
       {{"", "", "期初结存", "", "", "150.00"}, {"2014-01-15", "SKD20140115001", "收款", "0.00", "20.00", "130.00"}}},
      {"payable detail without a period",
       "yfqkbg_mod",
       With(Columns(6), {Condition(""), Party("华丰")}),
       6,
       {{"2014-03-01", "", "期初结存", "", "", "50.00"},
        {"2014-01-05", "JHD20140105001", "进货", "10.00", "0.00", "60.00"},
        {"2014-03-01", "FKD20140301001", "付款", "0.00", "10.00", "50.00"}}},
      {"a party with a quote",
       "ysqkbg_mod",
       With(Columns(6), {Condition(""), Party("O'Neil")}),
       6,
       {{"", "", "期初结存", "", "", "0.00"}}},
      {"opening in double precision",
       "ysqkbg_mod",
       With(Columns(6), {Condition(""), Party("大户")}),
       6,
       {{"", "", "期初结存", "", "", "1234567.89"}}},
      {"a customer is no supplier", "yfqkbg_mod", With(Columns(6), {Condition(""), Party("张三")}), 6, {}},
      {"detail needs six entries", "ysqkbg_mod", With(Columns(3), {Condition(""), Party("张三")}), 5, {}},
  });
}

// The period and the party sit after ten columns, giving the twelve entries the statement needs.
TEST_F(DebtReportTest, StatementOfACustomer) {
  std::vector<DataField> params = With(Columns(10), {Condition(kYear2014), Party("张三")});
  // The bill's amount 80 at rate 80 shows 100.00 gross and 20.00 discount; balance 100 + (80 - 30)
  // = 150, then the receipt of 20 leaves 130. The totals 80 and 50 reconcile: 100 + 80 - 50 = 130.
  const ReportRows expected = {
      {" 期初", "", "", "", "", "", "", "", "", "100.00"},
      {"2014-01-10 XSD20140110001", "", "", "", "100.00", "销售", "20.00", "80.00", "30.00", "150.00"},
      {"苹果", "箱", "4", "25", "100", "", "", "", "", ""},
      {"2014-01-15 SKD20140115001", "", "", "", "", "收款", "", "", "20.00", "130.00"},
      {"合计", "", "", "", "", "", "", "80.00", "50.00", ""},
  };
  EXPECT_EQ(expected, Run("ysdzd", params, 10));
  EXPECT_EQ(std::vector<int>(expected.size(), 0), totalMarks_);  // the statement marks no total row
  EXPECT_EQ("", params[11].value);                               // every value is emptied after the opening row
}

// The supplier bill of 15, with 5 paid at rate 100, moves 50 to 60, and the payment of 10 returns
// it to 50. From 2015 everything is opening: 100 + 50 - 20 = 130, dated by the outside receipt.
TEST_F(DebtReportTest, StatementCases) {
  // An unknown party or eleven entries give no rows at all, not even the total row.
  RunCases({
      {"supplier statement",
       "yfdzd",
       With(Columns(10), {Condition(kYear2014), Party("华丰")}),
       10,
       {{" 期初", "", "", "", "", "", "", "", "", "50.00"},
        {"2014-01-05 JHD20140105001", "", "", "", "15.00", "进货", "0.00", "15.00", "5.00", "60.00"},
        {"苹果", "箱", "5", "3", "15", "", "", "", "", ""},
        {"2014-03-01 FKD20140301001", "", "", "", "", "付款", "", "", "10.00", "50.00"},
        {"合计", "", "", "", "", "", "", "15.00", "15.00", ""}}},
      {"a party without documents in the period",
       "ysdzd",
       With(Columns(10), {Condition("单据日期>='2015-01-01' "), Party("张三")}),
       10,
       {{"2014-01-15 期初", "", "", "", "", "", "", "", "", "130.00"},
        {"合计", "", "", "", "", "", "", "0.00", "0.00", ""}}},
      {"a bill with a quote in its party and goods",
       "ysdzd",
       With(Columns(10), {Condition(""), Party("O'Neil")}),
       10,
       {{" 期初", "", "", "", "", "", "", "", "", "0.00"},
        {"2014-02-01 XSD20140201001", "", "", "", "45.00", "茶叶", "0.00", "45.00", "45.00", "0.00"},
        {"香蕉", "斤", "0.5", "6", "3", "", "", "", "", ""},
        {"O'Brien's Tea", "盒", "1", "42", "42", "", "", "", "", ""},
        {"合计", "", "", "", "", "", "", "45.00", "45.00", ""}}},
      {"unknown party", "ysdzd", With(Columns(10), {Condition(""), Party("nobody")}), 10, {}},
      {"statement needs twelve entries", "ysdzd", With(Columns(9), {Condition(""), Party("张三")}), 10, {}},
  });
}

// The bill's rate is empty, so the statement computes no gross or discount for it.
TEST_F(DebtReportTest, QuotedPartyAndABillWithoutRate) {
  // O'Neil pays 5 and then buys for 20 at no stated rate, paying 8 on the spot.
  Exec(
      "insert into J4_Account_Data values ('2014-03-05','SKD20140305001','收款单','O''Neil','','5','收款','','','5','')");
  Exec(
      "insert into J4_Account_Data values ('2014-03-06','XSD20140306001','销售单','O''Neil','','20','无折扣','','','8','')");
  Exec("insert into J4_Bill_Items values ('XSD20140306001','梨','2','10','20','')");
  const char* kMarch = "单据日期>='2014-03-01' ";
  // The summary for March reads 0 + (20 - 8) - 5 = 7.00; the initial cell is empty because the
  // party's stored initial is empty.
  RunCases({
      {"summary of a party with a quote",
       "ysqkbg",
       With(Columns(5), {Condition("客户名称='O''Neil' "), Condition(kMarch)}),
       5,
       {{"O'Neil", "", "12.00", "5", "7.00"}}},
      // Up to an end date the opening covers what came after it.
      {"detail up to an end date",
       "ysqkbg_mod",
       With(Columns(6), {Condition("单据日期<='2014-03-05' "), Party("O'Neil")}),
       6,
       {{"", "", "期初结存", "", "", "12.00"},
        {"2014-02-01", "XSD20140201001", "茶叶", "0.00", "0.00", "12.00"},
        {"2014-03-05", "SKD20140305001", "收款", "0.00", "5.00", "7.00"}}},
      // A bill without a rate shows no amount before discount and no discount.
      {"statement with a bill without rate",
       "ysdzd",
       With(Columns(10), {Condition(kMarch), Party("O'Neil")}),
       10,
       {{" 期初", "", "", "", "", "", "", "", "", "0.00"},
        {"2014-03-05 SKD20140305001", "", "", "", "", "收款", "", "", "5.00", "-5.00"},
        {"2014-03-06 XSD20140306001", "", "", "", "", "无折扣", "", "20.00", "8.00", "7.00"},
        {"梨", "个", "2", "10", "20", "", "", "", "", ""},
        {"合计", "", "", "", "", "", "", "20.00", "13.00", ""}}},
  });
}

// A statement's totals reconcile: the opening balance plus what was added less
// what was settled is the closing balance, and over a period that runs to the
// end that is the balance the party has on file. 李四 opens at 20, buys at
// 91.47 % (58.54 due, 33 paid on the spot), pays 10 and buys again without a
// rate (12.50 due, nothing paid); 远方 opens at 5, sells us goods at 80 % (40
// due, 15 paid) and is paid 25. Their balances on file are what saving those
// documents left: 48.04 and 5.00.
TEST_F(DebtReportTest, StatementTotalsReconcileWithTheBalanceOnFile) {
  // The customer opens at 20, adds 58.54 - 33 = 25.54 to reach 45.54, pays 10 to reach 35.54 and
  // adds 12.50 to reach 48.04. The supplier opens at 5, goes 5 + 25 = 30, then pays 25 back down
  // to 5.
  for (const char* sql : {
           "insert into J4_Customer_Data values ('李四','客户','','','','','','','','48.04','20','','')",
           "insert into J4_Customer_Data values ('远方','供应商','','','','','','','','5.00','5','','')",
           // 单据日期, 单据编号, 类型, 客户名称, 折扣率, 收款金额, 说明, 收支项目, 操作人, 实际金额, 业务员
           "insert into J4_Account_Data values ('2014-03-02','XSD20140302001','销售单','李四','91.47','58.54','','','','33','')",
           "insert into J4_Account_Data values ('2014-03-03','SKD20140303001','收款单','李四','','10','','','','10','')",
           "insert into J4_Account_Data values ('2014-03-04','XSD20140304001','销售单','李四','','12.5','','','','0','')",
           "insert into J4_Account_Data values ('2014-03-02','JHD20140302001','进货单','远方','80','40','','','','15','')",
           "insert into J4_Account_Data values ('2014-03-05','FKD20140305001','付款单','远方','','25','','','','25','')",
       })
    Exec(sql);
  struct Case {
    const char* key;
    const char* party;
    const char* period;
    // Only entries 0 and 7 to 9 are kept, by the projection further down.
    ReportRows rows;  // entries 0 and 7 to 9: added, settled, balance
  };
  // Over the full period the customer's totals are 71.04 and 43.00: 20 + 71.04 - 43 = 48.04.
  const Case cases[] = {
      {"ysdzd",
       "李四",
       "",
       {{"2014-03-03 期初", "", "", "20.00"},
        {"2014-03-02 XSD20140302001", "58.54", "33.00", "45.54"},
        {"2014-03-03 SKD20140303001", "", "10.00", "35.54"},
        {"2014-03-04 XSD20140304001", "12.50", "0.00", "48.04"},
        {"合计", "71.04", "43.00", ""}}},
      // The bill before the period is in the opening balance.
      {"ysdzd",
       "李四",
       "单据日期>='2014-03-03' ",
       {{" 期初", "", "", "45.54"},
        {"2014-03-03 SKD20140303001", "", "10.00", "35.54"},
        {"2014-03-04 XSD20140304001", "12.50", "0.00", "48.04"},
        {"合计", "12.50", "10.00", ""}}},
      {"yfdzd",
       "远方",
       "",
       {{"2014-03-05 期初", "", "", "5.00"},
        {"2014-03-02 JHD20140302001", "40.00", "15.00", "30.00"},
        {"2014-03-05 FKD20140305001", "", "25.00", "5.00"},
        {"合计", "40.00", "40.00", ""}}},
  };
  for (const Case& c : cases) {
    // Labels each failure with its report, party and period.
    SCOPED_TRACE(std::string(c.key) + " " + c.party + " " + c.period);
    const ReportRows rows = Run(c.key, With(Columns(10), {Condition(c.period), Party(c.party)}), 10);
    ReportRows shown;
    for (const auto& row : rows) shown.push_back({row[0], row[7], row[8], row[9]});
    EXPECT_EQ(c.rows, shown);
    // Opening, at least one document and the totals row must exist before rows.size() - 2 can name
    // a document.
    ASSERT_GE(rows.size(), 3u);
    const std::vector<std::string>& totals = rows.back();
    const std::string& closing = rows[rows.size() - 2][9];  // the last document (these have no lines)
    // Recomputes opening plus added less settled, rounded to two decimals, to compare with the
    // last document's balance.
    char reconciled[32];
    std::snprintf(reconciled, sizeof(reconciled), "%.2f",
                  std::atof(rows.front()[9].c_str()) + std::atof(totals[7].c_str()) - std::atof(totals[8].c_str()));
    EXPECT_EQ(closing, reconciled);
    // Over the full period the last balance must equal the party's current balance on file.
    EXPECT_EQ(closing, Value(std::string("select 当前应收款 from J4_Customer_Data where 客户名称='") + c.party + "'"));
  }
}

// Three columns plus the period and the party make five entries, one short of the six the detail
// needs, so it returns before writing any value.
TEST_F(DebtReportTest, ShortVectorKeepsItsValues) {
  std::vector<DataField> params = With(Columns(3), {Condition(""), Party("张三")});
  params[0].value = "kept";
  EXPECT_TRUE(Run("ysqkbg_mod", params, 6).empty());
  EXPECT_EQ("kept", params[0].value);
  EXPECT_EQ("张三", params[4].value);
}

}  // namespace
