// The chart page: its fixed blocks with the chart's texts between them, written
// byte for byte into "test.html" beside the program.
#include "chart_page.h"

#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <memory>

#include "app_paths.h"
#include "text_conversion.h"

namespace output {
namespace {

// The blocks of the page, as the browser control in its edge mode and the
// loader read them. Lines end in CR LF; a block's last line goes on with the
// text that follows it. The page is UTF-8 (this file's narrow literals are not:
// the one Chinese word is written as its UTF-8 bytes).
const char kHeadBar[] =
    "<!DOCTYPE html><html lang=\"en\"><head>\r\n"
    "<meta charset=\"utf-8\">\r\n"
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>bar</title>\r\n"
    "<script src=\"";
const char kHeadPie[] =
    "<!DOCTYPE html><html lang=\"en\"><head>\r\n"
    "<meta charset=\"utf-8\">\r\n"
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>pie</title>\r\n"
    "<script src=\"";
const char kBody[] =
    "\"></script>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<div id=\"main\" style=\"height:";
// Up to the chart's creation, the same on both pages.
#define CHART_SCRIPT_START                \
  "px\"></div>\r\n"                       \
  "<script type=\"text/javascript\">\r\n" \
  "require.config({\r\n"                  \
  "paths:{ \r\n"                          \
  "'echarts' : 'echarts',\r\n"            \
  "'echarts/chart/pie' : 'echarts'\r\n"   \
  "}\r\n"                                 \
  "});\r\n"                               \
  "require(\r\n"                          \
  "[\r\n"                                 \
  "'echarts',\r\n"                        \
  "'echarts/chart/pie'\r\n"               \
  "],\r\n"                                \
  "function (ec) {\r\n"
const char kScriptBar[] = CHART_SCRIPT_START
    "var myChart = ec.init(document.getElementById('main')); \r\n"
    "option = {\r\n"
    "xAxis : [\r\n"
    "{\r\n"
    "type : 'category',\r\n"
    "data : [";
const char kScriptPie[] = CHART_SCRIPT_START
    "var myChart = ec.init(document.getElementById('main'));\r\n"
    "option = {\r\n"
    "tooltip : {\r\n"
    "trigger: 'item',\r\n"
    "formatter: \"{a} <br/>{b} : {c} ({d}%)\"\r\n"
    "},\r\n"
    "series : [\r\n"
    "{\r\n"
    "name:'\xE6\xAF\x94\xE4\xBE\x8B',\r\n"  // 比例
    "type:'pie',\r\n"
    "data:[\r\n";
#undef CHART_SCRIPT_START
const char kSeriesBar[] =
    "]\r\n"
    "}\r\n"
    "],\r\n"
    "yAxis : [\r\n"
    "{\r\n"
    "type : 'value',\r\n"
    "boundaryGap: [0, 0.1]\r\n"
    "}\r\n"
    "],\r\n"
    "series : [\r\n"
    "{\r\n"
    "name:'Acutal',\r\n"
    "type:'bar',\r\n"
    "barCategoryGap: '50%',\r\n"
    "itemStyle: {\r\n"
    "normal: {\r\n"
    "label : {\r\n"
    "show: true\r\n"
    "}\r\n"
    "}\r\n"
    "},\r\n"
    "data:[";
const char kClosing[] =
    "]\r\n"
    "}\r\n"
    "]\r\n"
    "};\r\n"
    "myChart.setOption(option); \r\n"
    "}\r\n"
    ");\r\n"
    "</script>\r\n"
    "</body>";

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FileScope = std::unique_ptr<FILE, FileCloser>;

bool IsFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The page of these parts, in order, written to "test.html" in the program's
// folder (an earlier page replaced); its path, or empty when nothing was written.
std::string WritePage(std::initializer_list<std::string> parts) {
  const std::string folder = g_exeDir;
  // No loader beside the program: a page would show nothing.
  if (!IsFile(folder + "ESL.JS")) return std::string();
  const std::string path = folder + "test.html";
  FileScope file(std::fopen(path.c_str(), "wb"));
  if (file == nullptr) return std::string();
  bool written = true;
  for (const std::string& part : parts)
    written = std::fwrite(part.data(), 1, part.size(), file.get()) == part.size() && written;
  // A page cut short (a full disk) is no page to show.
  if (std::fclose(file.release()) != 0 || !written) return std::string();
  return path;
}

std::string Text(const std::string& ansi) { return AnsiToUtf8(ansi, kChartTextBytes); }

}  // namespace

std::string AnsiToUtf8(const std::string& ansi, std::size_t capacity) {
  const std::wstring wide = shell::WideFromAnsi(ansi);
  if (wide.empty()) return std::string();
  const int wideLength = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  // The terminator counts: the text must fit the buffer with it.
  if (length <= 0 || static_cast<std::size_t>(length) + 1 > capacity) return std::string();
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &utf8[0], length, nullptr, nullptr);
  return utf8;
}

std::string WriteBarChartPage(const std::string& labels, const std::string& values, const std::string& height) {
  const std::string loader = Text(std::string(g_exeDir) + "ESL.JS");
  return WritePage({kHeadBar, loader, kBody, Text(height), kScriptBar, Text(labels), kSeriesBar, Text(values),
                    kClosing});
}

std::string WritePieChartPage(const std::string& items, const std::string& height) {
  const std::string loader = Text(std::string(g_exeDir) + "ESL.JS");
  return WritePage({kHeadPie, loader, kBody, Text(height), kScriptPie, Text(items), kClosing});
}

}  // namespace output
