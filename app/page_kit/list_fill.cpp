/*
 * Turns rows that the data library streams into list rows. Each callback receives the integer
 * context that was handed to the data call. The first group casts it back to a ListFillContext.
 * The master-data group casts it to a paint manager and finds the target list by name.
 * Bill-history rows have their hidden fields dropped and pass through ShapeSaleBillRow.
 * Order-history rows pass through ShapeOrderRow. Both then reach AddListRow, the same builder the
 * plain rows use, so every list is built one way.
 */
#include "list_fill.h"

#include <cstdlib>

#include "data_store.h"
#include "list_builders.h"
#include "money_text.h"

namespace pagekit {
namespace {

// A context without a manager or a list is treated as no context, so each callback below can
// return early on one null check instead of dereferencing a half-filled struct.
ListFillContext* ContextOf(intptr_t context) {
  auto* fill = reinterpret_cast<ListFillContext*>(context);
  return fill != nullptr && fill->manager != nullptr && fill->list != nullptr ? fill : nullptr;
}

}  // namespace

// Rows reach AddListRow unshaped, in the order and under the names the library gives, so the
// list's columns must already match the query's fields.
void OnListRow(intptr_t context, std::vector<DataField>* row) {
  ListFillContext* fill = ContextOf(context);
  if (fill == nullptr || row == nullptr) return;
  AddListRow(*fill->manager, row, fill->list, false);
}

void OnListRowChecked(intptr_t context, std::vector<DataField>* row) {
  ListFillContext* fill = ContextOf(context);
  if (fill == nullptr || row == nullptr) return;
  AddListRow(*fill->manager, row, fill->list, true);
}

// The row is passed by reference and copied into a shaped vector further down, so the library's
// row is never changed.
void OnSaleBillRow(intptr_t context, std::vector<DataField>* row) {
  ListFillContext* fill = ContextOf(context);
  if (fill == nullptr || row == nullptr) return;
  AddSaleBillHistoryRow(*fill->manager, fill->list, *row);
}

void OnSalesOrderRow(intptr_t context, std::vector<DataField>* row) {
  ListFillContext* fill = ContextOf(context);
  if (fill == nullptr || row == nullptr) return;
  AddOrderHistoryRow(*fill->manager, fill->list, *row, false);
}

void OnPurchaseOrderRow(intptr_t context, std::vector<DataField>* row) {
  ListFillContext* fill = ContextOf(context);
  if (fill == nullptr || row == nullptr) return;
  AddOrderHistoryRow(*fill->manager, fill->list, *row, true);
}

namespace {

// Here the context is a paint manager, not a ListFillContext. A control with the given name that
// is not a list answers GetInterface(L"List") with null, and the row is then dropped just as when
// no control has that name.
void AddToNamedList(intptr_t context, std::vector<DataField>* row, const wchar_t* name) {
  auto* manager = reinterpret_cast<SkinUI::CPaintManagerUI*>(context);
  if (manager == nullptr || row == nullptr) return;
  SkinUI::CControlUI* control = manager->FindControl(name);
  auto* list = control != nullptr ? static_cast<SkinUI::CListUI*>(control->GetInterface(L"List")) : nullptr;
  if (list != nullptr) AddListRow(*manager, row, list, false);
}

}  // namespace

void OnTradePriceRow(intptr_t context, std::vector<DataField>* row) { AddToNamedList(context, row, L"listdkhpfj"); }
void OnContractPriceRow(intptr_t context, std::vector<DataField>* row) { AddToNamedList(context, row, L"listgyshtj"); }
void OnPartyRow(intptr_t context, std::vector<DataField>* row) { AddToNamedList(context, row, L"listkhyqk"); }
void OnProductRow(intptr_t context, std::vector<DataField>* row) { AddToNamedList(context, row, L"listhpkc"); }
void OnAccountItemRow(intptr_t context, std::vector<DataField>* row) { AddToNamedList(context, row, L"listszxm"); }

std::vector<DataField> ShapeSaleBillRow(const std::vector<DataField>& row) {
  if (row.size() < 8) return {};
  // Example: rate "80" and amount after discount "400" give 400 / 80 * 100 = 500, shown as
  // "500.00". A rate text that atof cannot read becomes 0 and takes the branch below.
  const double rate = std::atof(row[4].value.c_str());
  std::string sales = row[5].value;
  // With a zero rate the division is skipped, and the sales amount stays the amount-after-discount
  // text unchanged.
  if (rate != 0) {
    const SkinUI::CUIString text = FormatMoneyAmount(std::atof(row[5].value.c_str()) / rate * 100);
    sales = LibraryText(text.GetData());
  }
  // The output order differs from the input: position 7 (received) comes before position 6
  // (remark), so the remark is the last column.
  return {MakeDataField("单据日期", row[0].value), MakeDataField("单据编号", row[1].value),
          MakeDataField("客户名称", row[2].value), MakeDataField("业务员", row[3].value),
          MakeDataField("销售金额", sales),        MakeDataField("折后金额", row[5].value),
          MakeDataField("收款金额", row[7].value), MakeDataField("说明", row[6].value)};
}

std::vector<DataField> ShapeOrderRow(const std::vector<DataField>& row, bool purchase) {
  if (row.size() < 10) return {};
  const char* names[] = {"单据日期", "单据编号", purchase ? "供应商名称" : "客户名称",
                         "操作人",   "交货日期", "订货数量",
                         "已发数量", "折扣率",   "金额",
                         "说明"};
  std::vector<DataField> shaped;
  // Only the first ten fields are used; any further ones are ignored.
  for (int i = 0; i < 10; ++i) shaped.push_back(MakeDataField(names[i], row[i].value));
  return shaped;
}

SkinUI::CControlUI* AddSaleBillHistoryRow(SkinUI::CPaintManagerUI& manager, SkinUI::CListUI* list,
                                          const std::vector<DataField>& row) {
  std::vector<DataField> shown;
  // Hidden fields are dropped first, so the positions ShapeSaleBillRow reads count visible fields
  // only, and fewer than eight visible fields give an empty row.
  for (const DataField& field : row)
    if (!field.hidden) shown.push_back(field);
  const std::vector<DataField> shaped = ShapeSaleBillRow(shown);
  return AddListRow(manager, &shaped, list, false);
}

SkinUI::CControlUI* AddOrderHistoryRow(SkinUI::CPaintManagerUI& manager, SkinUI::CListUI* list,
                                       const std::vector<DataField>& row, bool purchase) {
  const std::vector<DataField> shaped = ShapeOrderRow(row, purchase);
  return AddListRow(manager, &shaped, list, false);
}

}  // namespace pagekit
