// The one formatter for the display patterns of the screens and sheets
// ("#,###,##0", "#,###,###", "##0", "###.#0", "yy/mm/dd", "yyyy/mm/dd",
// "yyyy年mm月dd日"), so an amount or a date looks the same wherever it is
// shown.
//
// Number patterns: '#' is a digit shown only when the value needs it, '0' a
// digit always shown, a ',' in the whole part groups the digits by three,
// and '.' is the decimal point, written whenever the pattern has one. The
// value is rounded half away from zero to the pattern's decimals; a value
// that rounds to zero shows no minus sign. Date patterns: "yyyy", "yy",
// "mm", "m", "dd", "d" and the separators "/", "年", "月" and "日". Any
// other character in a pattern is a programming error and throws
// std::invalid_argument.
#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <concepts>

namespace kadrelo {

QString formatDisplay(Currency value, QStringView pattern);
// A double is taken at 15 significant digits first, so 2.675 shows as 2.68
// with two decimals although its binary value lies just below.
QString formatDisplay(double value, QStringView pattern);
QString formatDisplay(qint64 value, QStringView pattern);
// A null date gives "".
QString formatDisplay(QDate date, QStringView pattern);

// Any other integer type, which would otherwise be ambiguous between the
// 64-bit and the double forms.
template <std::integral T>
QString formatDisplay(T value, QStringView pattern) {
    return formatDisplay(static_cast<qint64>(value), pattern);
}

} // namespace kadrelo
