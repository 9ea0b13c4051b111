// The profit statistics (利润统计表, panel "mid_lrtjbg", list "listlrtjbg"):
// the discounted sales, their cost, the profit and its rate by customer
// ("按客户") or by product ("按商品"); and the same rows as a bar or a pie chart,
// a page written beside the program (output's chart page) and shown in the
// page's browser control "lrtjbg_graphyview" in place of the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "page.h"
#include "report_view.h"

namespace reports {

class ProfitPage : public pagekit::Page {
 public:
  explicit ProfitPage(std::unique_ptr<ReportView> view = MakeWindowReportView());

  std::vector<pagekit::PageRoute> Routes() const override;
  void Open(pagekit::PageHost& host, const std::wstring& name) override;
  bool OnEvent(pagekit::PageHost& host, const pagekit::PageEvent& event) override;
  bool OnPickerResult(pagekit::PageHost& host, const pagekit::PickerResult& result) override;

  void ShowProfitSummary(pagekit::PageHost& host);
  // "lrtjbg_find" and a choice of the way: by customer or by product, in the
  // dates.
  void QueryProfitReport(pagekit::PageHost& host);

  // "lrtjbg_btn_view_graphy": the chart panel in place of the list, the bar
  // chart chosen and shown. "lrtjbg_btn_view_table": the list again.
  void ShowProfitChartOrTable(pagekit::PageHost& host);
  void ShowProfitTable(pagekit::PageHost& host);
  // The options "lrtjbg_chk_bar" and "lrtjbg_chk_pie": the list's rows before
  // its totals row (at most 20) charted and the browser sent to the page.
  // Nothing changes when the browser or the list is missing, the list is empty,
  // a row lacks its label or profit, or no page could be written.
  void ShowBarChart(pagekit::PageHost& host);
  void ShowPieChart(pagekit::PageHost& host);

 private:
  void ShowChartPage(pagekit::PageHost& host, const std::string& path);

  std::unique_ptr<ReportView> view_;
};

}  // namespace reports
