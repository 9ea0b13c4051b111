// A running total that adds values the way SQLite's sum() does and reads out
// as the reports show sum(): an integer while every value was one, else a
// compensated floating-point total as RealText writes it. The reports use it
// where they total many groups in one pass over a table instead of letting
// SQLite sort the rows into groups.
#ifndef DATAVANE_SQL_SUM_H
#define DATAVANE_SQL_SUM_H

#include <sqlite3.h>

#include <cstdint>
#include <string>

class ReportSession;

class SqlSum {
 public:
  // Adds a column value of the current row of a query (NULL adds nothing).
  void add(sqlite3_value* columnValue);
  // Adds a figure computed from column values, as sum() adds a real.
  void add(double value);
  // The total as the text of sum() (ASCII, so the same in either code page),
  // a real one as RealText writes it; empty when nothing was added. Throws
  // CppSQLite3Exception on integer overflow, as sum() fails then.
  std::string text() const;
  // The same; the session is not needed any more and is left to the callers.
  std::string text(ReportSession&) const { return text(); }

 private:
  void step(double value);
  void stepInt64(int64_t value);
  void startApproximate();

  double sum_ = 0;
  double error_ = 0;
  int64_t integerSum_ = 0;
  int64_t count_ = 0;
  bool approximate_ = false;
  bool overflow_ = false;
};

#endif
