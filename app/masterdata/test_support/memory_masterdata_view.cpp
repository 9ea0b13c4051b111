// The master data pages' view in memory (see memory_masterdata_view.h).
#include "test_support/memory_masterdata_view.h"

#include "data_store.h"

namespace masterdata {
namespace test {
namespace {

// Gathers the rows that Collect receives while QueryRecordsCallback runs.
struct Collected {
  Rows rows;
};

void Collect(intptr_t context, std::vector<DataField>* row) {
  // The context is the address of FillList's Collected, cast to intptr_t, and each row is copied
  // into it.
  reinterpret_cast<Collected*>(context)->rows.push_back(*row);
}

}  // namespace

void MemoryMasterdataView::FillList(pagekit::PageHost& host, const ListFill& fill) {
  auto& fields = static_cast<pagekit::MemoryFields&>(host.Fields());
  // The select-all option is cleared and the "fill" entry recorded even when the host has no data
  // store.
  fields.SetSelected(L"sel_all_" + fill.list, false);
  fields.ClearRows(fill.list);
  shown_->push_back(L"fill " + fill.list + L" " + std::to_wstring(fill.style) + L" " + fill.reserve);
  if (host.Data() == nullptr) return;
  Record columns = fill.columns;
  // An empty column list means every column of the table.
  if (columns.empty()) host.Data()->GetTableFields(fill.table, &columns);
  Collected collected;
  host.Data()->QueryRecordsCallback(fill.table, reinterpret_cast<intptr_t>(&collected), &columns, &Collect);
  for (const Record& row : collected.rows) {
    // Cell "" stands for the row itself, which SetRowsVisible and RowVisible use for visibility.
    std::vector<pagekit::MemoryFields::Control> cells = {{L""}, {L"item_line_num"}};
    // Bit 1 of the style adds the tick option.
    if (fill.style & 1) cells.push_back({L"item_chk", pagekit::MemoryFields::Kind::kOption});
    for (const DataField& field : row)
      if (field.hidden == 0) cells.push_back({L"item_" + pagekit::PageText(field.name)});
    const int index = fields.AddRow(fill.list, cells);
    // Rows are numbered from 1, so the row at index 0 shows "1".
    fields.SetText(pagekit::Cell(fill.list, index, L"item_line_num"), std::to_wstring(index + 1));
    for (const DataField& field : row)
      if (field.hidden == 0)
        fields.SetText(pagekit::Cell(fill.list, index, L"item_" + pagekit::PageText(field.name)),
                       pagekit::PageText(field.value));
  }
}

void MemoryMasterdataView::SetRowsVisible(pagekit::PageHost& host, const std::wstring& list,
                                          const std::vector<bool>& visible) {
  pagekit::PageFields& fields = host.Fields();
  // Rows past the end of visible keep their visibility, and flags past the last row are ignored.
  for (size_t row = 0; row < visible.size() && static_cast<int>(row) < fields.RowCount(list); ++row)
    fields.SetVisible(pagekit::Cell(list, static_cast<int>(row), L""), visible[row]);
  int line = 0;
  // Visible rows are renumbered from 1: with {true, false, true}, rows 0 and 2 show 1 and 2, and
  // hidden row 1 keeps its old number.
  for (int i = 0; i < fields.RowCount(list); ++i)
    if (fields.Visible(pagekit::Cell(list, i, L"")))
      fields.SetText(pagekit::Cell(list, i, L"item_line_num"), std::to_wstring(++line));
}

bool MemoryMasterdataView::RowVisible(pagekit::PageHost& host, const std::wstring& list, int row) {
  return host.Fields().Visible(pagekit::Cell(list, row, L""));
}

}  // namespace test
}  // namespace masterdata
