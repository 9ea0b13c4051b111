// How the reports read numbers from stored texts and write them into cells.
// Figures are carried in double precision from the first text to the last cell.
#ifndef DATAVANE_REPORT_NUMBERS_H
#define DATAVANE_REPORT_NUMBERS_H

#include <string>

// The leading number of a text as the C library reads it; 0 when there is none.
double ParseNumber(const std::string& text);
// Two decimals: 1234.5 gives "1234.50".
std::string FormatAmount(double value);
// Two decimals and a percent sign: 12.5 gives "12.50%".
std::string FormatRate(double value);

// A figure that a statement or a report's own totalling computed (a sum), as
// its cell shows it when the report hands it on unformatted: SQLite's text of a
// real rounded to at most 15 significant digits ("58.54", "100.0", "1.0e+20"). A
// double carries 15 to 17; the last of them are the binary fraction's noise
// (0.2 + 58.34 is 58.540000000000006, and near 1e15 a step is 0.125), which is
// neither money nor stock. Empty for NaN, which SQLite holds as NULL.
std::string RealText(double value);

// The percent of its line amounts that a bill's customer owes: the bill's
// 折扣率 as typed ("80", "91.47"). A rate of 0 or no number at all (empty,
// "abc", "80%") counts as 100, no discount: the bill page reads such a stored
// bill back the same way, with the amount due equal to the lines' total.
double BillRatePercent(const std::string& storedRate);

#endif
