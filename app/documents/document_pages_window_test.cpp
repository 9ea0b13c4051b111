// The bill page and the order page in the real main window with the program's
// skin: their routes open them, typed cells recalculate through the window's own
// "textchanged" notices, the "..." of a line opens the product picker and the
// products picked from it fill the lines from there, the return box turns the
// quantities, a save stores the document and the history lists it; a bill typed
// and not saved outlives tab switches; the line's picker stays on the screen and
// a double-click in it picks once; deleting a stored bill asks in the program's
// message dialog. Pictures of both sides go to TARVEL_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <functional>

#include "controls/list.h"
#include "core/paint_manager.h"
#include "document_test_shop.h"
#include "library_binding.h"
#include "money_view.h"
#include "picker_popups.h"
#include "skin_dialog.h"
#include "test_support/dialog_answers.h"
#include "test_support/main_window.h"
#include "test_support/window_shot.h"

namespace documents {
namespace {

using shelltest::Click;
using shelltest::Pump;
using shelltest::PumpUntil;

class DocumentPagesWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::StockTheShop(*g_dataObject); }

  SkinUI::CControlUI* CellOf(shelltest::MainWindow& window, const wchar_t* list, int row, const wchar_t* cell) {
    auto* rows = static_cast<SkinUI::CListUI*>(window.Find(list)->GetInterface(L"List"));
    SkinUI::CControlUI* item = rows != nullptr && row < rows->GetCount() ? rows->GetItemAt(row) : nullptr;
    return item != nullptr ? window.frame().GetPaintManager()->FindSubControlByName(item, cell) : nullptr;
  }
  std::wstring CellText(shelltest::MainWindow& window, const wchar_t* list, int row, const wchar_t* cell) {
    SkinUI::CControlUI* control = CellOf(window, list, row, cell);
    return control != nullptr ? control->GetText().GetData() : L"<none>";
  }
  std::wstring Text(shelltest::MainWindow& window, const wchar_t* name) {
    SkinUI::CControlUI* control = window.Find(name);
    return control != nullptr ? control->GetText().GetData() : L"<none>";
  }
  int Rows(shelltest::MainWindow& window, const wchar_t* list) {
    auto* rows = static_cast<SkinUI::CListUI*>(window.Find(list)->GetInterface(L"List"));
    return rows != nullptr ? rows->GetCount() : -1;
  }
  // The main window shown at 1100 × 800 with `page` open.
  void ShowAt(shelltest::MainWindow& window, const wchar_t* page, int settleMs = 200) {
    window.Show();
    ::SetWindowPos(window.hwnd(), nullptr, 0, 0, 1100, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    window.frame().ShowPage(page);
    Pump(settleMs);
  }
  // The picker's own answer: the products ticked, reported for the "..." of `row`.
  void PickProducts(shelltest::MainWindow& window, const wchar_t* list, int row, std::vector<const wchar_t*> names) {
    std::vector<SkinUI::CUIString> picked;
    for (const wchar_t* name : names) picked.push_back(name);
    window.frame().Choices().OnProductRowSelect(picked, CellOf(window, list, row, L"item_reserve"), window.Find(list));
  }
};

TEST_F(DocumentPagesWindowTest, BillPage) {
  shelltest::MainWindow window("老板");
  ShowAt(window, L"销售单");
  ASSERT_TRUE(window.Find(L"mid_xsd")->IsVisible());
  EXPECT_EQ(L"销售单", Text(window, L"xsd_caption"));
  EXPECT_EQ(50, Rows(window, L"listxsd"));
  EXPECT_EQ(0u, Text(window, L"xsd_id").find(L"XSD"));

  // The "..." of the third line opens the product picker under it.
  Click(window.hwnd(), CellOf(window, L"listxsd", 2, L"item_reserve"));
  EXPECT_TRUE(PumpUntil([] { return ::FindWindowW(L"DlgProductListWnd", nullptr) != nullptr; }, 3000));
  if (HWND picker = ::FindWindowW(L"DlgProductListWnd", nullptr)) ::PostMessageW(picker, WM_CLOSE, 0, 0);
  Pump(200);
  // Five products ticked there fill lines 3 to 7, whatever line is selected.
  static_cast<SkinUI::CListUI*>(window.Find(L"listxsd")->GetInterface(L"List"))->SelectItem(0);
  PickProducts(window, L"listxsd", 2, {L"可乐", L"雪碧", L"饼干", L"可乐", L"雪碧"});
  EXPECT_EQ(L"", CellText(window, L"listxsd", 0, L"item_商品名称"));
  const wchar_t* picked[] = {L"可乐", L"雪碧", L"饼干", L"可乐", L"雪碧"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picked[i], CellText(window, L"listxsd", 2 + i, L"item_商品名称")) << i;
  EXPECT_EQ(L"", CellText(window, L"listxsd", 7, L"item_商品名称"));

  // Quantity 3, then the amount 10 typed: the amount stays 10, the price reads 3.33.
  CellOf(window, L"listxsd", 3, L"item_数量")->SetText(L"3");
  EXPECT_EQ(L"8.40", CellText(window, L"listxsd", 3, L"item_金额"));
  CellOf(window, L"listxsd", 3, L"item_金额")->SetText(L"10");
  EXPECT_EQ(L"10", CellText(window, L"listxsd", 3, L"item_金额"));
  EXPECT_EQ(L"3.33", CellText(window, L"listxsd", 3, L"item_单价"));
  Pump(200);
  shelltest::SaveWindowShot(window.hwnd(), "bill_sales_entry");

  // Return ticked: every quantity turns negative and the amounts follow.
  Click(window.hwnd(), window.Find(L"xsd_chk_th"));
  Pump(300);
  EXPECT_EQ(L"-3.00", CellText(window, L"listxsd", 3, L"item_数量"));
  EXPECT_EQ(L"-9.99", CellText(window, L"listxsd", 3, L"item_金额"));
  const std::wstring due = Text(window, L"xsd_money_need");
  EXPECT_EQ(L'-', due.empty() ? L' ' : due[0]);
  const std::wstring number = Text(window, L"xsd_id");

  Click(window.hwnd(), window.Find(L"xsd_save"));
  Pump(500);
  EXPECT_EQ(1u, test::BillHeaderOf(*g_dataObject, number).size());
  EXPECT_EQ(5u, test::LinesOf(*g_dataObject, number).size());
  EXPECT_NE(number, Text(window, L"xsd_id"));

  Click(window.hwnd(), window.Find(L"xsd_view_his_list"));
  Pump(500);
  EXPECT_EQ(L"销售单列表", Text(window, L"xsd_caption"));
  ASSERT_EQ(1, Rows(window, L"listxsd"));
  EXPECT_EQ(number, CellText(window, L"listxsd", 0, L"item_单据编号"));
  shelltest::SaveWindowShot(window.hwnd(), "bill_sales_history");

  // 修改 on the row opens the bill again with its lines.
  Click(window.hwnd(), CellOf(window, L"listxsd", 0, L"item_mod"));
  Pump(500);
  EXPECT_EQ(L"销售单", Text(window, L"xsd_caption"));
  EXPECT_EQ(number, Text(window, L"xsd_id"));
  EXPECT_EQ(50, Rows(window, L"listxsd"));
  EXPECT_EQ(L"可乐", CellText(window, L"listxsd", 0, L"item_商品名称"));
  EXPECT_EQ(due, Text(window, L"xsd_money_need"));

  window.frame().ShowPage(L"进货单");
  Pump(300);
  EXPECT_EQ(L"进货单", Text(window, L"xsd_caption"));
  EXPECT_EQ(L"供应商:", Text(window, L"xsd_label_custom"));
  EXPECT_EQ(0u, Text(window, L"xsd_id").find(L"JHD"));
  window.frame().Choices().OnProductSelect(L"可乐", CellOf(window, L"listxsd", 0, L"item_reserve"), window.Find(L"listxsd"));
  Pump(200);
  EXPECT_EQ(L"2.00", CellText(window, L"listxsd", 0, L"item_单价"));
  shelltest::SaveWindowShot(window.hwnd(), "bill_purchase_entry");
}

// A bill paid short with no customer is refused with a tooltip at the customer
// box, in the box the page asks for, and the bill stays unsaved on the page.
TEST_F(DocumentPagesWindowTest, ARefusedBillSaveShowsItsTipAtTheField) {
  shelltest::MainWindow window("老板");
  ShowAt(window, L"销售单");
  PickProducts(window, L"listxsd", 0, {L"可乐"});
  CellOf(window, L"listxsd", 0, L"item_数量")->SetText(L"3");
  window.Find(L"xsd_custom")->SetText(L"");
  window.Find(L"xsd_edit_money_actual")->SetText(L"1");
  const std::wstring number = Text(window, L"xsd_id");
  Click(window.hwnd(), window.Find(L"xsd_save"));
  HWND tip = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (tip = ::FindWindowW(L"DlgToolTipWnd", nullptr)) != nullptr; }, 3000));
  RECT box = {}, frame = {};
  ::GetWindowRect(tip, &box);
  ::GetWindowRect(window.hwnd(), &frame);
  const RECT field = window.Find(L"xsd_custom")->GetPos();
  EXPECT_EQ(frame.left + field.left - 80, box.left);
  EXPECT_EQ(frame.top + field.top + 20, box.top);
  EXPECT_EQ(310, box.right - box.left);
  EXPECT_EQ(30, box.bottom - box.top);
  shelltest::SaveWindowShot(window.hwnd(), "bill_party_tip");
  EXPECT_TRUE(test::BillHeaderOf(*g_dataObject, number).empty());
  EXPECT_EQ(number, Text(window, L"xsd_id")) << "the entry stays on the page";
  // The tip closes itself after three seconds.
  EXPECT_TRUE(PumpUntil([] { return ::FindWindowW(L"DlgToolTipWnd", nullptr) == nullptr; }, 6000));
}

