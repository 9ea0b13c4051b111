// Bill lines for the spreadsheet export over the test shop.
#include "test_support/report_test_fixture.h"

namespace {

// The twelve field names, in order, that each record of an exported line must carry;
// CollectNamedRow compares record i with entry i.
const char* const kExportNames[] = {"单据日期", "单据编号", "客户名称", "商品名称", "单位", "数量",
                                    "单价",     "金额",     "折扣率",   "折后金额", "备注", "说明"};
// Selects the sales bills dated within 2014; in the test shop these give exactly the four lines of
// kSalesLines2014.
const char* const kSales2014 = "类型='销售单' and (单据日期>='2014-01-01' and 单据日期<='2014-12-31')";

// Context handed to the report through an intptr_t: rows gather in the order the report emits
// them.
struct ExportedLines {
  ReportRows rows;
  // Starts true and is only ever cleared, so one malformed record in any row fails the whole
  // export.
  bool namesRight = true;
};

// Copies every value of the row, even a row of the wrong size, so a wrong count shows both here
// and in the row comparison.
void CollectNamedRow(intptr_t context, std::vector<DataField>* row) {
  ExportedLines* lines = reinterpret_cast<ExportedLines*>(context);
  std::vector<std::string> values;
  if (row->size() != 12) lines->namesRight = false;
  for (size_t i = 0; i < row->size(); ++i) {
    const DataField& f = (*row)[i];
    // The i >= 12 test runs first and short-circuits, so a longer row never indexes past
    // kExportNames; a record as built has op "=", width 0, extra 0 and index -1.
    if (i >= 12 || f.name != kExportNames[i] || f.op != "=" || f.width != 0 || f.extra != 0 || f.index != -1)
      lines->namesRight = false;
    values.push_back((*row)[i].value);
  }
  lines->rows.push_back(values);
}

class BillExportTest : public ReportTest {
 protected:
  // The vector is taken by value, and the report receives its address; a nonzero return fails the
  // test, but the collected lines are still returned.
  ExportedLines Export(std::vector<DataField> params) {
    ExportedLines lines;
    EXPECT_EQ(0, data_->RunReport("xsd_export", reinterpret_cast<intptr_t>(&lines), &params, CollectNamedRow));
    return lines;
  }
};

// Column 9 is amount times rate over 100: 100 at 80 gives 80.00, 5 at 80 gives 4.00, 3 at 100
// gives 3.00. The second line has an empty unit, and the apostrophes exercise quoting.
const ReportRows kSalesLines2014 = {
    {"2014-01-10", "XSD20140110001", "张三", "苹果", "箱", "4", "25", "100", "80", "80.00", "", "销售"},
    {"2014-01-10", "XSD20140110001", "张三", "旧货", "", "1", "5", "5", "80", "4.00", "", "销售"},
    {"2014-02-01", "XSD20140201001", "O'Neil", "香蕉", "斤", "0.5", "6", "3", "100", "3.00", "", "茶叶"},
    {"2014-02-01", "XSD20140201001", "O'Neil", "O'Brien's Tea", "盒", "1", "42", "42", "100", "42.00", "", "茶叶"},
};

// The twelve names come before the condition, yet the rows match those from the condition alone,
// so only the last entry selects the lines.
TEST_F(BillExportTest, TheExportPagesVectorReadsItsLastEntry) {
  std::vector<DataField> params;
  // Twelve column entries plus the condition make thirteen.
  for (const char* name : kExportNames) params.push_back(Column(name));
  params.push_back(Condition(kSales2014));
  const ExportedLines lines = Export(params);
  EXPECT_EQ(kSalesLines2014, lines.rows);
  EXPECT_TRUE(lines.namesRight);
}

TEST_F(BillExportTest, ConditionAloneAndEdgeCases) {
  EXPECT_EQ(kSalesLines2014, Export({Condition(kSales2014)}).rows);
  // Switching the type selects the single purchase line, with its own note and description.
  const ExportedLines purchases = Export({Condition("类型='进货单'")});
  EXPECT_EQ((ReportRows{{"2014-01-05", "JHD20140105001", "华丰", "苹果", "箱", "5", "3", "15", "100", "15.00", "新货",
                         "进货"}}),
            purchases.rows);
  // A receipt has no lines; an empty condition selects nothing; nor does an empty vector.
  EXPECT_TRUE(Export({Condition("类型='收款单'")}).rows.empty());
  // An empty condition yields nothing rather than every line.
  EXPECT_TRUE(Export({Condition("")}).rows.empty());
  // With no entries there is no last entry to read, and no row is emitted.
  EXPECT_TRUE(Export({}).rows.empty());
}

TEST_F(BillExportTest, ABillWithoutRateDiscountsToZero) {
  // The fifth value, the discount rate, is empty; the doubled quote stores the apostrophe.
  Exec(
      "insert into J4_Account_Data values ('2014-03-06','XSD20140306001','销售单','O''Neil','','200','无折扣','','','200','')");
  // The item carries no unit; the expected unit 个 is not among the inserted values.
  Exec("insert into J4_Bill_Items values ('XSD20140306001','梨','2','100','200','')");
  // The empty rate shows as an empty cell, and the discounted amount becomes 0.00 instead of 200.
  EXPECT_EQ(
      (ReportRows{{"2014-03-06", "XSD20140306001", "O'Neil", "梨", "个", "2", "100", "200", "", "0.00", "", "无折扣"}}),
      Export({Condition("单据编号='XSD20140306001'")}).rows);
}

TEST_F(BillExportTest, EachBillsLinesTogetherInTheOrderTheyWereStored) {
  // Lines stored interleaved between two bills of a day: each bill's lines come
  // together, in the order they were stored, under their own bill's fields.
  Exec("insert into J4_Account_Data values ('2014-03-07','XSD20140307001','销售单','张三','50','0','甲','','','0','')");
  // The second bill has rate 100: its line of 20 stays 20.00, while the first bill's rate of 50
  // turns 10 into 5.00 and 30 into 15.00.
  Exec("insert into J4_Account_Data values ('2014-03-07','XSD20140307002','销售单','O''Neil','100','0','乙','','','0','')");
  Exec("insert into J4_Bill_Items values ('XSD20140307001','梨','1','10','10','一')");
  Exec("insert into J4_Bill_Items values ('XSD20140307002','梨','2','10','20','二')");
  // This third stored line belongs to the first bill, yet it comes out second, ahead of the second
  // bill's line.
  Exec("insert into J4_Bill_Items values ('XSD20140307001','苹果','3','10','30','三')");
  EXPECT_EQ((ReportRows{
                {"2014-03-07", "XSD20140307001", "张三", "梨", "个", "1", "10", "10", "50", "5.00", "一", "甲"},
                {"2014-03-07", "XSD20140307001", "张三", "苹果", "箱", "3", "10", "30", "50", "15.00", "三", "甲"},
                {"2014-03-07", "XSD20140307002", "O'Neil", "梨", "个", "2", "10", "20", "100", "20.00", "二", "乙"},
            }),
            Export({Condition("单据日期='2014-03-07'")}).rows);
}

// A callback that changes the records it was handed: the next line must still
// arrive as twelve records just built, and a product that recurs after its unit
// was looked up keeps that unit.
void ChangeRecords(intptr_t context, std::vector<DataField>* row) {
  // Collecting first checks the records before they are altered.
  CollectNamedRow(context, row);
  (*row)[3].width = 80;
  (*row)[0].name = "日期";
  (*row)[5].extra = 1;
  // Shrinking the row to eleven records would trip the size check if the next line reused this
  // vector.
  row->pop_back();
}

// The fifth line's product 苹果 already appeared on the first line, so its unit 箱 must be kept.
TEST_F(BillExportTest, EveryLineGetsRecordsAsBuiltWhateverTheCallbackDidToThePreviousOnes) {
  Exec(
      "insert into J4_Account_Data values ('2014-03-06','XSD20140306001','销售单','O''Neil','100','9','','','','9','')");
  Exec("insert into J4_Bill_Items values ('XSD20140306001','苹果','1','9','9','')");
  // A fresh ExportedLines and params for each callback keeps the second run from seeing rows of
  // the first.
  for (auto callback : {CollectNamedRow, ChangeRecords}) {
    ExportedLines lines;
    std::vector<DataField> params = {Condition(kSales2014)};
    data_->RunReport("xsd_export", reinterpret_cast<intptr_t>(&lines), &params, callback);
    // ASSERT, so the slice of four rows below never runs on a shorter vector.
    ASSERT_EQ(5u, lines.rows.size());
    EXPECT_TRUE(lines.namesRight);
    EXPECT_EQ(kSalesLines2014, ReportRows(lines.rows.begin(), lines.rows.begin() + 4));
    // The empty description leaves the last cell empty; at rate 100 the amount 9 stays 9.00.
    EXPECT_EQ((std::vector<std::string>{"2014-03-06", "XSD20140306001", "O'Neil", "苹果", "箱", "1", "9", "9", "100",
                                        "9.00", "", ""}),
              lines.rows.back());
  }
}
}  // namespace
