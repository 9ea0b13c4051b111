// The bill and order pages' figures on the benchmark shop (5,000 products, 500
// parties, 100,000 documents; bench/report_bench_data.h), through Datavane.dll as
// the program binds it:
// - the bill save as the page runs it: a stored 50-line bill of a stored customer
//   opened and saved again (undo, 50 lines, cost, item, salesman, header, stock,
//   balance in one unit of work), median of 10; deleting such a bill, median of 10;
//   with "savecalls", the same save in process with its file calls counted and
//   timed (reads, writes, syncs, locks of the database and its journal);
// - the bill history of one side: the query of every sales bill, putting them in
//   order of their numbers, and the page filling its list in a real main window
//   (every row built) up to the painted window;
// - the bill search over one month and over the three years: the library's part
//   (query and ordering by number) apart from the window's (the rows built);
// - the cash book page, which lists every record when it opens: the library's
//   part (the records read, each counted by its item, running balances and
//   totals) apart from the window's, the process's memory before and after it
//   (working set, its peak, private bytes), select-all over every record, and
//   every record read as printing and exporting read it.
// Each main window is closed with its single-instance hold released, so the next
// one starts without the "already logged in" box and the run needs nobody.
#include <windows.h>
#include <psapi.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_shop.h"
#include "bill_store.h"
#include "block_read_vfs.h"
#include "cash_book.h"
#include "controls/window_shadow.h"
#include "core/blocking_calls.h"
#include "core/paint_manager.h"
#include "data_object.h"
#include "data_store.h"
#include "document_history.h"
#include "document_numbers.h"
#include "document_search.h"
#include "io_tally.h"
#include "library_binding.h"
#include "list_view.h"
#include "main_frame.h"
#include "paint_manager_fields.h"
#include "print_layout.h"
#include "report_bench_data.h"
#include "sqlite_connection.h"
#include "text_encoding.h"
#include "test_support/forwarding_datavane.h"

namespace {

// Every call of the operations a save makes, timed and counted by operation.
class TimingDatavane : public pagekit::test::ForwardingDatavane {
 public:
  using ForwardingDatavane::ForwardingDatavane;
  struct Tally {
    int calls = 0;
    double ms = 0;
  };
  std::map<std::string, Tally> tally;

  int QueryRecords(const char* table, std::vector<DataField>* record,
                   std::vector<std::vector<DataField>>* rows) override {
    return Timed(std::string("query ") + table, [&] { return ForwardingDatavane::QueryRecords(table, record, rows); });
  }
  int InsertRecord(const char* table, std::vector<DataField>* values) override {
    return Timed(std::string("insert ") + table, [&] { return ForwardingDatavane::InsertRecord(table, values); });
  }
  int UpdateRecord(const char* table, std::vector<DataField>* values, std::vector<DataField>* keys) override {
    return Timed(std::string("update ") + table, [&] { return ForwardingDatavane::UpdateRecord(table, values, keys); });
  }
  int DeleteRecords(const char* table, std::vector<DataField>* keys) override {
    return Timed(std::string("delete ") + table, [&] { return ForwardingDatavane::DeleteRecords(table, keys); });
  }
  int AdjustStock(std::string number, std::vector<std::vector<DataField>>* lines, bool reverse) override {
    return Timed(reverse ? "stock back" : "stock",
                 [&] { return ForwardingDatavane::AdjustStock(number, lines, reverse); });
  }
  int BeginWork() override {
    return Timed("begin", [&] { return ForwardingDatavane::BeginWork(); });
  }
  int CommitWork() override {
    return Timed("commit", [&] { return ForwardingDatavane::CommitWork(); });
  }