// A bill typed and not saved, left for other tabs (the home page, the purchase
// bill on the same controls, the history of the sales bills) and come back to by its
// tab or by ◀ ▶: the party, the lines, the number and the amounts as left.
TEST_F(DocumentPagesWindowTest, ATypedBillSurvivesTabSwitches) {
  shelltest::MainWindow window("老板");
  ShowAt(window, L"销售单");
  window.Find(L"xsd_custom")->SetText(L"张三");
  PickProducts(window, L"listxsd", 0, {L"可乐", L"雪碧"});
  CellOf(window, L"listxsd", 1, L"item_数量")->SetText(L"4");
  auto entryOf = [&] {
    std::wstring entry = Text(window, L"xsd_caption") + L"|" + Text(window, L"xsd_id") + L"|" +
                         Text(window, L"xsd_custom") + L"|" + Text(window, L"xsd_money_need");
    for (int row = 0; row < 3; ++row)
      entry += L"|" + CellText(window, L"listxsd", row, L"item_商品名称") + L" " +
               CellText(window, L"listxsd", row, L"item_数量");
    return entry;
  };
  const std::wstring sales = entryOf();
  ASSERT_EQ(L"销售单|" + Text(window, L"xsd_id") + L"|张三|13.90|可乐 1.00|雪碧 4| ", sales);
  window.frame().ShowPage(L"进货单");
  Pump(300);
  PickProducts(window, L"listxsd", 0, {L"饼干"});
  const std::wstring purchase = entryOf();
  ASSERT_EQ(0u, purchase.find(L"进货单|JHD"));
  window.frame().ShowPage(L"首页");
  Pump(300);

  shelltest::MessageBoxRecorder boxes;
  const struct {
    const char* how;
    std::function<void()> go;
    const std::wstring& entry;
  } steps[] = {
      {"the sales tab clicked", [&] { Click(window.hwnd(), window.Find(L"tab_销售单")); }, sales},
      {"the next tab", [&] { window.frame().Tabs().SelectNext(); }, purchase},
      {"the previous tab", [&] { window.frame().Tabs().SelectPrev(); }, sales},
      {"the history (as 销售明细表 shows it), then the tab",
       [&] {
         Click(window.hwnd(), window.Find(L"xsd_view_his_list"));
         Pump(300);
         EXPECT_EQ(L"销售单列表", Text(window, L"xsd_caption"));
         Click(window.hwnd(), window.Find(L"tab_销售单"));
       },
       sales},
  };
  for (const auto& step : steps) {
    step.go();
    Pump(300);
    ASSERT_TRUE(window.Find(L"mid_xsd")->IsVisible()) << step.how;
    EXPECT_EQ(step.entry, entryOf()) << step.how;
    EXPECT_EQ(50, Rows(window, L"listxsd")) << step.how;
  }
  EXPECT_EQ(std::vector<std::wstring>{}, shelltest::MessageBoxRecorder::Boxes());
  shelltest::SaveWindowShot(window.hwnd(), "bill_kept_over_tabs");
}

