/*
 * Empties the income or expense amount that a money record's stored kind or fixed item rules out.
 */
#include "cash_flow_amounts.h"

namespace pagekit {

void KeepFittingAmount(const std::string& item, const std::string& kind, std::string* income,
                       std::string* expense) {
  if (kind == "收入" || item == "销售收入" || item == "收订金/欠款") expense->clear();
  if (kind == "支出" || item == "进货支出" || item == "付订金/欠款") income->clear();
}

}  // namespace pagekit
