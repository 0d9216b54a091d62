/*
 * Works out a closing period and its heading by plain date arithmetic, leaving months and days
 * outside the calendar to DateSerial.
 */
#include "payments/core/ClosingPeriod.h"

#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

ClosingPeriod closingPeriod(int year, int month, int closingDay) {
    // Day 0 of the next month is the last day of this one, so leap years need no case of their
    // own.
    if (closingDay == MonthEndClosingDay)
        return {DateSerial(year, month, 1), DateSerial(year, month + 1, 0)};
    // Day 20 of March 2015 gives February 21 through March 20.
    return {DateSerial(year, month - 1, closingDay + 1), DateSerial(year, month, closingDay)};
}

QString periodText(QStringView yearText, QStringView monthText, QStringView closingDayText) {
    QString text;
    if (!yearText.isEmpty())
        text.append(yearText).append(u'年');
    if (!monthText.isEmpty())
        text.append(monthText).append(u'月');
    const double closingDay = ValNum(closingDayText);
    if (closingDay == MonthEndClosingDay)
        return text.append(u"末締分"_s);
    if (closingDay != 0)
        return text.append(closingDayText).append(u"締分"_s);
    return text.append(u'分');
}

} // namespace kadrelo::payments
