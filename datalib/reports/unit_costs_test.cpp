// Unit costs read all at once answer what the look-ups per product answer: the
// stored cost price even when it is empty or NULL, else the purchase price,
// else nothing, also for names with quotes and for a cost of a product that is
// gone from the product list.
#include "reports/unit_costs.h"

#include <gtest/gtest.h>

#include "test_support/report_test_fixture.h"

namespace {

class UnitCostsTest : public ReportTest {};

TEST_F(UnitCostsTest, ReadingEveryCostAnswersAsTheLookUps) {
  Exec("insert into J4_Product_CostPrice values ('梨','')");
  Exec("insert into J4_Product_CostPrice values ('O''Brien''s Tea',NULL)");
  Exec("insert into J4_Product_CostPrice values ('幽灵','7.25')");
  Exec("insert into J4_Product_Data values ('黄瓜','蔬菜','根','0.4','','','','0','0','','','','')");
  const struct {
    const char* product;  // as stored (ANSI)
    const char* cost;
  } cases[] = {
      {"苹果", "2.5"},       // a stored cost price
      {"香蕉", "3"},         // none stored: the purchase price
      {"黄瓜", "0.4"},       // none stored, a product added after the shop
      {"梨", ""},            // a stored empty cost comes before the purchase price
      {"O'Brien's Tea", ""}, // a stored NULL reads as nothing
      {"幽灵", "7.25"},      // a cost of a product no longer listed
      {"旧货", ""},          // neither
      {"", ""},
  };
  ReportSession lookUps(data_->connectionSettings());
  ReportSession readAll(data_->connectionSettings());
  UnitCosts eachOnItsOwn(lookUps);
  UnitCosts allAtOnce(readAll);
  allAtOnce.readAll();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    const std::string product = BindText(c.product);
    EXPECT_EQ(c.cost, eachOnItsOwn.of(product));
    EXPECT_EQ(c.cost, allAtOnce.of(product));
    EXPECT_EQ(eachOnItsOwn.numberOf(product), allAtOnce.numberOf(product));
  }
}

}  // namespace
