// ANSI <-> UTF-8 through UTF-16, with the system's ANSI code page.
#include "text_encoding.h"

#include <windows.h>

namespace {

// Converts text between the ANSI code page and UTF-8 by way of UTF-16, using the Windows
// conversion calls. Each helper calls the API twice: first with no buffer to learn the length,
// then to fill a buffer of exactly that size. ASCII input skips the round trip and is copied
// unchanged.
std::wstring ToWide(const std::string& text, UINT codePage) {
  if (text.empty()) return std::wstring();
  int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // A failed length query gives empty output rather than an error, so a caller cannot tell a
  // failed conversion from empty input.
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}

std::string FromWide(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return std::string();
  int length =
      WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &text[0], length, nullptr, nullptr);
  return text;
}

}  // namespace

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string AnsiToUtf8(const std::string& ansi) {
  // For example, "XSD001" is copied as is, while the 8 GBK bytes of four Han characters become 12
  // UTF-8 bytes.
  return IsAscii(ansi) ? ansi : FromWide(ToWide(ansi, CP_ACP), CP_UTF8);
}

std::string Utf8ToAnsi(const std::string& utf8) {
  return IsAscii(utf8) ? utf8 : FromWide(ToWide(utf8, CP_UTF8), CP_ACP);
}
