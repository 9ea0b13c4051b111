// Master data benchmark: the products page on 10,000 products from Datavane.dll,
// as the page fills its list: opening it (header, every row streamed into the
// list, layout and first paint), a search by pinyin initials (name or category,
// through the library's Hanzi2Pinyin) and a category with the categories directly
// under it; then over every product the zero-stock switch (hide and show again),
// each row's box ticked as select-all ticks it, and the ticked rows' names read as
// a batch delete reads them, each to the painted window.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_window_setup.h"
#include "controls/list.h"
#include "core/test_support/test_window.h"
#include "kxp_data.h"
#include "list_builders.h"
#include "list_conditions.h"
#include "list_filters.h"
#include "list_fill.h"
#include "masterdata_view.h"
#include "page_host.h"
#include "paint_manager_fields.h"
#include "product_list.h"
#include "row_cells.h"

namespace {

// Wall-clock milliseconds elapsed since start.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Ten product words. Category names use words 0–3 for the middle level and words 4–5 for the
// lowest level. Product names draw on all ten.
const char* const kWords[] = {"苹果", "香蕉", "可乐", "雪碧", "饼干", "面包", "牛奶", "酸奶", "薯片", "果汁"};
const char* const kKinds[] = {"食品", "饮料", "日用", "文具", "家电"};

// 5 top categories, each with 4 under it, each of those with 2 under it; the
// products spread over all of them.
std::vector<std::string> StockCategories(KXPDatavane& data) {
  // Names are appended in creation order: each top category, then each of its middle categories
  // followed by that middle's two lower ones. That gives 5 × (1 + 4 × (1 + 2)) = 65 names.
  std::vector<std::string> all;
  for (const char* kind : kKinds) {
    // The second argument names the parent (empty for a top category) and the third gives the
    // depth: 0, 1 or 2.
    data.AddProductType(kind, "", 0);
    all.push_back(kind);
    for (int i = 0; i < 4; ++i) {
      // For example 食品 gives the middle category 食品苹果 and, under it, 食品苹果饼干 and 食品苹果香蕉.
      const std::string middle = std::string(kind) + kWords[i];
      data.AddProductType(middle.c_str(), kind, 1);
      all.push_back(middle);
      for (int j = 0; j < 2; ++j) {
        const std::string low = middle + kWords[4 + j];
        data.AddProductType(low.c_str(), middle.c_str(), 2);
        all.push_back(low);
      }
    }
  }
  return all;
}

// The products page's host over the benchmark's window: its fields are the
// window's, the owner is logged in.
class WindowHost : public pagekit::PageHost {
 public:
  // Page fields read and write the benchmark window's controls through its paint manager.
  WindowHost(SkinUI::CPaintManagerUI& pm, KXPDatavane* data, HWND hwnd) : fields_(pm), data_(data), hwnd_(hwnd) {}
  // Opening other pages does nothing here, since only the products page is measured.
  void OpenPageTab(const std::wstring&, const std::wstring&, bool) override {}
  void OpenPageByName(const std::wstring&) override {}
  pagekit::PageFields& Fields() override { return fields_; }
  KXPDatavane* Data() override { return data_; }
  pagekit::CatalogCache& Catalog() override { return catalog_; }
  // Every call reports a logged-in owner session.
  pagekit::Session CurrentSession() const override { return {L"老板", true}; }
  pagekit::PageSide Side() const override { return pagekit::PageSide::kSales; }
  void SetSide(pagekit::PageSide) override {}
  HWND OwnerWindow() const override { return hwnd_; }

 private:
  pagekit::PaintManagerFields fields_;
  pagekit::CatalogCache catalog_;
  KXPDatavane* data_;
  HWND hwnd_;
};

}  // namespace