// In the maximised window the picker under a line is wider than the line: it
// stands inside the screen's work area with its 确定. A double-click on one of
// its rows picks that product once; the second click, which comes after the
// picker closed, does not land on the line below it (there, on another line's
// "...", it would open a second picker).
TEST_F(DocumentPagesWindowTest, TheLinePickerStaysOnTheScreenAndADoubleClickPicksOnce) {
  shelltest::MainWindow window("老板");
  window.Show();
  ::ShowWindow(window.hwnd(), SW_MAXIMIZE);
  window.frame().ShowPage(L"销售单");
  Pump(300);
  Click(window.hwnd(), CellOf(window, L"listxsd", 2, L"item_reserve"));
  HWND picker = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (picker = ::FindWindowW(L"DlgProductListWnd", nullptr)) != nullptr; }, 3000));
  Pump(200);
  RECT box = {}, frame = {}, work = {};
  ::GetWindowRect(picker, &box);
  ::GetWindowRect(window.hwnd(), &frame);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTONEAREST), &monitor));
  work = monitor.rcWork;
  const RECT line =
      static_cast<SkinUI::CListUI*>(window.Find(L"listxsd")->GetInterface(L"List"))->GetItemAt(2)->GetPos();
  ASSERT_GT(line.right - line.left + 251, work.right - work.left) << "the line's picker is wider than the screen";
  EXPECT_GE(box.left, work.left);
  EXPECT_LE(box.right, work.right);
  EXPECT_GE(box.top, work.top);
  EXPECT_LE(box.bottom, work.bottom);
  auto* popup = reinterpret_cast<widgets::PickerPopup*>(::GetWindowLongPtrW(picker, GWLP_USERDATA));
  ASSERT_NE(nullptr, popup);
  SkinUI::CControlUI* ok = popup->GetPaintManager()->FindControl(L"pdl_ok");
  ASSERT_TRUE(ok != nullptr && ok->IsVisible());
  const RECT okAt = ok->GetPos();
  EXPECT_GT(okAt.right - okAt.left, 0);
  EXPECT_LE(box.left + okAt.right, work.right) << "确定 is on the screen";
  shelltest::SaveWindowShot(picker, "bill_line_picker_maximised");

  // A point of the picker's first product row that lies over the "..." of a line.
  auto* products =
      static_cast<SkinUI::CListUI*>(popup->GetPaintManager()->FindControl(L"list_product")->GetInterface(L"List"));
  ASSERT_TRUE(products != nullptr && products->GetCount() > 0);
  const RECT first = products->GetItemAt(0)->GetPos();
  const LONG rowY = box.top + (first.top + first.bottom) / 2;
  POINT at = {0, 0};
  int below = -1;
  for (int row = 3; row < 50 && below < 0; ++row) {
    const RECT reserve = CellOf(window, L"listxsd", row, L"item_reserve")->GetPos();
    if (frame.top + reserve.top <= rowY && rowY < frame.top + reserve.bottom) {
      below = row;
      at = {frame.left + (reserve.left + reserve.right) / 2, rowY};
    }
  }
  ASSERT_GE(below, 0);
  const std::wstring product =
      popup->GetPaintManager()->FindSubControlByName(products->GetItemAt(0), L"item_商品名称")->GetText().GetData();

  const UINT doubleClick = ::GetDoubleClickTime();
  ::SetDoubleClickTime(5000);  // however slowly this machine runs the test
  auto clickAt = [](HWND target, POINT screen) {
    ::ScreenToClient(target, &screen);
    const LPARAM lParam = MAKELPARAM(screen.x, screen.y);
    ::PostMessageW(target, WM_MOUSEMOVE, 0, lParam);
    ::PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    ::PostMessageW(target, WM_LBUTTONUP, 0, lParam);
  };
  clickAt(picker, at);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(picker); }, 3000));
  clickAt(window.hwnd(), at);
  Pump(500);
  ::SetDoubleClickTime(doubleClick);
  EXPECT_EQ(product, CellText(window, L"listxsd", 2, L"item_商品名称"));
  EXPECT_EQ(nullptr, ::FindWindowW(L"DlgProductListWnd", nullptr)) << "no picker under line " << below;
  if (HWND second = ::FindWindowW(L"DlgProductListWnd", nullptr)) ::PostMessageW(second, WM_CLOSE, 0, 0);
  Pump(200);
}

