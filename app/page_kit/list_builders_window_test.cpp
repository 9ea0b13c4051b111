// The list builders in a real window with the program's skin: the header cases,
// cells under their columns, a red negative amount, a popup list without header,
// one select-all box however often a list is reloaded, a header click that sorts
// and renumbers, bill lines in business units, and the two stock headers.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/label.h"
#include "controls/list.h"
#include "controls/list_container_element.h"
#include "controls/list_header.h"
#include "core/test_support/test_window.h"
#include "list_builders.h"
#include "list_fill.h"
#include "list_sorting.h"
#include "controls/option.h"
#include "paint_manager_fields.h"
#include "data_store.h"
#include "test_support/datavane_dll.h"
#include "window_shot.h"

namespace pagekit {
namespace {

// Each list sits in its own named vertical layout because the select-all box is made in the list's
// parent, and "holder" is where the first test counts it. The heights, 230 plus 200, fill the
// 430-high test window exactly, so both lists are on screen.
const wchar_t kLayout[] =
    L"<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
    L"<VerticalLayout name=\"holder\" height=\"230\"><List name=\"listdata\" /></VerticalLayout>"
    L"<VerticalLayout name=\"holder2\" height=\"200\"><List name=\"listother\" /></VerticalLayout>"
    L"</VerticalLayout></Window>";

// The fixture extends the datavane DLL test, which supplies the data() store that the builders and
// row callbacks read. SetUp also installs the program's skin, so controls get their real styles
// and sizes.
class ListWindow : public test::DatavaneDllTest {
 protected:
  void SetUp() override {
    test::DatavaneDllTest::SetUp();
    HINSTANCE self = ::GetModuleHandleW(nullptr);
    SkinUI::CPaintManagerUI::SetInstance(self);
    // The skin archive is a ZIPRES resource of the test executable itself. Without it the
    // assertion below stops the test before any window is made.
    HRSRC found = ::FindResourceW(self, MAKEINTRESOURCEW(105), L"ZIPRES");
    ASSERT_NE(nullptr, found) << "the test carries the skin";
    const DWORD size = ::SizeofResource(self, found);
    const BYTE* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(self, found)));
    // The resource bytes are copied into the member skin_, and the paint manager is pointed at
    // that copy. The archive therefore stays valid for the whole test, not just during SetUp.
    skin_.assign(bytes, bytes + size);
    SkinUI::CPaintManagerUI::SetResourceZip(skin_.data(), size);
  }

  // Looks the control up by name and asks for its "List" interface. A name missing from the layout
  // would dereference null, so callers only pass names that the layout declares.
  static SkinUI::CListUI* ListOf(SkinUI::test::TestWindow& w, const wchar_t* name) {
    return static_cast<SkinUI::CListUI*>(w.Find(name)->GetInterface(L"List"));
  }
  static std::wstring Text(SkinUI::CControlUI* row, const wchar_t* cell) {
    auto* container = static_cast<SkinUI::CContainerUI*>(row->GetInterface(L"Container"));
    SkinUI::CControlUI* control = container->FindSubControl(cell);
    return control != nullptr ? control->GetText().GetData() : L"<none>";
  }
  // Returns the cell control itself, for colour, position, class or visibility checks. Unlike
  // Text, it does not guard against a missing cell.
  static SkinUI::CControlUI* Cell(SkinUI::CControlUI* row, const wchar_t* cell) {
    return static_cast<SkinUI::CContainerUI*>(row->GetInterface(L"Container"))->FindSubControl(cell);
  }
  // Reads the header items in column order, so the check-box column shows up as an empty caption.
  static std::vector<std::wstring> Captions(SkinUI::CListUI* list) {
    std::vector<std::wstring> captions;
    for (int i = 0; i < list->GetHeader()->GetCount(); ++i)
      captions.push_back(list->GetHeader()->GetItemAt(i)->GetText().GetData());
    return captions;
  }

  std::vector<BYTE> skin_;
};

// The index tells apart fields that share a name: two "金额" fields with indexes 1 and 2 become the
// cells "item_金额1" and "item_金额2". A hidden field gets neither a column nor a cell.
DataField Field(const char* name, const char* value, int index = -1, bool hidden = false) {
  DataField field = MakeDataField(name, value);
  field.index = index;
  field.hidden = hidden ? 1 : 0;
  return field;
}

