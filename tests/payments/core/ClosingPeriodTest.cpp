// Closing periods roll over month and year ends the way the stored
// closings always did, and the period heading follows the boxes as typed.
#include "payments/core/ClosingPeriod.h"

#include <gtest/gtest.h>

using namespace kadrelo::payments;
using namespace Qt::StringLiterals;

namespace {

TEST(ClosingPeriodTest, PeriodsRollOverMonthAndYearEnds) {
    struct Case {
        int year, month, closingDay;
        QDate start, closing;
    };
    const Case cases[] = {
        {2016, 2, 31, {2016, 2, 1}, {2016, 2, 29}}, // month end of a leap February
        {2015, 2, 31, {2015, 2, 1}, {2015, 2, 28}},   {2015, 12, 31, {2015, 12, 1}, {2015, 12, 31}},
        {2015, 1, 20, {2014, 12, 21}, {2015, 1, 20}}, // January reaches back a year
        {2015, 3, 30, {2015, 3, 3}, {2015, 3, 30}},   // February's day 30 fell on March 2
        {2015, 2, 30, {2015, 1, 31}, {2015, 3, 2}},   {2015, 3, 20, {2015, 2, 21}, {2015, 3, 20}},
        {2016, 3, 0, {2016, 2, 1}, {2016, 2, 29}}, // no closing day: the month before
        {2015, 1, 0, {2014, 12, 1}, {2014, 12, 31}},
    };
    for (const Case& c : cases) {
        const ClosingPeriod period = closingPeriod(c.year, c.month, c.closingDay);
        EXPECT_EQ(period, (ClosingPeriod{c.start, c.closing}))
            << c.year << '/' << c.month << " day " << c.closingDay << ": "
            << period.start.toString(Qt::ISODate).toStdString() << ".."
            << period.closing.toString(Qt::ISODate).toStdString();
    }
}

TEST(ClosingPeriodTest, ConsecutiveMonthsMeetWithoutGap) {
    for (int day : {0, 1, 15, 28, 29, 30, 31}) {
        for (int month = 1; month <= 24; ++month) {
            EXPECT_EQ(closingPeriod(2015, month, day).closing.addDays(1),
                      closingPeriod(2015, month + 1, day).start)
                << "day " << day << " month " << month;
        }
    }
}

TEST(ClosingPeriodTest, PeriodTextFollowsTheBoxes) {
    struct Case {
        QString year, month, day, text;
    };
    const Case cases[] = {
        {u"2015"_s, u"3"_s, u"20"_s, u"2015年3月20締分"_s},
        {u"2015"_s, u"3"_s, u"31"_s, u"2015年3月末締分"_s},
        {u"2015"_s, u"3"_s, u""_s, u"2015年3月分"_s},
        {u"2015"_s, u"3"_s, u"0"_s, u"2015年3月分"_s},
        {u"2015"_s, u"03"_s, u"05"_s, u"2015年03月05締分"_s}, // as typed
        {u""_s, u"3"_s, u"20"_s, u"3月20締分"_s},
        {u""_s, u""_s, u""_s, u"分"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodText(c.year, c.month, c.day), c.text) << c.text.toStdString();
}

} // namespace
