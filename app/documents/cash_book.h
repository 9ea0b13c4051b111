// The cash book's rows: every money record of a period (J4_V_Account_Data)
// between an opening row 期初 and a totals row 合计. A record's amount stands
// under 收入 or 支出 by the stored kind of its item (销售收入 and 收订金/欠款
// count as income, 进货支出 and 付订金/欠款 as expense even when their item is
// not stored); the 结余 of each row continues from the row above, the opening
// row's from the opening balance. The totals are summed in double over every
// row, the opening row included, so the 合计's 结余 is the balance at the
// period's end.
//
// The records are shaped one by one as the library streams them and handed on
// at once: a cash book of 100,000 records never stands whole in memory beside
// the list that shows it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "field_records.h"

namespace documents {

// One row: the view's eight columns 业务日期, 业务编号, 摘要, 往来单位,
// 收支项目, 收入, 支出, 结余 (library text); `framing` for the 期初 and 合计
// rows, which have no line number, check box or buttons.
struct CashBookRow {
  pagekit::Record cells;
  bool framing = false;
};

// Takes a list's rows one at a time, in order. The cells are lent for the
// call: a streamed record's vector is the library's own, rewritten for the next
// record, and may hold hidden condition fields after the shown ones.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Add(const pagekit::Record& cells, bool framing) = 0;
};

struct CashBookPeriod {
  bool bounded = false;  // false: every record, the opening row without figures
  std::wstring start;    // "2014-10-01"; empty: from the first record
  std::wstring end;      // empty: to the last
};

// The view's column names (library text), the list's header.
std::vector<std::string> CashBookColumns();

// The rows of the period into `rows`: the opening row, each record as the
// library reads it, the totals row. A failed query adds no record (or none
// after the failure); an item kind that could not be read counts as unknown.
void ReadCashBook(KXPDatavane& data, const CashBookPeriod& period, RowSink& rows);
// The same rows kept, each with the eight columns alone.
std::vector<CashBookRow> ReadCashBook(KXPDatavane& data, const CashBookPeriod& period);

// What the cash-flow row callback carries from one record to the next: every
// stored item's kind (library text), the running balance, the sums of the
// totals row, and where the shaped rows go.
struct CashFlowFill {
  const std::map<std::string, std::string>* kinds = nullptr;
  RowSink* rows = nullptr;
  double balance = 0;
  double income = 0;
  double expense = 0;
};

inline intptr_t AsRowContext(CashFlowFill* fill) { return reinterpret_cast<intptr_t>(fill); }

// The library's row callback for the cash book (context: a CashFlowFill). The
// record (the eight columns in order, then any hidden condition) is shaped in
// place: the amount that does not fit its item's kind emptied, the 结余 the
// balance after it; then handed to the fill's rows and counted in its sums.
// A null context or row, or fewer than eight fields, adds nothing.
void OnCashFlowRow(intptr_t context, std::vector<DataField>* row);

}  // namespace documents
