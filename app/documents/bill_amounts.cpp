/*
 * Works out the discount percent and the pre-discount sales amount that an opened bill shows, from
 * its stored texts. Any text that is not a number counts as 0.
 */
#include "bill_amounts.h"

#include <cmath>
#include <cwchar>

#include "data_store.h"
#include "money_text.h"
#include "party_balance.h"

namespace documents {
namespace {

double Number(const std::wstring& text) { return pagekit::IsNumberText(text) ? std::wcstod(text.c_str(), nullptr) : 0; }

std::wstring TwoDecimals(double value) { return pagekit::PageText(StoredAmount(value)); }

}  // namespace

std::wstring OpenedBillPercent(const std::wstring& storedRate, const std::wstring& due, const std::wstring& sales) {
  // A stored rate is returned exactly as it was stored, so "85" stays "85" and is not reformatted.
  if (Number(storedRate) > 0) return storedRate;
  const double salesAmount = Number(sales);
  if (sales == due || salesAmount == 0) return L"100";
  // For example, due 45 and sales 50 give 45 / 50 × 100 = 90, shown as "90.00".
  return TwoDecimals(Number(due) / salesAmount * 100);
}

std::wstring SalesAmountBeforeDiscount(const std::wstring& due, const std::wstring& storedRate) {
  double rate = Number(storedRate);
  if (rate == 0) rate = 100;
  // For example, due 72 at rate 80 gives 72 × 100 / 80 = 90, shown as "90.00".
  return TwoDecimals(Number(due) * 100 / rate);
}

}  // namespace documents