 private:
  template <class Call>
  int Timed(const std::string& what, Call call) {
    const double start = Now();
    const int result = call();
    Tally& entry = tally[what];
    ++entry.calls;
    entry.ms += (Now() - start) * 1000;
    return result;
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

UINT InstantLogin(HWND, pagekit::Session* session) {
  *session = {L"老板", true};
  return 1;
}

int SilentBox(HWND, const wchar_t*, const wchar_t*, UINT) { return IDOK; }

void Drain() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// A main window of the benchmark closed: its window gone and the single-instance
// mutex released, as the program's own second start would find it free.
void CloseMainWindow(HWND hwnd) {
  ::DestroyWindow(hwnd);
  Drain();
  shell::ReleaseSingleInstance();
}

// The process's memory now: working set, its peak so far and private bytes, in MB.
void PrintMemory(const char* when) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) {
    std::printf("  memory %-36s unknown\n", when);
    return;
  }
  const double mb = 1024.0 * 1024.0;
  std::printf("  memory %-36s working set %7.1f MB, peak %7.1f MB, private %7.1f MB\n", when,
              counters.WorkingSetSize / mb, counters.PeakWorkingSetSize / mb, counters.PagefileUsage / mb);
}

documents::BillInput FiftyLineBill(const GeneratedShop& shop) {
  documents::BillInput bill;
  bill.side = pagekit::PageSide::kSales;
  bill.party = pagekit::PageText(shop.busyCustomer);
  bill.date = L"2026-12-11";
  bill.number = L"XSD20261211001";
  bill.percent = L"100";
  bill.due = L"500.00";
  bill.paid = L"100.00";
  bill.salesman = pagekit::PageText(shop.salesman);
  bill.user = L"老板";
  for (int i = 0; i < 50; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%05d", i * 97 % 5000);
    documents::BillLineInput line;
    line.product = L"商品" + pagekit::PageText(name);
    line.quantity = L"2";
    line.price = L"5.00";
    line.amount = L"10.00";
    bill.lines.push_back(line);
  }
  return bill;
}

void Saves(KXPDatavane& data, const GeneratedShop& shop) {
  documents::BillInput bill = FiftyLineBill(shop);
  const documents::BillSaveOutcome first = documents::SaveBill(data, bill);
  if (first.status != documents::BillSaveStatus::kSaved) {
    std::printf("  the first save failed (%d)\n", static_cast<int>(first.status));
    return;
  }
  bill.openedNumber = first.number;
  std::vector<double> saves;
  for (int i = 0; i < 10; ++i) {
    const double start = Now();
    const documents::BillSaveOutcome again = documents::SaveBill(data, bill);
    saves.push_back((Now() - start) * 1000);
    if (again.status != documents::BillSaveStatus::kSaved) std::printf("  save %d failed\n", i);
  }
  std::printf("  save of an opened 50-line bill   median %8.2f ms  (min %.2f, max %.2f)\n", Median(saves),
              *std::min_element(saves.begin(), saves.end()), *std::max_element(saves.begin(), saves.end()));

  std::vector<double> deletes;
  for (int i = 0; i < 10; ++i) {
    bill.openedNumber.clear();
    const documents::BillSaveOutcome stored = documents::SaveBill(data, bill);
    const double start = Now();
    documents::DeleteBill(data, stored.number);
    deletes.push_back((Now() - start) * 1000);
  }
  std::printf("  delete of a 50-line bill         median %8.2f ms\n", Median(deletes));

  // One more save of the opened bill, its calls timed one by one.
  bill.openedNumber = bill.number;
  bill.openedNumber.clear();
  const documents::BillSaveOutcome stored = documents::SaveBill(data, bill);
  bill.openedNumber = stored.number;
  TimingDatavane timing(data);
  const double start = Now();
  documents::SaveBill(timing, bill);
  std::printf("  where one save's %.2f ms go:\n", (Now() - start) * 1000);
  for (const auto& entry : timing.tally)
    std::printf("    %-40s %3d calls %8.2f ms\n", entry.first.c_str(), entry.second.calls, entry.second.ms);
}

// The same save on a data object of this process (the library's code linked in
// rather than through Datavane.dll), so that the file calls of one save can be
// counted and timed: reads, writes, syncs and locks of the database and its journal.
void SaveFileCalls(const std::string& path, const GeneratedShop& shop) {
  KXPData local;
  if (local.OpenDatabase(path.c_str()) != 0) return;
  io_tally::Install();
  documents::BillInput bill = FiftyLineBill(shop);
  bill.number = L"XSD20261211101";
  const documents::BillSaveOutcome first = documents::SaveBill(local, bill);
  if (first.status != documents::BillSaveStatus::kSaved) return;
  bill.openedNumber = first.number;
  std::vector<double> saves;
  for (int i = 0; i < 10; ++i) {
    const double start = Now();
    documents::SaveBill(local, bill);
    saves.push_back((Now() - start) * 1000);
  }
  std::printf("  in-process save of an opened 50-line bill   median %8.2f ms\n", Median(saves));
  io_tally::Reset();
  TimingDatavane timing(local);
  const BlockReadCounts before = BlockReadCountsNow();
  const double start = Now();
  documents::SaveBill(timing, bill);
  std::printf("  the file calls of one in-process save (%.2f ms):\n", (Now() - start) * 1000);
  io_tally::Print("    ");
  const BlockReadCounts after = BlockReadCountsNow();
  std::printf(
      "    under the cipher: %zu database reads reached the file (%zu as asked), %zu pages from blocks held; "
      "%zu journal writes asked, %zu reached the file\n",
      after.fileReads - before.fileReads, after.passedOn - before.passedOn, after.pagesServed - before.pagesServed,
      after.journalWritesAsked - before.journalWritesAsked, after.journalWrites - before.journalWrites);
  for (const auto& entry : timing.tally)
    std::printf("    %-40s %3d calls %8.2f ms\n", entry.first.c_str(), entry.second.calls, entry.second.ms);
  documents::DeleteBill(local, bill.openedNumber);
}

// Where a save's time goes: its parts one by one, median of 10 each.
void SaveParts(KXPDatavane& data, const GeneratedShop& shop) {
  const documents::BillInput bill = FiftyLineBill(shop);
  auto time = [](const char* what, const std::function<void()>& part) {
    std::vector<double> runs;
    for (int i = 0; i < 10; ++i) {
      const double start = Now();
      part();
      runs.push_back((Now() - start) * 1000);
    }
    std::printf("    %-46s median %8.2f ms\n", what, Median(runs));
  };
  time("an empty unit of work (begin, commit)", [&] {
    data.BeginWork();
    data.CommitWork();
  });
  time("the day's next number", [&] {
    documents::NextDocumentNumber(data, documents::DocumentKind::kSalesBill, documents::DocumentDate{2026, 12, 11});
  });
  time("50 product look-ups", [&] {
    for (const documents::BillLineInput& line : bill.lines) {
      std::vector<DataField> record = {MakeDataField("进货价", "")};
      DataField key = MakeDataField("商品名称", pagekit::LibraryText(line.product));
      key.hidden = 1;
      record.push_back(key);
      std::vector<std::vector<DataField>> rows;
      data.QueryRecords("J4_V_Product_Inventory", &record, &rows);
    }
  });
  time("the same 50 look-ups inside a unit", [&] {
    data.BeginWork();
    for (const documents::BillLineInput& line : bill.lines) {
      std::vector<DataField> record = {MakeDataField("进货价", "")};
      DataField key = MakeDataField("商品名称", pagekit::LibraryText(line.product));
      key.hidden = 1;
      record.push_back(key);
      std::vector<std::vector<DataField>> rows;
      data.QueryRecords("J4_V_Product_Inventory", &record, &rows);
    }
    data.CommitWork();
  });
}

// False when the window part could not run.
bool History(KXPDatavane& data) {
  const double start = Now();
  const auto rows = documents::BillHistory(data, pagekit::PageSide::kSales);
  const double read = Now();
  std::printf("  history: %zu sales bills read and ordered by number  %8.1f ms\n", rows.size(), (read - start) * 1000);

  // The same query without the ordering, to tell the two apart.
  std::vector<DataField> record;
  for (const char* column : {"单据日期", "单据编号", "客户名称", "业务员", "折扣率", "收款金额", "说明", "实际金额"})
    record.push_back(MakeDataField(column, ""));
  DataField type = MakeDataField("类型", "销售单");
  type.hidden = 1;
  record.push_back(type);
  std::vector<std::vector<DataField>> plain;
  const double queryStart = Now();
  data.QueryRecords("J4_V_Product_Account", &record, &plain);
  std::printf("    of which the query alone                          %8.1f ms\n", (Now() - queryStart) * 1000);

  // The page in a real main window: the toggle fills the list with every row.
  // Without a display no window is made (Wine answers no window), and the page
  // has no list to fill.
  shell::MainFrame* frame = new shell::MainFrame;
  HWND hwnd = frame->Create(nullptr, L"KXPlatform", WS_OVERLAPPEDWINDOW, 0x20000, 0, 0, 1100, 800);
  if (hwnd == nullptr) {
    std::printf(
        "  history view in the window: skipped, the main window needs a display (run under Xvfb: xvfb-run -a)\n");
    return false;
  }
  ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  Drain();
  frame->ShowPage(L"销售单");
  Drain();
  SkinUI::CControlUI* toggle = frame->GetPaintManager()->FindControl(L"xsd_view_his_list");
  if (toggle == nullptr) {
    std::printf("  history view in the window: the bill page shows no \"xsd_view_his_list\"\n");
    CloseMainWindow(hwnd);
    return false;
  }
  const double fillStart = Now();
  const double fillCpu = ThreadMilliseconds();
  frame->OfferToPages(pagekit::EventKind::kClick, toggle);
  const double filled = Now();
  const double filledCpu = ThreadMilliseconds();
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Drain();
  const double painted = Now();
  const double paintedCpu = ThreadMilliseconds();
  std::printf(
      "  history view in the window: list filled %8.1f ms (thread %.0f ms), painted %8.1f ms (thread %.0f ms), "
      "total %8.1f ms\n",
      (filled - fillStart) * 1000, filledCpu - fillCpu, (painted - filled) * 1000, paintedCpu - filledCpu,
      (painted - fillStart) * 1000);
  CloseMainWindow(hwnd);
  return true;
}

// A page's click in a real main window, timed to the painted window.
double ClickTimed(shell::MainFrame* frame, HWND hwnd, const wchar_t* control) {
  const double start = Now();
  frame->OfferToPages(pagekit::EventKind::kClick, frame->GetPaintManager()->FindControl(control));
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Drain();
  return (Now() - start) * 1000;
}

// False when the window part could not run.
bool SearchAndCashBook(KXPDatavane& data) {
  shell::MainFrame* frame = new shell::MainFrame;
  HWND hwnd = frame->Create(nullptr, L"KXPlatform", WS_OVERLAPPEDWINDOW, 0x20000, 0, 0, 1100, 800);
  if (hwnd == nullptr) {
    std::printf(
        "  bill search and cash book: skipped, the main window needs a display (run under Xvfb: xvfb-run -a)\n");
    return false;
  }
  ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  Drain();
  frame->ShowPage(L"销售单");
  Drain();
  frame->OfferToPages(pagekit::EventKind::kClick, frame->GetPaintManager()->FindControl(L"xsd_view_his_list"));
  Drain();
  const struct {
    const char* what;
    const wchar_t *start, *end;
  } periods[] = {{"one month", L"2013-03-01", L"2013-03-31"}, {"three years", L"2012-01-01", L"2014-12-31"}};
  for (const auto& period : periods) {
    documents::SearchTerms terms;
    terms.start = period.start;
    terms.end = period.end;
    std::vector<double> reads;
    size_t found = 0;
    for (int i = 0; i < 5; ++i) {
      const double start = Now();
      found = documents::SearchBills(data, pagekit::PageSide::kSales, terms).size();
      reads.push_back((Now() - start) * 1000);
    }
    pagekit::PaintManagerFields fields(*frame->GetPaintManager());
    fields.SetText(L"xsd_date_find_start", period.start);
    fields.SetText(L"xsd_date_find_end", period.end);
    fields.SetText(L"xsd_edit_find", L"");
    std::vector<double> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(ClickTimed(frame, hwnd, L"xsd_btn_find"));
    const double read = Median(reads), page = Median(pages);
    std::printf(
        "  bill search over %-11s %6zu bills: library %8.1f ms, rows built and painted %8.1f ms, total %8.1f ms\n",
        period.what, found, read, page - read, page);
  }

  PrintMemory("before the cash book");
  // The library's part as the page has it: every record read, counted by its
  // item and balanced, each row handed on and kept by nobody (the list keeps
  // it). It allocates nothing per row, so the page's first open below starts
  // on a heap that no earlier read of the records has grown.
  struct CountedRows : documents::RowSink {
    size_t count = 0;
    void Add(const pagekit::Record&, bool) override { ++count; }
  };
  std::vector<double> reads;
  size_t rows = 0;
  for (int i = 0; i < 3; ++i) {
    CountedRows counted;
    const double start = Now();
    documents::ReadCashBook(data, documents::CashBookPeriod{}, counted);
    reads.push_back((Now() - start) * 1000);
    rows = counted.count;
  }
  std::printf("  cash book rows read, shaped and handed on %6zu rows: %8.1f ms\n", rows, Median(reads));
  PrintMemory("before the cash book page");
  std::vector<double> pages, fills;
  for (int i = 0; i < 3; ++i) {
    const double start = Now();
    frame->ShowPage(L"其它收支");
    fills.push_back((Now() - start) * 1000);
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Drain();
    pages.push_back((Now() - start) * 1000);
    if (i == 0) PrintMemory("with the cash book open once");
  }
  const double read = Median(reads), page = Median(pages), fill = Median(fills);
  std::printf(
      "  cash book page, every record   %6zu rows:  library %8.1f ms, rows added %8.1f ms, painted %8.1f ms, "
      "total %8.1f ms\n",
      rows, read, fill - read, page - fill, page);
  PrintMemory("with the cash book open");
  // Select-all ticks every record's box and takes it off again.
  for (const bool tick : {true, false}) {
    const double start = Now();
    frame->ClickControl(L"sel_all_listzjls");
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Drain();
    std::printf("  cash book select-all %-7s %6zu rows: %8.1f ms to the painted window\n", tick ? "ticks" : "unticks",
                rows, (Now() - start) * 1000);
    // The header box changes after its click, as a person's click leaves it.
    frame->Fields().SetSelected(L"sel_all_listzjls", tick);
  }
  PrintMemory("after select-all");
  // Printing and exporting read every record's cells from the list as shown.
  {
    pagekit::PaintManagerFields fields(*frame->GetPaintManager());
    double start = Now();
    const output::ListView view = output::ReadList(fields, L"listzjls");
    const double readMs = (Now() - start) * 1000;
    start = Now();
    const output::PrintDocument doc = output::LayoutList(view, L"其它收支", output::PaperSize{800, 1100}, {}, L"");
    std::printf("  cash book read for print/export %6zu rows: %8.1f ms, laid out for print %8.1f ms (%zu steps)\n",
                view.rows.size(), readMs, (Now() - start) * 1000, doc.steps.size());
  }
  PrintMemory("after reading it for print/export");
  // The same rows kept apart, as a caller that wants them all at once has them.
  std::vector<double> keptReads;
  for (int i = 0; i < 3; ++i) {
    const double start = Now();
    documents::ReadCashBook(data, documents::CashBookPeriod{});
    keptReads.push_back((Now() - start) * 1000);
  }
  std::printf("  cash book rows read and kept apart %6zu rows: %8.1f ms\n", rows, Median(keptReads));
  CloseMainWindow(hwnd);
  return true;
}

// The cash book's query in its parts, on the shop's file: the data operation
// through Datavane.dll, and its statement stepped alone (as a data operation
// runs it, with the connection's own cache), with and without the view's
// ordering, each with its plan.
void CashBookQueryParts(const std::string& path) {
  std::vector<double> operations;
  for (int i = 0; i < 3; ++i) {
    std::vector<DataField> query;
    for (const std::string& name : documents::CashBookColumns()) query.push_back(MakeDataField(name, ""));
    std::vector<std::vector<DataField>> rows;
    const double start = Now();
    g_dataObject->QueryRecords("J4_V_Account_Data", &query, &rows);
    operations.push_back((Now() - start) * 1000);
    if (i == 0) std::printf("  cash book data operation %zu rows\n", rows.size());
  }
  std::printf("  cash book data operation through Datavane.dll: %8.1f ms\n", Median(operations));
  std::vector<double> callbacks;
  for (int i = 0; i < 3; ++i) {
    std::vector<DataField> query;
    for (const std::string& name : documents::CashBookColumns()) query.push_back(MakeDataField(name, ""));
    const double start = Now();
    g_dataObject->QueryRecordsCallback("J4_V_Account_Data", 0, &query, [](intptr_t, std::vector<DataField>*) {});
    callbacks.push_back((Now() - start) * 1000);
  }
  std::printf("  the same rows to a callback that keeps none:     %8.1f ms\n", Median(callbacks));
  KXPData data;
  data.OpenDatabase(path.c_str());
  CppSQLite3DB db;
  db.open(data.connectionSettings());
  const char* const statements[] = {
      "select 业务日期,业务编号,摘要,往来单位,收支项目,收入,支出,结余 from J4_V_Account_Data",
      "select 单据日期,单据编号,说明,客户名称,收支项目,实际金额,实际金额,实际金额 from J4_Account_Data",
  };
  for (const char* ansi : statements) {
    const std::string sql = AnsiToUtf8(ansi);
    std::vector<double> steps;
    long rows = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      sqlite3_stmt* statement = nullptr;
      const double start = Now();
      if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) break;
      rows = 0;
      while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 8; ++c) sqlite3_column_text(statement, c);
        ++rows;
      }
      sqlite3_finalize(statement);
      steps.push_back((Now() - start) * 1000);
    }
    std::printf("  %ld rows stepped in %8.1f ms: %s\n", rows, Median(steps), ansi);
    sqlite3_stmt* explain = nullptr;
    if (sqlite3_prepare_v2(db.handle(), ("explain query plan " + sql).c_str(), -1, &explain, nullptr) == SQLITE_OK) {
      while (sqlite3_step(explain) == SQLITE_ROW)
        std::printf("      %s\n", Utf8ToAnsi(reinterpret_cast<const char*>(sqlite3_column_text(explain, 3))).c_str());
      sqlite3_finalize(explain);
    }
  }
  db.close();
}

}  // namespace

