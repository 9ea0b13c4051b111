/*
 * Builds the cash book's rows for a RowSink. The item kinds are read once, then the opening row is
 * added, with the sums of every record before the period's start or blank for an unbounded read.
 * Each record the library streams then passes through OnCashFlowRow, which empties the amount that
 * does not fit its item's kind, advances the running balance and adds to the sums held in one
 * CashFlowFill. The totals row comes last, from those sums.
 */
#include "cash_book.h"

#include <cstdlib>

#include "cash_flow_amounts.h"
#include "data_store.h"
#include "document_search.h"
#include "list_conditions.h"
#include "party_balance.h"
#include "record_fields.h"

namespace documents {
namespace {

// Positions of the view's columns; kColumns counts them and sizes every row.
enum Position { kDate, kNumber, kSummary, kParty, kItem, kIncome, kExpense, kBalance, kColumns };

const char* const kColumnNames[kColumns] = {"业务日期", "业务编号", "摘要", "往来单位",
                                            "收支项目", "收入",     "支出", "结余"};

// Every column is empty except the label under 业务日期 and the three amounts; used for both 期初 and
// 合计.
pagekit::Record Framing(const char* label, const std::string& income, const std::string& expense,
                        const std::string& balance) {
  pagekit::Record row;
  for (const char* name : kColumnNames) row.push_back(Value(name, ""));
  row[kDate].value = label;
  row[kIncome].value = income;
  row[kExpense].value = expense;
  row[kBalance].value = balance;
  return row;
}

// Every stored item's kind, in one query.
std::map<std::string, std::string> ItemKinds(KXPDatavane& data) {
  std::map<std::string, std::string> kinds;
  Rows rows;
  // A failed query returns the empty map, so every item then counts as unknown in OnCashFlowRow.
  if (!Query(data, "J4_Account_Item", {Column("项目名称"), Column("项目类别")}, &rows)) return kinds;
  // Rows with fewer than two fields are skipped; a name read twice keeps the last kind.
  for (const Record& row : rows)
    if (row.size() >= 2) kinds[row[0].value] = row[1].value;
  return kinds;
}

// The opening row of a bounded period: income and expense of every record
// before its start, as the library's opening report sums them.
bool OpeningFigures(KXPDatavane& data, const std::wstring& start, double* income, double* expense) {
  *income = *expense = 0;
  // With no start, nothing lies before the period: the figures stay zero and the call succeeds.
  if (start.empty()) return true;
  Record params = {Value("sum(收入)", ""), Value("sum(支出)", ""),
                   pagekit::RawCondition("业务日期 < '" + pagekit::QuoteSqlText(pagekit::LibraryText(start)) + "'")};
  // The sums come back in the params' values; a nonzero result leaves both figures at zero.
  if (data.RunReport("zjls_qc", 0, &params, nullptr) != 0) return false;
  *income = std::atof(params[0].value.c_str());
  *expense = std::atof(params[1].value.c_str());
  return true;
}

// The opening row handed on and counted in the totals like the records.
void AddOpening(CashFlowFill& fill, const pagekit::Record& cells) {
  // Counted so that the 合计 结余 includes the opening balance; the blank opening row's "" reads as 0.
  fill.income += std::atof(cells[kIncome].value.c_str());
  fill.expense += std::atof(cells[kExpense].value.c_str());
  fill.rows->Add(cells, true);
}

// Keeps every row with its eight columns.
class KeptRows : public RowSink {
 public:
  explicit KeptRows(std::vector<CashBookRow>* rows) : rows_(rows) {}
  void Add(const pagekit::Record& cells, bool framing) override {
    // Copied, because the library rewrites the vector for the next record; cells past the eighth,
    // the hidden conditions, are dropped.
    const size_t shown = cells.size() < kColumns ? cells.size() : static_cast<size_t>(kColumns);
    rows_->push_back({pagekit::Record(cells.begin(), cells.begin() + shown), framing});
  }

 private:
  std::vector<CashBookRow>* rows_;
};

}  // namespace

std::vector<std::string> CashBookColumns() { return std::vector<std::string>(kColumnNames, kColumnNames + kColumns); }

void OnCashFlowRow(intptr_t context, std::vector<DataField>* row) {
  auto* fill = reinterpret_cast<CashFlowFill*>(context);
  if (fill == nullptr || fill->rows == nullptr || row == nullptr || row->size() < kColumns) return;
  Record& record = *row;
  const std::string& item = record[kItem].value;
  // Static, so the pointer stays valid when the item has no stored kind or no kind map was given.
  static const std::string kUnknown;
  const std::string* kind = &kUnknown;
  if (fill->kinds != nullptr) {
    const auto found = fill->kinds->find(item);
    if (found != fill->kinds->end()) kind = &found->second;
  }
  pagekit::KeepFittingAmount(item, *kind, &record[kIncome].value, &record[kExpense].value);
  // An emptied amount reads as 0, so only the fitting side moves the balance: balance 100, income
  // "50", expense emptied gives 150.
  const double income = std::atof(record[kIncome].value.c_str());
  const double expense = std::atof(record[kExpense].value.c_str());
  fill->balance += income - expense;
  fill->income += income;
  fill->expense += expense;
  // Written after this record's amounts, so each row shows the balance after itself.
  record[kBalance].value = StoredAmount(fill->balance);
  fill->rows->Add(record, false);
}

void ReadCashBook(KXPDatavane& data, const CashBookPeriod& period, RowSink& rows) {
  const std::map<std::string, std::string> kinds = ItemKinds(data);
  CashFlowFill fill;
  fill.kinds = &kinds;
  fill.rows = &rows;
  if (period.bounded) {
    double income = 0, expense = 0;
    OpeningFigures(data, period.start, &income, &expense);
    // The first record continues from this: prior income 1200 and expense 300 open at 900.
    fill.balance = income - expense;
    AddOpening(fill, Framing("期初", StoredAmount(income), StoredAmount(expense), StoredAmount(fill.balance)));
  } else {
    AddOpening(fill, Framing("期初", "", "", ""));
  }

  // The library writes each record into this one vector and hands it to the
  // callback: no row of its own is kept or copied.
  Record query;
  for (const char* name : kColumnNames) query.push_back(Column(name));
  const std::string range = period.bounded ? DateRangeCondition("业务日期", period.start, period.end) : std::string();
  // The range condition follows the eight columns; an unbounded read has none and gets every
  // record.
  if (!range.empty()) query.push_back(pagekit::RawCondition(range));
  data.QueryRecordsCallback("J4_V_Account_Data", AsRowContext(&fill), &query, &OnCashFlowRow);

  // Sums include the opening row: opening 1200/300 plus one record of 50 income gives 1250 − 300 =
  // 950, the last running balance.
  rows.Add(Framing("合计", StoredAmount(fill.income), StoredAmount(fill.expense),
                   StoredAmount(fill.income - fill.expense)),
           true);
}

std::vector<CashBookRow> ReadCashBook(KXPDatavane& data, const CashBookPeriod& period) {
  std::vector<CashBookRow> rows;
  KeptRows kept(&rows);
  ReadCashBook(data, period, kept);
  return rows;
}

}  // namespace documents
