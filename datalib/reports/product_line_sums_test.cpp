// Product line totals taken in one pass read exactly as SQLite's own sum(), a
// real one to 15 significant digits.
#include "reports/product_line_sums.h"

#include "test_support/report_test_fixture.h"
#include "reports/sql_sum.h"
#include "sql_text.h"

namespace {

// Sets SqlSum, fed row by row from a column of text values, against SQLite's own sum() over the
// same rows. Each case is then only a list of inputs that both sides must read alike.
class ProductLineSumsTest : public DatabaseTest {
 protected:
  // SqlSum over the values, next to sum() over the same values in the same order
  // (a real as SQLite writes it to 15 significant digits).
  std::pair<std::string, std::string> BothSums(const std::vector<const char*>& values) {
    // The table is created once and emptied on every call, so no case sees another case's values.
    // The column holds text, so each value reaches both sums exactly as written.
    Exec("create table if not exists sums (v text)");
    Exec("delete from sums");
    // A null pointer inserts SQL NULL rather than a string. This lets cases such as {nullptr,
    // nullptr} check how both sums treat rows with no value.
    for (const char* v : values)
      Exec(v ? StringPrintf("insert into sums values ('%s')", v) : "insert into sums values (null)");
    ReportSession session(data_->connectionSettings());
    SqlSum mine;
    {
      // Both sides read in rowid order, the order of insertion, because floating-point addition
      // depends on order. The block ends this query before the sum() statement runs on the same
      // session.
      ReportQuery rows(session, "select v from sums order by rowid");
      while (rows.next()) mine.add(rows.value(0));
    }
    std::string theirs;
    // An SQL error from sum(), such as an integer overflow, becomes the text "<error>" so the case
    // can still be compared.
    try {
      // A real result is written to 15 significant digits. Integer and other results pass through
      // as sum() gives them.
      ReportQuery sum(session,
                      "select case typeof(s) when 'real' then printf('%!.15g', s) else s end from "
                      "(select sum(v) as s from (select v from sums order by rowid))");
      sum.next();
      theirs = sum.utf8(0);
    } catch (const CppSQLite3Exception&) {
      theirs = "<error>";
    }
    // mine.text() may throw as well. Its side then also reads "<error>", so a case where both
    // sides fail still passes.
    try {
      return {mine.text(), theirs};
    } catch (const CppSQLite3Exception&) {
      return {"<error>", theirs};
    }
  }
};

TEST_F(ProductLineSumsTest, SumReadsAsSqlitesSum) {
  // The cases cover empty and non-numeric text, leading digits, spaces and exponents, NULLs,
  // integer overflow, and reals whose binary sum depends on rounding to 15 digits.
  const std::vector<std::vector<const char*>> cases = {
      {"1", "2", "3"},
      {"1.5", "2.25"},
      {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"},
      {"10", "", "5"},
      {"12abc", "3"},
      {"abc"},
      {" 7 ", "1e3", "-2.5"},
      {nullptr, nullptr},
      {nullptr, "4"},
      {"9223372036854775807", "1"},
      {"9223372036854775807", "1", "0.5"},
      {"4503599627370497", "4503599627370497", "0.5"},
      {"1234567.89", "0.01"},
      {"100.00", "-100"},
      {"0.2", "58.34"},  // 58.540000000000006 to the last bit
      {"-999999999999990.2", "-999999999999990.2", "999999999999990.4"},  // one step of 0.125 off
  };
  for (const auto& values : cases) {
    const auto sums = BothSums(values);
    // The first value, or "null", names a failing case.
    EXPECT_EQ(sums.second, sums.first) << (values.empty() || !values[0] ? "null" : values[0]);
  }
}

TEST_F(ProductLineSumsTest, OnePassTotalsMatchOneStatementPerProduct) {
  const char* const lines[] = {
      "insert into J4_Bill_Items values ('XSD001','甲','1','','0.1','')",
      "insert into J4_Bill_Items values ('xsd002','甲','2.5','','0.2','')",  // LIKE ignores letter case
      "insert into J4_Bill_Items values ('JHD001','甲','3','','0.3','')",
      "insert into J4_Bill_Items values ('XSD003','乙','','','7','')",
      "insert into J4_Bill_Items values ('XSD004',null,'9','','9','')",
      "insert into J4_Bill_Items values (null,'乙','9','','9','')",
      "insert into J4_Bill_Items values ('XS','丙','1','','1','')",
  };
  for (const char* sql : lines) Exec(sql);
  ReportSession session(data_->connectionSettings());
  // The order of the filters fixes the order of the passes: 0 is the XSD prefix, 1 is the prefix
  // given in lower case, and 2 is a list of bills that includes one which does not exist.
  const std::vector<ProductLineSums> passes =
      SumLinesInOnePass(session, {LineFilter::NumberPrefix("XSD"), LineFilter::NumberPrefix("jhd"),
                                  LineFilter::Bills({"XSD001", "JHD001", "nothing"})});
  // The same three filters as SQL conditions, matched to the passes by index. The lower-case "jhd"
  // prefix must still find JHD001, as 'JHD%' does.
  const char* const conditions[] = {"单据编号 like 'XSD%'", "单据编号 like 'JHD%'",
                                    "单据编号 in ('XSD001','JHD001','nothing')"};
  // 丙 appears only on bill 'XS', which is shorter than either prefix. 丁 has no line at all, so its
  // sums must read as sum() over no rows.
  for (const char* product : {"甲", "乙", "丙", "丁"}) {
    for (size_t f = 0; f < 3; ++f) {
      ReportQuery expected(
          session, std::string("select sum(数量),sum(金额) from J4_Bill_Items where 商品名称=?1 and ") + conditions[f],
          {BindText(product)});
      // sum() without GROUP BY always yields one row, even when no line matches.
      ASSERT_TRUE(expected.next());
      const ProductLineSums::Sums& sums = passes[f].of(BindText(product));
      EXPECT_EQ(expected.text(0), sums.quantity) << product << " " << conditions[f];
      EXPECT_EQ(expected.text(1), sums.amount) << product << " " << conditions[f];
    }
  }
  // The XSD pass lists 甲 and then 乙, each once, in the order of their first line. The null product
  // on XSD004 and the line whose bill is stored as NULL add no entry.
  EXPECT_EQ((std::vector<std::string>{BindText("甲"), BindText("乙")}), passes[0].products());
}

}  // namespace
