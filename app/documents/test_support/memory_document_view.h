// Test support: the document pages' view in memory. The grid's lines and the
// history's rows become rows of MemoryFields with the cells the window's builders
// make; tooltips, errors, focus and imports are recorded in order; the delete and
// discard questions are answered, and an import's lines given, as the test says.
// Rows stand 30 pixels high from y 100 in a window at (100, 50)-(1100, 750).
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data_store.h"
#include "document_view.h"
#include "list_fill.h"
#include "memory_fields.h"

namespace documents {
namespace test {

// Keeps its own copy of each list's rows in rows_ beside the MemoryFields rows, so RemoveRow can
// rebuild a list without one row. The record pointer, the two answers and the imported lines are
// public, so a test sets them before a call and reads them after it.
class MemoryDocumentView : public DocumentView {
 public:
  // What the page showed, in order: "tip <field> <text>", "error <text>", "focus
  // <row> <cell>", "picker <row>", "ask <question>", "import bill" or "import order".
  std::vector<std::wstring>* shown;
  // ConfirmDelete returns this as it stands and records no entry for the question.
  bool agreeToDelete = true;
  // ConfirmDiscard returns this after it has recorded its ask entry.
  bool agreeToDiscard = true;
  // The lines an import reads (none: cancelled).
  std::vector<output::ImportedLine> imported;

  // The record is written through a pointer and the fields through a reference, so both must
  // outlive the view.
  MemoryDocumentView(pagekit::MemoryFields& fields, std::vector<std::wstring>* record)
      : shown(record), fields_(fields) {}

  // Each grid row gets a plain item_line_num counting from 1, then the ten cells of the kinds
  // listed. item_单位2 and item_数量2 are created and then hidden, so a test finds them existing but
  // not visible.
  void ShowLineGrid(pagekit::PageHost&, const std::wstring& list, int lines) override {
    using Kind = pagekit::MemoryFields::Kind;
    Clear(list);
    for (int i = 0; i < lines; ++i) {
      Add(list, {{L"item_line_num", std::to_wstring(i + 1)}},
          {{L"item_商品名称", Kind::kEdit},
           {L"item_reserve", Kind::kPlain},
           {L"item_单位", Kind::kPlain},
           {L"item_单位2", Kind::kPlain},
           {L"item_商品类别", Kind::kPlain},
           {L"item_数量", Kind::kEdit},
           {L"item_数量2", Kind::kEdit},
           {L"item_单价", Kind::kEdit},
           {L"item_金额", Kind::kEdit},
           {L"item_备注", Kind::kEdit}});
      // The new row is always the last one, because Clear emptied the list before the loop.
      const int row = fields_.RowCount(list) - 1;
      fields_.SetVisible(pagekit::Cell(list, row, L"item_单位2"), false);
      fields_.SetVisible(pagekit::Cell(list, row, L"item_数量2"), false);
    }
  }

  void ShowLines(pagekit::PageHost& host, const std::wstring& list, const std::vector<std::vector<DataField>>& lines,
                 int minimum) override {
    // The grid is as long as the larger of the two. With minimum 5 and 2 lines it has 5 rows, the
    // last 3 empty; with 7 lines it has 7 rows.
    ShowLineGrid(host, list, std::max(minimum, static_cast<int>(lines.size())));
    // Only the first lines.size() rows get texts, and padding rows keep their empty cells. Each
    // field name takes the item_ prefix to match the grid's cell names.
    for (size_t row = 0; row < lines.size(); ++row)
      for (const DataField& cell : lines[row])
        fields_.SetText(pagekit::Cell(list, static_cast<int>(row), L"item_" + pagekit::PageText(cell.name)),
                        pagekit::PageText(cell.value));
  }

  void ShowHistory(pagekit::PageHost&, const std::wstring& list, const HistoryShape& shape,
                   const std::vector<std::vector<DataField>>& rows) override {
    Clear(list);
    for (const std::vector<DataField>& row : rows) {
      // Orders and sale bills go through different shapers; shape.purchase is read only for
      // orders.
      const std::vector<DataField> shaped =
          shape.orders ? pagekit::ShapeOrderRow(row, shape.purchase) : pagekit::ShapeSaleBillRow(row);
      // The line number is read before Add, so rows are numbered 1, 2, 3 in the order given.
      std::vector<std::pair<std::wstring, std::wstring>> cells = {
          {L"item_line_num", std::to_wstring(fields_.RowCount(list) + 1)},
          {L"item_del", L"删除"},
          {L"item_mod", L"修改"}};
      for (const DataField& field : shaped)
        if (!field.hidden) cells.push_back({L"item_" + pagekit::PageText(field.name), pagekit::PageText(field.value)});
      // Every history cell is plain; there are no empty editable cells.
      Add(list, cells, {});
    }
  }

