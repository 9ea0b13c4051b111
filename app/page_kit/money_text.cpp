/*
 * Formats typed or computed amounts as two-decimal text and checks whether a field's text is a
 * whole, finite number. The text overload parses with wcstod and then formats through the double
 * overload, so "12abc" shows as "12.00".
 */
#include "money_text.h"

#include <cmath>
#include <cwchar>

namespace pagekit {

SkinUI::CUIString FormatMoneyAmount(const wchar_t* typed) {
  return FormatMoneyAmount(typed != nullptr ? std::wcstod(typed, nullptr) : 0.0);
}

SkinUI::CUIString FormatMoneyAmount(double amount) {
  SkinUI::CUIString text;
  text.Format(L"%.02f", amount);
  return text;
}

const wchar_t kNumberNeededTip[] = L"此处只能输入数字！";

bool IsNumberText(const std::wstring& text) {
  // The C library would also read hexadecimal, "inf" and "nan".
  if (text.find_first_not_of(L"0123456789+-.eE ") != std::wstring::npos) return false;
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  if (end == nullptr || end == text.c_str()) return false;
  while (*end == L' ') ++end;
  // Trailing spaces pass, but "1e999" parses to infinity and fails here.
  return *end == L'\0' && std::isfinite(value);
}

bool IsEmptyOrNumber(const std::wstring& text) { return text.empty() || IsNumberText(text); }

}  // namespace pagekit