// Deleting a stored purchase bill from its list asks in the program's message
// dialog, as every other delete does, not in a system box.
TEST_F(DocumentPagesWindowTest, DeletingAPurchaseBillAsksInTheMessageDialog) {
  BillInput bill = test::SalesBill(L"大华公司", L"4.00", L"4.00", {test::Line(L"可乐", L"瓶", L"2", L"2", L"4")});
  bill.side = pagekit::PageSide::kPurchase;
  bill.number = L"JHD20141022009";
  ASSERT_EQ(BillSaveStatus::kSaved, SaveBill(*g_dataObject, bill).status);
  shelltest::MainWindow window("老板");
  ShowAt(window, L"进货单");
  Click(window.hwnd(), window.Find(L"xsd_view_his_list"));
  Pump(500);
  int row = -1;
  for (int i = 0; i < Rows(window, L"listxsd") && row < 0; ++i)
    if (CellText(window, L"listxsd", i, L"item_单据编号") == bill.number) row = i;
  ASSERT_GE(row, 0);
  shelltest::DialogAnswering yes(widgets::kDialogOk);
  shelltest::MessageBoxRecorder boxes;
  Click(window.hwnd(), CellOf(window, L"listxsd", row, L"item_del"));
  Pump(500);
  EXPECT_EQ(std::vector<std::wstring>{L"提示|确定要执行删除操作 ?"}, shelltest::DialogAnswer::Asked());
  EXPECT_EQ(std::vector<std::wstring>{}, shelltest::MessageBoxRecorder::Boxes());
  EXPECT_TRUE(test::BillHeaderOf(*g_dataObject, bill.number).empty());
}