int main() {
  const int kProducts = 10000;
  char temp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "masterdata_bench.db";
  // Any database left by an earlier run is deleted, so setup always starts from an empty file.
  std::remove(path.c_str());
  KXPDatavane* data = OpenBenchLibrary(path);
  if (data == nullptr) {
    std::printf("masterdata_bench: Datavane.dll beside the program and a database it can open\n");
    return 1;
  }
  std::vector<BYTE> skin;
  if (!UseBenchSkin(&skin)) {
    std::printf("masterdata_bench: the skin resource is missing\n");
    return 1;
  }

  auto start = std::chrono::steady_clock::now();
  // All 65 categories and 10,000 products are written between one BeginWork and one CommitWork.
  data->BeginWork();
  const std::vector<std::string> categories = StockCategories(*data);
  for (int i = 0; i < kProducts; ++i) {
    char name[64], stock[32];
    // For i = 123 this gives kWords[3], then kWords[2], then 00123: "雪碧可乐00123".
    std::snprintf(name, sizeof(name), "%s%s%05d", kWords[i % 10], kWords[(i / 10) % 10], i);
    // Stock runs from -20 to 479, so some products are at zero or below. For example, i = 60 gives
    // 1020 % 500 - 20 = 0. Those rows are what the zero-stock switch acts on.
    std::snprintf(stock, sizeof(stock), "%d", (i * 17) % 500 - 20);
    // Products cycle through the 65 categories by i % 65, so every level of the tree holds
    // products.
    std::vector<DataField> values = {MakeDataField("商品名称", name),
                                     MakeDataField("商品类别", categories[i % categories.size()]),
                                     MakeDataField("计量单位", "个"), MakeDataField("进货价", "2.00"),
                                     MakeDataField("零售价", "4.00"), MakeDataField("批发价", "3.00"),
                                     MakeDataField("客户批发价", "3.00"), MakeDataField("当前库存", stock)};
    data->InsertRecord("J4_Product_Data", &values);
  }
  data->CommitWork();
  std::printf("setup: %d products in %zu categories stored in %.0f ms\n", kProducts, categories.size(),
              MillisecondsSince(start));

  // The control names in this markup are the ones the page code looks up later: hpkc_btn_hide_zero
  // for the switch and listhpkc for the list.
  SkinUI::test::TestWindow window(
      L"<Window><VerticalLayout><Button name=\"hpkc_btn_hide_zero\" height=\"20\" /><List name=\"listhpkc\" />"
      L"</VerticalLayout></Window>",
      1000, 600);
  if (!window.ok()) {
    std::printf("masterdata_bench: the window did not build (it needs a display: run it under Xvfb, xvfb-run -a)\n");
    return 1;
  }
  auto* list = static_cast<SkinUI::CListUI*>(window.Find(L"listhpkc")->GetInterface(L"List"));

  struct Case {
    const char* label;
    const char* search;
    const char* category;
  };
  // An empty search or category applies no filter of that kind. The first case therefore loads
  // every product.
  const Case cases[] = {
      {"opening the page (every product)", "", ""},
      {"pinyin search \"pgxj\"", "pgxj", ""},
      {"pinyin search \"yl\" (a category's initials)", "yl", ""},
      {"category 食品 with its direct sub-categories", "", "食品"},
      {"category 饮料苹果 and search \"kl\"", "kl", "饮料苹果"},
  };
  for (const Case& c : cases) {
    // Each case runs three times. Every round starts from an emptied, repainted list, so each
    // round times the same work.
    for (int round = 0; round < 3; ++round) {
      list->RemoveAll();
      SkinUI::test::PaintNow(window.GetHWND());
      start = std::chrono::steady_clock::now();
      // The thread's CPU milliseconds, printed next to wall time to separate this thread's work
      // from time spent waiting.
      const double startCpu = ThreadMilliseconds();
      std::vector<DataField> fields;
      // Building the header comes before the query, inside the total time but outside the "query
      // and rows" time.
      pagekit::BuildListHeader(window.pm, data, list, L"J4_V_Product_Inventory", &fields, 0x0F, L"");
      const std::string condition =
          masterdata::ProductListCondition(c.search, c.category, masterdata::SubCategories(*data, c.category));
      // With no search and no category the condition is empty, so no raw condition is added and
      // every row is returned.
      if (!condition.empty()) fields.push_back(pagekit::RawCondition(condition));
      pagekit::ListFillContext context{&window.pm, list, data};
      const auto query = std::chrono::steady_clock::now();
      // Each returned row is handed to OnListRow along with the list context, which adds it to the
      // list as it streams in.
      data->QueryRecordsCallback("J4_V_Product_Inventory", pagekit::AsRowContext(&context), &fields,
                                 &pagekit::OnListRow);
      const double rows = MillisecondsSince(query);
      const auto paint = std::chrono::steady_clock::now();
      SkinUI::test::PaintNow(window.GetHWND());
      // Layout and the first paint are timed on their own. The printed total also includes
      // building the header and the condition.
      const double layoutPaint = MillisecondsSince(paint);
      std::printf("%s: %d rows in %.0f ms, thread %.0f ms (query and rows %.0f ms, layout and first paint %.0f ms)\n",
                  c.label, list->GetCount(), MillisecondsSince(start), ThreadMilliseconds() - startCpu, rows,
                  layoutPaint);
    }
  }

  // Every product again, then what reads or changes every row.
  list->RemoveAll();
  // The list is filled with every product again, untimed, to serve as the base for the row-wide
  // actions below.
  std::vector<DataField> every;
  pagekit::BuildListHeader(window.pm, data, list, L"J4_V_Product_Inventory", &every, 0x0F, L"");
  pagekit::ListFillContext context{&window.pm, list, data};
  data->QueryRecordsCallback("J4_V_Product_Inventory", pagekit::AsRowContext(&context), &every, &pagekit::OnListRow);
  SkinUI::test::PaintNow(window.GetHWND());
  WindowHost host(window.pm, data, window.GetHWND());
  std::unique_ptr<masterdata::MasterdataView> view = masterdata::MakeWindowMasterdataView();
  // Sets the switch's caption before the first toggle, which is the state the first timed toggle
  // starts from.
  host.Fields().SetText(L"hpkc_btn_hide_zero", L"隐藏零库存");
  // Each timed action ends with a synchronous repaint, so the time printed runs up to the painted
  // window.
  auto timed = [&](const char* what, const std::function<void()>& action) {
    start = std::chrono::steady_clock::now();
    const double startCpu = ThreadMilliseconds();
    action();
    SkinUI::test::PaintNow(window.GetHWND());
    std::printf("%s over %d rows: %.1f ms to the painted window, thread %.0f ms\n", what, list->GetCount(),
                MillisecondsSince(start), ThreadMilliseconds() - startCpu);
  };
  // Each round toggles twice, hiding and then showing again, so after both rounds every row is
  // visible.
  for (int round = 0; round < 2; ++round) {
    timed("zero stock hidden by the switch", [&] { masterdata::ToggleHideZeroStock(host, *view); });
    timed("every row shown again by the switch", [&] { masterdata::ToggleHideZeroStock(host, *view); });
  }
  timed("select-all ticking every row", [&] {
    // Ticks the item_chk box in every list row, as select-all does.
    for (int i = 0; i < list->GetCount(); ++i) pagekit::WriteRowTick(list->GetItemAt(i), L"item_chk", true);
  });
  size_t ticked = 0;
  timed("the ticked rows' names read (batch delete)", [&] {
    pagekit::PageFields& fields = host.Fields();
    // Counts rows that are visible, ticked and have a nonempty name. All three are read through
    // the host's page fields, the same path a batch delete reads them through.
    for (int row = 0; row < fields.RowCount(L"listhpkc"); ++row)
      if (view->RowVisible(host, L"listhpkc", row) && fields.Selected(pagekit::Cell(L"listhpkc", row, L"item_chk")) &&
          !fields.Text(pagekit::Cell(L"listhpkc", row, L"item_商品名称")).empty())
        ++ticked;
  });
  std::printf("  (%zu ticked rows read)\n", ticked);
  // The benchmark database is deleted again on a normal exit.
  std::remove(path.c_str());
  return 0;
}
