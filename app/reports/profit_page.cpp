// The profit statistics and their chart.
#include "profit_page.h"

#include <algorithm>
#include <cwchar>

#include "chart_page.h"
#include "data_store.h"
#include "report_conditions.h"
#include "report_page_support.h"
#include "text_conversion.h"

namespace reports {
namespace {

using pagekit::PageHost;

constexpr const wchar_t* kList = L"listlrtjbg";
constexpr const wchar_t* kChartPanel = L"lay_lrtjbg_view";
constexpr const wchar_t* kBrowser = L"lrtjbg_graphyview";
// The chart's height on its page, in pixels.
const char kChartHeight[] = "350";
// A chart of more bars or slices than this reads as noise.
constexpr int kMostChartRows = 20;

// The chart's buttons and options, and what each shows when it is chosen.
const struct ChartControl {
  const wchar_t* name;
  void (ProfitPage::*show)(PageHost& host);
} kChartControls[] = {
    {L"lrtjbg_btn_view_graphy", &ProfitPage::ShowProfitChartOrTable},
    {L"lrtjbg_btn_view_table", &ProfitPage::ShowProfitTable},
    {L"lrtjbg_chk_bar", &ProfitPage::ShowBarChart},
    {L"lrtjbg_chk_pie", &ProfitPage::ShowPieChart},
};

// The chart's rows as the page takes them, in ANSI: each row's label (its
// customer, or its product on a report by product), ready for the page's quotes,
// and its profit.
struct ChartRow {
  std::string label;
  std::string value;
};

// A label as the text of a script's quoted string: a customer or product name
// with a quote, a backslash or a line break would end the string early and the
// whole chart would fail to draw (or run what follows as script), and "</"
// would end the page's script element. In wide text: in the ANSI code page a
// backslash byte can be half of a Chinese character.
std::wstring ScriptStringText(const std::wstring& label) {
  std::wstring text;
  for (size_t i = 0; i < label.size(); ++i) {
    const wchar_t c = label[i];
    if (c == L'\\' || c == L'\'')
      text += std::wstring(L"\\") + c;
    else if (c == L'\r')
      text += L"\\r";
    else if (c == L'\n')
      text += L"\\n";
    else if (c == L'/' && i > 0 && label[i - 1] == L'<')
      text += L"\\/";
    else
      text += c;
  }
  return text;
}

// The rows before the totals row, at most 20. False, with nothing to chart,
// when the browser or the list is missing, the list is empty, or a row lacks
// its label or its profit.
bool ReadChartRows(pagekit::PageFields& fields, std::vector<ChartRow>* rows) {
  rows->clear();
  if (!fields.Exists(kBrowser) || !fields.Exists(kList)) return false;
  const int count = fields.RowCount(kList);
  if (count <= 0) return false;
  const int taken = std::min(count - 1, kMostChartRows);
  for (int row = 0; row < taken; ++row) {
    pagekit::FieldRef label = pagekit::Cell(kList, row, L"item_客户名称");
    if (!fields.Exists(label)) label = pagekit::Cell(kList, row, L"item_商品名称");
    const pagekit::FieldRef value = pagekit::Cell(kList, row, L"item_利润金额");
    if (!fields.Exists(label) || !fields.Exists(value)) {
      rows->clear();
      return false;
    }
    rows->push_back(
        {shell::AnsiFromWide(ScriptStringText(fields.Text(label))), shell::AnsiFromWide(fields.Text(value))});
  }
  return true;
}

}  // namespace

ProfitPage::ProfitPage(std::unique_ptr<ReportView> view) : view_(std::move(view)) {}

std::vector<pagekit::PageRoute> ProfitPage::Routes() const { return {{L"利润统计表"}}; }

void ProfitPage::Open(PageHost& host, const std::wstring&) { ShowProfitSummary(host); }

bool ProfitPage::OnEvent(PageHost& host, const pagekit::PageEvent& event) {
  if (IsClick(event, L"lrtjbg_find")) {
    QueryProfitReport(host);
    return true;
  }
  // Each click of the chart button charts the rows listed now. The click comes
  // before the option's change of state: a click on the chart button while it is
  // chosen (after another query, say) changes nothing else that would draw.
  if (IsClick(event, L"lrtjbg_btn_view_graphy")) {
    if (host.Fields().Selected(L"lrtjbg_btn_view_graphy")) ShowProfitChartOrTable(host);
    return true;
  }
  if (event.kind != pagekit::EventKind::kSelectChanged) return false;
  for (const ChartControl& control : kChartControls) {
    if (event.sender != control.name) continue;
    // An option group changes two options at once; the one chosen speaks.
    if (host.Fields().Selected(control.name)) (this->*control.show)(host);
    return true;
  }
  return false;
}

bool ProfitPage::OnPickerResult(PageHost& host, const pagekit::PickerResult& result) {
  if (result.kind != pagekit::PickerKind::kDropList || _wcsicmp(result.owner.c_str(), L"lrtjbg_edit_type_drop") != 0)
    return false;
  QueryProfitReport(host);
  return true;
}

void ProfitPage::ShowProfitSummary(PageHost& host) {
  host.OpenPageTab(L"利润统计表", L"mid_lrtjbg", true);
  host.Fields().SetVisible(L"lrtjbg_return", false);
  host.Fields().SetText(L"lrtjbg_caption", L"利润统计表");
  FillReport(*view_, host, kList, "lrtjbg", ColumnEntries(ColumnSet::kProfitByCustomer), kLineNumbersOnly);
}

void ProfitPage::QueryProfitReport(PageHost& host) {
  pagekit::PageFields& fields = host.Fields();
  fields.SetVisible(L"lrtjbg_return", false);
  fields.SetText(L"lrtjbg_caption", L"利润统计表");
  const std::wstring way = fields.Text(L"lrtjbg_edit_type");
  const std::string detail = LibraryTextOf(fields, L"lrtjbg_edit_type_detail");
  const std::string dates = PageDateCondition(fields, L"lrtjbg");
  if (way == L"按客户") {
    Record params = ColumnEntries(ColumnSet::kProfitByCustomer);
    params.push_back(ConditionEntry(ValueCondition("客户名称", "=", detail)));
    params.push_back(ConditionEntry(dates));
    FillReport(*view_, host, kList, "lrtjbg", std::move(params), kLineNumbersOnly);
  } else if (way == L"按商品") {
    Record params = ColumnEntries(ColumnSet::kProfitByProduct);
    // The library binds the product: as typed.
    params.push_back(ConditionEntry(detail));
    params.push_back(ConditionEntry(dates));
    FillReport(*view_, host, kList, "lrtjbg_hp", std::move(params), kLineNumbersOnly);
  }
}

void ProfitPage::ShowProfitChartOrTable(PageHost& host) {
  pagekit::PageFields& fields = host.Fields();
  fields.SetVisible(kList, false);
  fields.SetVisible(kChartPanel, true);
  fields.SetSelected(L"lrtjbg_chk_bar", true);
  ShowBarChart(host);
}

void ProfitPage::ShowProfitTable(PageHost& host) {
  host.Fields().SetVisible(kList, true);
  host.Fields().SetVisible(kChartPanel, false);
}

void ProfitPage::ShowBarChart(PageHost& host) {
  std::vector<ChartRow> rows;
  if (!ReadChartRows(host.Fields(), &rows)) return;
  std::string labels, values;
  for (size_t i = 0; i < rows.size(); ++i) {
    const char* comma = i + 1 < rows.size() ? "," : "";
    labels += "'" + rows[i].label + "'" + comma;
    values += rows[i].value + comma;
  }
  ShowChartPage(host, output::WriteBarChartPage(labels, values, kChartHeight));
}

void ProfitPage::ShowPieChart(PageHost& host) {
  std::vector<ChartRow> rows;
  if (!ReadChartRows(host.Fields(), &rows)) return;
  std::string items;
  for (size_t i = 0; i < rows.size(); ++i)
    items += "{value:" + rows[i].value + ", name:'" + rows[i].label + "'}" + (i + 1 < rows.size() ? "," : "");
  ShowChartPage(host, output::WritePieChartPage(items, kChartHeight));
}

void ProfitPage::ShowChartPage(PageHost& host, const std::string& path) {
  // No page written (no loader beside the program, or no file): the browser
  // keeps what it showed.
  if (path.empty()) return;
  view_->ShowInBrowser(host, kBrowser, shell::WideFromAnsi(path));
}

}  // namespace reports
