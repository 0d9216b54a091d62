// Dates built from parts roll over as the ledger always built them; typed
// dates are read by one parser that refuses days which do not exist.
#include "startup/core/DateHelpers.h"
#include "startup/core/Conversions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Test messages are streamed as std::string, which QDate does not offer itself. An invalid date
// yields an empty text.
std::string describe(QDate date) {
    return date.toString(Qt::ISODate).toStdString();
}

// The month is carried into the year first, then the day is counted from the start of the
// resulting month. For 2015/0/0, month 0 is December 2014, and day 0 is the day before the 1st, 30
// November 2014. Two-digit years are widened before any carry: 15 and 29 belong to the 2000s, 30
// and 99 to the 1900s, so 99/13/1 is 1 January 2000.
TEST(DateHelpersTest, DateSerialRollsOver) {
    const struct {
        int year, month, day;
        QDate date;
    } rows[] = {
        {2015, 4, 1, QDate(2015, 4, 1)},    {2016, 2, 30, QDate(2016, 3, 1)},
        {2015, 2, 29, QDate(2015, 3, 1)},   {2015, 2, 30, QDate(2015, 3, 2)},
        {2015, 13, 1, QDate(2016, 1, 1)},   {2015, 25, 1, QDate(2017, 1, 1)},
        {2015, 0, 1, QDate(2014, 12, 1)},   {2015, -1, 1, QDate(2014, 11, 1)},
        {2015, -12, 1, QDate(2013, 12, 1)}, {2015, 1, 0, QDate(2014, 12, 31)},
        {2015, 3, 0, QDate(2015, 2, 28)},   {2016, 3, 0, QDate(2016, 2, 29)},
        {2015, 1, -1, QDate(2014, 12, 30)}, {2015, 1, 32, QDate(2015, 2, 1)},
        {2015, 12, 32, QDate(2016, 1, 1)},  {2015, 0, 0, QDate(2014, 11, 30)},
        {15, 4, 1, QDate(2015, 4, 1)},      {29, 12, 31, QDate(2029, 12, 31)},
        {30, 1, 1, QDate(1930, 1, 1)},      {99, 13, 1, QDate(2000, 1, 1)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DateSerial(row.year, row.month, row.day), row.date)
            << row.year << "/" << row.month << "/" << row.day;
}

// Short years are widened as in DateSerial, so 0 means 2000 and 99 means 1999. The century rows
// guard the leap-year rule: 1900 is not divisible by 400 and has 28 days in February, 2000 is and
// has 29.
TEST(DateHelpersTest, MonthEnd) {
    const struct {
        int year, month;
        QDate end;
    } rows[] = {
        {2016, 2, QDate(2016, 2, 29)},   {1900, 2, QDate(1900, 2, 28)},
        {2000, 2, QDate(2000, 2, 29)},   {2015, 2, QDate(2015, 2, 28)},
        {2015, 1, QDate(2015, 1, 31)},   {2015, 4, QDate(2015, 4, 30)},
        {2015, 6, QDate(2015, 6, 30)},   {2015, 9, QDate(2015, 9, 30)},
        {2015, 11, QDate(2015, 11, 30)}, {2015, 12, QDate(2015, 12, 31)},
        {16, 2, QDate(2016, 2, 29)},     {0, 2, QDate(2000, 2, 29)},
        {99, 2, QDate(1999, 2, 28)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MonthEnd(row.year, row.month), row.end) << row.year << "/" << row.month;

    // Nothing rolls over here: DateSerial turns month 13 into the next January, while MonthEnd
    // throws for it, as it does for a negative or five-digit year.
    for (const auto& [year, month] : {std::pair(2015, 0), std::pair(2015, 13), std::pair(2015, -1),
                                      std::pair(-1, 1), std::pair(10000, 1)})
        EXPECT_THROW(MonthEnd(year, month), ConversionError) << year << "/" << month;
}

TEST(DateHelpersTest, WeekdayNamesAndEraYears) {
    const QString names[] = {u"日曜"_s, u"月曜"_s, u"火曜"_s, u"水曜"_s,
                             u"木曜"_s, u"金曜"_s, u"土曜"_s};
    // A full week is walked from a Sunday because QDate numbers Monday as 1 and Sunday as 7, while
    // the names start with Sunday. A slip in that mapping would show at one of its ends.
    const QDate sunday(2015, 4, 5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(YoubiName(sunday.addDays(i)), names[i]) << i;
    EXPECT_EQ(YoubiName(QDate(2015, 4, 1)), u"水曜"_s);
    EXPECT_EQ(YoubiName(QDate()), QString());

    // Kind 1 subtracts 1988 from the year: 2015 gives 27 and 2020 gives 32. Dates before the era's
    // start go negative, as 1985 shows.
    EXPECT_EQ(EraYear(QDate(2015, 4, 1), 1), 27);
    EXPECT_EQ(EraYear(QDate(2020, 1, 1), 1), 32);
    EXPECT_EQ(EraYear(QDate(1985, 6, 1), 1), -3); // no era boundary is consulted
    // The other kinds tried, 0 and 2, return the calendar year unchanged.
    EXPECT_EQ(EraYear(QDate(2015, 4, 1), 0), 2015);
    EXPECT_EQ(EraYear(QDate(2015, 4, 1), 2), 2015);
}

// Months and years are moved first, then a day the target month lacks is cut to its last day: 31
// January plus 13 months lands on 29 February 2016. The end of a month is not remembered, so 28
// February plus one month is 28 March and not the 31st. Adding days simply crosses month and year
// ends.
TEST(DateHelpersTest, DateAddKeepsTheDayInsideTheMonth) {
    const struct {
        DateInterval interval;
        int count;
        QDate from, to;
    } rows[] = {
        {DateInterval::Month, 1, QDate(2015, 1, 31), QDate(2015, 2, 28)},
        {DateInterval::Month, 1, QDate(2016, 1, 31), QDate(2016, 2, 29)},
        {DateInterval::Month, -1, QDate(2015, 3, 31), QDate(2015, 2, 28)},
        {DateInterval::Month, 13, QDate(2015, 1, 31), QDate(2016, 2, 29)},
        {DateInterval::Month, 1, QDate(2015, 2, 28), QDate(2015, 3, 28)},
        {DateInterval::Year, 1, QDate(2016, 2, 29), QDate(2017, 2, 28)},
        {DateInterval::Year, 4, QDate(2016, 2, 29), QDate(2020, 2, 29)},
        {DateInterval::Day, 1, QDate(2015, 12, 31), QDate(2016, 1, 1)},
        {DateInterval::Day, -1, QDate(2016, 3, 1), QDate(2016, 2, 29)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DateAdd(row.interval, row.count, row.from), row.to)
            << describe(row.from) << " + " << row.count;
}

// Accepted are year, month and day with the same separator twice, "/" or "-", or a run of exactly
// 8 or 6 digits. The year has four or two digits, month and day at most two. Full-width digits and
// separators are folded, but an ideographic blank in front is refused. "201541" has six digits and
// is read as year 20, month 15, day 41, which does not exist. "00/02/29" is in 2000, yet
// "0000/01/01" is refused, as QDate has no year 0.
TEST(DateHelpersTest, ParsesTypedDates) {
    const struct {
        QString text;
        QDate date; // null: refused
    } rows[] = {
        {u"2015/04/01"_s, QDate(2015, 4, 1)},
        {u"2015/4/1"_s, QDate(2015, 4, 1)},
        {u" 2015/4/1 "_s, QDate(2015, 4, 1)},
        {u"15/04/01"_s, QDate(2015, 4, 1)},
        {u"29/12/31"_s, QDate(2029, 12, 31)},
        {u"30/01/01"_s, QDate(1930, 1, 1)},
        {u"00/02/29"_s, QDate(2000, 2, 29)},
        {u"2015-04-01"_s, QDate(2015, 4, 1)},
        {u"2015-4-1"_s, QDate(2015, 4, 1)},
        {u"20150401"_s, QDate(2015, 4, 1)},
        {u"150401"_s, QDate(2015, 4, 1)},
        {u"990101"_s, QDate(1999, 1, 1)},
        {u"２０１５／４／１"_s, QDate(2015, 4, 1)},
        {u"２０１５－０４－０１"_s, QDate(2015, 4, 1)},
        {u"２０１６０２２９"_s, QDate(2016, 2, 29)},
        {u""_s, {}},
        {u"   "_s, {}},
        {u"2015/02/30"_s, {}},
        {u"2015/02/29"_s, {}},
        {u"20150229"_s, {}},
        {u"2015/13/01"_s, {}},
        {u"2015/00/10"_s, {}},
        {u"2015/4/0"_s, {}},
        {u"0000/01/01"_s, {}},
        {u"2015/04"_s, {}},
        {u"2015/04/01/02"_s, {}},
        {u"2015/04-01"_s, {}},
        {u"2015//1"_s, {}},
        {u"2015.04.01"_s, {}},
        {u"215/4/1"_s, {}},
        {u"2015/004/01"_s, {}},
        {u"2015/4/1 10:00"_s, {}},
        {u"2015/4/1円"_s, {}},
        {u"H27/4/1"_s, {}},
        {u"　2015/4/1"_s, {}},
        {u"201541"_s, {}},
        {u"2015041"_s, {}},
        {u"abc"_s, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        const std::optional<QDate> parsed = parseTypedDate(row.text);
        // A refusal is turned into a null QDate, so one column can hold both the expected date and
        // the expected refusal.
        EXPECT_EQ(parsed.value_or(QDate()), row.date);
        // IsDate has to accept exactly what the parser accepts, otherwise a text could pass the
        // check and then yield no date.
        EXPECT_EQ(IsDate(row.text), row.date.isValid());
    }
}

} // namespace
