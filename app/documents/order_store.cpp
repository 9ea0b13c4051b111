/*
 * Checks an order's entry and writes it in one unit of work: one record per product line in
 * J4_Bill_Items, then one header in J4_Sales_Order. SaveOrder runs Check before opening the unit,
 * so invalid input writes nothing. WriteOrder first deletes the opened order, if there is one,
 * then draws a number for the side and inserts the lines and the header. DeleteOrder removes the
 * header and lines by number in its own unit.
 */
#include "order_store.h"

#include <initializer_list>
#include <utility>

#include "bill_store.h"
#include "document_numbers.h"
#include "line_arithmetic.h"
#include "money_text.h"
#include "party_balance.h"
#include "record_fields.h"
#include "unit_of_work.h"

namespace documents {
namespace {

using pagekit::LibraryText;
using pagekit::StoreResult;

// The first of these fields that holds other text than a number.
NumberField NotANumber(std::initializer_list<std::pair<NumberField, const std::wstring*>> fields) {
  // Fields are tested in the order given; empty text passes as a number.
  for (const auto& field : fields)
    if (!pagekit::IsEmptyOrNumber(*field.second)) return field.first;
  return NumberField::kNone;
}

OrderSaveStatus Check(const OrderInput& order, int* badLine, NumberField* badField) {
  *badField = NotANumber({{NumberField::kDue, &order.due}, {NumberField::kPercent, &order.percent}});
  if (*badField != NumberField::kNone) return OrderSaveStatus::kNotANumber;
  bool anyLine = false;
  for (size_t i = 0; i < order.lines.size(); ++i) {
    const OrderLineInput& line = order.lines[i];
    *badLine = static_cast<int>(i);
    // An incomplete row fails even without a product, because this test comes before the skip.
    if (!line.complete) return OrderSaveStatus::kLineIncomplete;
    if (line.product.empty()) continue;
    *badField = NotANumber({{NumberField::kQuantity, &line.quantity},
                            {NumberField::kPrice, &line.price},
                            {NumberField::kAmount, &line.amount}});
    if (*badField != NumberField::kNone) return OrderSaveStatus::kNotANumber;
    if (!pagekit::IsStorable(line.product) || !pagekit::IsStorable(line.remark))
      return OrderSaveStatus::kTextNotStorable;
    anyLine = true;
  }
  *badLine = -1;
  // An order whose rows all lack a product is refused, and nothing is deleted.
  if (!anyLine) return OrderSaveStatus::kNothingToSave;
  for (const std::wstring* text : {&order.party, &order.remark, &order.user, &order.date, &order.deliveryDate})
    if (!pagekit::IsStorable(*text)) return OrderSaveStatus::kTextNotStorable;
  return OrderSaveStatus::kSaved;
}

bool WriteOrder(KXPDatavane& data, const OrderInput& order, std::wstring* storedNumber) {
  const bool purchase = order.side == pagekit::PageSide::kPurchase;
  // The opened order is deleted inside this unit before anything is written; a failed delete stops
  // the save.
  if (!order.openedNumber.empty() && DeleteOrder(data, order.openedNumber) != StoreResult::kDone) return false;

  std::wstring number;
  // The number is drawn for the side's kind from the typed number and the order date.
  if (!FreeDocumentNumber(data, purchase ? DocumentKind::kPurchaseOrder : DocumentKind::kSalesOrder, order.number,
                          order.date, &number))
    return false;
  const std::string numberText = LibraryText(number);

  for (const OrderLineInput& line : order.lines) {
    // Rows without a product are left out, as Check skipped them.
    if (line.product.empty()) continue;
    Record record = {Value("单据编号", numberText),
                     Value("商品名称", LibraryText(line.product)),
                     Value("数量", StoredAmount(NumberOf(line.quantity))),
                     Value("单价", StoredAmount(NumberOf(line.price))),
                     Value("金额", StoredAmount(NumberOf(line.amount))),
                     Value("备注", LibraryText(line.remark))};
    if (data.InsertRecord("J4_Bill_Items", &record) != 0) return false;
  }
  // An empty party is stored as the side's default party.
  const std::wstring party = order.party.empty() ? DefaultParty(order.side) : order.party;
  Record header = {Value("单据日期", LibraryText(order.date)),
                   Value("单据编号", numberText),
                   Value("类型", purchase ? "采购预定单" : "销售预定单"),
                   Value("客户名称", LibraryText(party)),
                   Value("交货日期", LibraryText(order.deliveryDate)),
                   Value("订货数量", StoredAmount(NumberOf(order.ordered))),
                   Value("已发数量", StoredAmount(NumberOf(order.shipped))),
                   Value("折扣率", StoredAmount(NumberOf(order.percent))),
                   Value("应收金额", StoredAmount(NumberOf(order.due))),
                   Value("说明", LibraryText(order.remark)),
                   Value("操作人", LibraryText(order.user))};
  if (data.InsertRecord("J4_Sales_Order", &header) != 0) return false;
  *storedNumber = number;
  return true;
}

}  // namespace

OrderSaveOutcome SaveOrder(KXPDatavane& data, const OrderInput& order) {
  OrderSaveOutcome outcome;
  outcome.status = Check(order, &outcome.line, &outcome.field);
  if (outcome.status != OrderSaveStatus::kSaved) return outcome;
  pagekit::UnitOfWork unit(data);
  std::wstring number;
  // Failure to open the unit, a failed write and a failed commit all report kNotSaved without a
  // Commit call.
  if (!unit.IsOpen() || !WriteOrder(data, order, &number) || !unit.Commit()) {
    outcome.status = OrderSaveStatus::kNotSaved;
    return outcome;
  }
  outcome.number = number;
  return outcome;
}

StoreResult DeleteOrder(KXPDatavane& data, const std::wstring& number) {
  // An empty or unstorable number writes nothing and reports kDone.
  if (number.empty() || !pagekit::IsStorable(number)) return StoreResult::kDone;
  pagekit::UnitOfWork unit(data);
  if (!unit.IsOpen()) return StoreResult::kDatabaseError;
  Record keys = {Value("单据编号", LibraryText(number))};
  if (data.DeleteRecords("J4_Sales_Order", &keys) != 0) return StoreResult::kDatabaseError;
  keys = {Value("单据编号", LibraryText(number))};
  if (data.DeleteRecords("J4_Bill_Items", &keys) != 0) return StoreResult::kDatabaseError;
  // The header and line deletes are kept only if the commit succeeds.
  return unit.Commit() ? StoreResult::kDone : StoreResult::kDatabaseError;
}

}  // namespace documents
