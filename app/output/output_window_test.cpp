// Output over a real window with the program's skin: a list built by the kit read
// back as output sees it (header style, header texts and boxes, cells by name) and
// exported.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/list.h"
#include "core/test_support/test_window.h"
#include "data_store.h"
#include "list_builders.h"
#include "list_export.h"
#include "list_view.h"
#include "paint_manager_fields.h"
#include "print_layout.h"
#include "row_cells.h"
#include "test_support/answering_dialogs.h"
#include "test_support/datavane_dll.h"
#include "test_support/memory_host.h"
#include "test_support/recording_xls.h"

namespace output {
namespace {

// One list named "listdata" in a 200-pixel-high box. The tests find it by that name.
const wchar_t kLayout[] =
    L"<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
    L"<VerticalLayout height=\"200\"><List name=\"listdata\" /></VerticalLayout>"
    L"</VerticalLayout></Window>";

// A host whose fields are the window's.
class WindowHost : public pagekit::test::MemoryHost {
 public:
  // Data comes from MemoryHost, while Fields reads the real window. ExportList therefore sees the
  // painted list.
  WindowHost(KXPDatavane* data, SkinUI::CPaintManagerUI& pm) : MemoryHost(data), window_(pm) {}
  pagekit::PageFields& Fields() override { return window_; }

 private:
  pagekit::PaintManagerFields window_;
};

class OutputWindow : public pagekit::test::DatavaneDllTest {
 protected:
  // The skin is a zip resource in the test module. Its bytes are copied into the member skin_,
  // whose buffer is handed to SetResourceZip, so it outlives SetUp.
  void SetUp() override {
    DatavaneDllTest::SetUp();
    HINSTANCE self = ::GetModuleHandleW(nullptr);
    SkinUI::CPaintManagerUI::SetInstance(self);
    HRSRC found = ::FindResourceW(self, MAKEINTRESOURCEW(105), L"ZIPRES");
    // A failed assertion ends SetUp, so no test runs without the skin.
    ASSERT_NE(nullptr, found) << "the test carries the skin";
    const DWORD size = ::SizeofResource(self, found);
    const BYTE* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(self, found)));
    skin_.assign(bytes, bytes + size);
    SkinUI::CPaintManagerUI::SetResourceZip(skin_.data(), size);
  }
  static SkinUI::CListUI* ListOf(SkinUI::test::TestWindow& w, const wchar_t* name) {
    return static_cast<SkinUI::CListUI*>(w.Find(name)->GetInterface(L"List"));
  }
  // Builds the header with `style`, then adds one row per value vector. Extra values are ignored,
  // and missing ones keep the header's value. The repaint lays out the rows before they are read.
  void AddRows(SkinUI::test::TestWindow& w, SkinUI::CListUI* list, std::vector<DataField> header, int style,
               const std::vector<std::vector<std::string>>& rows) {
    ASSERT_EQ(0, pagekit::BuildListHeader(w.pm, &data(), list, L"", &header, style, L""));
    for (const auto& values : rows) {
      std::vector<DataField> row = header;
      for (size_t i = 0; i < row.size() && i < values.size(); ++i) row[i].value = values[i];
      ASSERT_NE(nullptr, pagekit::AddListRow(w.pm, &row, list, false));
    }
    w.pm.NeedUpdate();
    SkinUI::test::PaintNow(w.GetHWND());
  }
  std::vector<BYTE> skin_;
};

// Each name becomes a field in the library's text with the given pixel width.
std::vector<DataField> Columns(std::initializer_list<const wchar_t*> names, int width) {
  std::vector<DataField> fields;
  for (const wchar_t* name : names) {
    DataField field = MakeDataField(pagekit::LibraryText(name), "");
    field.width = width;
    fields.push_back(field);
  }
  return fields;
}

