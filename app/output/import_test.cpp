// Spreadsheet imports of books written by Debian's xlwt and openpyxl (see
// testdata/make_import_books.py; the test runs in their folder), through the
// real KXXls.dll into the real Datavane.dll; and products exported and imported
// again.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app_paths.h"
#include "import_templates.h"
#include "sheet_rows.h"
#include "spreadsheet_import.h"
#include "table_export.h"
#include "test_support/answering_dialogs.h"
#include "test_support/datavane_dll.h"
#include "test_support/forwarding_datavane.h"
#include "test_support/memory_host.h"
#include "test_support/output_test_shop.h"
#include "test_support/recording_xls.h"

namespace output {
namespace {

using Rows = std::vector<std::vector<std::wstring>>;

// Joins the working folder with the name; the test runs in the folder of its books, so a name such
// as products11.xlsx resolves there.
std::wstring BookPath(const std::wstring& name) {
  wchar_t folder[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, folder);
  return std::wstring(folder) + L"\\" + name;
}

// GetTempPathW returns a folder that ends in a backslash, so the name is appended without a
// separator. Each test deletes the files it makes here.
std::wstring TempPath(const std::wstring& name) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// Counts the opens and closes of the real library's object: every open book is
// closed again.
class CountingXls final : public XlsProc {
 public:
  explicit CountingXls(XlsProc& inner) : inner_(inner) {}
  // Every member but OpenBook and CloseBook only forwards to the real object.
  int SaveAsText(std::wstring book, std::wstring text) override { return inner_.SaveAsText(book, text); }
  // Only a successful open (result 0) is counted, so a failed open needs no close to balance it.
  int OpenBook(std::wstring book) override {
    const int result = inner_.OpenBook(book);
    if (result == 0) ++open;
    return result;
  }
  // The count drops before forwarding, whatever the inner result, so a close that fails still
  // balances its open.
  int CloseBook(std::wstring book) override {
    --open;
    return inner_.CloseBook(book);
  }
  std::wstring GetCellText(std::wstring book, std::wstring cell) override { return inner_.GetCellText(book, cell); }
  int SetCellText(std::wstring book, std::wstring cell, std::wstring text) override {
    return inner_.SetCellText(book, cell, text);
  }
  int MergeCells(std::wstring book, std::wstring a, std::wstring b) override { return inner_.MergeCells(book, a, b); }
  int GetRowCount(std::wstring book) override { return inner_.GetRowCount(book); }
  int GetColumnCount(std::wstring book) override { return inner_.GetColumnCount(book); }
  // Successful opens minus closes; TearDown expects it back at zero after every test.
  int open = 0;

