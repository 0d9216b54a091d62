/*
 * Reads a typed date, either 6 or 8 digits in a row or three parts around "/" or "-". The text is
 * folded to ASCII and trimmed first, so the later steps compare plain characters only, and a day
 * that is not in the calendar gives nothing.
 */
#include "platform/text/TypedDate.h"

#include "platform/text/Blanks.h"

#include <algorithm>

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
    // all_of is true for an empty range; without the first test "/1/2" would pass with year 0,
    // read as 2000.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QDate> validDate(int year, int month, int day) {
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

// Two-digit years turn at 30: 29 is 2029 and 30 is 1930.
int fullYear(int year) {
    if (year >= 0 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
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
    // With both separators present "/" wins, and the part that holds "-" then fails the digit
    // test.
    const QChar separator = t.contains(u'/') ? u'/' : u'-';
    const QStringList parts = t.split(separator);
    if (parts.size() != 3 || !allDigits(parts[0]) || !allDigits(parts[1]) || !allDigits(parts[2]) ||
        parts[0].size() == 3 || parts[0].size() > 4 || parts[1].size() > 2 || parts[2].size() > 2)
        return std::nullopt;
    const int year = parts[0].toInt();
    // Four typed digits are taken as they stand: "0008" is the year 8, while "08" is 2008.
    return validDate(parts[0].size() == 4 ? year : fullYear(year), parts[1].toInt(),
                     parts[2].toInt());
}
} // namespace kadrelo
