// The report pages' column sets.
#include "report_columns.h"

#include "list_conditions.h"

namespace reports {
namespace {

// Links one enum value to its columns; the table below is a list of these searched in order, so a
// set listed twice would only ever yield its first columns.
struct ColumnSetEntry {
  ColumnSet set;
  std::vector<ReportColumn> columns;
};

// Built once on the first call as a function-local static, so the returned reference stays valid
// for the whole run. In the braces, {"name"} keeps width 0 (the layout's) and index -1, and
// {"name", 200} sets only the width. {"数量", 0, 1} keeps the layout's width with cell number 1;
// this is how the stock sets tell apart the repeated 数量 and 金额 columns of each group.
const std::vector<ColumnSetEntry>& ColumnSets() {
  static const std::vector<ColumnSetEntry> kSets = {
      {ColumnSet::kReceivableSummary, {{"客户名称"}, {"期初应收款"}, {"增加应收款"}, {"收回应收款"}, {"期末应收款"}}},
      {ColumnSet::kPayableSummary, {{"供应商名称"}, {"期初应付款"}, {"增加应付款"}, {"支付应付款"}, {"期末应付款"}}},
      {ColumnSet::kReceivableLedger,
       {{"业务日期"}, {"业务编号"}, {"摘要"}, {"增加应收款"}, {"收回应收款"}, {"期末应收款"}}},
      {ColumnSet::kPayableLedger,
       {{"业务日期"}, {"业务编号"}, {"摘要"}, {"增加应付款"}, {"支付应付款"}, {"期末应付款"}}},
      {ColumnSet::kCustomerStatement,
       {{"商品名称", 200},
        {"单位"},
        {"数量"},
        {"单价"},
        {"金额"},
        {"备注", 100},
        {"折扣额"},
        {"增加应收款", 70},
        {"收回应收款", 70},
        {"期末应收款", 70}}},
      {ColumnSet::kSupplierStatement,
       {{"商品名称", 200},
        {"单位"},
        {"数量"},
        {"单价"},
        {"金额"},
        {"备注", 100},
        {"折扣额"},
        {"增加应付款", 70},
        {"支付应付款", 70},
        {"期末应付款", 70}}},
      {ColumnSet::kSalesByProduct, {{"商品名称"}, {"单位"}, {"数量"}, {"金额"}}},
      {ColumnSet::kSalesByCustomer, {{"客户"}, {"销售金额"}, {"折扣金额"}, {"实际销售金额"}}},
      {ColumnSet::kSalesBySalesman, {{"业务员"}, {"销售金额"}, {"折扣金额"}, {"实际销售金额"}}},
      {ColumnSet::kPurchaseByProduct, {{"商品名称"}, {"单位"}, {"数量"}, {"金额"}}},
      {ColumnSet::kPurchaseBySupplier, {{"供应商"}, {"进货金额"}, {"折扣金额"}, {"折后应付金额"}}},
      {ColumnSet::kSalesDetail,
       {{"单据日期", 80},
        {"单据编号", 120},
        {"客户"},
        {"商品名称"},
        {"单位"},
        {"数量"},
        {"单价"},
        {"金额"},
        {"整单折扣额"},
        {"实际应收额"}}},
      {ColumnSet::kPurchaseDetail,
       {{"单据日期", 80},
        {"单据编号", 120},
        {"供应商"},
        {"商品名称"},
        {"单位"},
        {"数量"},
        {"单价"},
        {"金额"},
        {"整单折扣额"},
        {"实际应付额"}}},
      {ColumnSet::kStockSummary,
       {{"商品名称"},
        {"单位"},
        {"数量", 0, 0},
        {"金额", 0, 0},
        {"数量", 0, 1},
        {"金额", 0, 1},
        {"数量", 0, 2},
        {"金额", 0, 2},
        {"数量", 0, 3},
        {"金额", 0, 3}}},
      {ColumnSet::kStockLedger,
       {{"业务类型"},
        {"业务日期"},
        {"交易单位"},
        {"数量", 0, 0},
        {"单价", 0, 0},
        {"金额", 0, 0},
        {"数量", 0, 1},
        {"单价", 0, 1},
        {"金额", 0, 1},
        {"数量", 0, 2},
        {"单价", 0, 2},
        {"金额", 0, 2}}},
      {ColumnSet::kStockWarning,
       {{"商品名称", 200}, {"单位"}, {"最高存量"}, {"最低存量"}, {"当前存量"}, {"状态"}, {"超出/短缺库存数量", 120}}},
      {ColumnSet::kFundSummary, {{"收支项目"}, {"收入"}, {"支出"}}},
      {ColumnSet::kFundDetail, {{"业务日期"}, {"业务编号", 120}, {"摘要"}, {"往来单位", 150}, {"收支项目"}, {"金额"}}},
      {ColumnSet::kProfitByCustomer, {{"客户名称", 200}, {"折后金额"}, {"成本金额"}, {"利润金额"}, {"利润率"}}},
      {ColumnSet::kProfitByProduct,
       {{"商品名称", 200}, {"单位", 40}, {"数量"}, {"折后金额"}, {"成本金额"}, {"利润金额"}, {"利润率"}}},
  };
  return kSets;
}

}  // namespace

// A linear scan by enum value. An enum value without an entry gets the empty static vector rather
// than an error, so callers can always iterate the result.
const std::vector<ReportColumn>& Columns(ColumnSet set) {
  for (const ColumnSetEntry& entry : ColumnSets())
    if (entry.set == set) return entry.columns;
  static const std::vector<ReportColumn> kNone;
  return kNone;
}

// Builds a fresh Record on each call and keeps the columns' order. Each entry gets an empty value,
// and only width and index are copied over. Hidden stays as MakeDataField leaves it, and the test
// requires it to be unset.
Record ColumnEntries(ColumnSet set) {
  Record entries;
  for (const ReportColumn& column : Columns(set)) {
    DataField entry = MakeDataField(column.name, "");
    entry.width = column.width;
    entry.index = column.index;
    entries.push_back(entry);
  }
  return entries;
}

// Delegates to pagekit::RawCondition. The test pins the result to the text as name, value ".", an
// empty op, valueType 2 and hidden 1.
DataField ConditionEntry(const std::string& text) { return pagekit::RawCondition(text); }

DataField InputEntry(const std::string& name, const std::string& value) {
  DataField entry = MakeDataField(name, value);
  // Hidden so that BuildHeader makes no column of it. The value is left unescaped, and the test
  // expects a quote to come through as typed.
  entry.hidden = 1;
  return entry;
}

// Customers and suppliers share this one entry name, so a supplier's report passes its party under
// it too.
DataField PartyEntry(const std::string& party) { return InputEntry("客户名称", party); }

}  // namespace reports
