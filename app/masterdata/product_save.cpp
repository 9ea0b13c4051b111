// The product form's save and the batch operations (see product_save.h).
#include "product_save.h"

#include <cmath>
#include <cwchar>

#include "data_store.h"
#include "money_text.h"
#include "unit_of_work.h"

namespace masterdata {
namespace {

using pagekit::LibraryText;

// The products table; its column list is read at save time and must match the order in which
// ProductValues builds a row.
const char kProducts[] = "J4_Product_Data";
// ProductValues indexes columns 0 to 12, and SaveProduct refuses to save when the table reports
// any other count.
const size_t kProductColumns = 13;
// Position of the current stock in both the built row and the opened product's stored row, so
// WriteProduct can compare it and drop it by the same index.
const size_t kCurrentStock = 7;

// A rate that is a number above 0, as a whole text ("12", "0.5"; not "abc", "0", "3x").
bool IsRate(const std::wstring& text) {
  // An empty text is refused before parsing, since wcstod would convert nothing.
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  const double rate = std::wcstod(text.c_str(), &end);
  while (end != nullptr && *end == L' ') ++end;
  // Leading spaces are skipped by wcstod and trailing spaces by the loop above, so " 12 " passes;
  // a parsed NaN fails rate > 0 and an infinity fails isfinite.
  return end != nullptr && *end == L'\0' && rate > 0 && std::isfinite(rate);
}

// The first field whose text the library's code page cannot hold, or null.
const wchar_t* UnstorableField(const ProductForm& form) {
  // Only these five free-text fields are checked, in this order, so with two bad fields the tip
  // goes to the earlier one.
  const std::pair<const wchar_t*, const std::wstring*> texts[] = {
      {L"hpkc_new_pmgg", &form.name}, {L"hpkc_new_hplb", &form.category},     {L"hpkc_new_jldw", &form.unit},
      {L"hpkc_new_bz", &form.remark}, {L"hpkc_new_ywdw", &form.businessUnit},
  };
  for (const auto& text : texts)
    if (!pagekit::IsStorable(*text.second)) return text.first;
  return nullptr;
}

// The first field that must hold a number and holds other text, or null.
const wchar_t* NotNumberField(const ProductForm& form) {
  // Empty text passes, so any of these may be left blank; the rate is checked separately by
  // IsRate.
  const std::pair<const wchar_t*, const std::wstring*> numbers[] = {
      {L"hpkc_new_jhj", &form.purchasePrice}, {L"hpkc_new_lsj", &form.retailPrice},
      {L"hpkc_new_pfj", &form.wholesalePrice}, {L"hpkc_new_dqkc", &form.currentStock},
      {L"hpkc_new_cskc", &form.initialStock},  {L"hpkc_new_zdkc", &form.lowestStock},
      {L"hpkc_new_zgkc", &form.highestStock},  {L"hpkc_new_cbj", &form.cost},
  };
  for (const auto& number : numbers)
    if (!pagekit::IsEmptyOrNumber(*number.second)) return number.first;
  return nullptr;
}

// The product's row in the table's column order.
Record ProductValues(const std::vector<DataField>& columns, const ProductSaveInput& input) {
  const ProductForm& form = input.form;
  // Each text is paired with the column name at the same index, so this order must follow the
  // table's columns; the unit cost is not in this row, because WriteCost stores it in its own
  // table.
  const std::string texts[kProductColumns] = {
      LibraryText(form.name),
      LibraryText(form.category),
      LibraryText(form.unit),
      TwoDecimals(TypedNumber(form.purchasePrice)),
      TwoDecimals(TypedNumber(form.retailPrice)),
      TwoDecimals(TypedNumber(form.wholesalePrice)),
      TwoDecimals(TypedNumber(form.wholesalePrice)),
      TwoDecimals(TypedNumber(form.currentStock)),
      TwoDecimals(TypedNumber(form.initialStock)),
      TwoDecimals(TypedNumber(form.lowestStock)),
      TwoDecimals(TypedNumber(form.highestStock)),
      LibraryText(form.remark),
      LibraryText(input.user),
  };
  Record values;
  for (size_t i = 0; i < kProductColumns; ++i) values.push_back(MakeDataField(columns[i].name, texts[i]));
  return values;
}

// Taking the record by value lets callers pass a braced list and gives the data call a pointer to
// this local copy; the store's 0 means success.
bool Write(KXPDatavane& data, const char* table, Record values) { return data.InsertRecord(table, &values) == 0; }
bool Remove(KXPDatavane& data, const char* table, Record keys) { return data.DeleteRecords(table, &keys) == 0; }
bool Change(KXPDatavane& data, const char* table, Record values, Record keys) {
  return data.UpdateRecord(table, &values, &keys) == 0;
}

// The business unit of the product and basic unit: earlier rows replaced, none
// written for an empty business unit.
bool WriteBusinessUnit(KXPDatavane& data, const ProductForm& form) {
  const std::string product = LibraryText(form.name);
  const std::string basic = LibraryText(form.unit);
  // The removal runs even when the business unit is empty, so clearing that field deletes the
  // product's earlier row for this basic unit; rows under other basic units stay.
  if (!Remove(data, "J4_LogicalUnit", {Key("product", product), Key("name_basic", basic)})) return false;
  if (form.businessUnit.empty()) return true;
  return Write(data, "J4_LogicalUnit",
               {Value("name", LibraryText(form.businessUnit)), Value("name_basic", basic),
                Value("value", TwoDecimals(TypedNumber(form.rate))), Value("product", product)});
}

bool RegisterUnit(KXPDatavane& data, const std::wstring& unit) {
  if (unit.empty()) return true;
  const std::string text = LibraryText(unit);
  if (RowExists(data, "J4_Product_Unit", "计量单位", text)) return true;
  return data.AddProductUnit(text.c_str()) == 0;
}

// An opened product that is still stored is updated by its name (a changed name
// included); its current stock only when the form's differs from the one opened.
// Otherwise the product is inserted.
bool WriteProduct(KXPDatavane& data, const ProductSaveInput& input, Record values, bool opened) {
  // Read only when opened, where SaveProduct has made editing as long as the table's columns, so
  // indexes 0 and kCurrentStock exist.
  const std::string openedName = opened ? input.editing[0].value : std::string();
  // An opened product whose stored row is gone by now is inserted as a new one instead of updated.
  if (!opened || !RowExists(data, kProducts, "商品名称", openedName)) return Write(data, kProducts, std::move(values));
  // Both numbers are written with two decimals, so a gap under half a cent counts as unchanged:
  // stored 10.00 and typed "10.004" differ by 0.004 and keep the stored stock.
  const bool stockTyped =
      std::fabs(TypedNumber(input.form.currentStock) - StoredNumber(input.editing[kCurrentStock].value)) >= 0.005;
  // Dropping the value leaves the column out of the update, so the stored stock stays as it is in
  // the table.
  if (!stockTyped) values.erase(values.begin() + kCurrentStock);
  // The key is the stored first column's name with the name the product was opened with, which
  // still finds the row when the form renames it.
  Record keys = {Key(input.editing[0].name.c_str(), openedName)};
  return data.UpdateRecord(kProducts, &values, &keys) == 0;
}

// The opened product's own rows follow a changed name.
bool CarryName(KXPDatavane& data, const std::string& from, const std::string& to) {
  // The cost-price update runs only when the unit update succeeded.
  return Change(data, "J4_LogicalUnit", {Value("product", to)}, {Key("product", from)}) &&
         Change(data, "J4_Product_CostPrice", {Value("商品名称", to)}, {Key("商品名称", from)});
}

bool WriteCost(KXPDatavane& data, const ProductForm& form) {
  // An empty cost leaves any stored cost row untouched.
  if (form.cost.empty()) return true;
  const std::string product = LibraryText(form.name);
  const float cost = static_cast<float>(TypedNumber(form.cost));
  // Replaces the product's cost row under its current, possibly new, name.
  return Remove(data, "J4_Product_CostPrice", {Key("商品名称", product)}) &&
         Write(data, "J4_Product_CostPrice", {Value("商品名称", product), Value("单位成本", TwoDecimals(cost))});
}

}  // namespace

FormAnswer SaveProduct(KXPDatavane& data, const ProductSaveInput& typed) {
  ProductSaveInput input = typed;
  // The copy lets every later check and write see the trimmed name while the caller's input stays
  // as typed.
  input.form.name = pagekit::TrimmedName(typed.form.name);
  const ProductForm& form = input.form;
  // The checks run in this order and only the first failure is shown; nothing is written until
  // they all pass.
  if (form.name.empty()) return Tip(L"hpkc_new_pmgg", L"请输入商品名称！", 120);
  if (!form.businessUnit.empty() && form.unit.empty())
    return Tip(L"hpkc_new_jldw", L"业务单位存在时，基本单位不能为空！");
  if (!form.businessUnit.empty() && form.rate.empty()) return Tip(L"hpkc_new_hsl", L"业务单位存在时，转换率不能为空！");
  // A rate without a business unit is refused rather than ignored.
  if (form.businessUnit.empty() && !form.rate.empty())
    return Tip(L"hpkc_new_hsl", L"业务单位不存在时，转换率必须为空！");
  // Reached only with a non-empty rate, so text like "0" or "3x" is refused here.
  if (!form.businessUnit.empty() && !IsRate(form.rate)) return Tip(L"hpkc_new_hsl", L"转换率必须是大于0的数字！");
  if (const wchar_t* field = NotNumberField(form)) return Tip(field, pagekit::kNumberNeededTip);
  if (const wchar_t* field = UnstorableField(form)) return Tip(field, L"输入的文字中有无法保存的字符！");

  std::vector<DataField> columns;
  // Any other column count would misalign ProductValues, so the save stops before writing.
  if (data.GetTableFields(kProducts, &columns) != 0 || columns.size() != kProductColumns)
    return NotSaved(L"hpkc_new_pmgg");
  // An editing record of the table's full width marks an opened product; an empty one, as for a
  // new product, does not.
  const bool opened = input.editing.size() == columns.size();
  const std::string name = LibraryText(form.name);
  // The comparison uses the stored library text, so a name that differs only in the spaces trimmed
  // above is not a rename.
  const bool renamed = opened && input.editing[0].value != name;
  // An opened product keeping its name skips this check, which would otherwise find the product
  // itself.
  if ((!opened || renamed) && RowExists(data, kProducts, "商品名称", name))
    return Tip(L"hpkc_new_pmgg", L"商品已存在，请重新输入商品名称！", 120);

  // Every write from here is inside this unit of work, and each failure returns before Commit.
  pagekit::UnitOfWork unit(data);
  if (!unit.IsOpen()) return NotSaved(L"hpkc_new_pmgg");
  // This runs before WriteBusinessUnit, so the product's unit rows already carry the new name when
  // that step removes and rewrites them.
  if (renamed && !CarryName(data, input.editing[0].value, name)) return NotSaved(L"hpkc_new_pmgg");
  // The writes short-circuit, so the first failing one stops the rest.
  if (!WriteBusinessUnit(data, form) || !RegisterUnit(data, form.unit) ||
      !WriteProduct(data, input, ProductValues(columns, input), opened) || !WriteCost(data, form))
    return NotSaved(L"hpkc_new_pmgg");
  // A failed commit is reported in the same way as a failed write.
  return unit.Commit() ? Saved() : NotSaved(L"hpkc_new_pmgg");
}

bool DeleteProducts(KXPDatavane& data, const std::vector<std::wstring>& names) {
  pagekit::UnitOfWork unit(data);
  if (!unit.IsOpen()) return false;
  // The first failed delete returns before Commit; an empty list commits an empty unit of work.
  for (const std::wstring& name : names)
    if (!Remove(data, kProducts, {Key("商品名称", LibraryText(name))})) return false;
  return unit.Commit();
}

bool ChangeProductsCategory(KXPDatavane& data, const std::vector<std::wstring>& names, const std::wstring& category) {
  // An unstorable category is refused before a unit of work opens and before any product is
  // touched.
  if (!pagekit::IsStorable(category)) return false;
  pagekit::UnitOfWork unit(data);
  if (!unit.IsOpen()) return false;
  for (const std::wstring& name : names)
    if (!Change(data, kProducts, {Value("商品类别", LibraryText(category))}, {Key("商品名称", LibraryText(name))}))
      return false;
  return unit.Commit();
}

}  // namespace masterdata