TEST_F(ListWindow, HeaderCasesCellsColoursAndOneSelectAllBox) {
  SkinUI::test::TestWindow w(kLayout, 900, 430);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* list = ListOf(w, L"listdata");
  std::vector<DataField> fields = {Field("名称", ""), Field("内部", "", -1, true), Field("金额", "", 1),
                                   Field("金额", "", 2)};
  // The 120 set here is checked below as the pixel width of the name cell, which lines up with its
  // header item.
  fields[0].width = 120;
  // Reloads build the header again each time: the select-all box stays one.
  for (int reload = 0; reload < 3; ++reload) {
    // The header is rebuilt three times on the same list. The count after the loop shows that a
    // rebuild reuses the existing "sel_all_listdata" box in the parent instead of adding another
    // one.
    list->RemoveAll();
    // 0x1F sets all five style bits (check boxes, line numbers, delete, modify, reserve). The
    // reserve text "详情" is stored on the list and shows in every row's "item_reserve".
    ASSERT_EQ(0, BuildListHeader(w.pm, &data(), list, L"", &fields, 0x1F, L"详情"));
  }
  auto* holder = static_cast<SkinUI::CContainerUI*>(w.Find(L"holder")->GetInterface(L"Container"));
  int boxes = 0;
  // The box is a sibling of the list inside "holder", so it is found among the holder's children,
  // not in the list.
  for (int i = 0; i < holder->GetCount(); ++i) boxes += holder->GetItemAt(i)->GetName() == L"sel_all_listdata";
  EXPECT_EQ(1, boxes);
  // From left to right: the check-box column with no caption, "行号" for line numbers, one column
  // per visible field ("内部" is dropped, the duplicate "金额" stays twice), then "操作" for the
  // buttons.
  EXPECT_EQ((std::vector<std::wstring>{L"", L"行号", L"名称", L"金额", L"金额", L"操作"}), Captions(list));
  // Delete, modify and reserve together make the "操作" column 150 wide. With only delete and
  // modify, as with 0x0C below, it is 120.
  EXPECT_EQ(150, list->GetHeader()->GetItemAt(5)->GetFixedWidth());
  EXPECT_STREQ(L"详情", list->GetReserve().GetData());

  // The names start out as 乙, 甲, 丙, so any reordering after the header click can be seen. The
  // first row holds a negative amount and a non-numeric one.
  std::vector<DataField> rows[] = {
      {Field("名称", "乙"), Field("内部", "x", -1, true), Field("金额", "-12.00", 1), Field("金额", "abc", 2)},
      {Field("名称", "甲"), Field("内部", "y", -1, true), Field("金额", "9.50", 1), Field("金额", "", 2)},
      {Field("名称", "丙"), Field("内部", "z", -1, true), Field("金额", "10.00", 1), Field("金额", "1", 2)},
  };
  for (auto& row : rows) ASSERT_NE(nullptr, AddListRow(w.pm, &row, list, false));
  SkinUI::CControlUI* first = list->GetItemAt(0);
  EXPECT_EQ(L"1", Text(first, L"item_line_num"));
  EXPECT_EQ(L"<none>", Text(first, L"item_内部"));
  EXPECT_EQ(L"-12.00", Text(first, L"item_金额1"));
  EXPECT_EQ(L"abc", Text(first, L"item_金额2"));
  // Only the amount that parses as negative turns red (0xFFFF0000); "abc" in the same kind of
  // column keeps the default colour.
  EXPECT_EQ(0xFFFF0000u, static_cast<SkinUI::CLabelUI*>(Cell(first, L"item_金额1"))->GetTextColor());
  EXPECT_NE(0xFFFF0000u, static_cast<SkinUI::CLabelUI*>(Cell(first, L"item_金额2"))->GetTextColor());
  EXPECT_EQ(L"删除", Text(first, L"item_del"));
  EXPECT_EQ(L"修改", Text(first, L"item_mod"));
  EXPECT_EQ(L"详情", Text(first, L"item_reserve"));
  w.Paint();
  // Positions exist only after a paint. The buttons are then laid out as delete, modify, reserve
  // from left to right.
  EXPECT_LT(Cell(first, L"item_del")->GetPos().left, Cell(first, L"item_mod")->GetPos().left);
  EXPECT_LT(Cell(first, L"item_mod")->GetPos().left, Cell(first, L"item_reserve")->GetPos().left);
  // Each cell sits under its header item.
  const RECT nameHeader = list->GetHeader()->GetItemAt(2)->GetPos();
  // The cell's parent is the column box, whose left and right edges must match header item 2
  // ("名称"). Item 0 is the check-box column and item 1 is the line-number column.
  const RECT nameCell = Cell(first, L"item_名称")->GetParent()->GetPos();
  EXPECT_EQ(nameHeader.left, nameCell.left);
  EXPECT_EQ(nameHeader.right, nameCell.right);
  EXPECT_EQ(120, nameCell.right - nameCell.left);

  // A click on "金额" (the first) sorts by the cells "item_金额": none has that
  // name, so the rows stay; "名称" sorts by name and renumbers.
  w.log.onNotify = [](SkinUI::TNotifyUI& msg) {
    if (msg.type == L"headerclick") SortListByColumn(msg.sender);
  };
  const RECT click = list->GetHeader()->GetItemAt(2)->GetPos();
  // The click goes to the centre of the "名称" header item, so it arrives through the window's real
  // message path.
  w.Click((click.left + click.right) / 2, (click.top + click.bottom) / 2);
  // Pumping the posted messages lets the notification and the sort finish before the rows are
  // read.
  SkinUI::test::PumpPosted();
  const std::wstring top = Text(list->GetItemAt(0), L"item_名称");
  EXPECT_TRUE(top == L"丙" || top == L"乙") << "sorted by code units, one way or the other";
  // Whatever order results, the line numbers are rewritten after the sort to run from 1 at the top
  // to 3 at the bottom.
  EXPECT_EQ(L"1", Text(list->GetItemAt(0), L"item_line_num"));
  EXPECT_EQ(L"3", Text(list->GetItemAt(2), L"item_line_num"));
  w.Paint();
  shelltest::SaveWindowShot(w.GetHWND(), "list_header_cases");

  // 0x0C: "删除" and "修改" under a 120 wide "操作".
  SkinUI::CListUI* other = ListOf(w, L"listother");
  std::vector<DataField> plain = {Field("名称", "")};
  ASSERT_EQ(0, BuildListHeader(w.pm, &data(), other, L"", &plain, 0x0C, L""));
  // With neither check boxes nor line numbers, header item 1 is "操作", directly after the single
  // field column.
  EXPECT_EQ(120, other->GetHeader()->GetItemAt(1)->GetFixedWidth());
  // A table's columns when the field list is empty; none for an unknown table.
  std::vector<DataField> none;
  // An empty field list is filled from the table, and an unknown table gives no columns, hence
  // return code 1.
  EXPECT_EQ(1, BuildListHeader(w.pm, &data(), other, L"没有这个表", &none, 0, L""));
  std::vector<DataField> columns;
  // The empty vector is filled with the table's columns, and these become the header captions.
  EXPECT_EQ(0, BuildListHeader(w.pm, &data(), other, L"J4_Account_Item", &columns, 0, L""));
  EXPECT_EQ((std::vector<std::wstring>{L"项目名称", L"项目类别"}), Captions(other));
  // A null list is not an error: the call returns 0 and does nothing.
  EXPECT_EQ(0, BuildListHeader(w.pm, &data(), nullptr, L"", &plain, 0, L""));

  // A popup list: no header, no cell borders.
  std::vector<DataField> choice = {Field("项目名称", "房租")};
  // hideHeader hides the whole header of "listother" and builds the row's column boxes without
  // borders.
  SkinUI::CControlUI* popupRow = AddListRow(w.pm, &choice, other, true);
  ASSERT_NE(nullptr, popupRow);
  EXPECT_FALSE(other->GetHeader()->IsVisible());
  EXPECT_EQ(0, Cell(popupRow, L"item_项目名称")->GetParent()->GetBorderSize());
  // A null list gives a null row instead of a failure.
  EXPECT_EQ(nullptr, AddListRow(w.pm, &choice, nullptr, false));
  w.Paint();
  shelltest::SaveWindowShot(w.GetHWND(), "list_popup_rows");
}