 private:
  XlsProc& inner_;
};

// Each test gets the real KXXls.dll object wrapped in a CountingXls, plus the data() that
// DatavaneDllTest provides.
class ImportTest : public pagekit::test::DatavaneDllTest {
 protected:
  void SetUp() override {
    DatavaneDllTest::SetUp();
    // Null when the library cannot be loaded. The ASSERT then ends SetUp before xls_ is set, which
    // is why TearDown checks for null.
    XlsProc* real = test::XlsFromDll();
    ASSERT_NE(nullptr, real) << "KXXls.dll beside the test program";
    xls_ = std::make_unique<CountingXls>(*real);
  }
  void TearDown() override {
    // With xls_ unset, because SetUp stopped, the check compares 0 with 0 and passes.
    EXPECT_EQ(0, xls_ != nullptr ? xls_->open : 0) << "a book left open";
    DatavaneDllTest::TearDown();
  }
  // All rows of J4_Product_Data, in these thirteen columns. Later tests index this order: 10 is
  // 初始库存, 11 is 备注 and 12 is 操作人.
  Rows Products() {
    return test::Rows(data(), "J4_Product_Data",
                      {L"商品名称", L"商品类别", L"计量单位", L"当前库存", L"最低库存", L"最高库存", L"进货价",
                       L"批发价", L"客户批发价", L"零售价", L"初始库存", L"备注", L"操作人"});
  }
  std::unique_ptr<CountingXls> xls_;
};

// The eleven-column book (with 客户批发价) and the ten-column book (without it) import into the same
// table through one text path.
TEST_F(ImportTest, ProductsOfTenAndElevenColumnsLongLinesEmptyNamesAndUnits) {
  // Stored first, so that the row of the same name in the book is skipped rather than imported.
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data", {{L"商品名称", L"旧品"}, {L"当前库存", L"1.00"}}));
  const std::wstring text = TempPath(L"output_import_products.ini");
  const ImportCount eleven = ImportProductsFrom(data(), *xls_, BookPath(L"products11.xlsx"), text, L"老板");
  EXPECT_TRUE(eleven.read);
  EXPECT_EQ(3, eleven.imported);
  EXPECT_EQ(2, eleven.skipped);  // the empty name and the stored 旧品
  // The second book adds two more products. Its stored names and skips are not checked here.
  const ImportCount ten = ImportProductsFrom(data(), *xls_, BookPath(L"products10.xls"), text, L"老板");
  EXPECT_EQ(2, ten.imported);
  ::DeleteFileW(text.c_str());
  // A 600-character note must come back whole.
  const std::wstring longNote(600, L'长');
  // In each imported row 客户批发价 repeats 批发价 and 初始库存 repeats 当前库存 (苹果: 3.00/3.00 and 5.00/5.00).
  // 操作人 is the user that was passed in. 旧品 keeps only what was inserted.
  const Rows expected = {
      {L"旧品", L"", L"", L"1.00", L"", L"", L"", L"", L"", L"", L"", L"", L""},
      {L"苹果", L"水果", L"箱", L"5.00", L"1.00", L"50.00", L"2.50", L"3.00", L"3.00", L"4.00", L"5.00", L"红富士",
       L"老板"},
      {L"长备注", L"水果", L"斤", L"1.00", L"0.00", L"0.00", L"1.00", L"1.00", L"1.00", L"1.00", L"1.00", longNote,
       L"老板"},
      {L"无单位", L"水果", L"", L"1.00", L"1.00", L"1.00", L"1.00", L"1.00", L"1.00", L"1.00", L"1.00", L"", L"老板"},
      {L"香蕉", L"水果", L"把", L"7.00", L"0.00", L"0.00", L"1.20", L"1.50", L"1.50", L"2.00", L"7.00", L"进口",
       L"老板"},
      {L"梨", L"水果", L"个", L"0.00", L"0.00", L"0.00", L"0.50", L"0.80", L"0.80", L"1.00", L"0.00", L"", L"老板"},
  };
  EXPECT_EQ(expected, Products());
  // Units registered: those of the imported lines, no empty one.
  EXPECT_EQ((Rows{{L"箱"}, {L"斤"}, {L"把"}, {L"个"}}), test::Rows(data(), "J4_Product_Unit", {L"计量单位"}));
}

// Only 苹果 and 梨 exist as products. One trade price, 零售客户/苹果/箱 at 1.00, is stored beforehand.
TEST_F(ImportTest, PricesReplaceTheirPairAndSkipZeroTextAndShortRows) {
  for (const wchar_t* product : {L"苹果", L"梨"})
    ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data", {{L"商品名称", product}}));
  ASSERT_EQ(0, test::Insert(
                   data(), "J4_Customer_TradePrice",
                   {{L"客户名称", L"零售客户"}, {L"商品名称", L"苹果"}, {L"单位", L"箱"}, {L"客户批发价", L"1.00"}}));
  // false selects customer trade prices; the template test passes true for supplier contract
  // prices.
  const ImportCount count = ImportPricesFrom(data(), *xls_, BookPath(L"prices.xls"), false);
  EXPECT_EQ(2, count.imported);
  // Per the test name, the three skipped rows are the zero, text and short rows of prices.xls.
  EXPECT_EQ(3, count.skipped);
  // The stored 零售客户/苹果/箱 row now holds 12.00. It was replaced, not joined by a second row.
  EXPECT_EQ((Rows{{L"批发客户", L"苹果", L"箱", L"3.46"}, {L"零售客户", L"苹果", L"箱", L"12.00"}}),
            test::Rows(data(), "J4_Customer_TradePrice", {L"客户名称", L"商品名称", L"单位", L"客户批发价"}));
}

TEST_F(ImportTest, PartiesOfTheSideStoredNamesAndEmptyNamesLeftAlone) {
  // true takes the supplier side: the rows are stored with 类型 供应商.
  const ImportCount count = ImportPartiesFrom(data(), *xls_, BookPath(L"parties.xlsx"), true, L"老板");
  EXPECT_EQ(2, count.imported);
  EXPECT_EQ(2, count.skipped);
  const std::vector<const wchar_t*> columns = {L"客户名称",   L"类型", L"联系人", L"联系电话", L"传真",
                                               L"邮箱",       L"QQ",   L"地址",   L"邮编",     L"当前应收款",
                                               L"初始应收款", L"备注", L"操作人"};
  Rows suppliers = test::Rows(data(), "J4_Customer_Data", columns, {{L"类型", L"供应商"}});
  ASSERT_FALSE(suppliers.empty());
  EXPECT_EQ(L"零散供应商", suppliers[0][0]);  // the built-in one
  // 当前应收款 and 初始应收款 both take the book's balance (12.50). The short row gets 0.00 for both and
  // empty contact fields.
  EXPECT_EQ((Rows{{L"华丰", L"供应商", L"李四", L"123", L"456", L"a@b.c", L"789", L"北京路1号", L"100000", L"12.50",
                   L"12.50", L"老客户", L"老板"},
                  {L"短行", L"供应商", L"", L"", L"", L"", L"", L"", L"", L"0.00", L"0.00", L"", L"老板"}}),
            Rows(suppliers.begin() + 1, suppliers.end()));
  // The stored party keeps its contact and balance.
  EXPECT_EQ((Rows{{L"批发客户", L""}}),
            test::Rows(data(), "J4_Customer_Data", {L"客户名称", L"联系人"}, {{L"客户名称", L"批发客户"}}));
}

// Only 苹果 is stored, with category and unit, before the lines are read.
TEST_F(ImportTest, BillLinesTakeStoredProductsAndStoreNewOnes) {
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data",
                            {{L"商品名称", L"苹果"}, {L"商品类别", L"水果"}, {L"计量单位", L"箱"}}));
  ImportCount count;
  // The lines come back to the caller, and the counts go into `count`.
  const std::vector<ImportedLine> lines = ImportLinesFrom(data(), *xls_, BookPath(L"lines.xls"), L"老板", &count);
  ASSERT_EQ(3u, lines.size());
  struct Expected {
    const wchar_t *product, *unit, *category, *quantity, *price, *amount;
  };
  // A stored product lends its unit and category (苹果: 箱, 水果). A new one gets an empty unit and
  // category 零售. A short row gets price and amount 0.00.
  const Expected expected[] = {{L"苹果", L"箱", L"水果", L"2.00", L"3.50", L"7.00"},
                               {L"新货", L"", L"零售", L"1.00", L"6.00", L"6.00"},
                               {L"短行", L"", L"零售", L"3.00", L"0.00", L"0.00"}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(expected[i].product, lines[i].product);
    EXPECT_EQ(expected[i].unit, lines[i].unit) << i;
    EXPECT_EQ(expected[i].category, lines[i].category) << i;
    EXPECT_EQ(expected[i].quantity, lines[i].quantity) << i;
    EXPECT_EQ(expected[i].price, lines[i].price) << i;
    EXPECT_EQ(expected[i].amount, lines[i].amount) << i;
  }
  EXPECT_EQ(1, count.skipped);
  // Only 新货 is looked up here: it is stored with the line's price as 零售价 and the user as 操作人.
  EXPECT_EQ((Rows{{L"新货", L"零售", L"6.00", L"老板"}}),
            test::Rows(data(), "J4_Product_Data", {L"商品名称", L"商品类别", L"零售价", L"操作人"},
                       {{L"商品名称", L"新货"}}));
}

