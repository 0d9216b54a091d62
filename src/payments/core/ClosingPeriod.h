// The closing period of a month for a closing day: the days a client's
// monthly balance covers. Every list that works by closing day takes its
// dates from here, so consecutive months meet without a gap or an overlap.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace kadrelo::payments {

// Closing day 31 closes at the end of the month.
inline constexpr int MonthEndClosingDay = 31;

struct ClosingPeriod {
    QDate start;   // the day after the month before's closing date
    QDate closing; // both ends belong to the period
    friend bool operator==(const ClosingPeriod&, const ClosingPeriod&) = default;
};

// Day 31: the whole month. Any other day N: from day N + 1 of the month
// before through day N, the dates rolling over as DateSerial's do (day 30
// of February is in March). Day 0, the clients without a closing day: the
// whole month before.
ClosingPeriod closingPeriod(int year, int month, int closingDay);

// The heading of a period from the boxes as typed: "2015年3月20締分",
// "2015年3月末締分" (day 31), "2015年3月分" (day empty or 0); an empty year
// or month box leaves its part out.
QString periodText(QStringView yearText, QStringView monthText, QStringView closingDayText);

} // namespace kadrelo::payments