TEST_F(ListWindow, BillLinesShowBusinessUnitsOfTheirOwnProduct) {
  // Each call adds one business unit to J4_LogicalUnit: its name, the base unit, the rate and the
  // product. The cases below split each quantity by the rate of the line's own product.
  auto addUnit = [this](const char* product, const char* base, const char* name, const char* rate) {
    std::vector<DataField> values = {MakeDataField("name", name), MakeDataField("name_basic", base),
                                     MakeDataField("value", rate), MakeDataField("product", product)};
    ASSERT_EQ(0, data().InsertRecord("J4_LogicalUnit", &values));
  };
  addUnit("可乐", "瓶", "箱", "12");
  addUnit("雪碧", "瓶", "提", "6");
  // The three products below cover the unusual units: an empty unit name, a zero rate, and two
  // units recorded for one product.
  addUnit("空名", "瓶", "", "12");
  addUnit("零率", "瓶", "箱", "0");
  addUnit("多次", "瓶", "箱", "12");
  addUnit("多次", "瓶", "盒", "4");
  SkinUI::test::TestWindow w(kLayout, 900, 430);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* list = ListOf(w, L"listdata");
  std::vector<DataField> header = {Field("商品名称", ""), Field("单位", ""), Field("商品类别", ""), Field("数量", ""),
                                   Field("单价", "")};
  // 0x06 gives line numbers and a delete button, with no check boxes, no modify and no reserve
  // text.
  ASSERT_EQ(0, BuildListHeader(w.pm, &data(), list, L"", &header, 0x06, L""));
  struct Case {
    const char* product;
    const char* quantity;
    const wchar_t* shownQuantity;
    const wchar_t* secondQuantity;  // null: hidden
    const wchar_t* secondUnit;      // null: hidden
  } cases[] = {
      {"可乐", "25", L"25", L"2.00", L"箱"},  // becomes 1.00 below
      {"可乐", "7", L"7", nullptr, L"箱"},     {"可乐", "24", L"0.00", L"2.00", L"箱"},
      {"雪碧", "24", L"0.00", L"4.00", L"提"}, {"无单位", "24", L"24", nullptr, nullptr},
      {"空名", "24", L"24", nullptr, nullptr}, {"零率", "24", L"24", nullptr, nullptr},
      {"多次", "10", L"2.00", L"2.00", L"盒"},
  };
  // The first case's quantity cell is expected to read the remainder "1.00", not the typed "25".
  cases[0].shownQuantity = L"1.00";
  for (const Case& c : cases) {
    // Every line carries the base unit "瓶" in the "单位" field at position 1, and that field is the
    // base the split is checked against.
    std::vector<DataField> line = {Field("商品名称", c.product), Field("单位", "瓶"), Field("商品类别", "饮料"),
                                   Field("数量", c.quantity), Field("单价", "2.50")};
    SkinUI::CControlUI* row = AddBillRow(w.pm, &data(), &line, list);
    ASSERT_NE(nullptr, row) << c.product;
    EXPECT_EQ(c.shownQuantity, Text(row, L"item_数量")) << c.product << " " << c.quantity;
    // "item_数量2" and "item_单位2" exist in every bill row, even when hidden, so each visibility is
    // asserted separately.
    SkinUI::CControlUI* second = Cell(row, L"item_数量2");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(c.secondQuantity != nullptr, second->IsVisible()) << c.product << " " << c.quantity;
    if (c.secondQuantity != nullptr) {
      EXPECT_EQ(c.secondQuantity, Text(row, L"item_数量2")) << c.product;
    }
    SkinUI::CControlUI* unit = Cell(row, L"item_单位2");
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(c.secondUnit != nullptr, unit->IsVisible()) << c.product;
    if (c.secondUnit != nullptr) {
      EXPECT_EQ(c.secondUnit, Text(row, L"item_单位2")) << c.product;
    }
    // A bill line's reserve cell reads "..." even though this header was built with an empty
    // reserve and without the reserve bit.
    EXPECT_EQ(L"...", Text(row, L"item_reserve"));
    // The editable price is a RichEditUI, while the read-only category stays a LabelUI.
    EXPECT_STREQ(L"RichEditUI", Cell(row, L"item_单价")->GetClass());
    EXPECT_STREQ(L"LabelUI", Cell(row, L"item_商品类别")->GetClass());
  }
  w.Paint();
  shelltest::SaveWindowShot(w.GetHWND(), "list_bill_lines");
}