// The export writes the product to the path the dialog answers. The product is then deleted, so
// the import must create it anew rather than skip it as stored.
TEST_F(ImportTest, ProductsExportedImportAgain) {
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data",
                            {{L"商品名称", L"苹果"},
                             {L"商品类别", L"水果"},
                             {L"计量单位", L"箱"},
                             {L"当前库存", L"5.00"},
                             {L"进货价", L"2.50"},
                             {L"批发价", L"3.00"},
                             {L"零售价", L"4.00"},
                             {L"备注", L"红"}}));
  test::AnsweringDialogs dialogs;
  dialogs.path = BookPath(L"exported_products.xls");
  pagekit::test::MemoryHost host(&data());
  // The null third tool and the dialog's fixed path let the export run without asking anyone.
  ASSERT_EQ(ExportResult::kDone, ExportProducts(host, ExportTools{*xls_, dialogs, nullptr}));
  const Rows before = Products();
  std::vector<DataField> all = {MakeDataField(pagekit::LibraryText(L"商品名称"), pagekit::LibraryText(L"苹果"))};
  ASSERT_EQ(0, data().DeleteRecords("J4_Product_Data", &all));
  // The text form goes into a folder that is not there yet: the import makes it.
  const std::wstring folder = TempPath(L"output_template_folder");
  const std::wstring text = folder + L"\\商品资料导入.ini";
  ::DeleteFileW(text.c_str());
  ::RemoveDirectoryW(folder.c_str());
  // An empty user is passed, so 操作人 (column 12) is left out of the comparison below.
  EXPECT_EQ(1, ImportProductsFrom(data(), *xls_, dialogs.path, text, L"").imported);
  ::DeleteFileW(text.c_str());
  ::RemoveDirectoryW(folder.c_str());
  const Rows after = Products();
  ASSERT_EQ(1u, after.size());
  // What the export carries comes back; the stock it carried is the opening
  // stock of the product created anew.
  for (size_t column : {0u, 1u, 2u, 3u, 6u, 7u, 9u, 11u}) EXPECT_EQ(before[0][column], after[0][column]) << column;
  // Column 10, 初始库存, takes the exported current stock of 5.00.
  EXPECT_EQ(L"5.00", after[0][10]);
}

