// The payment page, receipts and payments from the party list and the cash
// book, without a window: fields in memory, the dialog answered from a table,
// the shop on the real Datavane.dll.
#include <gtest/gtest.h>

#include "cash_book_page.h"
#include "data_store.h"
#include "payment_page.h"
#include "record_fields.h"
#include "test_support/document_page_fixture.h"
#include "test_support/memory_money_view.h"

namespace documents {
namespace {

using Kind = pagekit::MemoryFields::Kind;
using test::BalanceOf;

// Fixture for the payment page and, through its subclass, the cash book: on top of the base
// fixture it registers in memory every field, date, label and list these pages touch, then builds
// a PaymentPage whose view is a MemoryMoneyView writing what it shows into `shown` and answering
// dialogs from `money->answers`.
class MoneyPagesTest : public test::DocumentPageTest {
 protected:
  // The base SetUp runs first because it creates `host`, whose fields are filled below; the fields
  // exist before the page is built.
  void SetUp() override {
    DocumentPageTest::SetUp();
    pagekit::MemoryFields& fields = host->fields;
    // Edits of the payment form (fkd_) and of the cash book form (zjls_), registered as edit
    // fields so their text can be set and read back.
    for (const wchar_t* edit : {L"fkd_edit_gys", L"fkd_new_money", L"fkd_new_zy", L"fkd_new_ywy", L"fkd_new_lxr",
                                L"fkd_new_lxdh", L"fkd_new_dz", L"fkd_new_all_money", L"zjls_edit_project",
                                L"zjls_edit_money", L"zjls_edit_custom", L"zjls_remark"})
      fields.Add(edit, Kind::kEdit);
    for (const wchar_t* date :
         {L"fkd_date", L"fkd_date_start", L"fkd_date_end", L"zjls_date", L"zjls_date_start", L"zjls_date_end"})
      fields.Add(date, Kind::kDate);
    for (const wchar_t* plain : {L"layout_zjls_new", L"zjls_label_project", L"zjls_label_money"}) fields.Add(plain);
    // The cash book's entry form starts hidden; Income and the mode-switch test rely on that,
    // because clicking zjls_income on a hidden form shows it and on a shown form hides it.
    fields.SetVisible(L"layout_zjls_new", false);
    for (const wchar_t* list : {L"listfkd", L"listzjls", L"listkhyqk"}) fields.AddList(list);
    // `money` is kept as a raw pointer so tests can queue answers and read `header`; the
    // PaymentPage on the next line owns it, so it lives only as long as `payments`.
    money = new test::MemoryMoneyView(host->fields, &shown);
    // Both clock arguments are test::TestNow, which is why a freshly reset form reads 2014-10-22
    // and the first numbers of the day end in 20141022001.
    payments = std::make_unique<PaymentPage>(std::unique_ptr<MoneyView>(money), &test::TestNow, &test::TestNow);
  }
  // Builds the event a control would send and returns whatever the page's OnEvent returns; an
  // empty list and row -1 mean the event names no row, and the kind defaults to a click.
  bool On(pagekit::Page& target, const wchar_t* sender, const std::wstring& list = L"", int row = -1,
          pagekit::EventKind kind = pagekit::EventKind::kClick) {
    pagekit::PageEvent event;
    event.kind = kind;
    event.sender = sender;
    event.list = list;
    event.row = row;
    return target.OnEvent(*host, event);
  }
  // A row of the party list as the party page shows it.
  int PartyRow(const wchar_t* nameCell, const wchar_t* name, const wchar_t* balanceCell, const wchar_t* balance) {
    // A party row holds three cells: the name, the balance, and the item_reserve button that
    // starts a receipt or payment; the cell names chosen decide the side, customer cells giving
    // "ask receipt" and supplier cells "ask payment".
    const int row = host->fields.AddRow(L"listkhyqk", {{nameCell}, {balanceCell}, {L"item_reserve"}});
    host->fields.SetText(pagekit::Cell(L"listkhyqk", row, nameCell), name);
    host->fields.SetText(pagekit::Cell(L"listkhyqk", row, balanceCell), balance);
    return row;
  }
  std::vector<std::wstring> Column(const wchar_t* list, const wchar_t* cell) {
    std::vector<std::wstring> texts;
    // Reads the cell from every row in row order, so a whole column can be compared with one
    // vector.
    for (int row = 0; row < host->fields.RowCount(list); ++row) texts.push_back(CellText(list, row, cell));
    return texts;
  }
  size_t Records() {
    Rows rows;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only compile in functions returning
    // void; on a failed query the count is whatever `rows` holds.
    EXPECT_TRUE(Query(data(), "J4_Account_Data", {pagekit::Column("单据编号")}, &rows));
    return rows.size();
  }