TEST_F(OutputWindow, AListOfTheKitReadsAndExportsAsOnScreen) {
  SkinUI::test::TestWindow w(kLayout, 860, 530);
  ASSERT_TRUE(w.ok());
  // These three styles add a check-box column, a line-number column and an operation column around
  // the two data columns, which the header below shows.
  const int style = pagekit::kListCheckBoxes | pagekit::kListLineNumbers | pagekit::kListDelete;
  AddRows(w, ListOf(w, L"listdata"), Columns({L"商品名称", L"数量"}, 120), style,
          {{pagekit::LibraryText(L"苹果"), "3"}, {pagekit::LibraryText(L"梨"), "5"}});
  pagekit::PaintManagerFields fields(w.pm);
  const ListView view = ReadList(fields, L"listdata");
  ASSERT_TRUE(view.exists);
  EXPECT_EQ(style, view.style);
  std::vector<std::wstring> texts;
  for (const HeaderItemView& item : view.header) texts.push_back(item.text);
  EXPECT_EQ((std::vector<std::wstring>{L"", L"行号", L"商品名称", L"数量", L"操作"}), texts);
  // The data column keeps the width passed to Columns.
  EXPECT_EQ(120, view.header[2].rect.right - view.header[2].rect.left);
  ASSERT_EQ(2u, view.rows.size());
  ASSERT_NE(nullptr, view.Cell(1, L"item_商品名称"));
  EXPECT_EQ(L"梨", view.Cell(1, L"item_商品名称")->text);
  // Line numbers count from 1, so list row 1 reads "2".
  EXPECT_EQ(L"2", view.Cell(1, L"item_line_num")->text);
  // The cell's text sits inside its column, a few pixels in.
  EXPECT_GE(view.Cell(1, L"item_商品名称")->left, view.header[2].rect.left);
  EXPECT_LT(view.Cell(1, L"item_商品名称")->left, view.header[2].rect.left + 10);
  EXPECT_GT(view.rows[1].height, 0);
  // A name with no list yields a view with exists false, the case the exporters answer with
  // kNothingToExport.
  EXPECT_FALSE(ReadList(fields, L"nolist").exists);

  test::RecordingXls xls;
  test::AnsweringDialogs dialogs;
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  // AnsweringDialogs returns this path as the chosen save file. The file is deleted at the end.
  dialogs.path = std::wstring(folder) + L"output_window_export.xls";
  WindowHost host(&data(), w.pm);
  // Only the data columns are exported: check box, line numbers and operation are dropped.
  // Headings fill row 1 and the two rows fill rows 2 and 3.
  EXPECT_EQ(ExportResult::kDone, ExportList(host, L"listdata", ExportTools{xls, dialogs, nullptr}));
  const std::map<std::wstring, std::wstring> cells = {{L"A1", L"商品名称"}, {L"B1", L"数量"}, {L"A2", L"苹果"},
                                                      {L"B2", L"3"},        {L"A3", L"梨"},   {L"B3", L"5"}};
  EXPECT_EQ(cells, xls.Last().cells);
  ::DeleteFileW(dialogs.path.c_str());
}

// Every row as a cell-by-cell text: name, text, place; the rows' heights.
std::vector<std::wstring> Picture(const ListView& view) {
  // One line for each row's height and one for each cell in the map's name order, so two views
  // compare line by line.
  std::vector<std::wstring> lines;
  for (const RowView& row : view.rows) {
    lines.push_back(L"row " + std::to_wstring(row.height));
    for (const auto& cell : row.cells)
      lines.push_back(cell.first + L"=" + cell.second.text + L" " + std::to_wstring(cell.second.left) + L"," +
                      std::to_wstring(cell.second.width) + L"," + std::to_wstring(cell.second.height));
  }
  return lines;
}

// Each print step as its kind number, box and text.
std::vector<std::wstring> Steps(const PrintDocument& doc) {
  std::vector<std::wstring> lines;
  for (const PrintStep& step : doc.steps)
    lines.push_back(std::to_wstring(static_cast<int>(step.kind)) + L" " + std::to_wstring(step.box.left) + L"," +
                    std::to_wstring(step.box.top) + L"," + std::to_wstring(step.box.right) + L"," +
                    std::to_wstring(step.box.bottom) + L" " + step.text);
  return lines;
}

// A row counts as pending while GetPendingContent is non-null, meaning its cells have not been
// made. Every item is taken to be a ListContainerElement.
int PendingRows(SkinUI::CListUI* list) {
  int pending = 0;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = static_cast<SkinUI::CListContainerElementUI*>(list->GetItemAt(i)->GetInterface(L"ListContainerElement"));
    if (row->GetPendingContent() != nullptr) ++pending;
  }
  return pending;
}

