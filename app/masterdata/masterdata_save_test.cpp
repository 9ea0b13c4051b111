// The master data saves on the real Datavane.dll, from plain inputs: the order of
// the checks with their tooltips, what is stored and how, what a refused save
// leaves alone, and that an opened record's save keeps stock and balances that a
// bill posted meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "account_item_save.h"
#include "category_edit.h"
#include "data_store.h"
#include "masterdata_test_shop.h"
#include "party_save.h"
#include "price_save.h"
#include "product_save.h"

namespace masterdata {
namespace {

using test::MasterdataShopTest;

// A product form that passes every check, which each case below alters one way. Its wholesale
// price of 4.126 is stored as 4.13, and its empty lowest and highest stock are stored as 0.00.
ProductForm NewProductForm() {
  ProductForm form;
  form.name = L"香蕉";
  form.category = L"水果";
  form.unit = L"把";
  form.purchasePrice = L"3";
  form.retailPrice = L"5.5";
  form.wholesalePrice = L"4.126";
  form.currentStock = L"8";
  form.initialStock = L"8";
  form.lowestStock = L"";
  form.highestStock = L"";
  form.remark = L"进口";
  return form;
}

// ---- products ----

struct ProductRefusal {
  // Printed with each failed expectation so the failing case can be found; it plays no part in the
  // save.
  const char* label;
  // Applied to a fresh valid form, so each case carries only its own change.
  std::function<void(ProductForm&)> change;
  // The field the refusal's tooltip must point at, and the exact text it must show.
  const wchar_t* field;
  const wchar_t* message;
};

// The cases are in order of precedence. An empty name is reported even when the units are wrong
// too. A taken name is reported only once every unit and number check has passed. A name of ASCII
// and U+3000 spaces counts as empty, and " 苹果" matches the stored 苹果 once trimmed.
TEST_F(MasterdataShopTest, ProductChecksRunInOrderAndWriteNothing) {
  const ProductRefusal cases[] = {
      {"empty name", [](ProductForm& f) { f.name.clear(); }, L"hpkc_new_pmgg", L"请输入商品名称！"},
      {"a name of spaces", [](ProductForm& f) { f.name = L" \x3000 "; }, L"hpkc_new_pmgg", L"请输入商品名称！"},
      {"empty name before the units",
       [](ProductForm& f) {
         f.name.clear();
         f.unit.clear();
         f.businessUnit = L"箱";
       },
       L"hpkc_new_pmgg", L"请输入商品名称！"},
      {"business unit without basic unit",
       [](ProductForm& f) {
         f.unit.clear();
         f.businessUnit = L"箱";
         f.rate = L"12";
       },
       L"hpkc_new_jldw", L"业务单位存在时，基本单位不能为空！"},
      {"business unit without rate", [](ProductForm& f) { f.businessUnit = L"箱"; }, L"hpkc_new_hsl",
       L"业务单位存在时，转换率不能为空！"},
      {"rate without business unit", [](ProductForm& f) { f.rate = L"12"; }, L"hpkc_new_hsl",
       L"业务单位不存在时，转换率必须为空！"},
      {"rate 0",
       [](ProductForm& f) {
         f.businessUnit = L"箱";
         f.rate = L"0";
       },
       L"hpkc_new_hsl", L"转换率必须是大于0的数字！"},
      {"rate abc",
       [](ProductForm& f) {
         f.businessUnit = L"箱";
         f.rate = L"abc";
       },
       L"hpkc_new_hsl", L"转换率必须是大于0的数字！"},
      {"purchase price 1,5", [](ProductForm& f) { f.purchasePrice = L"1,5"; }, L"hpkc_new_jhj", L"此处只能输入数字！"},
      {"current stock abc", [](ProductForm& f) { f.currentStock = L"abc"; }, L"hpkc_new_dqkc", L"此处只能输入数字！"},
      {"lowest stock 5个", [](ProductForm& f) { f.lowestStock = L"5个"; }, L"hpkc_new_zdkc", L"此处只能输入数字！"},
      {"cost 2元", [](ProductForm& f) { f.cost = L"2元"; }, L"hpkc_new_cbj", L"此处只能输入数字！"},
      {"an existing name once its spaces are off", [](ProductForm& f) { f.name = L" 苹果 "; }, L"hpkc_new_pmgg",
       L"商品已存在，请重新输入商品名称！"},
      {"an existing name, with a cost and a business unit",
       [](ProductForm& f) {
         f.name = L"苹果";
         f.cost = L"9";
         f.businessUnit = L"筐";
         f.rate = L"20";
       },
       L"hpkc_new_pmgg", L"商品已存在，请重新输入商品名称！"},
  };
  // One snapshot of every table, taken before the loop. No case may save, so each refusal is
  // compared against this same dump.
  const std::string before = DumpAll();
  for (const ProductRefusal& c : cases) {
    // A new input on each pass keeps one case's change from leaking into the next. The empty
    // editing record makes this a new product.
    ProductSaveInput input{NewProductForm(), {}, L"老板"};
    c.change(input.form);
    const FormAnswer answer = SaveProduct(data(), input);
    EXPECT_FALSE(answer.saved) << c.label;
    EXPECT_EQ(c.field, answer.field) << c.label;
    EXPECT_EQ(c.message, answer.message) << c.label;
    // A refused save must leave every table exactly as it was, including the unit, cost and
    // logical unit tables.
    EXPECT_EQ(before, DumpAll()) << c.label;
  }
}

TEST_F(MasterdataShopTest, NewProductIsStoredWithTwoDecimalsUnitAndCost) {
  ProductSaveInput input{NewProductForm(), {}, L"营业员"};
  // The leading ASCII space and the trailing U+3000 are trimmed, so the row is found under 香蕉.
  input.form.name = L" 香蕉\x3000";  // stored without the spaces around it
  input.form.cost = L"2.345";
  input.form.businessUnit = L"箱";
  input.form.rate = L"12";
  ASSERT_TRUE(SaveProduct(data(), input).saved);
  // The product row comes back in column order. It has 13 values, and the last one is the user
  // from the input.
  const Record row = StoredRow("J4_Product_Data", "商品名称", "香蕉");
  const char* const expected[] = {"香蕉", "水果", "把",   "3.00", "5.50", "4.13",  "4.13",
                                  "8.00", "8.00", "0.00", "0.00", "进口", "营业员"};
  ASSERT_EQ(13u, row.size());
  for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(expected[i], row[i].value) << row[i].name;
  // The cost goes to its own table, rounded to two decimals: 2.345 becomes 2.35.
  EXPECT_EQ("2.35", StoredValue("J4_Product_CostPrice", "商品名称", "香蕉", "单位成本"));
  // The basic unit is registered in the unit table.
  EXPECT_EQ("把", StoredValue("J4_Product_Unit", "计量单位", "把", "计量单位"));
  // The logical unit row holds the business unit, the basic unit, the rate to two decimals (12
  // becomes 12.00) and the product name.
  EXPECT_NE(std::string::npos, Dump("J4_LogicalUnit").find("箱|把|12.00|香蕉|"));
}

// The same product is saved three times. After the first save it is reopened from its stored row,
// so the later saves are edits. Each edit replaces that product's business-unit row, and clearing
// both fields leaves none.
TEST_F(MasterdataShopTest, BusinessUnitRowsOfTheBasicUnitAreReplaced) {
  struct Step {
    const wchar_t* businessUnit;
    const wchar_t* rate;
    const char* rows;  // the product's rows afterwards
  };
  const Step steps[] = {
      {L"箱", L"12", "箱|把|12.00|香蕉|\n"},
      {L"盒", L"6", "盒|把|6.00|香蕉|\n"},
      {L"", L"", ""},
  };
  // The editing record starts empty, so the first step creates the product.
  ProductSaveInput input{NewProductForm(), {}, L"老板"};
  for (const Step& step : steps) {
    input.form.businessUnit = step.businessUnit;
    input.form.rate = step.rate;
    ASSERT_TRUE(SaveProduct(data(), input).saved) << step.rows;
    // Later steps edit the stored row, as a page would after opening the record.
    input.editing = StoredRow("J4_Product_Data", "商品名称", "香蕉");
    // Collects which of the two known rows are present, so one comparison shows both what was
    // added and what was dropped.
    std::string rows;
    for (const std::string& line : {std::string("箱|把|12.00|香蕉|\n"), std::string("盒|把|6.00|香蕉|\n")})
      if (Dump("J4_LogicalUnit").find(line) != std::string::npos) rows += line;
    EXPECT_EQ(step.rows, rows);
    // Clearing the business unit and rate must not leave a row with empty names and a 0.00 rate.
    EXPECT_EQ(std::string::npos, Dump("J4_LogicalUnit").find("||0.00|香蕉|")) << "no empty-named row";
  }
  // The row for 可乐 comes from the fixture and must survive every save of 香蕉.
  EXPECT_NE(std::string::npos, Dump("J4_LogicalUnit").find("箱|瓶|24.00|可乐|")) << "other products keep theirs";
}

TEST_F(MasterdataShopTest, OpenedProductKeepsPostedStockUnlessStockWasTyped) {
  // Opens the fixture's 苹果 row. The form shows its stock as 10.00, as it was at opening.
  ProductSaveInput input{NewProductForm(), StoredRow("J4_Product_Data", "商品名称", "苹果"), L"老板"};
  input.form.name = L"苹果";
  input.form.unit = L"斤";
  input.form.currentStock = L"10.00";  // as the form showed it
  input.form.retailPrice = L"6";
  // A bill of 3 posted between opening and saving brings the stored stock from 10 to 7.
  PostBill("XSD201412110001", "苹果", "3");
  ASSERT_EQ("7", StoredValue("J4_Product_Data", "商品名称", "苹果", "当前库存"));
  // The form's stock still equals the opened row's, so the save keeps the posted 7. The other
  // fields, such as the retail price of 6.00, are still written.
  ASSERT_TRUE(SaveProduct(data(), input).saved);
  EXPECT_EQ("7", StoredValue("J4_Product_Data", "商品名称", "苹果", "当前库存"));
  EXPECT_EQ("6.00", StoredValue("J4_Product_Data", "商品名称", "苹果", "零售价"));

  // Reopened at 7. The typed 20 differs from the opened value, so it is written as 20.00.
  input.editing = StoredRow("J4_Product_Data", "商品名称", "苹果");
  input.form.currentStock = L"20";
  ASSERT_TRUE(SaveProduct(data(), input).saved);
  EXPECT_EQ("20.00", StoredValue("J4_Product_Data", "商品名称", "苹果", "当前库存"));
}

TEST_F(MasterdataShopTest, OpenedProductRenamedTakesItsRowsAlongAndRefusesATakenName) {
  // Opens 可乐 and renames it to 面包, a name another product holds. The save is refused and nothing
  // changes.
  ProductSaveInput input{NewProductForm(), StoredRow("J4_Product_Data", "商品名称", "可乐"), L"老板"};
  input.form.unit = L"瓶";
  // A negative stock passes the number check and is stored as typed.
  input.form.currentStock = L"-2";
  input.form.name = L"面包";
  const std::string before = DumpAll();
  const FormAnswer taken = SaveProduct(data(), input);
  EXPECT_EQ(L"商品已存在，请重新输入商品名称！", taken.message);
  EXPECT_EQ(before, DumpAll());

  // With a free name, the product's rows follow it. The old product row and its logical unit row
  // are gone. The cost row carries over as 2.00, and a new 箱/瓶/24.00 row appears under the new
  // name.
  input.form.name = L"百事可乐";
  input.form.businessUnit = L"箱";
  input.form.rate = L"24";
  ASSERT_TRUE(SaveProduct(data(), input).saved);
  EXPECT_TRUE(StoredRow("J4_Product_Data", "商品名称", "可乐").empty());
  EXPECT_EQ("-2", StoredValue("J4_Product_Data", "商品名称", "百事可乐", "当前库存"));
  EXPECT_EQ("2.00", StoredValue("J4_Product_CostPrice", "商品名称", "百事可乐", "单位成本"));
  EXPECT_NE(std::string::npos, Dump("J4_LogicalUnit").find("箱|瓶|24.00|百事可乐|"));
  EXPECT_EQ(std::string::npos, Dump("J4_LogicalUnit").find("|可乐|"));
}

TEST_F(MasterdataShopTest, BatchOperationsTouchOnlyTheNamedProducts) {
  // Only the named products change category; 芒果 keeps 热带水果.
  ASSERT_TRUE(ChangeProductsCategory(data(), {L"苹果", L"面包"}, L"饮料"));
  EXPECT_EQ("饮料", StoredValue("J4_Product_Data", "商品名称", "苹果", "商品类别"));
  EXPECT_EQ("饮料", StoredValue("J4_Product_Data", "商品名称", "面包", "商品类别"));
  EXPECT_EQ("热带水果", StoredValue("J4_Product_Data", "商品名称", "芒果", "商品类别"));
  // One of the names contains a quote and matches no product. The call still returns true, removes
  // 苹果 and leaves 面包.
  ASSERT_TRUE(DeleteProducts(data(), {L"苹果", L"O'Neil"}));
  EXPECT_TRUE(StoredRow("J4_Product_Data", "商品名称", "苹果").empty());
  EXPECT_FALSE(StoredRow("J4_Product_Data", "商品名称", "面包").empty());
}

// ---- parties ----

PartySaveInput PartyForm(const wchar_t* name, pagekit::PageSide side) {
  // Builds a party input from twelve texts. Index 0 is the name and indexes 9 and 10 are the two
  // balances; the tests below vary only these. The remark keeps its quote marks when stored.
  PartySaveInput input;
  const wchar_t* texts[12] = {name, L"随便", L"李四", L"13900000000", L"",   L"",
                              L"",  L"北京", L"",     L"50",          L"50", L"'备注'"};
  // The texts are copied in order into the input's slots.
  for (int i = 0; i < 12; ++i) input.texts[i] = texts[i];
  input.side = side;
  input.user = L"老板";
  return input;
}

// A snapshot is taken per case, because some cases save and change the tables.
TEST_F(MasterdataShopTest, PartySavesByTheirSide) {
  struct Case {
    const wchar_t* name;
    pagekit::PageSide side;
    bool saved;
    const wchar_t* message;
    const char* type;  // stored 类型 afterwards
  };
  // Empty or blank names are refused with a message that depends on the side. Built-in parties are
  // refused on either side, even with a leading space. A name already stored as a customer is
  // refused on the purchase side. The side chosen decides the stored type.
  const Case cases[] = {
      {L"", pagekit::PageSide::kSales, false, L"请输入客户名称！", nullptr},
      {L"", pagekit::PageSide::kPurchase, false, L"请输入供应商名称！", nullptr},
      {L"  ", pagekit::PageSide::kSales, false, L"请输入客户名称！", nullptr},
      {L" 批发客户", pagekit::PageSide::kSales, false, L"系统内置的往来单位不能修改！", nullptr},
      {L"批发客户", pagekit::PageSide::kSales, false, L"系统内置的往来单位不能修改！", "客户"},
      {L"零散供应商", pagekit::PageSide::kSales, false, L"系统内置的往来单位不能修改！", "供应商"},
      {L"张三商行", pagekit::PageSide::kPurchase, false, L"该名称已存在，请重新输入！", "客户"},
      {L"李四批发", pagekit::PageSide::kSales, true, L"", "客户"},
      {L"王五工厂", pagekit::PageSide::kPurchase, true, L"", "供应商"},
  };
  for (const Case& c : cases) {
    const std::string before = DumpAll();
    const FormAnswer answer = SaveParty(data(), PartyForm(c.name, c.side));
    EXPECT_EQ(c.saved, answer.saved);
    EXPECT_EQ(c.message, answer.message);
    // Every refusal points at the name field and leaves every table unchanged.
    if (!c.saved) {
      EXPECT_EQ(L"khyqk_new_khmc", answer.field);
      EXPECT_EQ(before, DumpAll());
    }
    // The type is looked up after refusals too, showing that the built-in rows and 张三商行 keep the
    // type they had.
    if (c.type != nullptr) {
      EXPECT_EQ(c.type, StoredValue("J4_Customer_Data", "客户名称", pagekit::LibraryText(c.name), "类型"));
    }
  }
  // The saved row has 13 columns. Balances are stored to two decimals, the remark exactly as
  // typed, and the user last.
  const Record row = StoredRow("J4_Customer_Data", "客户名称", "李四批发");
  ASSERT_EQ(13u, row.size());
  EXPECT_EQ("50.00", row[9].value);
  EXPECT_EQ("50.00", row[10].value);
  EXPECT_EQ("'备注'", row[11].value);
  EXPECT_EQ("老板", row[12].value);
}

TEST_F(MasterdataShopTest, PartyBalancesAreNumbersOrNothing) {
  struct Case {
    const wchar_t* current;
    const wchar_t* initial;
    const wchar_t* field;  // the tooltip's; null: saved
    const char* stored;    // 当前应收款 of the saved party
  };
  // Text that is not a number in either balance is refused at that balance's own field. Negative
  // values are accepted. Empty balances are stored as 0.00.
  const Case cases[] = {
      {L"abc", L"50", L"khyqk_new_dqysk", nullptr},
      {L"50", L"1,5", L"khyqk_new_csysk", nullptr},
      {L"-20", L"-20", nullptr, "-20.00"},  // paid in advance
      {L"", L"", nullptr, "0.00"},
  };
  for (const Case& c : cases) {
    PartySaveInput input = PartyForm(L"李四批发", pagekit::PageSide::kSales);
    input.texts[9] = c.current;
    input.texts[10] = c.initial;
    const std::string before = DumpAll();
    const FormAnswer answer = SaveParty(data(), input);
    if (c.field != nullptr) {
      EXPECT_FALSE(answer.saved) << c.current;
      EXPECT_EQ(c.field, answer.field);
      EXPECT_EQ(L"此处只能输入数字！", answer.message);
      EXPECT_EQ(before, DumpAll());
      continue;
    }
    ASSERT_TRUE(answer.saved) << c.current;
    EXPECT_EQ(c.stored, StoredValue("J4_Customer_Data", "客户名称", "李四批发", "当前应收款"));
    // Deletes the saved party, so the next case saves 李四批发 as new again rather than meeting a
    // taken name; the delete must return 0.
    Record key = {Key("客户名称", "李四批发")};
    ASSERT_EQ(0, data().DeleteRecords("J4_Customer_Data", &key));
  }
}

TEST_F(MasterdataShopTest, OpenedPartyKeepsPostedBalanceUnlessBalanceWasTyped) {
  PartySaveInput input = PartyForm(L"张三商行", pagekit::PageSide::kSales);
  // The opened row is read before the balance changes, and the form shows 100.00 as the balance.
  input.editing = StoredRow("J4_Customer_Data", "客户名称", "张三商行");
  input.texts[9] = L"100.00";
  // Writes 160.00 straight into the table after opening, as a posted bill would.
  Record posted = {Value("当前应收款", "160.00")};  // a bill of 60 on credit
  Record key = {Key("客户名称", "张三商行")};
  ASSERT_EQ(0, data().UpdateRecord("J4_Customer_Data", &posted, &key));
  // The balance the form showed is untouched, so the posted 160.00 stays, while the other texts,
  // such as the contact, are saved.
  ASSERT_TRUE(SaveParty(data(), input).saved);
  EXPECT_EQ("160.00", StoredValue("J4_Customer_Data", "客户名称", "张三商行", "当前应收款"));
  EXPECT_EQ("李四", StoredValue("J4_Customer_Data", "客户名称", "张三商行", "联系人"));

  // Reopened at 160.00. The typed 0 differs from it, so it is stored as 0.00.
  input.editing = StoredRow("J4_Customer_Data", "客户名称", "张三商行");
  input.texts[9] = L"0";
  ASSERT_TRUE(SaveParty(data(), input).saved);
  EXPECT_EQ("0.00", StoredValue("J4_Customer_Data", "客户名称", "张三商行", "当前应收款"));
}

TEST_F(MasterdataShopTest, OpenedPartyMayBeRenamedButNotOntoAnother) {
  // Opens 张三商行 but types a built-in name. The save is refused and nothing changes.
  PartySaveInput input = PartyForm(L"批发客户", pagekit::PageSide::kSales);
  input.editing = StoredRow("J4_Customer_Data", "客户名称", "张三商行");
  input.texts[9] = L"100";
  const std::string before = DumpAll();
  EXPECT_EQ(L"系统内置的往来单位不能修改！", SaveParty(data(), input).message);
  EXPECT_EQ(before, DumpAll());
  // A free name moves the row: the old name has no row left, and the typed balance of 100 is
  // stored as 100.00.
  input.texts[0] = L"张三贸易";
  ASSERT_TRUE(SaveParty(data(), input).saved);
  EXPECT_TRUE(StoredRow("J4_Customer_Data", "客户名称", "张三商行").empty());
  EXPECT_EQ("100.00", StoredValue("J4_Customer_Data", "客户名称", "张三贸易", "当前应收款"));
}

// ---- prices ----

TEST_F(MasterdataShopTest, PriceChecksFollowTheColumns) {
  // The width is the tooltip width the answer must carry: 120 for the name and unit columns and
  // 150 for the price column.
  struct Case {
    PriceBook book;
    const wchar_t* party;
    const wchar_t* product;
    const wchar_t* unit;
    const wchar_t* price;
    const wchar_t* field;
    const wchar_t* message;
    int width;
  };
  // The checks run party, product, unit, price. A price of 0, or 0.004 which rounds to 0.00,
  // counts as empty. A blank party counts as empty. Each book has its own field names and
  // messages.
  const Case cases[] = {
      {PriceBook::kTrade, L"", L"苹果", L"斤", L"3", L"dkhpfj_new_custom", L"客户名称不能为空！", 120},
      {PriceBook::kTrade, L"张三商行", L"", L"", L"0", L"dkhpfj_new_product", L"商品不能为空！", 120},
      {PriceBook::kTrade, L"张三商行", L"苹果", L"", L"3", L"dkhpfj_new_unit", L"单位不能为空！", 120},
      {PriceBook::kTrade, L"张三商行", L"苹果", L"斤", L"0", L"dkhpfj_new_dkhpfj", L"销售批发价不能为空！", 150},
      {PriceBook::kTrade, L"张三商行", L"苹果", L"斤", L"0.004", L"dkhpfj_new_dkhpfj", L"销售批发价不能为空！", 150},
      {PriceBook::kContract, L"", L"苹果", L"斤", L"3", L"gyshtj_new_custom", L"供应商名称不能为空！", 120},
      {PriceBook::kContract, L"零散供应商", L"苹果", L"斤", L"abc", L"gyshtj_new_gyshtj", L"此处只能输入数字！", 150},
      {PriceBook::kTrade, L"张三商行", L"苹果", L"斤", L"1,5", L"dkhpfj_new_dkhpfj", L"此处只能输入数字！", 150},
      {PriceBook::kTrade, L" ", L"苹果", L"斤", L"3", L"dkhpfj_new_custom", L"客户名称不能为空！", 120},
  };
  // Every case is refused, so one snapshot before the loop covers them all.
  const std::string before = DumpAll();
  for (const Case& c : cases) {
    // The last member is the opened record, left empty here, so each save counts as new.
    const FormAnswer answer = SavePrice(data(), {c.book, c.party, c.product, c.unit, c.price, {}});
    EXPECT_FALSE(answer.saved) << answer.field.size();
    EXPECT_EQ(c.field, answer.field);
    EXPECT_EQ(c.message, answer.message);
    EXPECT_EQ(c.width, answer.tipWidth);
  }
  EXPECT_EQ(before, DumpAll());
}

TEST_F(MasterdataShopTest, PricesOfAPairAreReplacedAndAnOpenedPriceMoves) {
  // Both books must behave alike. NamesOf gives each book's table, party column and price column.
  for (PriceBook book : {PriceBook::kTrade, PriceBook::kContract}) {
    const PriceBookNames& names = NamesOf(book);
    ASSERT_TRUE(SavePrice(data(), {book, L"张三商行", L"苹果", L"斤", L"3", {}}).saved);
    // Saving the same party, product and unit again replaces 3.00 with 3.50 instead of adding a
    // second row.
    ASSERT_TRUE(SavePrice(data(), {book, L"张三商行", L"苹果", L"斤", L"3.5", {}}).saved);
    // The spaces around the party and product names are trimmed before storing.
    ASSERT_TRUE(SavePrice(data(), {book, L"批发客户 ", L" 苹果", L"斤", L"2.8", {}}).saved);
    EXPECT_EQ(std::string(names.table) + ":\n批发客户|苹果|斤|2.80|\n张三商行|苹果|斤|3.50|\n", Dump(names.table));

    // The opened 张三商行 price saved for 批发客户: the opened row moves and the
    // stored price of the new pair gives way.
    Record opened = {Value(names.partyColumn, "张三商行"), Value("商品名称", "苹果"), Value("单位", "斤"),
                     Value(names.priceColumn, "3.50")};
    // Saving the opened 张三商行 row under 批发客户 removes the opened row and replaces the 2.80 already
    // stored for 批发客户, which leaves a single row at 3.60.
    ASSERT_TRUE(SavePrice(data(), {book, L"批发客户", L"苹果", L"斤", L"3.6", opened}).saved);
    EXPECT_EQ(std::string(names.table) + ":\n批发客户|苹果|斤|3.60|\n", Dump(names.table));
  }
}

// ---- income and expense items ----

TEST_F(MasterdataShopTest, AccountItemsAreReplacedByName) {
  // The steps run in sequence on the same table, and each dump shows the table after that step.
  struct Step {
    AccountItemInput input;
    bool saved;
    const char* dump;
  };
  // A trimmed name that is already stored has its type replaced. The third member names the item
  // being edited, so 房租 saved as 租金 leaves no 房租 row. Empty names and names of only U+3000 are
  // refused with the table unchanged.
  const Step steps[] = {
      {{L"房租", L"支出", L""}, true, "J4_Account_Item:\n房租|支出|\n"},
      {{L"房租 ", L"收入", L""}, true, "J4_Account_Item:\n房租|收入|\n"},
      {{L"租金", L"收入", L"房租"}, true, "J4_Account_Item:\n租金|收入|\n"},
      {{L"", L"收入", L""}, false, "J4_Account_Item:\n租金|收入|\n"},
      {{L"\x3000", L"收入", L""}, false, "J4_Account_Item:\n租金|收入|\n"},
  };
  for (const Step& step : steps) {
    const FormAnswer answer = SaveAccountItem(data(), step.input);
    EXPECT_EQ(step.saved, answer.saved);
    if (!answer.saved) {
      EXPECT_EQ(L"请输入项目名称！", answer.message);
    }
    EXPECT_EQ(step.dump, Dump("J4_Account_Item"));
  }
}

// ---- categories ----

TEST_F(MasterdataShopTest, CategoriesAreAddedAtTheirLevelAndTakenNamesRefused) {
  // A category is stored one level below its parent. 食品 is at level 0, so 坚果 gets 1; 热带水果 is at
  // level 2, so 榴莲 gets 3. An empty or unknown parent gives level 0. A taken name leaves 水果 at
  // level 1, and a category cannot be its own parent.
  struct Case {
    const wchar_t* name;
    const wchar_t* parent;
    CategoryStatus status;
    const char* level;  // stored afterwards
  };
  const Case cases[] = {
      {L"坚果", L"食品", CategoryStatus::kSaved, "1"},     {L"榴莲", L"热带水果", CategoryStatus::kSaved, "3"},
      {L"杂货", L"", CategoryStatus::kSaved, "0"},         {L"散货", L"无此类别", CategoryStatus::kSaved, "0"},
      {L"水果", L"饮料", CategoryStatus::kNameTaken, "1"}, {L"自己", L"自己", CategoryStatus::kParentInside, "<none>"},
      {L"", L"食品", CategoryStatus::kNameEmpty, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.status, AddCategory(data(), {c.name, c.parent}));
    // The case with an empty name has no stored level to look up.
    if (c.level != nullptr) {
      EXPECT_EQ(c.level, StoredValue("J4_Product_Type", "商品类别", pagekit::LibraryText(c.name), "级别"));
    }
  }
  EXPECT_EQ(L"该商品类别已存在，请重新输入！", CategoryStatusMessage(CategoryStatus::kNameTaken));
}

TEST_F(MasterdataShopTest, RenameKeepsChildrenAndProductsAndRefusesCycles) {
  struct Refusal {
    const wchar_t* old;
    const wchar_t* name;
    const wchar_t* parent;
    CategoryStatus status;
  };
  // A rename is refused when the new name belongs to another category, or when the new parent is
  // the category itself or lies below it: 热带水果 sits under 水果, which sits under 食品. A rename is
  // also refused when the old name is unknown.
  const Refusal refusals[] = {
      {L"水果", L"饮料", L"食品", CategoryStatus::kNameTaken},
      {L"食品", L"食品", L"热带水果", CategoryStatus::kParentInside},
      {L"食品", L"食物", L"水果", CategoryStatus::kParentInside},
      {L"水果", L"鲜果", L"水果", CategoryStatus::kParentInside},
      {L"无此类别", L"鲜果", L"", CategoryStatus::kNotFound},
  };
  // None of the refusals may change any table.
  const std::string before = DumpAll();
  for (const Refusal& r : refusals) EXPECT_EQ(r.status, RenameCategory(data(), r.old, {r.name, r.parent}));
  EXPECT_EQ(before, DumpAll());

  // 水果 becomes 鲜果 under 饮料 > 果汁: a level deeper, with 热带水果 below it.
  ASSERT_EQ(CategoryStatus::kSaved, AddCategory(data(), {L"果汁", L"饮料"}));
  // Under 果汁, 鲜果 takes level 2. Its child 热带水果 points to the new name at level 3. Products in 水果
  // take the new name, while 芒果 keeps 热带水果.
  ASSERT_EQ(CategoryStatus::kSaved, RenameCategory(data(), L"水果", {L"鲜果", L"果汁"}));
  EXPECT_EQ("J4_Product_Type:\n果汁|饮料|1|\n热带水果|鲜果|3|\n食品||0|\n鲜果|果汁|2|\n饮料||0|\n",
            Dump("J4_Product_Type"));
  EXPECT_EQ("鲜果", StoredValue("J4_Product_Data", "商品名称", "苹果", "商品类别"));
  EXPECT_EQ("热带水果", StoredValue("J4_Product_Data", "商品名称", "芒果", "商品类别"));
}

TEST_F(MasterdataShopTest, DeleteTakesTheDirectChildrenOnly) {
  // Only 食品 and its direct child 水果 are removed. 热带水果 stays, still naming 水果 as its parent at
  // level 2, and products keep the category text 食品.
  ASSERT_EQ(CategoryStatus::kSaved, DeleteCategory(data(), L"食品"));
  EXPECT_EQ("J4_Product_Type:\n热带水果|水果|2|\n饮料||0|\n", Dump("J4_Product_Type"));
  EXPECT_EQ("食品", StoredValue("J4_Product_Data", "商品名称", "面包", "商品类别"));
}

}  // namespace
}  // namespace masterdata
