// Calendar helpers with the rules the ledger's dates were always built by:
// a year, month and day out of range roll over into the next or previous
// month or year, adding months keeps the day inside the month, a two-digit
// year is read in the window 1930-2029, and every typed date goes through
// one parser.
#pragma once

#include "platform/text/TypedDate.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo {

// The date of the day `day` in month `month` of `year`, where a month or day
// out of range rolls over: month 13 is January of the next year, month 0
// December of the year before, day 0 the last day of the month before, and
// day 30 of February runs on into March. Negative values count back the
// same way. A year of 0 to 99 is read by fullYear.
QDate DateSerial(int year, int month, int day);

// The last day of the month. The year is read by fullYear. Throws
// ConversionError for a month outside 1 to 12 or a year outside 0 to 9999.
QDate MonthEnd(int year, int month);

// "日曜" to "土曜"; "" for a null date.
QString YoubiName(QDate date);

// The year counted from 1988 when gWareki is 1 (2015 gives 27, whatever the
// era), else the western year.
qint16 EraYear(QDate date, qint16 gWareki);

enum class DateInterval { Day, Month, Year };

// The date moved by `count` days, months or years. Moving by months or
// years keeps the day but no later than the end of the month reached
// (January 31 plus one month is the last day of February).
QDate DateAdd(DateInterval interval, int count, QDate date);

// True when parseTypedDate reads the text.
bool IsDate(QStringView text);

} // namespace kadrelo