// Printing and exporting read the cells of rows that have not made them from
// their content, placed as a row of the same content places them: the picture,
// the printed steps and the exported cells are those of the same list with
// every row made, and no row is made by reading them.
TEST_F(OutputWindow, RowsNotMadeReadPrintAndExportAsMadeRows) {
  SkinUI::test::TestWindow w(kLayout, 860, 530);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* list = ListOf(w, L"listdata");
  const int style = pagekit::kListCheckBoxes | pagekit::kListLineNumbers | pagekit::kListDelete;
  // Three data columns of width 110, the third narrowed to 90, so the cells' places differ by
  // column.
  std::vector<DataField> header = Columns({L"商品名称", L"数量", L"金额"}, 110);
  header[2].width = 90;
  ASSERT_EQ(0, pagekit::BuildListHeader(w.pm, &data(), list, L"", &header, style, L""));
  auto rowOf = [&](int n) {
    std::vector<DataField> row = header;
    row[0].value = pagekit::LibraryText(L"商品") + std::to_string(n);
    row[1].value = std::to_string(n * 3);
    // Every fourth row has a negative amount: n=4 gives "-4.50" and n=5 gives "5.25".
    row[2].value = n % 4 == 0 ? "-" + std::to_string(n) + ".50" : std::to_string(n) + ".25";
    return row;
  };
  // An opening row, 60 rows and a totals row make 62 list rows. Row n sits at index n, and totals
  // at 61.
  std::vector<DataField> opening = rowOf(0);
  opening[0].value = pagekit::LibraryText(L"期初");
  ASSERT_NE(nullptr, pagekit::AddFramingListRow(w.pm, &opening, list));
  for (int n = 1; n <= 60; ++n) {
    std::vector<DataField> row = rowOf(n);
    ASSERT_NE(nullptr, pagekit::AddListRow(w.pm, &row, list, false));
  }
  std::vector<DataField> totals = rowOf(61);
  totals[0].value = pagekit::LibraryText(L"合计");
  ASSERT_NE(nullptr, pagekit::AddFramingListRow(w.pm, &totals, list));
  w.pm.NeedUpdate();
  SkinUI::test::PaintNow(w.GetHWND());
  // Changed in their content: a text, a tick, and a row hidden after it was placed.
  ASSERT_TRUE(pagekit::WriteRowCell(list->GetItemAt(40), L"item_数量", L"99"));
  ASSERT_TRUE(pagekit::WriteRowTick(list->GetItemAt(41), L"item_chk", true));
  // Row 42 is hidden after it was placed, and must read as a made row reads.
  list->GetItemAt(42)->SetVisible(false);
  w.pm.NeedUpdate();
  SkinUI::test::PaintNow(w.GetHWND());
  const int pendingBefore = PendingRows(list);
  // Most rows sit below the 200-pixel view and stay pending, so reading must work from content.
  ASSERT_GT(pendingBefore, 40) << "the rows below the view have not made their cells";

  pagekit::PaintManagerFields fields(w.pm);
  WindowHost host(&data(), w.pm);
  test::RecordingXls xls;
  test::AnsweringDialogs dialogs;
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  dialogs.path = std::wstring(folder) + L"output_window_rows_not_made.xls";
  const PaperSize paper{800, 1100};
  const ListView unmade = ReadList(fields, L"listdata");
  const PrintDocument unmadePrint = LayoutList(unmade, L"清单", paper, {}, L"");
  ASSERT_EQ(ExportResult::kDone, ExportList(host, L"listdata", ExportTools{xls, dialogs, nullptr}));
  const std::map<std::wstring, std::wstring> unmadeExport = xls.Last().cells;
  // The pending count is unchanged after reading, printing and exporting, so none of them made a
  // row.
  EXPECT_EQ(pendingBefore, PendingRows(list)) << "reading, printing and exporting made no row";
  ASSERT_EQ(62u, unmade.rows.size());
  EXPECT_EQ(L"99", unmade.Cell(40, L"item_数量")->text);
  EXPECT_EQ(L"合计", unmade.Cell(61, L"item_商品名称")->text);

  // Making every row's content gives the reference the unmade reading must equal.
  for (int i = 0; i < list->GetCount(); ++i)
    static_cast<SkinUI::CListContainerElementUI*>(list->GetItemAt(i)->GetInterface(L"ListContainerElement"))
        ->MakeContent();
  ASSERT_EQ(0, PendingRows(list));
  const ListView made = ReadList(fields, L"listdata");
  const std::vector<std::wstring> madePicture = Picture(made), unmadePicture = Picture(unmade);
  ASSERT_EQ(madePicture.size(), unmadePicture.size());
  // Comparing line by line names the first differing line.
  for (size_t i = 0; i < madePicture.size(); ++i) EXPECT_EQ(madePicture[i], unmadePicture[i]) << "line " << i;
  EXPECT_EQ(Steps(LayoutList(made, L"清单", paper, {}, L"")), Steps(unmadePrint));
  ASSERT_EQ(ExportResult::kDone, ExportList(host, L"listdata", ExportTools{xls, dialogs, nullptr}));
  EXPECT_EQ(xls.Last().cells, unmadeExport);
  // List index 60 lands in sheet row 60+2=62, under the heading row.
  EXPECT_EQ(L"商品60", unmadeExport.at(L"A62"));
  ::DeleteFileW(dialogs.path.c_str());
}

}  // namespace
}  // namespace output