TEST_F(DocumentPagesWindowTest, OrderPage) {
  shelltest::MainWindow window("老板");
  ShowAt(window, L"销售订单");
  ASSERT_TRUE(window.Find(L"mid_xsydd")->IsVisible());
  EXPECT_EQ(L"销售订单", Text(window, L"xsydd_caption"));
  EXPECT_EQ(50, Rows(window, L"listxsydd"));
  PickProducts(window, L"listxsydd", 0, {L"可乐", L"雪碧"});
  CellOf(window, L"listxsydd", 0, L"item_数量")->SetText(L"3");
  CellOf(window, L"listxsydd", 0, L"item_金额")->SetText(L"10");
  EXPECT_EQ(L"3.33", CellText(window, L"listxsydd", 0, L"item_单价"));
  EXPECT_EQ(L"4.00", Text(window, L"xsydd_dhsl"));
  Pump(200);
  shelltest::SaveWindowShot(window.hwnd(), "order_sales_entry");
  const std::wstring number = Text(window, L"xsydd_id");
  Click(window.hwnd(), window.Find(L"xsydd_save"));
  Pump(500);
  EXPECT_EQ(2u, test::LinesOf(*g_dataObject, number).size());

  window.frame().ShowPage(L"销售订单查询");
  Pump(500);
  EXPECT_EQ(L"销售订单列表", Text(window, L"xsydd_caption"));
  ASSERT_EQ(1, Rows(window, L"listxsydd"));
  EXPECT_EQ(number, CellText(window, L"listxsydd", 0, L"item_单据编号"));
  shelltest::SaveWindowShot(window.hwnd(), "order_sales_history");

  // Opened again, then shipped into a new bill.
  Click(window.hwnd(), CellOf(window, L"listxsydd", 0, L"item_mod"));
  Pump(500);
  EXPECT_EQ(number, Text(window, L"xsydd_id"));
  Click(window.hwnd(), window.Find(L"xsydd_out"));
  Pump(500);
  ASSERT_TRUE(window.Find(L"mid_xsd")->IsVisible());
  EXPECT_EQ(0u, Text(window, L"xsd_id").find(L"XSD"));
  EXPECT_EQ(L"雪碧", CellText(window, L"listxsd", 1, L"item_商品名称"));
  EXPECT_EQ(Text(window, L"xsydd_money_need"), Text(window, L"xsd_money_need"));
  shelltest::SaveWindowShot(window.hwnd(), "order_shipped_bill");
  window.frame().ShowPage(L"销售订单");
  Pump(300);

  window.frame().ShowPage(L"采购订单");
  Pump(300);
  EXPECT_EQ(L"进货订货单", Text(window, L"xsydd_caption"));
  EXPECT_EQ(0u, Text(window, L"xsydd_id").find(L"CGYDD"));
  shelltest::SaveWindowShot(window.hwnd(), "order_purchase_entry");
}