// The stock report ("kctjbg") over every product and every bill: per product its
// name, unit, opening quantity and value, purchases, sales, cost of the sales
// and closing quantity and value, zero cells empty; a product of all zeros has
// no row.
Rows StockReport(KXPDatavane& data) {
  // Ten default parameters go to the report as they are.
  std::vector<DataField> params(10);
  Rows rows;
  // A lambda without captures converts to the plain callback pointer. The Rows address travels
  // through the intptr_t context and is cast back inside it.
  auto onRow = [](intptr_t context, std::vector<DataField>* row) {
    std::vector<std::wstring> texts;
    // Each cell is turned to text, so an empty cell compares as L"".
    for (const DataField& cell : *row) texts.push_back(pagekit::PageText(cell.value));
    reinterpret_cast<Rows*>(context)->push_back(texts);
  };
  EXPECT_EQ(0, data.RunReport("kctjbg", reinterpret_cast<intptr_t>(&rows), &params, onRow));
  return rows;
}

// A book made on the spot, with one new product and one already stored, shows that only the new
// product's stock becomes opening stock.
TEST_F(ImportTest, ImportedStockIsTheNewProductsOpeningStockInTheStockReport) {
  // Counted in already: 2 at 1.00, opening and current.
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data",
                            {{L"商品名称", L"旧品"},
                             {L"计量单位", L"箱"},
                             {L"进货价", L"1.00"},
                             {L"当前库存", L"2.00"},
                             {L"初始库存", L"2.00"}}));
  const std::wstring book = TempPath(L"output_import_stocked.xls");
  // Row 1 holds the headings the import skips; the data starts in row 2. CellName takes a 0-based
  // column and a 1-based row.
  const std::vector<std::vector<const wchar_t*>> sheet = {
      {L"商品名称", L"商品类别", L"计量单位", L"当前库存", L"最低库存", L"最高库存", L"进货价", L"批发价", L"零售价",
       L"备注"},
      {L"苹果", L"水果", L"箱", L"5", L"0", L"0", L"2.5", L"3", L"4", L""},
      {L"旧品", L"水果", L"箱", L"9", L"0", L"0", L"1", L"1", L"1", L""},
  };
  ::DeleteFileW(book.c_str());
  ASSERT_EQ(0, xls_->OpenBook(book));
  for (size_t row = 0; row < sheet.size(); ++row)
    for (size_t column = 0; column < sheet[row].size(); ++column)
      xls_->SetCellText(book, CellName(static_cast<int>(column), static_cast<int>(row) + 1), sheet[row][column]);
  xls_->CloseBook(book);
  const std::wstring text = TempPath(L"output_import_stocked.ini");
  const ImportCount count = ImportProductsFrom(data(), *xls_, book, text, L"老板");
  ::DeleteFileW(text.c_str());
  ::DeleteFileW(book.c_str());
  EXPECT_EQ(1, count.imported);
  // 旧品 is skipped as stored, so the book's stock of 9 does not replace its 2.
  EXPECT_EQ(1, count.skipped);
  // The book's "5" is stored as 5.00, both as current and as opening stock.
  EXPECT_EQ((Rows{{L"旧品", L"2.00", L"2.00"}, {L"苹果", L"5.00", L"5.00"}}),
            test::Rows(data(), "J4_Product_Data", {L"商品名称", L"当前库存", L"初始库存"}));
  // No bill moved either product: each closes on what it opened with, valued
  // at its purchase price.
  EXPECT_EQ((Rows{{L"旧品", L"箱", L"2.00", L"2.00", L"", L"", L"", L"", L"2.00", L"2.00"},
                  {L"苹果", L"箱", L"5.00", L"12.50", L"", L"", L"", L"", L"5.00", L"12.50"}}),
            StockReport(data()));
}

