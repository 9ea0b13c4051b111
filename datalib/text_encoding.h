// Conversion between the ANSI code page (the library's 8-bit text, GBK) and the
// UTF-8 that SQLite stores. Any length; text that does not convert comes back
// with the unconvertible characters replaced by the code page's default.
#ifndef DATAVANE_TEXT_ENCODING_H
#define DATAVANE_TEXT_ENCODING_H

#include <string>
#include <string_view>

// ASCII reads the same in UTF-8 and in every ANSI code page. Most texts the
// library converts (numbers, dates, bill numbers) are ASCII, and a report
// converts hundreds of thousands of them: a copy costs far less than the round
// trip through UTF-16.
bool IsAscii(std::string_view text);

std::string AnsiToUtf8(const std::string& ansi);
std::string Utf8ToAnsi(const std::string& utf8);

#endif
