#include "startup/core/DisplayFormat.h"

#include "platform/text/GroupedDigits.h"
#include "platform/text/SlashDate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// A decimal value as digits, so that rounding for display is exact.
struct Decimal {
    bool negative = false;
    QString whole;
    QString fraction;
};

Decimal fromMagnitude(bool negative, quint64 magnitude, quint64 scale, int decimals) {
    Decimal d{negative, QString::number(magnitude / scale), {}};
    if (decimals > 0)
        d.fraction = QString::number(magnitude % scale).rightJustified(decimals, u'0');
    return d;
}

bool isNonZero(QChar c) {
    return c != u'0';
}

quint64 magnitudeOf(qint64 value) {
    return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

[[noreturn]] void unsupported(QStringView pattern) {
    throw std::invalid_argument("unsupported display pattern: " + pattern.toString().toStdString());
}

// Adds one unit in the last digit; a carry out of the first digit adds a
// new leading "1".
QString incremented(QString digits) {
    qsizetype i = digits.size() - 1;
    for (; i >= 0 && digits[i] == u'9'; --i)
        digits[i] = u'0';
    if (i < 0)
        return u'1' + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

void roundHalfAway(Decimal& d, qsizetype decimals) {
    if (d.fraction.size() <= decimals) {
        d.fraction = d.fraction.leftJustified(decimals, u'0');
        return;
    }
    const bool up = d.fraction[decimals] >= u'5';
    d.fraction.truncate(decimals);
    if (!up)
        return;
    const QString all = incremented(d.whole + d.fraction);
    d.whole = all.first(all.size() - decimals);
    d.fraction = all.last(decimals);
}

QString formatNumber(Decimal d, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePattern = point < 0 ? pattern : pattern.first(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : pattern.sliced(point + 1);
    for (const QChar c : wholePattern) {
        if (c != u'#' && c != u'0' && c != u',')
            unsupported(pattern);
    }
    for (const QChar c : fractionPattern) {
        if (c != u'#' && c != u'0')
            unsupported(pattern);
    }

    roundHalfAway(d, fractionPattern.size());
    const bool negative =
        d.negative && (std::any_of(d.whole.cbegin(), d.whole.cend(), isNonZero) ||
                       std::any_of(d.fraction.cbegin(), d.fraction.cend(), isNonZero));

    // Every digit place from the first '0' of the whole part on is shown.
    const qsizetype firstZero = wholePattern.indexOf(u'0');
    const QStringView shownPlaces = firstZero < 0 ? QStringView() : wholePattern.sliced(firstZero);
    const qsizetype wholeMinimum = shownPlaces.size() - shownPlaces.count(u',');
    qsizetype leadingZeros = 0;
    while (leadingZeros < d.whole.size() && d.whole[leadingZeros] == u'0')
        ++leadingZeros;
    QString text = d.whole.sliced(leadingZeros).rightJustified(wholeMinimum, u'0');
    if (wholePattern.contains(u','))
        text = groupedDigits(text);

    if (point >= 0) {
        // Decimals up to the last '0' of the pattern are shown, later ones
        // only when they are not 0.
        const qsizetype fractionMinimum = fractionPattern.lastIndexOf(u'0') + 1;
        while (d.fraction.size() > fractionMinimum && d.fraction.endsWith(u'0'))
            d.fraction.chop(1);
        text += u'.' + d.fraction;
    }
    return negative ? u'-' + text : text;
}

} // namespace

QString formatDisplay(Currency value, QStringView pattern) {
    return formatNumber(
        fromMagnitude(value.raw() < 0, magnitudeOf(value.raw()), Currency::Scale, 4), pattern);
}

QString formatDisplay(qint64 value, QStringView pattern) {
    return formatNumber(fromMagnitude(value < 0, magnitudeOf(value), 1, 0), pattern);
}

QString formatDisplay(double value, QStringView pattern) {
    if (!std::isfinite(value))
        return QString::number(value);
    // "d.dddddddddddddde+XX": 15 significant digits and the power of ten.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    const QString digits = scientific.first(1) + scientific.sliced(2, e - 2);
    const qsizetype wholeDigits = scientific.sliced(e + 1).toInt() + 1;
    Decimal d{value < 0, {}, {}};
    if (wholeDigits <= 0) {
        d.fraction = QString(-wholeDigits, u'0') + digits;
    } else if (wholeDigits >= digits.size()) {
        d.whole = digits + QString(wholeDigits - digits.size(), u'0');
    } else {
        d.whole = digits.first(wholeDigits);
        d.fraction = digits.sliced(wholeDigits);
    }
    return formatNumber(d, pattern);
}

namespace {

// The lists write thousands of dates in these two patterns.
std::optional<QString> listDate(QDate date, QStringView pattern) {
    if (pattern == u"yy/mm/dd")
        return slashDate(date, SlashYear::TwoDigits);
    if (pattern == u"yyyy/mm/dd")
        return slashDate(date, SlashYear::FourDigits);
    return std::nullopt;
}

} // namespace

QString formatDisplay(QDate date, QStringView pattern) {
    if (std::optional<QString> text = listDate(date, pattern))
        return *text;
    // Besides the fields, only the separators of "yyyy/mm/dd" and of the
    // documents' "yyyy年mm月dd日".
    static const QString allowed = u"ymd/年月日"_s;
    for (const QChar c : pattern) {
        if (!allowed.contains(c))
            unsupported(pattern);
    }
    // Qt writes the month as 'M'; 'm' would be minutes.
    return date.toString(pattern.toString().replace(u'm', u'M'));
}

} // namespace kadrelo