TEST_F(DocumentPagesWindowTest, PaymentPageAndCashBook) {
  shelltest::MainWindow window("老板");
  ShowAt(window, L"付款单", 300);
  ASSERT_TRUE(window.Find(L"mid_fkd")->IsVisible());
  EXPECT_EQ(0, Rows(window, L"listfkd"));
  // 付款 unfolds the form; a payment saved lands in the supplier's history.
  Click(window.hwnd(), window.Find(L"fkd_new"));
  Pump(200);
  ASSERT_TRUE(window.Find(L"layout_fkd_new")->IsVisible());
  window.Find(L"fkd_edit_gys")->SetText(L"大华公司");
  window.Find(L"fkd_new_money")->SetText(L"25");
  Click(window.hwnd(), window.Find(L"fkd_new_save"));
  Pump(500);
  ASSERT_EQ(1, Rows(window, L"listfkd"));
  EXPECT_EQ(L"25.00", CellText(window, L"listfkd", 0, L"item_收款金额"));
  EXPECT_EQ(L"", Text(window, L"fkd_edit_gys"));
  shelltest::SaveWindowShot(window.hwnd(), "payment_page");

  window.frame().ShowPage(L"其它收支");
  Pump(300);
  ASSERT_TRUE(window.Find(L"mid_zjls")->IsVisible());
  const int before = Rows(window, L"listzjls");
  EXPECT_EQ(L"期初", CellText(window, L"listzjls", 0, L"item_业务日期"));
  EXPECT_EQ(L"合计", CellText(window, L"listzjls", before - 1, L"item_业务日期"));
  EXPECT_FALSE(CellOf(window, L"listzjls", 0, L"item_mod")->IsVisible());
  Click(window.hwnd(), window.Find(L"zjls_income"));
  Pump(200);
  ASSERT_TRUE(window.Find(L"layout_zjls_new")->IsVisible());
  window.Find(L"zjls_edit_project")->SetText(L"房租");
  window.Find(L"zjls_edit_money")->SetText(L"50");
  Click(window.hwnd(), window.Find(L"zjls_save"));
  Pump(500);
  ASSERT_EQ(before + 1, Rows(window, L"listzjls"));
  EXPECT_EQ(L"房租", CellText(window, L"listzjls", before - 1, L"item_收支项目"));
  EXPECT_EQ(L"50.00", CellText(window, L"listzjls", before - 1, L"item_收入"));
  shelltest::SaveWindowShot(window.hwnd(), "cash_book");
}

// The receipt and payment dialog over the main window: it opens for the party
// with its kind's title, and its result and texts reach the page.
TEST(MoneyDialogWindow, TheDialogOpensForThePartyAndAnswersThePage) {
  shelltest::MainWindow window("老板");
  struct Case {
    bool customer;
    const wchar_t* title;
  } cases[] = {{true, L"收款业务-新增"}, {false, L"付款业务-新增"}};
  for (const Case& c : cases) {
    static std::wstring title;
    title.clear();
    widgets::DialogWatcher previous = widgets::SetDialogWatcher([](widgets::SkinDialog* dialog) {
      if (SkinUI::CControlUI* label = dialog->FindControl(L"msgdlg_labelTitle")) title = label->GetText().GetData();
      ::PostMessageW(dialog->GetHWND(), WM_CLOSE, 0, 0);
    });
    MoneyQuestion question;
    question.customer = c.customer;
    question.party = L"华联超市";
    const MoneyAnswer answer = MakeWindowMoneyView()->AskMoney(window.frame(), question);
    widgets::SetDialogWatcher(previous);
    EXPECT_EQ(c.title, title);
    EXPECT_NE(kMoneyDialogSaved, answer.result);
    EXPECT_EQ(L"华联超市", answer.party);
  }
}

}  // namespace
}  // namespace documents