  test::MemoryMoneyView* money = nullptr;
  std::unique_ptr<PaymentPage> payments;
};

TEST_F(MoneyPagesTest, AReceiptFromThePartyListTakesTheChosenPartysStoredBalance) {
  // The row shows 999.00, but the stored balance of 李四 is 10, which is what the later checks see.
  const int row = PartyRow(L"item_客户名称", L"李四", L"item_应收款", L"999.00");
  // Cancelled: nothing written.
  const std::vector<std::string> before = test::DumpTables(data());
  // No answer is queued yet, so the dialog ends as cancelled and the tables stay byte for byte the
  // same.
  EXPECT_TRUE(On(*payments, L"item_reserve", L"listkhyqk", row));
  EXPECT_EQ(L"ask receipt 李四", shown.back());
  EXPECT_EQ(before, test::DumpTables(data()));

  // Another party chosen in the dialog: its stored balance, not the row's, goes
  // down.
  money->answers.push_back({kMoneyDialogSaved, L"张三", L"2014-10-22", L"30.00", L"定金"});
  EXPECT_TRUE(On(*payments, L"item_reserve", L"listkhyqk", row));
  // The party typed in the dialog wins over the clicked row: a receipt of 30 takes 张三 from 0 to
  // -30, while 李四 stays at its stored 10.
  EXPECT_DOUBLE_EQ(-30, BalanceOf(data(), "张三"));
  EXPECT_DOUBLE_EQ(10, BalanceOf(data(), "李四"));
  // After a save the party page is shown again.
  EXPECT_EQ(L"page 客户", host->calls.back());

  // An amount of 0.00 or an empty party writes nothing and says why.
  money->answers.push_back({kMoneyDialogSaved, L"张三", L"2014-10-22", L"0.00", L""});
  money->answers.push_back({kMoneyDialogSaved, L"", L"2014-10-22", L"5.00", L""});
  // Taken after the successful save, so the comparison covers only the two refused tries; the two
  // queued answers are consumed in order, one per click.
  const std::vector<std::string> after = test::DumpTables(data());
  On(*payments, L"item_reserve", L"listkhyqk", row);
  EXPECT_EQ(L"message 请输入非零的金额！", shown.back());
  On(*payments, L"item_reserve", L"listkhyqk", row);
  EXPECT_EQ(L"message 请输入客户名称！", shown.back());
  EXPECT_EQ(after, test::DumpTables(data()));
}

TEST_F(MoneyPagesTest, APaymentFromThePartyListOrItsDetail) {
  const int row = PartyRow(L"item_供应商名称", L"大华公司", L"item_应付款", L"0.00");
  // A payment of 50 takes the supplier from 0 to -50; the payment dialog offers a detail button,
  // hence "detail" in its prompt.
  money->answers.push_back({kMoneyDialogSaved, L"大华公司", L"2014-10-22", L"50.00", L""});
  EXPECT_TRUE(On(*payments, L"item_reserve", L"listkhyqk", row));
  EXPECT_EQ(L"ask payment 大华公司 detail", shown.back());
  EXPECT_DOUBLE_EQ(-50, BalanceOf(data(), "大华公司"));
  EXPECT_EQ(L"page 供应商", host->calls.back());

  // "详细...": the payment page of the supplier in the dialog, nothing written.
  const std::vector<std::string> before = test::DumpTables(data());
  // With the detail answer the amount of 70 is ignored: the balance stays -50, the payment page
  // opens filled for the supplier, and its history holds only the earlier payment.
  money->answers.push_back({kMoneyDialogDetail, L"大华公司", L"2014-10-22", L"70.00", L""});
  EXPECT_TRUE(On(*payments, L"item_reserve", L"listkhyqk", row));
  EXPECT_EQ(before, test::DumpTables(data()));
  EXPECT_EQ(L"tab 付款单 mid_fkd", host->calls.back());
  EXPECT_EQ(L"大华公司", Text(L"fkd_edit_gys"));
  EXPECT_EQ(L"-50.00", Text(L"fkd_new_all_money"));
  EXPECT_EQ(std::vector<std::wstring>{L"FKD20141022001"}, Column(L"listfkd", L"item_单据编号"));
}

TEST_F(MoneyPagesTest, ThePaymentPage) {
  std::vector<DataField> contact = {MakeDataField("联系人", pagekit::LibraryText(L"王经理")),
                                    MakeDataField("联系电话", "12345")};
  std::vector<DataField> key = {MakeDataField("客户名称", pagekit::LibraryText(L"大华公司"))};
  // Stores a contact for 大华公司 so that ShowPaymentPage has a person and phone to show; an
  // UpdateRecord result of 0 is taken as success here.
  ASSERT_EQ(0, data().UpdateRecord("J4_Customer_Data", &contact, &key));
  // Opened from the router: nobody's data, an empty list.
  payments->Open(*host, L"付款单");
  EXPECT_EQ(L"tab 付款单 mid_fkd", host->calls.back());
  EXPECT_EQ(L"", Text(L"fkd_new_lxr"));
  EXPECT_EQ(L"", Text(L"fkd_new_all_money"));
  EXPECT_EQ(0, host->fields.RowCount(L"listfkd"));
  const std::vector<std::string> header = {"单号", "日期", "供应商名称", "本次付款", "说明", "业务员"};
  std::vector<std::string> libraryHeader;
  for (const std::string& name : header) libraryHeader.push_back(name);
  EXPECT_EQ(libraryHeader, money->header);

  // Fills the form from the stored contact; the total reads 0.00 since nothing was paid yet.
  payments->ShowPaymentPage(*host, L"大华公司");
  EXPECT_EQ(L"王经理", Text(L"fkd_new_lxr"));
  EXPECT_EQ(L"12345", Text(L"fkd_new_lxdh"));
  EXPECT_EQ(L"0.00", Text(L"fkd_new_all_money"));

  // Amounts refused at the amount field, nothing written.
  const std::vector<std::string> before = test::DumpTables(data());
  // Empty, zero and non-numeric amounts are all refused with a tip on the amount field.
  for (const wchar_t* amount : {L"", L"0", L"abc"}) {
    host->fields.SetText(L"fkd_new_money", amount);
    EXPECT_TRUE(On(*payments, L"fkd_new_save"));
    EXPECT_EQ(L"tip fkd_new_money 请输入非零的金额！", shown.back()) << amount;
  }
  // The supplier is checked only after the amount passes: with an amount of 5 and no supplier the
  // tip moves to fkd_edit_gys.
  host->fields.SetText(L"fkd_edit_gys", L"");
  host->fields.SetText(L"fkd_new_money", L"5");
  On(*payments, L"fkd_new_save");
  EXPECT_EQ(L"tip fkd_edit_gys 请输入供应商名称！", shown.back());
  EXPECT_EQ(before, test::DumpTables(data()));

  // Saved: the balance, the history with it, the form empty and dated today.
  host->fields.SetText(L"fkd_edit_gys", L"大华公司");
  host->fields.SetText(L"fkd_new_money", L"12.5");
  // The payment is dated 2014-10-20, yet after saving the date field goes back to today,
  // 2014-10-22, and the amount 12.5 is listed as 12.50.
  host->fields.SetText(L"fkd_date", L"2014-10-20");
  host->fields.SetText(L"fkd_new_ywy", L"小王");
  EXPECT_TRUE(On(*payments, L"fkd_new_save"));
  EXPECT_DOUBLE_EQ(-12.5, BalanceOf(data(), "大华公司"));
  EXPECT_EQ(std::vector<std::wstring>{L"12.50"}, Column(L"listfkd", L"item_收款金额"));
  EXPECT_EQ(std::vector<std::wstring>{L"小王"}, Column(L"listfkd", L"item_业务员"));
  EXPECT_EQ(L"", Text(L"fkd_edit_gys"));
  EXPECT_EQ(L"", Text(L"fkd_new_money"));
  EXPECT_EQ(L"2014-10-22", Text(L"fkd_date"));
}

TEST_F(MoneyPagesTest, ThePaymentHistoryBetweenDates) {
  // Three payments of 1 on different dates for one supplier.
  for (const wchar_t* date : {L"2014-10-01", L"2014-10-10", L"2014-10-20"}) {
    host->fields.SetText(L"fkd_edit_gys", L"大华公司");
    host->fields.SetText(L"fkd_new_money", L"1");
    host->fields.SetText(L"fkd_date", date);
    ASSERT_TRUE(On(*payments, L"fkd_new_save"));
  }
  // Another supplier's payment never shows.
  host->fields.SetText(L"fkd_edit_gys", L"零散供应商");
  host->fields.SetText(L"fkd_new_money", L"1");
  ASSERT_TRUE(On(*payments, L"fkd_new_save"));
  const struct {
    const wchar_t *start, *end;
    std::vector<std::wstring> dates;
  } cases[] = {
      {L"", L"", {L"2014-10-01", L"2014-10-10", L"2014-10-20"}},
      {L"2014-10-05", L"", {L"2014-10-10", L"2014-10-20"}},
      {L"", L"2014-10-10", {L"2014-10-01", L"2014-10-10"}},
      {L"2014-10-05", L"2014-10-15", {L"2014-10-10"}},
  };
  for (const auto& c : cases) {
    host->fields.SetText(L"fkd_edit_gys", L"大华公司");
    host->fields.SetText(L"fkd_date_start", c.start);
    host->fields.SetText(L"fkd_date_end", c.end);
    EXPECT_TRUE(On(*payments, L"fkd_btn_find"));
    EXPECT_EQ(c.dates, Column(L"listfkd", L"item_单据日期")) << c.start << " " << c.end;
  }
}

// Adds a CashBookPage with its own MemoryMoneyView over the same fields and `shown`, so answers
// for the cash book go to `cashMoney` and answers for party-list payments to `money`; the bill
// page is linked so the cash book can open stored bills on it.
class CashBookPageTest : public MoneyPagesTest {
 protected:
  void SetUp() override {
    MoneyPagesTest::SetUp();
    cashMoney = new test::MemoryMoneyView(host->fields, &shown);
    book = std::make_unique<CashBookPage>(std::unique_ptr<MoneyView>(cashMoney), &test::TestNow, &test::TestNow);
    bill = &MakePage<BillPage>();
    book->SetBillPage(bill);
  }
  // The list's row of that number.
  int RowOf(const std::wstring& number) {
    // Returns -1 when no row carries the number, which the delete checks use to see a row gone.
    for (int row = 0; row < host->fields.RowCount(L"listzjls"); ++row)
      if (CellText(L"listzjls", row, L"item_业务编号") == number) return row;
    return -1;
  }
  void Income(const wchar_t* item, const wchar_t* amount) {
    // Opens the form only when hidden, since a second click on zjls_income would close it.
    if (!host->fields.Visible(L"layout_zjls_new")) On(*book, L"zjls_income");
    host->fields.SetText(L"zjls_edit_project", item);
    host->fields.SetText(L"zjls_edit_money", amount);
    // An ASSERT in this void helper ends only the helper on failure, not the calling test.
    ASSERT_TRUE(On(*book, L"zjls_save"));
  }