TEST_F(ListWindow, StockHeadersAreLaidOutInTwoLevels) {
  SkinUI::test::TestWindow w(kLayout, 1100, 430);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* ledger = ListOf(w, L"listdata");
  SkinUI::CListUI* summary = ListOf(w, L"listother");
  BuildStockLedgerHeader(w.pm, ledger);
  BuildStockSummaryHeader(w.pm, summary, L"明细");
  // The ledger header asks only for line numbers (0x02). The summary header adds the reserve bit
  // (0x12) and keeps "明细" as its reserve text.
  EXPECT_EQ(0x02, ledger->GetHeaderStyle());
  EXPECT_EQ(0x12, summary->GetHeaderStyle());
  EXPECT_STREQ(L"明细", summary->GetReserve().GetData());
  // The ledger has 4 single columns followed by 9 sub-columns, which the loop below walks in
  // groups of three. The summary has 3 single columns, 8 sub-columns and a final "操作".
  ASSERT_EQ(4 + 9, ledger->GetHeader()->GetCount());
  ASSERT_EQ(3 + 8 + 1, summary->GetHeader()->GetCount());
  w.Paint();
  // Each ledger sub-column is 50 high with its text 10 from the top. Its drag thumb covers only
  // the bottom 40 pixels, except in the last sub-column of each group (i = 6, 9, 12), where it
  // spans the full height.
  for (int i = 4; i < 13; ++i) {
    auto* item = static_cast<SkinUI::CListHeaderItemUI*>(ledger->GetHeader()->GetItemAt(i));
    const bool last = (i - 4) % 3 == 2;
    EXPECT_EQ(50, item->GetFixedHeight());
    EXPECT_EQ(10, item->GetTextTop());
    const RECT rc = item->GetPos();
    const RECT thumb = item->GetThumbRect();
    EXPECT_EQ(last ? rc.top : rc.bottom - 40, thumb.top) << i;
    EXPECT_EQ(rc.bottom, thumb.bottom);
    EXPECT_EQ(50, rc.bottom - rc.top) << i;
  }
  EXPECT_EQ(50, ledger->GetHeader()->GetPos().bottom - ledger->GetHeader()->GetPos().top);
  // The caption halves: "日常" over the first sub-column, "进货" over the second.
  auto* firstSub = static_cast<SkinUI::CContainerUI*>(ledger->GetHeader()->GetItemAt(4));
  auto* stack = static_cast<SkinUI::CContainerUI*>(firstSub->GetItemAt(0));
  auto* top = static_cast<SkinUI::CContainerUI*>(stack->GetItemAt(0));
  EXPECT_STREQ(L"日常", top->GetItemAt(1)->GetText().GetData());
  auto* secondSub = static_cast<SkinUI::CContainerUI*>(ledger->GetHeader()->GetItemAt(5));
  top = static_cast<SkinUI::CContainerUI*>(static_cast<SkinUI::CContainerUI*>(secondSub->GetItemAt(0))->GetItemAt(0));
  EXPECT_STREQ(L"进货", top->GetItemAt(0)->GetText().GetData());
  // The summary's "操作" item is 60 wide and keeps -1 for thumb height and text top, unlike the
  // two-level sub-columns.
  auto* lastItem = static_cast<SkinUI::CListHeaderItemUI*>(summary->GetHeader()->GetItemAt(11));
  EXPECT_STREQ(L"操作", lastItem->GetText().GetData());
  EXPECT_EQ(60, lastItem->GetFixedWidth());
  EXPECT_EQ(-1, lastItem->GetThumbHeight());
  EXPECT_EQ(-1, lastItem->GetTextTop());
  shelltest::SaveWindowShot(w.GetHWND(), "list_stock_headers");
}

