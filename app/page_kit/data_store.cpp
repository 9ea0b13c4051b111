// The stores' shared conversions and result codes.
#include "data_store.h"

#include "text_conversion.h"

namespace pagekit {

// Any code other than 0, 2 and -1, such as 1, falls to kDatabaseError.
StoreResult StoreResultOf(int code) {
  switch (code) {
    case 0:
      return StoreResult::kDone;
    case 2:
      return StoreResult::kNotFound;
    case -1:
      return StoreResult::kNoDatabase;
    default:
      return StoreResult::kDatabaseError;
  }
}

std::string LibraryText(const std::wstring& text) { return shell::AnsiFromWide(text); }

std::wstring PageText(const std::string& text) { return shell::WideFromAnsi(text); }

bool IsStorable(const std::wstring& text) { return shell::IsAnsiRepresentable(text); }

std::wstring TrimmedName(const std::wstring& text) {
  const wchar_t kSpaces[] = L" \t\r\n\x3000";
  const size_t first = text.find_first_not_of(kSpaces);
  // A text of spaces alone gives no name, so find_last_not_of below never returns npos.
  if (first == std::wstring::npos) return std::wstring();
  // For L" 苹果\t", first is 1 and the last non-space is 2, so two characters from 1 give "苹果".
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace pagekit
