// Exporting lists on screen into a sheet.
#include "list_export.h"

#include "list_titles.h"
#include "stock_groups.h"

namespace output {

// The check comes before RunExport, so an absent or empty list never reaches the dialogs.
// ExportedColumns drops the check-box, line-number and operation columns. Sheet columns are
// shifted so the first exported header index becomes column 0. Example: with all three list styles
// on a five-item header, first=2 and end=4, so header item 2 lands in A1.
ExportResult ExportListView(const ListView& list, const std::wstring& defaultName, const ExportTools& tools) {
  if (!list.exists || list.rows.empty()) return ExportResult::kNothingToExport;
  size_t first = 0, end = 0;
  ExportedColumns(list, &first, &end);
  // One heading row plus one sheet row per list row.
  const int rows = 1 + static_cast<int>(list.rows.size());
  return RunExport(tools, defaultName, rows, [&](SheetState& sheet) {
    // The heading takes row 1. Each list row bumps the counter before writing, so list row r lands
    // in sheet row r+2.
    sheet.row = 1;
    for (size_t i = first; i < end; ++i)
      tools.xls.SetCellText(sheet.book, CellName(static_cast<int>(i - first), 1), list.header[i].text);
    for (size_t r = 0; r < list.rows.size(); ++r) {
      ++sheet.row;
      for (size_t i = first; i < end; ++i) {
        // A row's cells are keyed "item_" plus the column's heading. A row lacking that name
        // leaves its sheet cell blank.
        if (const CellView* cell = list.Cell(r, L"item_" + list.header[i].text))
          tools.xls.SetCellText(sheet.book, CellName(static_cast<int>(i - first), sheet.row), cell->text);
      }
    }
  });
}

// Works like ExportListView, with two heading rows shaped by the StockLayout that StockLayoutOf
// picks from the caption. The file name is built from the caption itself.
ExportResult ExportStockView(const ListView& list, const std::wstring& caption, const ExportTools& tools) {
  if (!list.exists || list.rows.empty()) return ExportResult::kNothingToExport;
  const StockLayout& layout = StockLayoutOf(caption);
  size_t first = 0, end = 0;
  ExportedColumns(list, &first, &end);
  const std::wstring name = FileNameOf(SafeTitle(caption), L".xls");
  // Two heading rows plus one per list row.
  const int rows = 2 + static_cast<int>(list.rows.size());
  return RunExport(tools, name, rows, [&](SheetState& sheet) {
    XlsProc& xls = tools.xls;
    // A column that stands alone is merged over both heading rows, and
    // spreadsheet programs show only the top-left cell of a merge: its heading
    // goes into row 1. The grouped columns name themselves in row 2, under their
    // group's caption.
    for (size_t i = first; i < end; ++i) {
      const int column = static_cast<int>(i - first);
      // Sheet columns below layout.singleColumns take their heading in row 1; the rest take it in
      // row 2.
      xls.SetCellText(sheet.book, CellName(column, column < layout.singleColumns ? 1 : 2), list.header[i].text);
    }
    for (int column = 0; column < layout.singleColumns; ++column)
      xls.MergeCells(sheet.book, CellName(column, 1), CellName(column, 2));
    for (const StockGroup& group : layout.groups) {
      // Group bounds are header indices, so subtracting first maps them onto sheet columns, as the
      // headings were.
      const int left = group.firstIndex - static_cast<int>(first);
      const int right = group.lastIndex - static_cast<int>(first);
      xls.MergeCells(sheet.book, CellName(left, 1), CellName(right, 1));
      // The caption is written into the merge's top-left cell, the one a spreadsheet shows.
      xls.SetCellText(sheet.book, CellName(left, 1), group.caption);
    }
    // Data starts at sheet row 3, under both heading rows.
    sheet.row = 2;
    for (size_t r = 0; r < list.rows.size(); ++r) {
      ++sheet.row;
      for (size_t i = first; i < end; ++i) {
        // Stock cells are named through the layout from the header index and heading, not by the
        // plain "item_" prefix.
        if (const CellView* cell = list.Cell(r, StockCellName(layout, static_cast<int>(i), list.header[i].text)))
          xls.SetCellText(sheet.book, CellName(static_cast<int>(i - first), sheet.row), cell->text);
      }
    }
  });
}

ExportResult ExportList(pagekit::PageHost& host, const std::wstring& list, const ExportTools& tools) {
  const ListView view = ReadList(host.Fields(), list);
  // The proposed file name comes from the list's title for the host's side.
  return ExportListView(view, FileNameOf(GetListTitle(host.Fields(), host.Side(), list), L".xls"), tools);
}

ExportResult ExportStockReport(pagekit::PageHost& host, const ExportTools& tools) {
  // The report's list and its caption field are fixed names on the page.
  return ExportStockView(ReadList(host.Fields(), L"listkctjbg"), host.Fields().Text(L"kctjbg_caption"), tools);
}

}  // namespace output
