// Unit costs of products, looked up once each.
#include "reports/unit_costs.h"

#include "reports/report_numbers.h"

double UnitCosts::numberOf(const std::string& productUtf8) {
  auto found = costs_.find(productUtf8);
  if (found != costs_.end()) return found->second.number;
  of(productUtf8);
  return costs_.find(productUtf8)->second.number;
}

const std::string& UnitCosts::of(const std::string& productUtf8) {
  auto found = costs_.find(productUtf8);
  if (found != costs_.end()) return found->second.text;
  std::string cost;
  bool stored = false;
  {
    ReportQuery costPrice(session_, "select 单位成本 from J4_Product_CostPrice where 商品名称=?1", {productUtf8});
    stored = costPrice.next();
    if (stored) cost = costPrice.text(0);
  }
  if (!stored) {
    ReportQuery price(session_, "select 进货价 from J4_V_Product_Inventory where 商品名称=?1", {productUtf8});
    if (price.next()) cost = price.text(0);
  }
  Cost& entry = costs_[productUtf8];
  entry.number = ParseNumber(cost);
  entry.text = std::move(cost);
  return entry.text;
}

void UnitCosts::readAll() {
  // A key the look-up's "商品名称=?1" can match: a text (a name bound as text
  // never equals a NULL or a blob).
  auto keep = [this](ReportQuery& row) {
    if (sqlite3_value_type(row.value(0)) != SQLITE_TEXT) return;
    const std::string name = row.utf8(0);
    if (costs_.count(name)) return;  // a stored cost comes before the purchase price
    std::string cost = row.text(1);
    Cost& entry = costs_[name];
    entry.number = ParseNumber(cost);
    entry.text = std::move(cost);
  };
  {
    ReportQuery stored(session_, "select 商品名称,单位成本 from J4_Product_CostPrice");
    while (stored.next()) keep(stored);
  }
  ReportQuery prices(session_, "select 商品名称,进货价 from J4_V_Product_Inventory");
  while (prices.next()) keep(prices);
}
