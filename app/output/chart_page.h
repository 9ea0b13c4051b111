// The profit chart as a web page: "test.html" in the program's folder, which
// loads the chart scripts lying beside it ("ESL.JS", the module loader, and the
// ECharts module file it resolves as "echarts") and draws a bar or a pie chart
// of the texts it was given. The page's browser control shows it (the profit
// page navigates it there).
#pragma once

#include <cstddef>
#include <string>

namespace output {

// The UTF-8 form of ANSI text; empty when that form with its terminator needs
// more than `capacity` bytes (the fixed buffer the page's texts go through).
std::string AnsiToUtf8(const std::string& ansi, std::size_t capacity);

// The page's texts are converted through a buffer of this many bytes: a text
// whose UTF-8 form needs 2,047 bytes or more with its terminator is left out.
constexpr std::size_t kChartTextBytes = 2046;

// Write the page into the program's folder (g_exeDir) and answer its path, or
// an empty text when no page was written: "ESL.JS" is missing from the folder,
// or "test.html" cannot be created there. Every text is 8-bit ANSI; the height
// is in pixels.
//   labels: each label in single quotes, a "," between them ('甲','乙')
//   values: the values, a "," between them (120.00,60.00)
//   items:  {value:120.00, name:'甲'}, one per slice, a "," between them
std::string WriteBarChartPage(const std::string& labels, const std::string& values, const std::string& height);
std::string WritePieChartPage(const std::string& items, const std::string& height);

}  // namespace output
