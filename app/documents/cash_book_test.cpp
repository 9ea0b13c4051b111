// The cash book's rows on the real Datavane.dll: the opening row from the
// library's opening report, running balances, the totals row, and each record
// counted by the stored kind of its item; the rows as they stream to a list,
// and the cash-flow row callback on its own.
#include "cash_book.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data_store.h"
#include "document_test_shop.h"
#include "money_store.h"
#include "record_fields.h"

namespace documents {
namespace {

class CashBookTest : public test::ShopTest {
 protected:
  void Record(const wchar_t* date, const wchar_t* item, bool income, const wchar_t* amount) {
    MoneyEntry entry;
    entry.kind = MoneyKind::kIncomeExpense;
    entry.date = date;
    entry.item = item;
    entry.income = income;
    entry.amount = amount;
    entry.user = L"老板";
    ASSERT_EQ(MoneySaveStatus::kSaved, SaveMoneyEntry(data(), entry, {2014, 10, 22}).status);
  }
  // Each row as "日期|收入|支出|结余", library text turned back.
  static std::vector<std::wstring> Lines(const std::vector<CashBookRow>& rows) {
    std::vector<std::wstring> lines;
    for (const CashBookRow& row : rows) {
      std::wstring line = row.framing ? L"* " : L"";
      for (size_t i : {0u, 5u, 6u, 7u}) line += (i ? L"|" : L"") + pagekit::PageText(row.cells[i].value);
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(CashBookTest, APeriodBetweenItsOpeningAndItsTotals) {
  Record(L"2014-09-30", L"房租收入", true, L"100");
  Record(L"2014-10-05", L"房租收入", true, L"50");
  Record(L"2014-10-06", L"水电", false, L"20");
  Record(L"2014-11-01", L"水电", false, L"5");
  const std::vector<std::wstring> period = {L"* 期初|100.00|0.00|100.00", L"2014-10-05|50.00||150.00",
                                            L"2014-10-06||20.00|130.00", L"* 合计|150.00|20.00|130.00"};
  EXPECT_EQ(period, Lines(ReadCashBook(data(), {true, L"2014-10-01", L"2014-10-31"})));
  // Nothing before the start: an opening of zeros.
  const std::vector<std::wstring> first = {L"* 期初|0.00|0.00|0.00", L"2014-09-30|100.00||100.00",
                                           L"* 合计|100.00|0.00|100.00"};
  EXPECT_EQ(first, Lines(ReadCashBook(data(), {true, L"2014-09-01", L"2014-09-30"})));
  // The page opened: every record, the opening row without figures.
  const std::vector<std::wstring> all = {L"* 期初|||",
                                         L"2014-09-30|100.00||100.00",
                                         L"2014-10-05|50.00||150.00",
                                         L"2014-10-06||20.00|130.00",
                                         L"2014-11-01||5.00|125.00",
                                         L"* 合计|150.00|25.00|125.00"};
  EXPECT_EQ(all, Lines(ReadCashBook(data(), {})));
}

TEST_F(CashBookTest, ARecordCountsByItsItemsStoredKind) {
  Record(L"2014-10-05", L"杂项", false, L"30");
  // Saved as an income under an item stored as an expense: an expense.
  Record(L"2014-10-06", L"杂项", true, L"12");
  // Bills and receipts count by their items, stored by their saves.
  ASSERT_EQ(BillSaveStatus::kSaved,
            SaveBill(data(), test::SalesBill(L"张三", L"6.00", L"6.00", {test::Line(L"可乐", L"瓶", L"2", L"3", L"6")}))
                .status);
  const std::vector<std::wstring> rows = {L"* 期初|||", L"2014-10-05||30.00|-30.00", L"2014-10-06||12.00|-42.00",
                                          L"2014-10-22|6.00||-36.00", L"* 合计|6.00|42.00|-36.00"};
  EXPECT_EQ(rows, Lines(ReadCashBook(data(), {})));
}

// The rows as the list is handed them while the library streams: the shown
// cells (a hidden condition left out) as "日期|收入|支出|结余".
class ShownRows : public RowSink {
 public:
  std::vector<std::wstring> lines;
  void Add(const pagekit::Record& cells, bool framing) override {
    std::vector<std::wstring> shown;
    for (const DataField& field : cells)
      if (!field.hidden) shown.push_back(pagekit::PageText(field.value));
    std::wstring line = framing ? L"* " : L"";
    if (shown.size() == 8)
      line += shown[0] + L"|" + shown[5] + L"|" + shown[6] + L"|" + shown[7];
    else
      line += std::to_wstring(shown.size()) + L" cells";
    lines.push_back(line);
  }
};

// Periods open at one end or holding no record: the opening row sums what
// lies before the start, the balances run on from it, the totals end where the
// last balance does.
TEST_F(CashBookTest, StreamedPeriodsOpenAtAnEndOrEmpty) {
  Record(L"2014-09-30", L"房租收入", true, L"100");
  Record(L"2014-10-05", L"房租收入", true, L"50");
  Record(L"2014-10-06", L"水电", false, L"20");
  Record(L"2014-11-01", L"水电", false, L"5");
  const struct {
    const wchar_t* start;
    const wchar_t* end;
    std::vector<std::wstring> lines;
  } cases[] = {
      {L"2014-10-06", L"",
       {L"* 期初|150.00|0.00|150.00", L"2014-10-06||20.00|130.00", L"2014-11-01||5.00|125.00",
        L"* 合计|150.00|25.00|125.00"}},
      {L"", L"2014-10-05",
       {L"* 期初|0.00|0.00|0.00", L"2014-09-30|100.00||100.00", L"2014-10-05|50.00||150.00",
        L"* 合计|150.00|0.00|150.00"}},
      {L"2014-12-01", L"2014-12-31", {L"* 期初|150.00|25.00|125.00", L"* 合计|150.00|25.00|125.00"}},
  };
  for (const auto& c : cases) {
    ShownRows shown;
    ReadCashBook(data(), {true, c.start, c.end}, shown);
    EXPECT_EQ(c.lines, shown.lines) << c.start << L".." << c.end;
  }
}

// The library writes every record into the one vector it hands the callback:
// an item whose kind is not stored keeps both amounts, and an empty amount
// right after a full one stays empty.
TEST_F(CashBookTest, AnUnknownItemAndAnEmptyAmountBetweenFullOnes) {
  Record(L"2014-10-05", L"杂项", false, L"30");
  std::vector<DataField> item = {MakeDataField("项目名称", pagekit::LibraryText(L"杂项"))};
  ASSERT_EQ(0, data().DeleteRecords("J4_Account_Item", &item));
  Record(L"2014-10-06", L"利息", true, L"12");
  Record(L"2014-10-07", L"利息", true, L"8");
  Rows stored;
  ASSERT_TRUE(Query(data(), "J4_Account_Data",
                    {Column("单据编号"), Key("单据日期", "2014-10-06")}, &stored));
  ASSERT_EQ(1u, stored.size());
  std::vector<DataField> empty = {MakeDataField("实际金额", "")};
  std::vector<DataField> key = {MakeDataField("单据编号", stored[0][0].value)};
  ASSERT_EQ(0, data().UpdateRecord("J4_Account_Data", &empty, &key));
  const std::vector<std::wstring> rows = {L"* 期初|||", L"2014-10-05|30.00|30.00|0.00", L"2014-10-06|||0.00",
                                          L"2014-10-07|8.00||8.00", L"* 合计|38.00|30.00|8.00"};
  ShownRows shown;
  ReadCashBook(data(), {}, shown);
  EXPECT_EQ(rows, shown.lines);
  EXPECT_EQ(rows, Lines(ReadCashBook(data(), {})));
}

// The callback on its own: each record shaped in place with the balance run
// on; a null context or row, a fill with nowhere to put rows, or a record of
// fewer than eight fields adds nothing and counts nothing.
TEST(CashFlowRow, ShapesEachRecordAndRunsTheBalanceOn) {
  const std::map<std::string, std::string> kinds = {{"房租", "支出"}};
  ShownRows shown;
  CashFlowFill fill;
  fill.kinds = &kinds;
  fill.rows = &shown;
  auto flow = [](const char* item, const char* income, const char* expense) {
    std::vector<DataField> row;
    for (const char* value : {"2026-01-01", "n", "", "", item, income, expense, "999"})
      row.push_back(MakeDataField("c", value));
    return row;
  };
  std::vector<DataField> rows[] = {flow("销售收入", "100", "5"), flow("房租", "7", "30"), flow("进货支出", "1", "80"),
                                   flow("未登记", "4", "-6")};
  for (auto& row : rows) OnCashFlowRow(AsRowContext(&fill), &row);
  const std::vector<std::wstring> lines = {L"2026-01-01|100||100.00", L"2026-01-01||30|70.00",
                                           L"2026-01-01||80|-10.00", L"2026-01-01|4|-6|0.00"};
  EXPECT_EQ(lines, shown.lines);
  EXPECT_EQ(104.0, fill.income);
  EXPECT_EQ(104.0, fill.expense);

  std::vector<DataField> shortRow = flow("房租", "1", "1");
  shortRow.pop_back();
  CashFlowFill nowhere;
  for (CashFlowFill* context : {static_cast<CashFlowFill*>(nullptr), &nowhere}) OnCashFlowRow(AsRowContext(context), &rows[0]);
  OnCashFlowRow(AsRowContext(&fill), nullptr);
  OnCashFlowRow(AsRowContext(&fill), &shortRow);
  EXPECT_EQ(4u, shown.lines.size());
  EXPECT_EQ(0.0, fill.balance);
  EXPECT_EQ(0.0, nowhere.balance);
}

}  // namespace
}  // namespace documents
