// The profit chart's page: the exact bytes of the bar and pie pages, the
// texts' 2,046-byte limit, the loader's path in UTF-8, and no page without the
// loader or where "test.html" cannot be made. Last, pages for the real-browser
// check (check_chart_pages.py draws them in headless Chromium). Plain narrow
// literals are GBK, the ANSI texts the writers take; u8 ones are the page's UTF-8.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app_paths.h"
#include "chart_page.h"
#include "test_support/program_folder.h"

namespace output {
namespace {

using test::ProgramFolder;

// The pages as they must read, line by line, with the texts between the blocks
// (all UTF-8). Lines end in CR LF, the last one not.
std::string Join(std::initializer_list<std::string> lines) {
  std::string page;
  for (const std::string& line : lines) page += (page.empty() ? "" : "\r\n") + line;
  return page;
}

std::string HeadAndScriptStart(const char* title, const std::string& loader, const std::string& height) {
  return Join({"<!DOCTYPE html><html lang=\"en\"><head>", "<meta charset=\"utf-8\">",
               std::string("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>") + title + "</title>",
               "<script src=\"" + loader + "\"></script>", "</head>", "<body>",
               "<div id=\"main\" style=\"height:" + height + "px\"></div>", "<script type=\"text/javascript\">",
               "require.config({", "paths:{ ", "'echarts' : 'echarts',", "'echarts/chart/pie' : 'echarts'", "}",
               "});", "require(", "[", "'echarts',", "'echarts/chart/pie'", "],", "function (ec) {"}) +
         "\r\n";
}

std::string Closing() {
  return Join({"]", "}", "]", "};", "myChart.setOption(option); ", "}", ");", "</script>", "</body>"});
}

std::string BarPage(const std::string& loader, const std::string& height, const std::string& labels,
                    const std::string& values) {
  return HeadAndScriptStart("bar", loader, height) +
         Join({"var myChart = ec.init(document.getElementById('main')); ", "option = {", "xAxis : [", "{",
               "type : 'category',", "data : [" + labels + "]", "}", "],", "yAxis : [", "{", "type : 'value',",
               "boundaryGap: [0, 0.1]", "}", "],", "series : [", "{", "name:'Acutal',", "type:'bar',",
               "barCategoryGap: '50%',", "itemStyle: {", "normal: {", "label : {", "show: true", "}", "}", "},",
               "data:[" + values + Closing()});
}

std::string PiePage(const std::string& loader, const std::string& height, const std::string& items) {
  return HeadAndScriptStart("pie", loader, height) +
         Join({"var myChart = ec.init(document.getElementById('main'));", "option = {", "tooltip : {",
               "trigger: 'item',", "formatter: \"{a} <br/>{b} : {c} ({d}%)\"", "},", "series : [", "{",
               u8"name:'比例',", "type:'pie',", "data:[", items + Closing()});
}

TEST(ChartPage, PagesReadByteForByte) {
  // A program folder with a Chinese name: its path is ANSI, the page's UTF-8.
  ProgramFolder folder(ProgramFolder::InTemp("图表 chart"));
  folder.Write("ESL.JS", "// loader");
  // (The temp folder's own path is ASCII.)
  const std::string loader = ProgramFolder::InTemp(u8"图表 chart") + "ESL.JS";
  const std::string path = folder.path() + "test.html";
  struct Case {
    const char* what;
    bool bar;
    std::string labels, values, items;  // ANSI (GBK) in
    std::string labelsOut, valuesOut, itemsOut;  // UTF-8 in the page
  };
  const std::string ascii2045(2045, 'a'), ascii2046(2046, 'a');
  std::string chinese681, chinese682, chinese681Utf8;
  for (int i = 0; i < 681; ++i) {
    chinese681 += "长";  // 2 bytes in GBK, 3 in UTF-8
    chinese681Utf8 += u8"长";
  }
  chinese682 = chinese681 + "长";
  const Case cases[] = {
      {"a bar page of three rows", true, "'张三','李四','王五'",
       "120.00,60.00,90.00", "", u8"'张三','李四','王五'", "120.00,60.00,90.00", ""},
      {"a pie page of three rows", false, "", "",
       "{value:120.00, name:'张三'},{value:60.00, name:'李四'},"
       "{value:90.00, name:'王五'}",
       "", "", u8"{value:120.00, name:'张三'},{value:60.00, name:'李四'},{value:90.00, name:'王五'}"},
      {"the totals row alone: empty series", true, "", "", "", "", "", ""},
      {"the totals row alone: an empty pie", false, "", "", "", "", "", ""},
      {"percent signs pass unchanged", true, "'50%','%s%d%%'", "1%,2", "", "'50%','%s%d%%'", "1%,2", ""},
      {"a pie label with a percent sign", false, "", "", "{value:5, name:'100%'}", "", "", "{value:5, name:'100%'}"},
      // 2,046 bytes hold 2,045 and the terminator; 2,047 are too many.
      {"2,045 bytes of labels", true, ascii2045, "1", "", ascii2045, "1", ""},
      {"2,046 bytes of labels: left out", true, ascii2046, "1", "", "", "1", ""},
      {"681 Chinese characters (2,043 bytes)", true, chinese681, "1", "", chinese681Utf8, "1", ""},
      {"682 Chinese characters (2,046 bytes): left out", false, "", "", chinese682, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string answer =
        c.bar ? WriteBarChartPage(c.labels, c.values, "350") : WritePieChartPage(c.items, "350");
    EXPECT_EQ(path, answer);
    const std::string expected =
        c.bar ? BarPage(loader, "350", c.labelsOut, c.valuesOut) : PiePage(loader, "350", c.itemsOut);
    const std::string page = folder.Read("test.html");
    EXPECT_EQ(expected.size(), page.size());
    EXPECT_EQ(expected, page);
  }
}

TEST(ChartPage, NoPageWithoutTheLoaderOrWhereItCannotBeMade) {
  ProgramFolder folder(ProgramFolder::InTemp("tarvel chart failures"));
  const std::string page = folder.path() + "test.html";
  // No loader: no page, not even an empty file.
  EXPECT_EQ("", WriteBarChartPage("'a'", "1", "350"));
  EXPECT_EQ("", WritePieChartPage("{value:1, name:'a'}", "350"));
  EXPECT_FALSE(folder.Has("test.html"));
  // A folder of the loader's name is no loader.
  ASSERT_TRUE(::CreateDirectoryA((folder.path() + "ESL.JS").c_str(), nullptr));
  EXPECT_EQ("", WriteBarChartPage("'a'", "1", "350"));
  EXPECT_FALSE(folder.Has("test.html"));
  ::RemoveDirectoryA((folder.path() + "ESL.JS").c_str());

  folder.Write("ESL.JS", "// loader");
  // A longer page before: the new one replaces it whole.
  ASSERT_EQ(page, WritePieChartPage(std::string(1500, 'x'), "350"));
  ASSERT_EQ(page, WriteBarChartPage("'a'", "1", "350"));
  EXPECT_EQ(BarPage(folder.path() + "ESL.JS", "350", "'a'", "1"), folder.Read("test.html"));
  // "test.html" cannot be created (a folder holds its name): no answer.
  ::DeleteFileA(page.c_str());
  ASSERT_TRUE(::CreateDirectoryA(page.c_str(), nullptr));
  EXPECT_EQ("", WriteBarChartPage("'a'", "1", "350"));
  EXPECT_EQ("", WritePieChartPage("{value:1, name:'a'}", "350"));
}

// Pages for check_chart_pages.py: written by the writers above into folders
// that hold the shipped scripts (copied from beside this program, where the
// build put them as it puts them beside TarvelStock.exe). The folders come by
// their Linux path, which Wine reads on its current drive.
TEST(ChartPage, PagesForTheBrowserCheck) {
  const char* pages = std::getenv("TARVEL_CHART_PAGES");
  if (pages == nullptr || *pages == '\0') GTEST_SKIP() << "TARVEL_CHART_PAGES names the pages' folder (set by ctest)";
  char self[MAX_PATH];
  ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string program(self);
  program.resize(program.find_last_of('\\') + 1);
  struct Page {
    const char* folder;
    bool bar;
    std::string labels, values, items;
  };
  // Five customers' profits for the bars, three for the slices.
  const Page written[] = {
      {"bar/", true, "'张三','李四','王五','赵六','钱七'",
       "120.00,60.00,90.00,30.00,150.00", ""},
      {"pie/", false, "", "",
       "{value:50.00, name:'张三'},{value:30.00, name:'李四'},"
       "{value:20.00, name:'王五'}"},
  };
  for (const Page& p : written) {
    SCOPED_TRACE(p.folder);
    const std::string folder = std::string(pages) + p.folder;
    ::CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* script : {"ESL.JS", "echarts.js"})
      ASSERT_TRUE(::CopyFileA((program + script).c_str(), (folder + script).c_str(), FALSE))
          << program << script << " is shipped beside the program";
    char saved[kPathBufferSize];
    std::snprintf(saved, sizeof saved, "%s", g_exeDir);
    std::snprintf(g_exeDir, sizeof g_exeDir, "%s", folder.c_str());
    const std::string path = p.bar ? WriteBarChartPage(p.labels, p.values, "350") : WritePieChartPage(p.items, "350");
    std::snprintf(g_exeDir, sizeof g_exeDir, "%s", saved);
    EXPECT_EQ(folder + "test.html", path);
  }
}

}  // namespace
}  // namespace output
