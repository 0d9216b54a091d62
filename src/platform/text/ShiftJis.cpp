#include "platform/text/ShiftJis.h"

namespace kadrelo {

namespace {

// Code page 932 has single bytes for ASCII (0x00-0x7F) and for half-width
// katakana (0xA1-0xDF, which are U+FF61-U+FF9F). A surrogate stands for a
// character outside the basic plane, which takes two.
qsizetype characterBytes(char16_t c) {
    return c <= 0x7F || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

// Code units of the character starting at `i`: 2 for a surrogate pair,
// else 1 (a lone surrogate counts as a character of its own).
qsizetype unitsAt(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

qsizetype shiftJisLength(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i))
        bytes += characterBytes(text[i].unicode());
    return bytes;
}

QString leftShiftJisBytes(QStringView text, qsizetype bytes) {
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        used += characterBytes(text[i].unicode());
        if (used > bytes)
            break;
        i += unitsAt(text, i);
    }
    return text.left(i).toString();
}

} // namespace kadrelo
