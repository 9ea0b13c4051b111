// The report pages' view over the main window: headers and rows through the
// page kit's list builders and row callback, the tooltip from the widgets, the
// framework's web browser control.
#include <new>

#include "controls/list.h"
#include "controls/web_browser.h"
#include "data_store.h"
#include "field_tooltip.h"
#include "list_builders.h"
#include "list_fill.h"
#include "list_sorting.h"
#include "paint_manager_fields.h"
#include "report_view.h"

namespace reports {
namespace {

using pagekit::PageHost;

// Null when the host's fields are not the window's paint-manager fields. The list and browser
// methods then do nothing, and AddRow returns -1.
pagekit::PaintManagerFields* WindowFields(PageHost& host) {
  return dynamic_cast<pagekit::PaintManagerFields*>(&host.Fields());
}

// Null unless the named control exists and answers the "List" interface.
SkinUI::CListUI* FindList(PageHost& host, const std::wstring& name) {
  pagekit::PaintManagerFields* fields = WindowFields(host);
  SkinUI::CControlUI* control = fields != nullptr ? fields->Find(name) : nullptr;
  return control != nullptr ? static_cast<SkinUI::CListUI*>(control->GetInterface(L"List")) : nullptr;
}

// Each method looks up the named list or browser in the window and does nothing when it is
// missing, so a page may name controls that the skin lacks.
class WindowReportView : public ReportView {
 public:
  void BuildHeader(PageHost& host, const std::wstring& list, Record* columns, int style,
                   const std::wstring& reserve) override {
    SkinUI::CListUI* rows = FindList(host, list);
    if (rows == nullptr) return;
    pagekit::BuildListHeader(*rows->GetManager(), host.Data(), rows, L"", columns, style, reserve.c_str());
  }

  void BuildStockSummaryHeader(PageHost& host, const std::wstring& list, const std::wstring& reserve) override {
    if (SkinUI::CListUI* rows = FindList(host, list))
      pagekit::BuildStockSummaryHeader(*rows->GetManager(), rows, reserve.c_str());
  }

  void BuildStockLedgerHeader(PageHost& host, const std::wstring& list) override {
    if (SkinUI::CListUI* rows = FindList(host, list)) pagekit::BuildStockLedgerHeader(*rows->GetManager(), rows);
  }

  // The fill context lives on the stack, and OnListRow adds each delivered row to the list only
  // while this call runs.
  void RunReport(PageHost& host, const std::wstring& list, const char* key, Record* params) override {
    SkinUI::CListUI* rows = FindList(host, list);
    if (rows == nullptr || host.Data() == nullptr) return;
    pagekit::ListFillContext context{rows->GetManager(), rows, host.Data()};
    host.Data()->RunReport(key, pagekit::AsRowContext(&context), params, &pagekit::OnListRow);
  }

  // Works like RunReport, but reads a table's records instead of a report key.
  void QueryRows(PageHost& host, const std::wstring& list, const char* table, Record* fields) override {
    SkinUI::CListUI* rows = FindList(host, list);
    if (rows == nullptr || host.Data() == nullptr) return;
    pagekit::ListFillContext context{rows->GetManager(), rows, host.Data()};
    host.Data()->QueryRecordsCallback(table, pagekit::AsRowContext(&context), fields, &pagekit::OnListRow);
  }

  // Returns the new row's position in the list, or -1 when the list is missing or no row was
  // added.
  int AddRow(PageHost& host, const std::wstring& list, const Record& row) override {
    SkinUI::CListUI* rows = FindList(host, list);
    if (rows == nullptr) return -1;
    SkinUI::CListContainerElementUI* added = pagekit::AddListRow(*rows->GetManager(), &row, rows, false);
    return added != nullptr ? rows->GetItemIndex(added) : -1;
  }

  // The bill-line numbering is left to the page kit's RenumberBillLines on the found list.
  void RenumberLines(PageHost& host, const std::wstring& list) override {
    if (SkinUI::CListUI* rows = FindList(host, list)) pagekit::RenumberBillLines(rows);
  }

  // The field's position is added to the window's screen rectangle, and the tip is placed 20
  // pixels lower. For example, a window at (100,50) and a field at (10,30) give left 110 and top
  // 100, and the tip spans size.cx by size.cy from there. If GetWindowRect fails, the rectangle
  // stays zeroed.
  void ShowTip(PageHost& host, const std::wstring& field, const std::wstring& text, SIZE size) override {
    RECT window = {};
    ::GetWindowRect(host.OwnerWindow(), &window);
    const RECT edit = host.Fields().Position(field);
    const int left = window.left + edit.left, top = window.top + edit.top + 20;
    // The tooltip owns itself and goes when its time is up.
    new (std::nothrow) widgets::CDlgToolTip(text.c_str(), left, top, left + size.cx, top + size.cy, host.OwnerWindow());
  }

  void ShowInBrowser(PageHost& host, const std::wstring& browser, const std::wstring& url) override {
    pagekit::PaintManagerFields* fields = WindowFields(host);
    SkinUI::CControlUI* control = fields != nullptr ? fields->Find(browser) : nullptr;
    auto* web = control != nullptr ? static_cast<SkinUI::CWebBrowserUI*>(control->GetInterface(L"WebBrowser")) : nullptr;
    if (web == nullptr) return;
    // The browser is made once it has its place; a panel shown a moment ago has
    // not been laid out yet, and the page is to be shown now.
    if (web->GetWebBrowser2() == nullptr) web->SetDelayCreate(false);
    static SkinUI::CWebBrowserEventHandler defaultHandler;  // one for every browser, the whole run
    web->SetWebBrowserEventHandler(&defaultHandler);
    // Every call first goes to a blank page and then to the url.
    web->Navigate2(L"about:blank");
    web->Navigate2(url.c_str());
  }
};

}  // namespace

// This factory is the only way to obtain the window view, because the class sits in an unnamed
// namespace.
std::unique_ptr<ReportView> MakeWindowReportView() { return std::make_unique<WindowReportView>(); }

}  // namespace reports