TEST_F(ImportTest, ButtonsAskWithTheirTitlesAndReopenThePage) {
  struct Case {
    const char* what;
    pagekit::PageSide side;
    // Each button's entry point takes a host and tools and returns the counts.
    ImportCount (*run)(pagekit::PageHost&, const ImportTools&);
    const wchar_t* book;
    const wchar_t* asked;
    const wchar_t* page;
  };
  const Case cases[] = {
      {"trade prices", pagekit::PageSide::kSales, &ImportTradePrices, L"prices.xls", L"import 客户批发价导入",
       L"page 销售批发价"},
      {"customers", pagekit::PageSide::kSales, &ImportCustomers, L"parties.xlsx", L"import 客户资料导入", L"page 客户"},
      {"suppliers", pagekit::PageSide::kPurchase, &ImportCustomers, L"parties.xlsx", L"import 供应商资料导入",
       L"page 供应商"},
  };
  for (const Case& c : cases) {
    test::AnsweringDialogs dialogs;
    dialogs.path = BookPath(c.book);
    pagekit::test::MemoryHost host(&data());
    host.side = c.side;
    c.run(host, ImportTools{*xls_, dialogs, nullptr});
    EXPECT_EQ(std::vector<std::wstring>{c.asked}, dialogs.asked) << c.what;
    // After the import the host is asked to show the page of the imported data, once.
    EXPECT_EQ(std::vector<std::wstring>{c.page}, host.calls) << c.what;
  }
  // A cancelled dialog reads nothing.
  test::AnsweringDialogs cancelled;
  pagekit::test::MemoryHost host(&data());
  EXPECT_FALSE(ImportProducts(host, ImportTools{*xls_, cancelled, nullptr}).read);
  EXPECT_TRUE(host.calls.empty());
}

// Each import as its button runs it: true when it read a file.
struct ImportButton {
  const char* what;
  const wchar_t* title;
  bool (*run)(pagekit::PageHost&, const ImportTools&);
};
// One entry per kind of import. The three kinds of bill lines share one reader, so 销售单导入 stands
// for all of them.
const ImportButton kImportButtons[] = {
    {"products", L"商品资料导入",
     [](pagekit::PageHost& host, const ImportTools& tools) { return ImportProducts(host, tools).read; }},
    {"trade prices", L"客户批发价导入",
     [](pagekit::PageHost& host, const ImportTools& tools) { return ImportTradePrices(host, tools).read; }},
    {"contract prices", L"供应商合同价导入",
     [](pagekit::PageHost& host, const ImportTools& tools) { return ImportContractPrices(host, tools).read; }},
    {"customers", L"客户资料导入",
     [](pagekit::PageHost& host, const ImportTools& tools) { return ImportCustomers(host, tools).read; }},
    {"bill lines", L"销售单导入",
     [](pagekit::PageHost& host, const ImportTools& tools) { return !ImportBillLines(host, tools, false).empty(); }},
};

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  FILE* file = _wfopen(path.c_str(), L"wb");
  // In a void helper a failed ASSERT only returns from this helper. The calling test goes on.
  ASSERT_NE(nullptr, file);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

