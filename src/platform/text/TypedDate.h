// Dates as people type them into a box, read by one parser everywhere: the
// entry windows, the field conversion and the grids that sort by date.
#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

namespace kadrelo {

// A year of 0 to 99 as a four-digit year: 00-29 are 2000-2029, 30-99 are
// 1930-1999. Other years are returned as they are.
int fullYear(int year);

// Reads a date as typed into a box. Accepted, with blanks around: year/month/
// day and year-month-day with a year of four or of one or two digits
// (read by fullYear) and a month and day of one or two digits; eight digits
// yyyymmdd and six digits yymmdd. Full-width digits, "／" and "－" count as
// their ASCII forms. Empty for anything else and for a day that does not
// exist (2015/02/30).
std::optional<QDate> parseTypedDate(QStringView text);

} // namespace kadrelo