// The master data lists' callbacks find their list by name in the window: the
// library streams the items into "listszxm", the parties into "listkhyqk"; a window
// without the list (here no product list) gets nothing.
TEST_F(ListWindow, MasterDataRowsGoIntoTheListOfTheirName) {
  // Two account items are inserted here. The parties expected in "listkhyqk" are not inserted, so
  // they come from the data the fixture starts with.
  for (const char* item : {"房租", "水费"}) {
    std::vector<DataField> values = {MakeDataField("项目名称", item), MakeDataField("项目类别", "支出")};
    ASSERT_EQ(0, data().InsertRecord("J4_Account_Item", &values));
  }
  const wchar_t layout[] =
      L"<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
      L"<VerticalLayout height=\"150\"><List name=\"listszxm\" /></VerticalLayout>"
      L"<VerticalLayout height=\"150\"><List name=\"listkhyqk\" /></VerticalLayout>"
      L"<VerticalLayout height=\"80\"><List name=\"listdkhpfj\" /></VerticalLayout>"
      L"</VerticalLayout></Window>";
  SkinUI::test::TestWindow w(layout, 700, 400);
  ASSERT_TRUE(w.ok());
  // Each stream pairs a list name with a table, the columns to read, the row callback, and the
  // first-column texts expected in the list afterwards.
  struct Stream {
    const wchar_t* list;
    const char* table;
    std::vector<const char*> columns;
    DataRowCallback callback;
    std::vector<std::wstring> firstColumn;  // what the list shows afterwards
  } streams[] = {
      {L"listszxm", "J4_Account_Item", {"项目名称", "项目类别"}, &OnAccountItemRow, {L"房租", L"水费"}},
      {L"listkhyqk", "J4_Customer_Data", {"客户名称", "类型"}, &OnPartyRow, {L"零售客户", L"批发客户", L"零散供应商"}},
      {L"listdkhpfj", "J4_Customer_TradePrice", {"客户名称", "商品名称"}, &OnTradePriceRow, {}},
      {nullptr, "J4_Account_Item", {"项目名称"}, &OnProductRow, {}},
  };
  for (Stream& stream : streams) {
    std::vector<DataField> fields;
    for (const char* column : stream.columns) fields.push_back(MakeDataField(column, ""));
    if (stream.list != nullptr) {
      // The header is built first with 0x06, so the streamed rows are made to match it and get
      // line numbers.
      ASSERT_EQ(0, BuildListHeader(w.pm, &data(), ListOf(w, stream.list), L"", &fields, 0x06, L""));
    }
    // The paint manager is the callback context, and each callback looks up its target list by
    // name in that manager's window.
    ASSERT_EQ(0, data().QueryRecordsCallback(stream.table, AsRowContext(&w.pm), &fields, stream.callback));
    if (stream.list == nullptr) continue;
    SkinUI::CListUI* list = ListOf(w, stream.list);
    std::vector<std::wstring> shown;
    for (int i = 0; i < list->GetCount(); ++i)
      shown.push_back(Text(list->GetItemAt(i), (L"item_" + PageText(stream.columns.front())).c_str()));
    EXPECT_EQ(stream.firstColumn, shown) << stream.table;
    if (!shown.empty()) {
      EXPECT_EQ(L"1", Text(list->GetItemAt(0), L"item_line_num"));
    }
  }
  // A direct call with null fields must add nothing and must not disturb other lists: the item
  // list still has its two rows.
  OnPartyRow(0, nullptr);
  EXPECT_EQ(2, ListOf(w, L"listszxm")->GetCount());
  w.Paint();
  shelltest::SaveWindowShot(w.GetHWND(), "list_master_data_rows");
}