int main(int argc, char** argv) {
  // "saves": the save figures alone, without the history; "search": the bill search
  // and the cash book alone; "savecalls": the file calls of one save, in process.
  const bool savesOnly = argc > 1 && std::string(argv[1]) == "saves";
  const bool searchOnly = argc > 1 && std::string(argv[1]) == "search";
  BenchShop bench;
  if (!OpenBenchShop("documents_bench", &bench)) return 1;
  const std::string& db = bench.db;
  const GeneratedShop& shop = bench.shop;
  SkinUI::UISetBlockingCalls({&SilentBox, nullptr});
  HINSTANCE self = ::GetModuleHandleW(nullptr);
  SkinUI::CPaintManagerUI::SetInstance(self);
  SkinUI::CWndShadow::Initialize(self);
  shell::SetLoginRunner(&InstantLogin);

  if (argc > 1 && std::string(argv[1]) == "savecalls") {
    SaveFileCalls(db, shop);
    std::remove(db.c_str());
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "cashquery") {
    CashBookQueryParts(db);
    std::remove(db.c_str());
    return 0;
  }
  if (!searchOnly) {
    Saves(*g_dataObject, shop);
    SaveParts(*g_dataObject, shop);
  }
  bool shown = true;
  if (!savesOnly && !searchOnly) shown = History(*g_dataObject);
  if (!savesOnly && shown) shown = SearchAndCashBook(*g_dataObject);
  std::remove(db.c_str());
  return shown ? 0 : 1;
}
