// The profit page's chart without a window: which rows of the profit list are
// charted and how (the page's data texts), when the browser is sent to the page
// and when it is left as it was, and the buttons that switch between the list
// and the chart. The program's folder is a temp folder holding the loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profit_page.h"
#include "test_support/program_folder.h"
#include "test_support/report_page_test.h"

namespace reports {
namespace {

using output::test::ProgramFolder;
using pagekit::MemoryFields;

// The text of the page between `from` and the line that closes it.
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  const size_t start = page.find(from);
  if (start == std::string::npos) return "<none>";
  const size_t end = page.find(to, start + from.size());
  return end == std::string::npos ? "<none>" : page.substr(start + from.size(), end - start - from.size());
}
std::string BarLabels(const std::string& page) { return Between(page, "data : [", "]\r\n"); }
std::string BarValues(const std::string& page) { return Between(page, "data:[", "]\r\n"); }
std::string PieItems(const std::string& page) { return Between(page, "data:[\r\n", "]\r\n"); }

class ProfitChartTest : public test::ReportPageTest {
 protected:
  ProfitChartTest() : folder_(ProgramFolder::InTemp("tarvel profit chart")) { folder_.Write("ESL.JS", "// loader"); }

  // The profit page's controls, and a list of rows of a label cell and a profit.
  std::unique_ptr<pagekit::test::MemoryHost> ChartHost(const std::vector<std::vector<std::wstring>>& rows,
                                                       const wchar_t* labelCell = L"item_客户名称") {
    auto host = Host({L"listlrtjbg", L"lay_lrtjbg_view", L"lrtjbg_graphyview"});
    host->fields.Add(L"lrtjbg_chk_bar", MemoryFields::Kind::kOption);
    host->fields.Add(L"lrtjbg_chk_pie", MemoryFields::Kind::kOption);
    host->fields.Add(L"lrtjbg_btn_view_graphy", MemoryFields::Kind::kOption);
    host->fields.Add(L"lrtjbg_btn_view_table", MemoryFields::Kind::kOption);
    for (const std::vector<std::wstring>& row : rows) {
      const int index = host->fields.AddRow(L"listlrtjbg", {{labelCell}, {L"item_利润金额"}});
      host->fields.SetText(pagekit::Cell(L"listlrtjbg", index, labelCell), row[0]);
      host->fields.SetText(pagekit::Cell(L"listlrtjbg", index, L"item_利润金额"), row[1]);
    }
    return host;
  }

  // The browser sent to the page beside the program.
  std::wstring Browsed() const { return L"browse lrtjbg_graphyview " + PagePath(); }
  std::wstring PagePath() const {
    const std::string path = folder_.path() + "test.html";
    return std::wstring(path.begin(), path.end());  // the temp folder's path is ASCII
  }
  // What the browser was sent to since the last look.
  std::vector<std::wstring> TakeBrowsed() {
    std::vector<std::wstring> browsed;
    for (const std::wstring& shown : shown_)
      if (shown.rfind(L"browse ", 0) == 0) browsed.push_back(shown);
    shown_.clear();
    return browsed;
  }

  static pagekit::PageEvent Chosen(const std::wstring& sender) {
    pagekit::PageEvent event;
    event.kind = pagekit::EventKind::kSelectChanged;
    event.sender = sender;
    return event;
  }
  static pagekit::PageEvent Clicked(const std::wstring& sender) {
    pagekit::PageEvent event;
    event.kind = pagekit::EventKind::kClick;
    event.sender = sender;
    return event;
  }
  // A click on an option as the window makes it: the click, then the option
  // chosen with its change of state when it was not chosen yet.
  static void ClickOption(ProfitPage& page, pagekit::test::MemoryHost& host, const std::wstring& option) {
    const bool chosen = host.fields.Selected(option);
    page.OnEvent(host, Clicked(option));
    if (chosen) return;
    host.fields.SetSelected(option, true);
    page.OnEvent(host, Chosen(option));
  }