// Every control of a row, depth first: class, name, text, colour, font, shown.
std::wstring Describe(SkinUI::CControlUI* control) {
  // Builds a recursive fingerprint of the control tree. Comparing two fingerprints compares every
  // cell's class, name, text, visibility, colour, font and border at once.
  std::wstring text = std::wstring(control->GetClass()) + L"|" + control->GetName().GetData() + L"|" +
                      control->GetText().GetData() + L"|" + std::to_wstring(control->IsVisible());
  if (auto* label = static_cast<SkinUI::CLabelUI*>(control->GetInterface(L"Label")))
    text += L"|" + std::to_wstring(label->GetTextColor()) + L"|" + std::to_wstring(label->GetFont());
  if (auto* container = static_cast<SkinUI::CContainerUI*>(control->GetInterface(L"Container"))) {
    text += L"|" + std::to_wstring(container->GetBorderSize()) + L"{";
    for (int i = 0; i < container->GetCount(); ++i) text += Describe(container->GetItemAt(i)) + L";";
    text += L"}";
  }
  return text;
}

// Two lists of one size, "listdata" above "listother": rows made when needed in
// one, made at once in the other. A row painted takes the window's default text
// colours.
const wchar_t kTwoLists[] =
    L"<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
    L"<VerticalLayout height=\"200\"><List name=\"listdata\" /></VerticalLayout>"
    L"<VerticalLayout height=\"200\"><List name=\"listother\" /></VerticalLayout>"
    L"</VerticalLayout></Window>";

// A list's rows make their cells when they come into view or are looked into. A
// sort and the line numbers work on the rows not made yet without making them,
// and every row, once made, is the row made at once: the same cells, texts,
// colours, line numbers and order.
TEST_F(ListWindow, RowsMadeWhenNeededEqualRowsMadeAtOnce) {
  SkinUI::test::TestWindow w(kTwoLists, 900, 400);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* lazy = ListOf(w, L"listdata");
  SkinUI::CListUI* eager = ListOf(w, L"listother");
  std::vector<DataField> header = {Field("名称", ""), Field("内部", "", -1, true), Field("金额", "", 1)};
  const char* const names[] = {"乙", "甲", "丙", "香蕉", "Z", "a"};
  for (SkinUI::CListUI* list : {lazy, eager}) {
    std::vector<DataField> fields = header;
    ASSERT_EQ(0, BuildListHeader(w.pm, &data(), list, L"", &fields, 0x1F, L"详情"));
    for (int i = 0; i < 60; ++i) {
      // The amounts run from -11.50 to 11.50, so some rows are red. For example, i = 1 gives 37
      // mod 23 = 14, minus 11 = 3, so "3.50"; i = 0 gives "-11.50".
      const std::string amount = std::to_string((i * 37) % 23 - 11) + ".50";
      std::vector<DataField> row = {Field("名称", names[i % 6]), Field("内部", "x", -1, true),
                                    Field("金额", amount.c_str(), 1)};
      // The extra value alternates between 0 and 1, so both values occur in the rows that are
      // compared.
      row[0].extra = i % 2;
      SkinUI::CControlUI* added = AddListRow(w.pm, &row, list, false);
      ASSERT_NE(nullptr, added);
      // Looking into the row's container is enough to make its cells, so every eager row is
      // complete before painting, while lazy rows stay pending.
      if (list == eager) static_cast<SkinUI::CContainerUI*>(added->GetInterface(L"Container"))->GetCount();
    }
  }
  w.Paint();
  auto pending = [](SkinUI::CListUI* list, int row) {
    auto* element =
        static_cast<SkinUI::CListContainerElementUI*>(list->GetItemAt(row)->GetInterface(L"ListContainerElement"));
    return element->GetPendingContent() != nullptr;
  };
  // After a paint, row 0 of the 200-high list is in view and made, while row 40 is out of view and
  // still pending.
  EXPECT_FALSE(pending(lazy, 0));
  EXPECT_TRUE(pending(lazy, 40));
  EXPECT_FALSE(pending(eager, 40));

  // A hidden row is not numbered, made or not.
  lazy->GetItemAt(45)->SetVisible(false);
  eager->GetItemAt(45)->SetVisible(false);
  // Each click flips the shared direction: the eager list is clicked twice, so
  // both end in the same direction.
  ASSERT_TRUE(SortListByColumn(lazy->GetHeader()->GetItemAt(3)));
  ASSERT_TRUE(SortListByColumn(eager->GetHeader()->GetItemAt(3)));
  ASSERT_TRUE(SortListByColumn(eager->GetHeader()->GetItemAt(3)));
  int stillPending = 0;
  for (int i = 0; i < lazy->GetCount(); ++i) stillPending += pending(lazy, i);
  // More than 40 rows still pending shows that the sort compared the rows' stored values without
  // making their cells.
  EXPECT_GT(stillPending, 40) << "the sort read the rows without making them";
  ASSERT_TRUE(SortListByColumn(lazy->GetHeader()->GetItemAt(2)));
  ASSERT_TRUE(SortListByColumn(eager->GetHeader()->GetItemAt(2)));
  ASSERT_TRUE(SortListByColumn(eager->GetHeader()->GetItemAt(2)));
  // Describe looks into every container, so it makes each remaining lazy row and then compares it
  // with its eager twin.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(Describe(eager->GetItemAt(i)), Describe(lazy->GetItemAt(i))) << "row " << i;
  EXPECT_EQ(L"1", Text(lazy->GetItemAt(0), L"item_line_num"));

  // Bill history numbering reads and writes the rows not made yet as well.
  for (SkinUI::CListUI* list : {lazy, eager}) list->RemoveAll();
  for (SkinUI::CListUI* list : {lazy, eager}) {
    std::vector<DataField> fields = {Field("商品名称", "")};
    ASSERT_EQ(0, BuildListHeader(w.pm, &data(), list, L"", &fields, kListLineNumbers, L""));
    for (int i = 0; i < 40; ++i) {
      // Every third row has a bill-number text and the rest a product name. The renumbering must
      // read such values in rows that have not been made.
      std::vector<DataField> row = {Field("商品名称", i % 3 == 0 ? "XSD2026010100001" : "可乐")};
      SkinUI::CControlUI* added = AddListRow(w.pm, &row, list, false);
      if (list == eager) static_cast<SkinUI::CContainerUI*>(added->GetInterface(L"Container"))->GetCount();
    }
    RenumberBillLines(list);
  }
  w.Paint();
  // Row 30 is still pending after the paint, so the renumbering also reached rows that were never
  // made.
  EXPECT_TRUE(pending(lazy, 30));
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(Describe(eager->GetItemAt(i)), Describe(lazy->GetItemAt(i))) << "history row " << i;
}

