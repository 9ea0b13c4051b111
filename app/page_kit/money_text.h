// Amounts, prices and quantities as the program writes them: two decimals.
#pragma once

#include <string>

#include "core/ui_string.h"

namespace pagekit {

// A typed amount with two decimals: "12.5" -> "12.50"; text that is no number
// reads as 0.
SkinUI::CUIString FormatMoneyAmount(const wchar_t* typed);
// A number with two decimals, "%.02f".
SkinUI::CUIString FormatMoneyAmount(double amount);

// True for a text that is a number and nothing else, as a person types one
// ("12.5", "-20", " 3", "1e3"; not "", "abc", "1,5", "1x", "0x10", "inf").
bool IsNumberText(const std::wstring& text);
// What a field that holds an amount, a price or a quantity may hold when saved:
// nothing (it reads as 0) or a number. Anything else would be stored as 0 without
// a word.
bool IsEmptyOrNumber(const std::wstring& text);
// The field tooltip at such a field that holds something else.
extern const wchar_t kNumberNeededTip[];

}  // namespace pagekit
