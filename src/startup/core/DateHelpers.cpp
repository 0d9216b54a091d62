/*
 * Builds, moves and names calendar dates on top of QDate. DateSerial and MonthEnd both read the
 * year through fullYear, but the first lets a month or day out of range roll over while the second
 * refuses a bad month.
 */
#include "startup/core/DateHelpers.h"

#include "startup/core/Conversions.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo {

// Month and day are applied as offsets from January 1: for 2015, 14, 0 the 13 months lead to
// 2016-02-01 and the day offset of -1 to 2016-01-31.
QDate DateSerial(int year, int month, int day) {
    // From the first of the month, so that moving by months never clamps.
    return QDate(fullYear(year), 1, 1).addMonths(month - 1).addDays(qint64(day) - 1);
}

QDate MonthEnd(int year, int month) {
    if (month < 1 || month > 12 || year < 0 || year > 9999)
        throw ConversionError(u"月末日を求められません: %1年%2月"_s.arg(year).arg(month));
    const QDate first(fullYear(year), month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

QString YoubiName(QDate date) {
    if (!date.isValid())
        return {};
    // QDate counts Monday as 1 and Sunday as 7.
    static const std::array<QString, 7> names = {u"日曜"_s, u"月曜"_s, u"火曜"_s, u"水曜"_s,
                                                 u"木曜"_s, u"金曜"_s, u"土曜"_s};
    // The remainder turns Sunday's 7 into 0, the first name.
    return names[date.dayOfWeek() % 7];
}

qint16 EraYear(QDate date, qint16 gWareki) {
    return static_cast<qint16>(gWareki == 1 ? date.year() - 1988 : date.year());
}

QDate DateAdd(DateInterval interval, int count, QDate date) {
    if (interval == DateInterval::Day)
        return date.addDays(count);
    if (interval == DateInterval::Month)
        return date.addMonths(count);
    return date.addYears(count);
}

bool IsDate(QStringView text) {
    return parseTypedDate(text).has_value();
}

} // namespace kadrelo