// What the pages read and write of every row through their fields (a cell's text,
// whether it is there, a tick) and select-all's ticks reach the rows not made yet
// without making them; made later, such a row shows them as a row made at once.
// A framing row (opening or totals) is made with its tick box, line number and
// buttons hidden, as hiding them in a row made at once leaves it.
TEST_F(ListWindow, FieldsAndTicksReachRowsNotMadeYet) {
  SkinUI::test::TestWindow w(kTwoLists, 900, 400);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* lazy = ListOf(w, L"listdata");
  SkinUI::CListUI* eager = ListOf(w, L"listother");
  const int kRows = 60;
  for (SkinUI::CListUI* list : {lazy, eager}) {
    std::vector<DataField> fields = {Field("名称", ""), Field("库存", "")};
    ASSERT_EQ(0, BuildListHeader(w.pm, &data(), list, L"", &fields, 0x0F, L""));
    for (int i = 0; i < kRows; ++i) {
      // The stock values cycle -1, 0, 1, 2, giving both negative and zero amounts.
      const std::string stock = std::to_string(i % 4 - 1);
      std::vector<DataField> row = {Field("名称", i == 0 ? "期初" : "可乐"), Field("库存", stock.c_str())};
      const bool framing = i == 0 || i == kRows - 1;
      // The first and last rows of the lazy list are framing rows. The eager list instead makes
      // plain rows and hides the same four controls by hand, and the comparisons below require
      // both ways to end up equal.
      SkinUI::CControlUI* added =
          list == lazy && framing ? AddFramingListRow(w.pm, &row, list) : AddListRow(w.pm, &row, list, false);
      ASSERT_NE(nullptr, added);
      if (list == lazy) continue;
      auto* cells = static_cast<SkinUI::CContainerUI*>(added->GetInterface(L"Container"));
      cells->GetCount();
      for (const wchar_t* name : {L"item_chk", L"item_line_num", L"item_del", L"item_mod"})
        if (framing) cells->FindSubControl(name)->SetVisible(false);
    }
  }
  PaintManagerFields fields(w.pm);
  for (const wchar_t* list : {L"listdata", L"listother"}) {
    // Rows 1, 4, 7 and so on are ticked by list, row and cell name, without touching any control
    // directly.
    for (int row = 1; row < kRows; row += 3) EXPECT_TRUE(fields.SetSelected(pagekit::Cell(list, row, L"item_chk"), true));
    EXPECT_TRUE(fields.SetText(pagekit::Cell(list, 50, L"item_名称"), L"雪碧"));
    // Writing to a cell that the row does not have reports false instead of creating it.
    EXPECT_FALSE(fields.SetText(pagekit::Cell(list, 50, L"item_没有"), L"x"));
  }
  for (int row = 0; row < kRows; ++row) {
    for (const wchar_t* cell : {L"item_名称", L"item_库存", L"item_line_num", L"item_没有"}) {
      // Existence and text must agree for every row and cell, including the line numbers of unmade
      // rows and the framing rows.
      EXPECT_EQ(fields.Exists(pagekit::Cell(L"listother", row, cell)), fields.Exists(pagekit::Cell(L"listdata", row, cell)))
          << row << " " << cell;
      EXPECT_EQ(fields.Text(pagekit::Cell(L"listother", row, cell)), fields.Text(pagekit::Cell(L"listdata", row, cell)))
          << row << " " << cell;
    }
    EXPECT_EQ(fields.Selected(pagekit::Cell(L"listother", row, L"item_chk")), fields.Selected(pagekit::Cell(L"listdata", row, L"item_chk")))
        << row;
  }
  EXPECT_EQ(L"雪碧", fields.Text(pagekit::Cell(L"listdata", 50, L"item_名称")));
  EXPECT_TRUE(fields.Selected(pagekit::Cell(L"listdata", 49, L"item_chk")));
  auto made = [](SkinUI::CListUI* list) {
    int count = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
      auto* element = static_cast<SkinUI::CListContainerElementUI*>(
          list->GetItemAt(i)->GetInterface(L"ListContainerElement"));
      count += element->GetPendingContent() == nullptr;
    }
    return count;
  };
  // None of the reads or writes above made a lazy row.
  EXPECT_EQ(0, made(lazy)) << "no row made by the reads and writes";

  w.Paint();
  // The paint makes only the rows in view, fewer than 20 of the 60.
  EXPECT_LT(made(lazy), 20) << "only the rows in view made by the paint";
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(Describe(eager->GetItemAt(row)), Describe(lazy->GetItemAt(row))) << "row " << row;
    auto* box = static_cast<SkinUI::COptionUI*>(Cell(lazy->GetItemAt(row), L"item_chk")->GetInterface(L"Option"));
    // The ticks set while rows were pending appear in the made rows: exactly the rows where row
    // mod 3 is 1.
    EXPECT_EQ(row % 3 == 1, box->IsSelected()) << "row " << row;
  }
}