TEST_F(ImportTest, NoFileOrAFileThatIsNoSpreadsheetIsToldAndTheDialogKeepsTheChoice) {
  // Tab-separated text under an .xlsx name, so the extension alone does not make a file readable.
  const std::wstring text = TempPath(L"output_import_text.xlsx");
  const std::wstring empty = TempPath(L"output_import_empty.xls");
  const std::wstring missing = TempPath(L"output_import_missing.xls");
  WriteBytes(text, "商品名称\t数量\r\n苹果\t2\r\n");
  WriteBytes(empty, "");
  ::DeleteFileW(missing.c_str());
  // Four tables are snapshotted, to show afterwards that no refused file wrote anything.
  auto stored = [this] {
    return std::vector<Rows>{
        test::Rows(data(), "J4_Product_Data", {L"商品名称"}),
        test::Rows(data(), "J4_Customer_Data", {L"客户名称"}),
        test::Rows(data(), "J4_Customer_TradePrice", {L"客户名称", L"商品名称"}),
        test::Rows(data(), "J4_Supplier_ContractPrice", {L"供应商名称", L"商品名称"}),
    };
  };
  const std::vector<Rows> before = stored();
  for (const ImportButton& button : kImportButtons) {
    SCOPED_TRACE(button.what);
    test::AnsweringDialogs dialogs;
    // Answered in turn: no choice, the text file, the empty file, the missing file.
    dialogs.imports = {L"", text, empty, missing};
    pagekit::test::MemoryHost host(&data());
    EXPECT_FALSE(button.run(host, ImportTools{*xls_, dialogs, nullptr}));
    const std::wstring ask = std::wstring(L"import ") + button.title;
    // Five asks for four answers. After a refused file the dialog is asked again with that file
    // still chosen (in brackets). After the empty choice it is asked without one.
    EXPECT_EQ((std::vector<std::wstring>{ask, ask, ask + L" [" + text + L"]", ask + L" [" + empty + L"]",
                                         ask + L" [" + missing + L"]"}),
              dialogs.asked);
    auto unreadable = [](const std::wstring& path) {
      return L"无法读取文件 " + path + L"，请选择 Excel 文件（.xls 或 .xlsx）。";
    };
    // Each answer is told once: the empty choice with its own message, each unreadable path with
    // the same message built from its path.
    EXPECT_EQ((std::vector<std::wstring>{L"请先选择要导入的文件！", unreadable(text), unreadable(empty),
                                         unreadable(missing)}),
              dialogs.told);
    EXPECT_TRUE(host.calls.empty());
  }
  EXPECT_EQ(before, stored());

  // A spreadsheet chosen after a wrong file is read.
  test::AnsweringDialogs dialogs;
  // The text file is refused first, then prices.xls is read as in the price test above.
  dialogs.imports = {text, BookPath(L"prices.xls")};
  pagekit::test::MemoryHost host(&data());
  EXPECT_EQ(2, ImportTradePrices(host, ImportTools{*xls_, dialogs, nullptr}).imported);
  EXPECT_EQ(std::vector<std::wstring>{L"page 销售批发价"}, host.calls);
  ::DeleteFileW(text.c_str());
  ::DeleteFileW(empty.c_str());
}