  // Removing row 1 of three keeps rows 0 and 2 and renumbers them 1 and 2. A row out of range
  // removes nothing, but the list is still rebuilt and renumbered.
  void RemoveRow(pagekit::PageHost&, const std::wstring& list, int row) override {
    std::vector<Row> kept;
    for (int i = 0; i < static_cast<int>(rows_[list].size()); ++i) {
      if (i == row) continue;
      Row copy = rows_[list][i];
      // Each kept row's current text is read by its old index before Clear, so text set since the
      // row was added survives the rebuild.
      for (auto& cell : copy) cell.second = fields_.Text(pagekit::Cell(list, i, cell.first));
      kept.push_back(copy);
    }
    Clear(list);
    for (Row& cells : kept) {
      for (auto& cell : cells)
        if (cell.first == L"item_line_num") cell.second = std::to_wstring(fields_.RowCount(list) + 1);
      Add(list, cells, {});
    }
  }

  // A list cell is recorded as its row and name, and a page field by name alone. Size and offset
  // are not recorded.
  void ShowTip(pagekit::PageHost&, const pagekit::FieldRef& field, const std::wstring& text, SIZE, POINT) override {
    shown->push_back(L"tip " + (field.list.empty() ? field.name : std::to_wstring(field.row) + L" " + field.name) +
                     L" " + text);
  }
  void ShowError(pagekit::PageHost&, const std::wstring& text) override { shown->push_back(L"error " + text); }
  bool ConfirmDelete(pagekit::PageHost&) override { return agreeToDelete; }
  bool ConfirmDiscard(pagekit::PageHost&, const std::wstring& question) override {
    shown->push_back(L"ask " + question);
    return agreeToDiscard;
  }
  // The stored lines are returned by value, so every call gives the same lines.
  std::vector<output::ImportedLine> ImportLines(pagekit::PageHost&, bool order) override {
    shown->push_back(order ? L"import order" : L"import bill");
    return imported;
  }
  void FocusAndSelect(pagekit::PageHost&, const pagekit::FieldRef& field) override {
    shown->push_back(L"focus " + std::to_wstring(field.row) + L" " + field.name);
  }
  // The list name is ignored, and the host gets null button and owner, so the host's picker
  // decides the answer.
  bool OpenProductPicker(pagekit::PageHost& host, const std::wstring&, int row, const RECT& screen) override {
    shown->push_back(L"picker " + std::to_wstring(row));
    return host.OpenProductPicker(nullptr, nullptr, true, screen);
  }
  // Row 2, for example, spans x 0 to 800 and y 160 to 190.
  RECT WindowRect(pagekit::PageHost&) override { return RECT{100, 50, 1100, 750}; }
  RECT RowRect(pagekit::PageHost&, const std::wstring&, int row) override {
    return RECT{0, 100 + 30 * row, 800, 130 + 30 * row};
  }
  // Only events that carry a list and a non-negative row have a place; PlaceOfControl never finds
  // one here.
  bool PlaceOf(pagekit::PageHost&, const pagekit::PageEvent& event, std::wstring* list, int* row) override {
    if (event.list.empty() || event.row < 0) return false;
    *list = event.list;
    *row = event.row;
    return true;
  }
  bool PlaceOfControl(pagekit::PageHost&, SkinUI::CControlUI*, std::wstring*, int*) override { return false; }

 private:
  using Row = std::vector<std::pair<std::wstring, std::wstring>>;

  // The fields and the kept copy are cleared together, so RemoveRow sees the same rows as the
  // fields.
  void Clear(const std::wstring& list) {
    fields_.ClearRows(list);
    rows_[list].clear();
  }
  // A row of plain cells with texts, then empty cells of the kinds given.
  void Add(const std::wstring& list, const Row& texts, const std::vector<pagekit::MemoryFields::Control>& empty) {
    // Cells of the given kinds come first, then a plain cell for each text. The kept copy gives
    // the empty cells empty text, so a rebuild turns them into plain cells.
    std::vector<pagekit::MemoryFields::Control> cells = empty;
    for (const auto& cell : texts) cells.push_back({cell.first, pagekit::MemoryFields::Kind::kPlain});
    const int row = fields_.AddRow(list, cells);
    Row kept = texts;
    for (const auto& cell : empty) kept.push_back({cell.name, L""});
    for (const auto& cell : texts) fields_.SetText(pagekit::Cell(list, row, cell.first), cell.second);
    rows_[list].push_back(kept);
  }

  pagekit::MemoryFields& fields_;
  // Holds each row's cell names and texts per list, in the same order as the fields' rows.
  std::map<std::wstring, std::vector<Row>> rows_;
};

}  // namespace test
}  // namespace documents