TEST_F(ListWindow, RowsOfAListWithoutColumnsShareTheirWidth) {
  SkinUI::test::TestWindow w(kLayout, 900, 430);
  ASSERT_TRUE(w.ok());
  SkinUI::CListUI* list = ListOf(w, L"listother");
  // No header is built for this list. The context carries the manager and the list directly to the
  // row callback.
  ListFillContext context;
  context.manager = &w.pm;
  context.list = list;
  std::vector<DataField> row = {Field("客户名称", "张三"), Field("类型", "客户")};
  OnListRowChecked(AsRowContext(&context), &row);
  ASSERT_EQ(1, list->GetCount());
  w.Paint();
  const RECT first = Cell(list->GetItemAt(0), L"item_客户名称")->GetParent()->GetPos();
  const RECT second = Cell(list->GetItemAt(0), L"item_类型")->GetParent()->GetPos();
  // Without header columns the two cells share the row's width side by side: the second starts
  // where the first ends, and each is wider than 100 pixels.
  EXPECT_EQ(first.right, second.left);
  EXPECT_GT(first.right - first.left, 100);
}

TEST(ListShapers, BillAndOrderHistory) {
  // The eight input fields, in order, are a date, a number, two parties, a rate, an amount after
  // the rate, a remark and a last amount.
  auto bill = [](const char* rate, const char* after) {
    return std::vector<DataField>{MakeDataField("d", "2026-01-01"), MakeDataField("n", "XSD1"),
                                  MakeDataField("p", "张三"),       MakeDataField("s", "李四"),
                                  MakeDataField("r", rate),         MakeDataField("a", after),
                                  MakeDataField("m", "备注"),       MakeDataField("g", "50.00")};
  };
  struct Case {
    const char* rate;
    const char* after;
    const char* sales;
  } cases[] = {{"80", "80.00", "100.00"}, {"0", "80.00", "80.00"}, {"100", "12.5", "12.50"}, {"abc", "7", "7"}};
  for (const Case& c : cases) {
    // The shaped row puts the sales amount at position 4 under "销售金额", then the after-amount, then
    // the last input amount, then the remark, so the last two inputs swap places.
    const std::vector<DataField> shaped = ShapeSaleBillRow(bill(c.rate, c.after));
    ASSERT_EQ(8u, shaped.size());
    EXPECT_EQ("销售金额", shaped[4].name);
    EXPECT_EQ(c.sales, shaped[4].value) << c.rate;
    EXPECT_EQ(c.after, shaped[5].value);
    EXPECT_EQ("50.00", shaped[6].value);
    EXPECT_EQ("备注", shaped[7].value);
  }
  std::vector<DataField> shortRow = bill("80", "1");
  shortRow.pop_back();
  // A row with only seven fields gives an empty result instead of a partial one.
  EXPECT_TRUE(ShapeSaleBillRow(shortRow).empty());

  std::vector<DataField> order;
  for (int i = 0; i < 10; ++i) order.push_back(MakeDataField("c", std::to_string(i)));
  // The flag only decides the name of field 2: "供应商名称" when true, "客户名称" when false. Field 9 keeps
  // its value under "说明".
  EXPECT_EQ("供应商名称", ShapeOrderRow(order, true)[2].name);
  EXPECT_EQ("客户名称", ShapeOrderRow(order, false)[2].name);
  EXPECT_EQ("9", ShapeOrderRow(order, false)[9].value);
  EXPECT_EQ("说明", ShapeOrderRow(order, false)[9].name);
  order.pop_back();
  // An order row needs all ten fields; with nine the result is empty.
  EXPECT_TRUE(ShapeOrderRow(order, false).empty());
}

}  // namespace
}  // namespace pagekit