TEST_F(ImportTest, ABillLineWhoseNewProductCannotBeStoredIsToldAndLeftOut) {
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data",
                            {{L"商品名称", L"苹果"}, {L"商品类别", L"水果"}, {L"计量单位", L"箱"}}));
  // Writes go through the wrapper to the same data, so a chosen write can fail while reads still
  // see what was stored.
  pagekit::test::ForwardingDatavane failing(data());
  failing.FailWrite(1);  // the first write: storing 新货
  test::AnsweringDialogs dialogs;
  dialogs.path = BookPath(L"lines.xls");
  pagekit::test::MemoryHost host(&failing);
  const std::vector<ImportedLine> lines = ImportBillLines(host, ImportTools{*xls_, dialogs, nullptr}, false);
  // The 新货 line is dropped, and the user is told its name.
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(L"苹果", lines[0].product);
  EXPECT_EQ(L"短行", lines[1].product);
  EXPECT_EQ(std::vector<std::wstring>{L"以下商品无法保存，它们所在的行没有导入：新货"}, dialogs.told);
  // Read from the real data: the pre-stored 苹果 and the newly stored 短行, and no 新货.
  Rows products = test::Rows(data(), "J4_Product_Data", {L"商品名称"});
  // Sorted so that the comparison does not depend on the order the table returns.
  std::sort(products.begin(), products.end());
  EXPECT_EQ((Rows{{L"短行"}, {L"苹果"}}), products);

  ImportCount count;
  // 短行 is stored by now, so the first write of this run is 新货's again.
  failing.FailWrite(1);
  ImportLinesFrom(failing, *xls_, BookPath(L"lines.xls"), L"老板", &count);
  EXPECT_EQ(2, count.imported);  // 苹果 and 短行 are stored now; 新货 fails again
  // The 新货 row plus the one row that the first run also skipped.
  EXPECT_EQ(2, count.skipped);
  // The names that could not be stored are collected for the message the button shows.
  EXPECT_EQ(std::vector<std::wstring>{L"新货"}, count.unstored);
}

// The templates the program ships, beside it (and beside the test) in "template".
std::wstring ShippedTemplate(const std::wstring& title) {
  // Slashes become backslashes, as in the template writer, so the path matches the folder it
  // wrote.
  std::wstring folder = shell::GetModuleDirectory();
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  return folder + L"template\\" + title + L"模板.xls";
}

