#include "startup/core/DateHelpers.h"

#include "platform/text/Blanks.h"
#include "startup/core/Conversions.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Full-width digits and separators, as a Japanese input method gives them
// when left in full-width mode, read as the ASCII ones.
QString foldedToAscii(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        if (c >= u'０' && c <= u'９')
            c = QChar(c.unicode() - u'０' + u'0');
        else if (c == u'／')
            c = u'/';
        else if (c == u'－')
            c = u'-';
    }
    return out;
}

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QDate> validDate(int year, int month, int day) {
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

int fullYear(int year) {
    if (year >= 0 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
}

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

std::optional<QDate> parseTypedDate(QStringView text) {
    const QString t = trimBlanks(foldedToAscii(text));
    if (allDigits(t)) {
        if (t.size() == 8)
            return validDate(t.first(4).toInt(), t.sliced(4, 2).toInt(), t.sliced(6, 2).toInt());
        if (t.size() == 6)
            return validDate(fullYear(t.first(2).toInt()), t.sliced(2, 2).toInt(),
                             t.sliced(4, 2).toInt());
        return std::nullopt;
    }
    const QChar separator = t.contains(u'/') ? u'/' : u'-';
    const QStringList parts = t.split(separator);
    if (parts.size() != 3 || !allDigits(parts[0]) || !allDigits(parts[1]) || !allDigits(parts[2]) ||
        parts[0].size() == 3 || parts[0].size() > 4 || parts[1].size() > 2 || parts[2].size() > 2)
        return std::nullopt;
    const int year = parts[0].toInt();
    return validDate(parts[0].size() == 4 ? year : fullYear(year), parts[1].toInt(),
                     parts[2].toInt());
}

bool IsDate(QStringView text) {
    return parseTypedDate(text).has_value();
}

} // namespace kadrelo