  ProgramFolder folder_;
};

TEST_F(ProfitChartTest, TheRowsBeforeTheTotalsBecomeThePagesTexts) {
  std::vector<std::vector<std::wstring>> many;
  std::string labels25, values25, items25;
  for (int i = 0; i < 25; ++i) {
    many.push_back({L"客户" + std::to_wstring(i), std::to_wstring(i) + L".00"});
    if (i >= 20) continue;
    const std::string comma = i < 19 ? "," : "";
    labels25 += u8"'客户" + std::to_string(i) + "'" + comma;
    values25 += std::to_string(i) + ".00" + comma;
    items25 += "{value:" + std::to_string(i) + u8".00, name:'客户" + std::to_string(i) + "'}" + comma;
  }
  many.push_back({L"合计", L"300.00"});
  struct Case {
    const char* what;
    std::vector<std::vector<std::wstring>> rows;
    const wchar_t* labelCell;
    std::string labels, values, items;  // UTF-8, as the page holds them
  };
  const Case cases[] = {
      {"three customers and the totals",
       {{L"张三", L"120.00"}, {L"李四", L"-60.00"}, {L"王五", L"90.50"}, {L"合计", L"150.50"}},
       L"item_客户名称",
       u8"'张三','李四','王五'",
       "120.00,-60.00,90.50",
       u8"{value:120.00, name:'张三'},{value:-60.00, name:'李四'},{value:90.50, name:'王五'}"},
      {"25 customers: the first 20", many, L"item_客户名称", labels25, values25, items25},
      {"the totals row alone: an empty series", {{L"合计", L"0.00"}}, L"item_客户名称", "", "", ""},
      {"a report by product", {{L"苹果", L"4.00"}, {L"合计", L"4.00"}}, L"item_商品名称", u8"'苹果'", "4.00",
       u8"{value:4.00, name:'苹果'}"},
      {"a percent sign passes unchanged", {{L"五折%s", L"1%"}, {L"合计", L"1"}}, L"item_客户名称", u8"'五折%s'",
       "1%", u8"{value:1%, name:'五折%s'}"},
      // A name must not end the label's quotes, nor the page's script.
      {"quotes, backslashes, line breaks and </script> in names",
       {{L"O'Neil \\ 店", L"1"}, {L"a\r\nb</script>", L"2"}, {L"合计", L"3"}},
       L"item_客户名称",
       u8"'O\\'Neil \\\\ 店','a\\r\\nb<\\/script>'",
       "1,2",
       u8"{value:1, name:'O\\'Neil \\\\ 店'},{value:2, name:'a\\r\\nb<\\/script>'}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto host = ChartHost(c.rows, c.labelCell);
    ProfitPage page(View());
    page.ShowBarChart(*host);
    EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed());
    const std::string bar = folder_.Read("test.html");
    EXPECT_NE(std::string::npos, bar.find("<title>bar</title>"));
    EXPECT_EQ(c.labels, BarLabels(bar));
    EXPECT_EQ(c.values, BarValues(bar));
    EXPECT_NE(std::string::npos, bar.find("height:350px"));
    page.ShowPieChart(*host);
    EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed());
    const std::string pie = folder_.Read("test.html");
    EXPECT_NE(std::string::npos, pie.find("<title>pie</title>"));
    EXPECT_EQ(c.items, PieItems(pie));
  }
}