TEST_F(ImportTest, EveryImportDialogsShippedTemplateFilledWithTwoRowsImports) {
  // 苹果 is stored so that the price rows and the first bill line refer to a known product.
  ASSERT_EQ(0, test::Insert(data(), "J4_Product_Data", {{L"商品名称", L"苹果"}}));
  using Row = std::vector<const wchar_t*>;
  const Row product1 = {L"橙子", L"水果", L"个", L"5", L"1", L"50", L"2.5", L"3", L"4", L"甜"};
  const Row product2 = {L"柚子", L"水果", L"个", L"6", L"1", L"50", L"3", L"4", L"5", L""};
  const Row line1 = {L"苹果", L"2", L"3.5", L"7"};
  const Row line2 = {L"新梨", L"1", L"6", L"6"};
  // Ten cells in template order; 12.5 goes into the balance column.
  const Row party1 = {L"华丰", L"李四", L"123", L"", L"", L"", L"北京路", L"", L"12.5", L""};
  const Row party2 = {L"东升", L"王五", L"456", L"", L"", L"", L"", L"", L"", L"老客户"};
  struct Case {
    const wchar_t* title;
    Row first, second;
    // The import of the filled book: how many rows it took.
    int (*run)(KXPDatavane&, XlsProc&, const std::wstring&);
  };
  const Case cases[] = {
      {L"商品资料导入", product1, product2,
       [](KXPDatavane& data, XlsProc& xls, const std::wstring& book) {
         const std::wstring text = TempPath(L"output_template_products.ini");
         const int imported = ImportProductsFrom(data, xls, book, text, L"老板").imported;
         ::DeleteFileW(text.c_str());
         return imported;
       }},
      {L"客户批发价导入", {L"批发客户", L"苹果", L"箱", L"3"}, {L"零售客户", L"苹果", L"箱", L"4"},
       [](KXPDatavane& data, XlsProc& xls, const std::wstring& book) {
         return ImportPricesFrom(data, xls, book, false).imported;
       }},
      {L"供应商合同价导入", {L"零散供应商", L"苹果", L"箱", L"2"}, {L"大华", L"苹果", L"箱", L"2.5"},
       [](KXPDatavane& data, XlsProc& xls, const std::wstring& book) {
         return ImportPricesFrom(data, xls, book, true).imported;
       }},
      {L"客户资料导入", party1, party2,
       [](KXPDatavane& data, XlsProc& xls, const std::wstring& book) {
         return ImportPartiesFrom(data, xls, book, false, L"老板").imported;
       }},
      {L"供应商资料导入", {L"大华", L"", L"", L"", L"", L"", L"", L"", L"1", L""}, {L"远方", L"赵六"},
       [](KXPDatavane& data, XlsProc& xls, const std::wstring& book) {
         return ImportPartiesFrom(data, xls, book, true, L"老板").imported;
       }},
  };
  // The three bill templates share one set of headings and one reader, ImportLinesFrom.
  const wchar_t* const lineTitles[] = {L"销售单导入", L"进货单导入", L"销售预定单导入"};
  // A shipped template is copied over one temp book each time (FALSE lets CopyFileW overwrite).
  // Rows are written from row 2 under the untouched headings.
  auto fill = [this](const std::wstring& title, const std::vector<Row>& rows) {
    const std::wstring book = TempPath(L"output_filled_template.xls");
    EXPECT_TRUE(::CopyFileW(ShippedTemplate(title).c_str(), book.c_str(), FALSE)) << "shipped: " << title;
    EXPECT_EQ(0, xls_->OpenBook(book));
    for (size_t row = 0; row < rows.size(); ++row)
      for (size_t column = 0; column < rows[row].size(); ++column)
        xls_->SetCellText(book, CellName(static_cast<int>(column), static_cast<int>(row) + 2), rows[row][column]);
    EXPECT_EQ(0, xls_->CloseBook(book));
    return book;
  };
  // The headings of every template are those its import reads.
  for (const ImportTemplate& sheet : ImportTemplates()) {
    const std::wstring book = ShippedTemplate(sheet.title);
    ASSERT_EQ(0, xls_->OpenBook(book)) << sheet.title;
    // A shipped template holds its heading row and nothing more, as wide as the headings list.
    EXPECT_EQ(1, xls_->GetRowCount(book)) << sheet.title;
    EXPECT_EQ(static_cast<int>(sheet.headings.size()), xls_->GetColumnCount(book)) << sheet.title;
    for (size_t column = 0; column < sheet.headings.size(); ++column)
      EXPECT_EQ(sheet.headings[column], xls_->GetCellText(book, CellName(static_cast<int>(column), 1))) << sheet.title;
    xls_->CloseBook(book);
  }
  for (const Case& c : cases) {
    const std::wstring book = fill(c.title, {c.first, c.second});
    EXPECT_EQ(2, c.run(data(), *xls_, book)) << c.title;
    ::DeleteFileW(book.c_str());
  }
  // Only the two rows of category 水果 are the template's products: "5" and "4" come back as 5.00
  // and 4.00. 苹果 has no category.
  EXPECT_EQ((Rows{{L"橙子", L"5.00", L"4.00"}, {L"柚子", L"6.00", L"5.00"}}),
            test::Rows(data(), "J4_Product_Data", {L"商品名称", L"当前库存", L"零售价"}, {{L"商品类别", L"水果"}}));
  for (const wchar_t* title : lineTitles) {
    const std::wstring book = fill(title, {line1, line2});
    ImportCount count;
    const std::vector<ImportedLine> lines = ImportLinesFrom(data(), *xls_, book, L"老板", &count);
    ASSERT_EQ(2u, lines.size()) << title;
    EXPECT_EQ(L"苹果", lines[0].product);
    // The book's "7" comes back formatted as 7.00.
    EXPECT_EQ(L"7.00", lines[0].amount);
    // 新梨 is not stored beforehand, yet its line is still returned.
    EXPECT_EQ(L"新梨", lines[1].product);
    ::DeleteFileW(book.c_str());
  }
}

}  // namespace
}  // namespace output
