// Which amount of a money record stands in the cash book, income or expense: one
// rule for every list that shows money records.
#pragma once

#include <string>

namespace pagekit {

// A record under item `item` (library text) whose stored kind is `kind` ("收入",
// "支出", or empty when the item is not stored): the amount that does not fit
// emptied. 销售收入 and 收订金/欠款 count as income, 进货支出 and 付订金/欠款 as
// expense, stored or not; a record of any other item keeps both amounts.
void KeepFittingAmount(const std::string& item, const std::string& kind, std::string* income,
                       std::string* expense);

}  // namespace pagekit