  test::MemoryMoneyView* cashMoney = nullptr;
  std::unique_ptr<CashBookPage> book;
  BillPage* bill = nullptr;
};

TEST_F(CashBookPageTest, TheModeSwitchesOfTheForm) {
  book->Open(*host, L"其它收支");
  EXPECT_EQ(L"tab 其它收支 mid_zjls", host->calls.back());
  const struct {
    const wchar_t* click;
    bool visible;
    const wchar_t *caption, *hint, *label;
  } steps[] = {
      {L"zjls_income", true, L"收入项目:", L"输入收入项目名称", L"收入金额:"},
      {L"zjls_income", false, L"收入项目:", L"输入收入项目名称", L"收入金额:"},
      {L"zjls_income", true, L"收入项目:", L"输入收入项目名称", L"收入金额:"},
      {L"zjls_outcome", true, L"支出项目:", L"输入支出项目名称", L"支出金额:"},
      {L"zjls_outcome", false, L"支出项目:", L"输入支出项目名称", L"支出金额:"},
  };
  // Every click clears the project, sets the amount to 0.00 and the date to today; the same button
  // twice hides the form, the other button switches the captions and hint while keeping it shown.
  for (const auto& step : steps) {
    host->fields.SetText(L"zjls_edit_project", L"left over");
    EXPECT_TRUE(On(*book, step.click));
    EXPECT_EQ(step.visible, host->fields.Visible(L"layout_zjls_new")) << step.click;
    EXPECT_EQ(step.caption, Text(L"zjls_label_project"));
    EXPECT_EQ(step.hint, host->fields.Hint(L"zjls_edit_project"));
    EXPECT_EQ(step.label, Text(L"zjls_label_money"));
    EXPECT_EQ(L"", Text(L"zjls_edit_project"));
    EXPECT_EQ(L"0.00", Text(L"zjls_edit_money"));
    EXPECT_EQ(L"2014-10-22", Text(L"zjls_date"));
  }
  // Cancel hides the form and keeps the amount.
  On(*book, L"zjls_income");
  host->fields.SetText(L"zjls_edit_money", L"7");
  // Cancel only hides the form: the typed 7 is still there for the next opening.
  EXPECT_TRUE(On(*book, L"zjls_cancel"));
  EXPECT_FALSE(host->fields.Visible(L"layout_zjls_new"));
  EXPECT_EQ(L"7", Text(L"zjls_edit_money"));
}

// The cash book opens with the dates of its quick date: "本月", as its layout
// has it, is this month's first to last day.
TEST_F(CashBookPageTest, ItsDatesFollowTheQuickDateWhenItOpens) {
  host->fields.Add(L"zjls_edit_quick_date", Kind::kEdit);
  // With today at 2014-10-22, 本月 gives 2014-10-01 to 2014-10-31 when the page opens.
  host->fields.SetText(L"zjls_edit_quick_date", L"本月");
  book->Open(*host, L"其它收支");
  EXPECT_EQ(L"2014-10-01", Text(L"zjls_date_start"));
  EXPECT_EQ(L"2014-10-31", Text(L"zjls_date_end"));
}

TEST_F(CashBookPageTest, SavingOpeningAndCorrectingAnIncome) {
  book->Open(*host, L"其它收支");
  On(*book, L"zjls_income");
  const std::vector<std::string> before = test::DumpTables(data());
  host->fields.SetText(L"zjls_edit_money", L"5");
  // The project is checked before the amount: an amount of 5 with no project tips on the project
  // field.
  On(*book, L"zjls_save");
  EXPECT_EQ(L"tip zjls_edit_project 请输入项目名称！", shown.back());
  host->fields.SetText(L"zjls_edit_project", L"房租");
  for (const wchar_t* amount : {L"", L"0", L"abc"}) {
    host->fields.SetText(L"zjls_edit_money", amount);
    On(*book, L"zjls_save");
    EXPECT_EQ(L"tip zjls_edit_money 请输入非零的金额！", shown.back()) << amount;
  }
  EXPECT_EQ(before, test::DumpTables(data()));

  Income(L"房租", L"50");
  // The list frames the records with an opening row 期初 and a total row 合计; the opening row has no
  // item_mod cell, and the balance after an income of 50 is 50.00.
  ASSERT_EQ(3, host->fields.RowCount(L"listzjls"));
  EXPECT_EQ(L"期初", CellText(L"listzjls", 0, L"item_业务日期"));
  EXPECT_FALSE(host->fields.Exists(pagekit::Cell(L"listzjls", 0, L"item_mod")));
  EXPECT_EQ(L"SZD20141022001", CellText(L"listzjls", 1, L"item_业务编号"));
  EXPECT_EQ(L"50.00", CellText(L"listzjls", 1, L"item_结余"));
  EXPECT_EQ(L"合计", CellText(L"listzjls", 2, L"item_业务日期"));
  // Saved again from the still-filled form: a second record beside the first,
  // which keeps its amount.
  host->fields.SetText(L"zjls_edit_money", L"60");
  // No record is opened yet, so saving the still-filled form adds a second record numbered 002
  // instead of changing the first.
  On(*book, L"zjls_save");
  EXPECT_EQ(2u, Records());
  EXPECT_EQ(L"50.00", CellText(L"listzjls", RowOf(L"SZD20141022001"), L"item_收入"));
  EXPECT_EQ(L"60.00", CellText(L"listzjls", RowOf(L"SZD20141022002"), L"item_收入"));

  // Opened from the list, in the form of its kind, and corrected under its
  // number.
  On(*book, L"zjls_cancel");
  // Cancel first hides the form, so the check that item_mod shows it again means something.
  ASSERT_TRUE(On(*book, L"item_mod", L"listzjls", RowOf(L"SZD20141022001")));
  EXPECT_TRUE(host->fields.Visible(L"layout_zjls_new"));
  EXPECT_EQ(L"收入项目:", Text(L"zjls_label_project"));
  EXPECT_EQ(L"房租", Text(L"zjls_edit_project"));
  EXPECT_EQ(L"50.00", Text(L"zjls_edit_money"));
  EXPECT_EQ(L"SZD20141022001", book->OpenedNumber());
  // Saved twice, the opened record is rewritten both times, no new one comes.
  for (const wchar_t* amount : {L"70", L"80"}) {
    host->fields.SetText(L"zjls_edit_money", amount);
    On(*book, L"zjls_save");
    EXPECT_EQ(2u, Records());
  }
  EXPECT_EQ(L"80.00", CellText(L"listzjls", RowOf(L"SZD20141022001"), L"item_收入"));
  EXPECT_EQ(L"60.00", CellText(L"listzjls", RowOf(L"SZD20141022002"), L"item_收入"));
  // A mode switch forgets it: the next save is a new record.
  On(*book, L"zjls_outcome");
  EXPECT_EQ(L"", book->OpenedNumber());

  // The framing rows open and delete nothing.
  const std::vector<std::string> stored = test::DumpTables(data());
  // `shown` is emptied so any tip or dialog from the framing row or from an empty number would
  // show up; DeleteCashFlowRow still answers true for an empty number.
  shown.clear();
  EXPECT_TRUE(On(*book, L"item_mod", L"listzjls", 0, pagekit::EventKind::kItemActivate));
  book->OpenCashFlowRow(*host, L"");
  EXPECT_TRUE(book->DeleteCashFlowRow(*host, L""));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(stored, test::DumpTables(data()));
}

TEST_F(CashBookPageTest, AReceiptCorrectedFromTheList) {
  // Queued on `money` because the party-list receipt goes through the payment page: a receipt of
  // 100 takes 李四 from 10 to -90.
  money->answers.push_back({kMoneyDialogSaved, L"李四", L"2014-10-20", L"100.00", L"定金"});
  const int row = PartyRow(L"item_客户名称", L"李四", L"item_应收款", L"10.00");
  On(*payments, L"item_reserve", L"listkhyqk", row);
  ASSERT_DOUBLE_EQ(-90, BalanceOf(data(), "李四"));
  book->ShowCashFlowPage(*host);
  // The dialog shows the stored values; the party and amount changed there.
  cashMoney->answers.push_back({kMoneyDialogSaved, L"张三", L"2014-10-20", L"30.00", L"定金"});
  // The correction goes through the cash book's own view; changing the party to 张三 and the amount
  // to 30 returns 李四 to 10 and charges 张三 -30, with still one record.
  ASSERT_TRUE(On(*book, L"item_mod", L"listzjls", RowOf(L"SKD20141022001")));
  // The prompt carries the stored party, date, remark and amount, not the ones about to be
  // answered.
  EXPECT_EQ(L"ask receipt 李四 edit 2014-10-20 定金 100.00", shown.back());
  EXPECT_DOUBLE_EQ(10, BalanceOf(data(), "李四"));
  EXPECT_DOUBLE_EQ(-30, BalanceOf(data(), "张三"));
  EXPECT_EQ(1u, Records());
  EXPECT_EQ(L"30.00", CellText(L"listzjls", RowOf(L"SKD20141022001"), L"item_收入"));

  // Deleted from the list: the balance back, the row gone.
  ASSERT_TRUE(On(*book, L"item_del", L"listzjls", RowOf(L"SKD20141022001")));
  EXPECT_DOUBLE_EQ(0, BalanceOf(data(), "张三"));
  EXPECT_EQ(-1, RowOf(L"SKD20141022001"));
  EXPECT_EQ(0u, Records());
}

TEST_F(CashBookPageTest, ABillOpensOnTheBillPageOfItsSide) {
  BillInput purchase = test::SalesBill(L"大华公司", L"9.50", L"4.00", {test::Line(L"可乐", L"瓶", L"5", L"2", L"10")});
  purchase.side = pagekit::PageSide::kPurchase;
  purchase.number = L"JHD20141022001";
  // Stored with a rate of 0, the bill opens showing 100 in xsd_percent.
  purchase.percent = L"0";  // a rate of 0 counts as 100
  ASSERT_EQ(BillSaveStatus::kSaved, SaveBill(data(), purchase).status);
  book->ShowCashFlowPage(*host);
  ASSERT_TRUE(On(*book, L"item_mod", L"listzjls", RowOf(L"JHD20141022001")));
  // Opening a purchase bill switches the host to the purchase side and the bill tab, then loads
  // the stored amounts and lines.
  EXPECT_EQ(pagekit::PageSide::kPurchase, host->side);
  EXPECT_EQ(L"tab 进货单 mid_xsd", host->calls.back());
  EXPECT_EQ(L"JHD20141022001", bill->OpenedNumber());
  EXPECT_EQ(L"9.50", Text(L"xsd_money_need"));
  EXPECT_EQ(L"4.00", Text(L"xsd_edit_money_actual"));
  EXPECT_EQ(L"100", Text(L"xsd_percent"));
  EXPECT_EQ(L"可乐", CellText(L"listxsd", 0, L"item_商品名称"));

  // A bill typed on the purchase page and not saved: opening the stored one over
  // it from the cash book, on the sales side, asks about the purchase bill
  // first; while the user keeps it nothing opens and the side stays as it was.
  host->side = pagekit::PageSide::kPurchase;
  bill->Open(*host, L"进货单");
  Type(L"xsd_custom", L"零散供应商");
  const struct {
    bool agree;
    const wchar_t *opened, *party;
    pagekit::PageSide side;
  } answers[] = {{false, L"", L"零散供应商", pagekit::PageSide::kSales},
                 {true, L"JHD20141022001", L"大华公司", pagekit::PageSide::kPurchase}};
  // Refusing to discard opens nothing, keeps the typed party and leaves the side on sales;
  // agreeing opens the stored bill and switches to purchase; both ask the same single question.
  for (const auto& answer : answers) {
    view->agreeToDiscard = answer.agree;
    host->side = pagekit::PageSide::kSales;
    book->ShowCashFlowPage(*host);
    shown.clear();
    ASSERT_TRUE(On(*book, L"item_mod", L"listzjls", RowOf(L"JHD20141022001")));
    EXPECT_EQ(std::vector<std::wstring>{L"ask 进货单还没有保存，放弃已输入的内容吗？"}, shown);
    EXPECT_EQ(answer.opened, bill->OpenedNumber());
    EXPECT_EQ(answer.side, host->side);
    host->side = pagekit::PageSide::kPurchase;
    EXPECT_EQ(answer.party, Text(L"xsd_custom"));
  }

  // Deleted from the cash book: the stock and the balance back.
  book->ShowCashFlowPage(*host);
  // Deleting the bill from the cash book returns the stock of 可乐 to 100 and the supplier's balance
  // to 0.
  ASSERT_TRUE(On(*book, L"item_del", L"listzjls", RowOf(L"JHD20141022001")));
  EXPECT_DOUBLE_EQ(100, test::StockOf(data(), "可乐"));
  EXPECT_DOUBLE_EQ(0, BalanceOf(data(), "大华公司"));
}

}  // namespace
}  // namespace documents
