// The report pages' view in memory (see memory_report_view.h).
#include "test_support/memory_report_view.h"

#include "data_store.h"
#include "list_builders.h"

namespace reports {
namespace test {
namespace {

using pagekit::MemoryFields;

// Carries the host, the view and the target list through the data library's row callback as one
// intptr_t context. It is built on the caller's stack, so it is valid only during the RunReport or
// QueryRecordsCallback call that receives it.
struct Delivery {
  pagekit::PageHost* host;
  MemoryReportView* view;
  std::wstring list;
};

// Row callback handed to the data library. It turns the context back into the Delivery and appends
// the row through AddRow, so report rows get the same cells as rows added directly.
void Deliver(intptr_t context, std::vector<DataField>* row) {
  auto* delivery = reinterpret_cast<Delivery*>(context);
  delivery->view->AddRow(*delivery->host, delivery->list, *row);
}

// The cell name of an entry is "item_" plus its name, with the index appended only when it is not
// negative. For example, name "qty" with index -1 gives "item_qty", and with index 2 gives
// "item_qty2".
std::wstring CellName(const DataField& field) {
  std::wstring name = L"item_" + pagekit::PageText(field.name);
  if (field.index >= 0) name += std::to_wstring(field.index);
  return name;
}

}  // namespace

// Records nothing unless the host has the list. Each visible entry becomes "name|width|index", so
// an entry "A" of width 80 and index -1 reads "A|80|-1". A later call for the same list replaces
// the earlier header.
void MemoryReportView::BuildHeader(pagekit::PageHost& host, const std::wstring& list, Record* columns, int style,
                                   const std::wstring& reserve) {
  if (!host.Fields().Exists(list)) return;
  MemoryHeader header{style, reserve, {}};
  for (const DataField& field : *columns)
    if (field.hidden == 0)
      header.columns.push_back(pagekit::PageText(field.name) + L"|" + std::to_wstring(field.width) + L"|" +
                               std::to_wstring(field.index));
  (*headers_)[list] = header;
}

void MemoryReportView::BuildStockSummaryHeader(pagekit::PageHost& host, const std::wstring& list,
                                               const std::wstring& reserve) {
  // This style makes AddRow give every row of the list a line-number cell and a reserve cell.
  if (host.Fields().Exists(list))
    (*headers_)[list] = {pagekit::kListLineNumbers | pagekit::kListReserve, reserve, {L"stock summary"}};
}

void MemoryReportView::BuildStockLedgerHeader(pagekit::PageHost& host, const std::wstring& list) {
  if (host.Fields().Exists(list)) (*headers_)[list] = {pagekit::kListLineNumbers, L"", {L"stock ledger"}};
}

// The key, the count of parameter entries and, when runs_ is set, a copy of the parameters are
// recorded before the host is checked. So a run is logged even when no rows can be delivered.
void MemoryReportView::RunReport(pagekit::PageHost& host, const std::wstring& list, const char* key, Record* params) {
  shown_->push_back(L"run " + pagekit::PageText(key) + L" " + std::to_wstring(params->size()));
  if (runs_ != nullptr) runs_->push_back(*params);
  if (host.Data() == nullptr || !host.Fields().Exists(list)) return;
  Delivery delivery{&host, this, list};
  // Deliver calls AddRow once for each row the library returns, and only during this call.
  host.Data()->RunReport(key, reinterpret_cast<intptr_t>(&delivery), params, &Deliver);
}

void MemoryReportView::QueryRows(pagekit::PageHost& host, const std::wstring& list, const char* table, Record* fields) {
  shown_->push_back(L"query " + pagekit::PageText(table));
  if (runs_ != nullptr) runs_->push_back(*fields);
  if (host.Data() == nullptr || !host.Fields().Exists(list)) return;
  Delivery delivery{&host, this, list};
  host.Data()->QueryRecordsCallback(table, reinterpret_cast<intptr_t>(&delivery), fields, &Deliver);
}

// Cells are listed in the window's order: the row itself as "", then the check box, the line
// number, one cell per visible entry, and the reserve cell, as the header's style asks. headers_
// is read with [], so a list with no header gets an empty one with style 0: no check box, line
// number or reserve.
int MemoryReportView::AddRow(pagekit::PageHost& host, const std::wstring& list, const Record& row) {
  auto& fields = static_cast<MemoryFields&>(host.Fields());
  if (!fields.Exists(list)) return -1;
  const int style = (*headers_)[list].style;
  std::vector<MemoryFields::Control> cells = {{L""}};
  if (style & pagekit::kListCheckBoxes) cells.push_back({L"item_chk", MemoryFields::Kind::kOption});
  if (style & pagekit::kListLineNumbers) cells.push_back({L"item_line_num"});
  for (const DataField& field : row)
    if (field.hidden == 0) cells.push_back({CellName(field)});
  if (style & pagekit::kListReserve) cells.push_back({L"item_reserve"});
  const int index = fields.AddRow(list, cells);
  // Line numbers count from 1, so the row at index 0 shows "1".
  if (style & pagekit::kListLineNumbers)
    fields.SetText(pagekit::Cell(list, index, L"item_line_num"), std::to_wstring(index + 1));
  for (const DataField& field : row) {
    if (field.hidden != 0) continue;
    fields.SetText(pagekit::Cell(list, index, CellName(field)), pagekit::PageText(field.value));
    // A non-zero extra is stored as the cell's "font" attribute, and zero leaves the attribute
    // unset.
    if (field.extra != 0)
      fields.SetAttribute(pagekit::Cell(list, index, CellName(field)), L"font", std::to_wstring(field.extra));
  }
  return index;
}

// Numbers from 1 the visible rows that have a line-number cell. Hidden rows keep their old text
// and do not advance the count. A row whose product cell holds neither "XSD" nor "JHD" has its
// number emptied and does not advance the count either. A row with no product cell is always
// numbered.
void MemoryReportView::RenumberLines(pagekit::PageHost& host, const std::wstring& list) {
  pagekit::PageFields& fields = host.Fields();
  int line = 1;
  for (int row = 0; row < fields.RowCount(list); ++row) {
    const pagekit::FieldRef number = pagekit::Cell(list, row, L"item_line_num");
    if (!fields.Exists(number) || !fields.Visible(pagekit::Cell(list, row, L""))) continue;
    const pagekit::FieldRef product = pagekit::Cell(list, row, L"item_商品名称");
    if (fields.Exists(product)) {
      const std::wstring text = fields.Text(product);
      if (text.find(L"XSD") == std::wstring::npos && text.find(L"JHD") == std::wstring::npos) {
        fields.SetText(number, L"");
        continue;
      }
    }
    fields.SetText(number, std::to_wstring(line++));
  }
}

// Only records the tip, with its size written as width x height, for example "40x20".
void MemoryReportView::ShowTip(pagekit::PageHost&, const std::wstring& field, const std::wstring& text, SIZE size) {
  shown_->push_back(L"tip " + field + L" " + text + L" " + std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy));
}

void MemoryReportView::ShowInBrowser(pagekit::PageHost&, const std::wstring& browser, const std::wstring& url) {
  shown_->push_back(L"browse " + browser + L" " + url);
}

}  // namespace test
}  // namespace reports