TEST_F(ProfitChartTest, NothingIsChartedWithoutWhatTheChartNeeds) {
  // Each from a list of one customer and the totals.
  struct Case {
    const char* what;
    void (*prepare)(MemoryFields& fields);
  };
  const Case cases[] = {
      {"an empty list", [](MemoryFields& fields) { fields.ClearRows(L"listlrtjbg"); }},
      {"no browser", [](MemoryFields& fields) { fields.Remove(L"lrtjbg_graphyview"); }},
      {"no list", [](MemoryFields& fields) { fields.Remove(L"listlrtjbg"); }},
      {"a row without its profit",
       [](MemoryFields& fields) {
         fields.ClearRows(L"listlrtjbg");
         fields.AddRow(L"listlrtjbg", {{L"item_客户名称"}});
         fields.AddRow(L"listlrtjbg", {{L"item_客户名称"}, {L"item_利润金额"}});
       }},
      {"a row without a label",
       [](MemoryFields& fields) {
         fields.ClearRows(L"listlrtjbg");
         fields.AddRow(L"listlrtjbg", {{L"item_利润金额"}});
         fields.AddRow(L"listlrtjbg", {{L"item_客户名称"}, {L"item_利润金额"}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto host = ChartHost({{L"张三", L"1"}, {L"合计", L"1"}});
    c.prepare(host->fields);
    ProfitPage page(View());
    page.ShowBarChart(*host);
    page.ShowPieChart(*host);
    EXPECT_TRUE(TakeBrowsed().empty());
    EXPECT_FALSE(folder_.Has("test.html"));
  }

  // No loader beside the program: no page, the browser left as it was.
  auto host = ChartHost({{L"张三", L"1"}, {L"合计", L"1"}});
  ProfitPage page(View());
  ::DeleteFileA((folder_.path() + "ESL.JS").c_str());
  page.ShowBarChart(*host);
  EXPECT_TRUE(TakeBrowsed().empty());
  EXPECT_FALSE(folder_.Has("test.html"));
  // No page can be made: the same.
  folder_.Write("ESL.JS", "// loader");
  ASSERT_TRUE(::CreateDirectoryA((folder_.path() + "test.html").c_str(), nullptr));
  page.ShowPieChart(*host);
  EXPECT_TRUE(TakeBrowsed().empty());
}

TEST_F(ProfitChartTest, TheButtonsSwitchBetweenTheListAndTheChart) {
  auto host = ChartHost({{L"张三", L"1"}, {L"李四", L"2"}, {L"合计", L"3"}});
  ProfitPage page(View());
  host->fields.SetSelected(L"lrtjbg_chk_pie", true);
  host->fields.SetSelected(L"lrtjbg_btn_view_graphy", true);
  EXPECT_TRUE(page.OnEvent(*host, Chosen(L"lrtjbg_btn_view_graphy")));
  EXPECT_FALSE(host->fields.Visible(L"listlrtjbg"));
  EXPECT_TRUE(host->fields.Visible(L"lay_lrtjbg_view"));
  EXPECT_TRUE(host->fields.Selected(L"lrtjbg_chk_bar"));
  EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed());
  EXPECT_NE(std::string::npos, folder_.Read("test.html").find("<title>bar</title>"));

  // The pie, chosen; the bar option's change of state that comes with it says nothing.
  host->fields.SetSelected(L"lrtjbg_chk_bar", false);
  host->fields.SetSelected(L"lrtjbg_chk_pie", true);
  EXPECT_TRUE(page.OnEvent(*host, Chosen(L"lrtjbg_chk_bar")));
  EXPECT_TRUE(TakeBrowsed().empty());
  EXPECT_TRUE(page.OnEvent(*host, Chosen(L"lrtjbg_chk_pie")));
  EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed());
  EXPECT_NE(std::string::npos, folder_.Read("test.html").find("<title>pie</title>"));

  host->fields.SetSelected(L"lrtjbg_btn_view_table", true);
  EXPECT_TRUE(page.OnEvent(*host, Chosen(L"lrtjbg_btn_view_table")));
  EXPECT_TRUE(host->fields.Visible(L"listlrtjbg"));
  EXPECT_FALSE(host->fields.Visible(L"lay_lrtjbg_view"));
  EXPECT_TRUE(TakeBrowsed().empty());
}

// The chart button charts the rows listed at each click: after a query that
// changed them, a click on it while the chart is shown draws the new rows.
TEST_F(ProfitChartTest, EachClickOfTheChartButtonChartsTheRowsListedNow) {
  auto host = ChartHost({{L"张三", L"1"}, {L"合计", L"1"}});
  ProfitPage page(View());
  ClickOption(page, *host, L"lrtjbg_btn_view_graphy");
  EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed()) << "one page for the first click";
  EXPECT_EQ(u8"'张三'", BarLabels(folder_.Read("test.html")));

  // Another query's rows, the pie chosen meanwhile.
  host->fields.ClearRows(L"listlrtjbg");
  for (const wchar_t* name : {L"李四", L"王五", L"合计"}) {
    const int row = host->fields.AddRow(L"listlrtjbg", {{L"item_客户名称"}, {L"item_利润金额"}});
    host->fields.SetText(pagekit::Cell(L"listlrtjbg", row, L"item_客户名称"), name);
    host->fields.SetText(pagekit::Cell(L"listlrtjbg", row, L"item_利润金额"), L"2");
  }
  host->fields.SetSelected(L"lrtjbg_chk_pie", true);
  host->fields.SetSelected(L"lrtjbg_chk_bar", false);
  ClickOption(page, *host, L"lrtjbg_btn_view_graphy");
  EXPECT_EQ(std::vector<std::wstring>{Browsed()}, TakeBrowsed());
  const std::string again = folder_.Read("test.html");
  EXPECT_EQ(u8"'李四','王五'", BarLabels(again));
  EXPECT_TRUE(host->fields.Selected(L"lrtjbg_chk_bar"));
  EXPECT_FALSE(host->fields.Visible(L"listlrtjbg"));
  EXPECT_TRUE(host->fields.Visible(L"lay_lrtjbg_view"));
}

}  // namespace
}  // namespace reports
