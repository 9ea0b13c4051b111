// Product line totals: a grouped statement over the bills of a period, or one
// pass over all lines that totals several selections at once.
#include "reports/product_line_sums.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "reports/report_numbers.h"
#include "reports/sql_sum.h"

namespace {

std::string BillsSql(const char* billType, const std::string& condition) {
  return std::string("select 单据编号 from J4_Account_Data where 类型='") + billType + "'" +
         AndIndexedBillPeriod(condition);
}

// The rate of a line's bill, for a statement on J4_Bill_Items: one look-up on
// the bill number's key.
const char* const kRateOfLineBill =
    "(select 折扣率 from J4_Account_Data where J4_Account_Data.单据编号=J4_Bill_Items.单据编号)";

// A product's totals while its lines are added.
struct LineTotals {
  SqlSum quantity, amount, discounted;

  // `amount` as the plain total reads it: the value sum() would add.
  void add(sqlite3_value* lineQuantity, sqlite3_value* lineAmount) {
    quantity.add(lineQuantity);
    amount.add(lineAmount);
  }
  void add(sqlite3_value* lineQuantity, sqlite3_value* lineAmount, double ratePercent) {
    add(lineQuantity, lineAmount);
    // A line without an amount adds nothing here either.
    if (sqlite3_value_type(lineAmount) != SQLITE_NULL)
      discounted.add(sqlite3_value_double(lineAmount) * ratePercent / 100.0);
  }
  ProductLineSums::Sums sums() const { return ProductLineSums::Sums{quantity.text(), amount.text(), discounted.text()}; }
};

// Whether the condition names only columns of J4_Account_Data (or none): then
// the bills it selects can be listed once for all lines, while a condition that
// also names a line's column must be tested line by line.
bool ConditionOnBillsAlone(ReportSession& session, const char* billType, const std::string& condition) {
  try {
    ReportQuery probe(session, BillsSql(billType, condition));
    return true;
  } catch (const CppSQLite3Exception&) {
    return false;
  }
}

std::string QuotedTypes(const std::vector<const char*>& billTypes) {
  std::string list;
  for (const char* type : billTypes) list += std::string(list.empty() ? "'" : ",'") + type + "'";
  return list;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

ProductLineSums ProductLineSums::OfBills(ReportSession& session, const char* billType, const std::string& condition,
                                         BillDiscount discount) {
  BillNumbers bills;
  if (BillsMeeting(session, billType, condition, &bills, discount))
    return std::move(SumLinesInOnePass(session, {LineFilter::Bills(std::move(bills), discount)})[0]);
  // The condition also names the line's columns: test it line by line.
  ProductLineSums sums;
  if (discount == BillDiscount::kLeftOut) {
    ReportQuery query(session, "select 商品名称,sum(数量),sum(金额) from J4_Bill_Items where " +
                                   LineOfBillType(billType, condition) + " group by 商品名称");
    while (query.next())
      if (!query.isNull(0)) sums.sums_[query.utf8(0)] = Sums{query.text(1), query.text(2)};  // no product is named NULL
    return sums;
  }
  // Each line with its bill's rate, totalled here; in the order of the product
  // index, as the grouped statement adds them.
  TextIds products;
  std::vector<LineTotals> totals;
  ReportQuery lines(session, std::string("select 商品名称,数量,金额,") + kRateOfLineBill +
                                 " from J4_Bill_Items where " + LineOfBillType(billType, condition) +
                                 " order by 商品名称");
  while (lines.next()) {
    if (lines.isNull(0)) continue;
    const auto [id, fresh] = products.add(lines.utf8View(0));
    if (fresh) totals.emplace_back();
    totals[id].add(lines.value(1), lines.value(2), BillRatePercent(lines.utf8(3)));
  }
  for (uint32_t id = 0; id < products.size(); ++id) sums.sums_[products.text(id)] = totals[id].sums();
  return sums;
}

ProductLineSums ProductLineSums::OfProducts(ReportSession& session, const std::vector<std::string>& productsUtf8,
                                            const std::string& lineCondition, BillDiscount discount) {
  ProductLineSums sums;
  // The product index yields each product's lines in stored order, so the sums
  // add up in the same order as in a pass over the whole table.
  const std::string sql =
      discount == BillDiscount::kLeftOut
          ? "select sum(数量),sum(金额) from J4_Bill_Items where 商品名称=?1" + AndCondition(lineCondition)
          : std::string("select 数量,金额,") + kRateOfLineBill + " from J4_Bill_Items where 商品名称=?1" +
                AndCondition(lineCondition);
  for (const std::string& product : productsUtf8) {
    if (sums.sums_.count(product)) continue;
    ReportQuery query(session, sql, {product});
    Sums found;
    if (discount == BillDiscount::kLeftOut) {
      if (query.next()) found = Sums{query.text(0), query.text(1)};
    } else {
      LineTotals totals;
      while (query.next()) totals.add(query.value(0), query.value(1), BillRatePercent(query.utf8(2)));
      found = totals.sums();
    }
    if (!found.quantity.empty() || !found.amount.empty()) {
      sums.sums_[product] = std::move(found);
      sums.order_.push_back(product);
    }
  }
  return sums;
}

std::vector<ProductLineSums> ProductLineSums::OfProducts(ReportSession& session,
                                                         const std::vector<std::string>& productsUtf8,
                                                         const std::vector<LineFilter>& filters) {
  std::vector<ProductLineSums> result(filters.size());
  for (const std::string& product : productsUtf8) {
    if (!result.empty() && result[0].sums_.count(product)) continue;
    std::vector<LineTotals> totals(filters.size());
    {
      // In the order of the product index, as a statement over the product's lines adds them.
      ReportQuery lines(session, "select 单据编号,数量,金额 from J4_Bill_Items where 商品名称=?1", {product});
      while (lines.next()) {
        if (lines.isNull(0)) continue;  // a line without a bill belongs to no bill of any type
        const std::string_view number = lines.utf8View(0);
        for (size_t f = 0; f < filters.size(); ++f) {
          if (filters[f].discounted()) {
            if (const double* rate = filters[f].bills()->ratePercentOf(number))
              totals[f].add(lines.value(1), lines.value(2), *rate);
          } else if (filters[f].takes(number)) {
            totals[f].add(lines.value(1), lines.value(2));
          }
        }
      }
    }
    for (size_t f = 0; f < filters.size(); ++f) {
      // Every product is entered once, so that it is not walked again.
      Sums& sums = result[f].sums_[product];
      Sums found = totals[f].sums();
      if (found.quantity.empty() && found.amount.empty()) continue;  // no line with a figure: no totals, as sum() gives none
      sums = std::move(found);
      result[f].order_.push_back(product);
    }
  }
  return result;
}

const ProductLineSums::Sums& ProductLineSums::of(const std::string& productUtf8) const {
  static const Sums none;
  auto found = sums_.find(productUtf8);
  return found == sums_.end() ? none : found->second;
}

BillNumbers::BillNumbers(std::initializer_list<std::string> numbers) {
  for (const std::string& number : numbers) insert(number);
}

BillNumbers::BillNumbers(const BillNumbers& other) {
  for (size_t i = 0; i < other.order_.size(); ++i) insert(other.order_[i], other.rates_[i]);
}

BillNumbers& BillNumbers::operator=(const BillNumbers& other) {
  if (this != &other) {
    BillNumbers copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void BillNumbers::insert(std::string_view number, double ratePercent) {
  if (contains(number)) return;
  constexpr size_t kBlockBytes = 64 * 1024;
  if (number.size() > blockFree_) {
    const size_t bytes = number.size() > kBlockBytes ? number.size() : kBlockBytes;
    blocks_.emplace_back(new char[bytes]);
    blockFree_ = bytes;
  }
  char* text = blocks_.back().get() + (number.size() > kBlockBytes ? 0 : kBlockBytes - blockFree_);
  if (!number.empty()) std::memcpy(text, number.data(), number.size());
  blockFree_ -= number.size();
  order_.emplace_back(text, number.size());
  rates_.push_back(ratePercent);
  index_.insert(order_.back(), static_cast<uint32_t>(order_.size() - 1));
}

LineFilter LineFilter::Bills(BillNumbers numbers, BillDiscount discount) {
  LineFilter filter;
  filter.numbers_ = std::move(numbers);
  filter.discounted_ = discount == BillDiscount::kApplied;
  return filter;
}

LineFilter LineFilter::NumberPrefix(const std::string& prefix) {
  LineFilter filter;
  for (char c : prefix) filter.prefix_ += AsciiUpper(c);
  filter.byPrefix_ = true;
  return filter;
}

LineFilter LineFilter::productsOnly() && {
  sums_ = false;
  return std::move(*this);
}

bool LineFilter::takes(std::string_view number) const {
  if (!byPrefix_) return numbers_.contains(number);
  if (number.size() < prefix_.size()) return false;
  for (size_t i = 0; i < prefix_.size(); ++i)
    if (AsciiUpper(number[i]) != prefix_[i]) return false;
  return true;
}

bool BillsMeeting(ReportSession& session, const char* billType, const std::string& condition, BillNumbers* numbers,
                  BillDiscount discount) {
  if (!ConditionOnBillsAlone(session, billType, condition)) return false;
  if (discount == BillDiscount::kApplied) {
    ReportQuery bills(session, std::string("select 单据编号,折扣率 from J4_Account_Data where 类型='") + billType + "'" +
                                   AndBillPeriod(condition));
    while (bills.next())
      if (!bills.isNull(0)) numbers->insert(bills.utf8View(0), BillRatePercent(bills.utf8(1)));
    return true;
  }
  ReportQuery bills(session, BillsSql(billType, condition));
  while (bills.next())
    if (!bills.isNull(0)) numbers->insert(bills.utf8View(0));
  return true;
}

bool BillsMeeting(ReportSession& session, const std::vector<const char*>& billTypes, const std::string& condition,
                  std::vector<BillNumbers>* numbers, BillDiscount discount) {
  numbers->assign(billTypes.size(), BillNumbers());
  if (billTypes.empty()) return true;
  if (!ConditionOnBillsAlone(session, billTypes[0], condition)) return false;
  std::vector<std::string> typesUtf8;
  for (const char* type : billTypes) typesUtf8.push_back(AnsiToUtf8(type));
  const bool withRates = discount == BillDiscount::kApplied;
  ReportQuery bills(session, std::string("select 单据编号,类型") + (withRates ? ",折扣率" : "") +
                                 " from J4_Account_Data where 类型 in (" + QuotedTypes(billTypes) + ")" +
                                 (withRates ? AndBillPeriod(condition) : AndIndexedBillPeriod(condition)));
  while (bills.next()) {
    if (bills.isNull(0)) continue;
    const std::string_view type = bills.utf8View(1);
    for (size_t i = 0; i < typesUtf8.size(); ++i) {
      if (type != typesUtf8[i]) continue;
      if (withRates)
        (*numbers)[i].insert(bills.utf8View(0), BillRatePercent(bills.utf8(2)));
      else
        (*numbers)[i].insert(bills.utf8View(0));
    }
  }
  return true;
}

std::string LineOfBillType(const char* billType, const std::string& condition) {
  // One look-up of the line's bill on the bill number's key.
  return std::string(
             "exists (select 1 from J4_Account_Data where J4_Account_Data.单据编号=J4_Bill_Items.单据编号 and "
             "类型='") +
         billType + "'" + AndCondition(condition) + ")";
}

long LinesOfProducts(ReportSession& session, const std::vector<std::string>& productsUtf8) {
  long lines = 0;
  for (const std::string& product : productsUtf8) {
    ReportQuery count(session, "select count(*) from J4_Bill_Items where 商品名称=?1", {product});
    if (count.next()) lines += sqlite3_value_int(count.value(0));
  }
  return lines;
}

std::vector<ProductLineSums> SumProductsInBills(ReportSession& session, const std::vector<std::string>& productsUtf8,
                                                const std::vector<const char*>& billTypes,
                                                const std::string& condition, BillDiscount discount) {
  // Up to this many lines, looking each line's bill up costs less than listing
  // the bills of the period.
  constexpr long kLinesLookingUpTheirBill = 2000;
  std::vector<BillNumbers> bills;
  if (LinesOfProducts(session, productsUtf8) > kLinesLookingUpTheirBill &&
      BillsMeeting(session, billTypes, condition, &bills, discount)) {
    std::vector<LineFilter> filters;
    for (BillNumbers& numbers : bills) filters.push_back(LineFilter::Bills(std::move(numbers), discount));
    return ProductLineSums::OfProducts(session, productsUtf8, filters);
  }
  std::vector<ProductLineSums> result;
  for (const char* type : billTypes)
    result.push_back(ProductLineSums::OfProducts(session, productsUtf8, LineOfBillType(type, condition), discount));
  return result;
}

// The totals of one filter while the pass runs.
class LinePass {
 public:
  static std::vector<ProductLineSums> Run(ReportSession& session, const std::vector<LineFilter>& filters) {
    std::vector<ProductLineSums> result(filters.size());
    // A line counts for a set-of-bills filter when its bill is in the set, looked
    // up in the set's own index (a pass has one or two such filters); the same
    // look-up gives the bill's rate.
    std::vector<std::pair<size_t, const BillNumbers*>> setFilters;
    std::vector<size_t> prefixFilters;
    for (size_t f = 0; f < filters.size(); ++f) {
      if (const BillNumbers* bills = filters[f].bills()) {
        if (!bills->empty()) setFilters.emplace_back(f, bills);
      } else {
        prefixFilters.push_back(f);
      }
    }
    // No bill to look for: no line can count, and the table need not be read.
    if (setFilters.empty() && prefixFilters.empty()) return result;

    struct Totals : LineTotals {
      bool met = false;
    };
    TextIds products;  // the products met so far
    std::vector<KeptVector<Totals>> totals(filters.size());
    // Stored order, not an index's: the totals add up in the same order as a
    // statement over one product's lines.
    ReportQuery lines(session, "select 单据编号,商品名称,数量,金额 from J4_Bill_Items not indexed");
    // A bill's lines are mostly stored together: the last bill's answer is kept.
    std::string lastNumber;
    uint32_t lastTakenBy = 0;
    std::vector<double> lastRates(filters.size(), 100.0);  // per set-of-bills filter that takes the bill
    bool haveLast = false;
    while (lines.next()) {
      if (lines.isNull(0) || lines.isNull(1)) continue;
      const std::string_view number = lines.utf8View(0);
      if (!haveLast || number != lastNumber) {
        lastTakenBy = 0;
        for (const auto& filter : setFilters) {
          if (const double* rate = filter.second->ratePercentOf(number)) {
            lastTakenBy |= uint32_t{1} << filter.first;
            lastRates[filter.first] = *rate;
          }
        }
        for (size_t f : prefixFilters)
          if (filters[f].takes(number)) lastTakenBy |= uint32_t{1} << f;
        lastNumber.assign(number.data(), number.size());
        haveLast = true;
      }
      const uint32_t takenBy = lastTakenBy;
      if (takenBy == 0) continue;
      const std::string_view product = lines.utf8View(1);
      const uint32_t id = products.add(product).first;
      for (size_t f = 0; f < filters.size(); ++f) {
        if (!(takenBy & (uint32_t{1} << f))) continue;
        KeptVector<Totals>& mine = totals[f];
        if (mine.size() <= id) mine.resize(products.size());
        Totals& entry = mine[id];
        if (!entry.met) {
          entry.met = true;
          result[f].order_.push_back(products.text(id));
        }
        if (!filters[f].sums()) continue;
        if (filters[f].discounted())
          entry.add(lines.value(2), lines.value(3), lastRates[f]);
        else
          entry.add(lines.value(2), lines.value(3));
      }
    }
    for (size_t f = 0; f < filters.size(); ++f) {
      if (!filters[f].sums()) continue;
      for (size_t id = 0; id < totals[f].size(); ++id) {
        const Totals& entry = totals[f][id];
        if (entry.met) result[f].sums_[products.text(id)] = entry.sums();
      }
    }
    return result;
  }
};

std::vector<ProductLineSums> SumLinesInOnePass(ReportSession& session, const std::vector<LineFilter>& filters) {
  return LinePass::Run(session, filters);
}
