/*
 * Puts a comma before each digit, except the first, from which a multiple of three digits remains.
 */
#include "platform/text/GroupedDigits.h"

namespace kadrelo {

QString groupedDigits(QStringView digits) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace kadrelo
