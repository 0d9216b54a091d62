/*
 * Formats counts and times as text, with fewer decimals as a time grows: 4.256 gives "4.26", 42.56
 * gives "42.6" and 1819.4 gives "1 819".
 */
#include "bench/NumberText.h"

namespace kadrelo::bench {

QString grouped(qint64 value) {
    QString digits = QString::number(value < 0 ? -value : value);
    // Working from the right keeps the remaining positions valid: 1234567 becomes "1234 567", then
    // "1 234 567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return value < 0 ? u'-' + digits : digits;
}

QString milliseconds(double ms) {
    if (ms < 10)
        return QString::number(ms, 'f', 2);
    if (ms < 100)
        return QString::number(ms, 'f', 1);
    return grouped(qRound64(ms));
}

} // namespace kadrelo::bench
