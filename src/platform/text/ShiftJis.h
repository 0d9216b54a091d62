// Text sizes as the ledger's storage counts them: in bytes of the text's
// Shift-JIS form (code page 932). Only the width of each character matters,
// so no conversion is made: a character that code page 932 cannot hold
// still counts two bytes and is kept as it is, never turned into "?".
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo {

// Bytes the text takes in Shift-JIS: one for ASCII and half-width katakana,
// two for every other character (a surrogate pair is one character).
qsizetype shiftJisLength(QStringView text);

// The longest leading part of the text whose Shift-JIS form fits in `bytes`.
// A character is never split: when the next one would not fit, the cut is
// made before it. A count of 0 or less gives the empty text.
QString leftShiftJisBytes(QStringView text, qsizetype bytes);

} // namespace kadrelo
