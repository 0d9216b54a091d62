// Codes of the masters: whole numbers from 1 to the largest value their
// field can hold. A typed code is read with ValNum and rounded to a whole
// number; a code outside that range is refused rather than stored, so a
// save can never write code 0, a negative code or one the field cannot keep.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::masters {

// The largest code the field holds: 32767 for a 16-bit field.
std::int32_t maxCode(QStringView table, QStringView field = u"Code");

// The whole number a typed code stands for, as the lookups bind it:
// ValNum rounded half to even, kept within ±10^15 so it always fits.
std::int64_t typedCode(QStringView typed);

// The typed code when it fits a 32-bit whole number, as the lookups by a
// typed code take it; else nothing.
std::optional<std::int32_t> longCode(QStringView typed);

// The typed code when it lies in 1 … maxCode, else nothing.
std::optional<std::int32_t> validCode(QStringView typed, QStringView table,
                                      QStringView field = u"Code");

// What the windows say when they refuse a code.
QString codeRangeMessage(QStringView table, QStringView field = u"Code");

} // namespace kadrelo::masters
