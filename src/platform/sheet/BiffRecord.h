// The records an Excel 97 workbook stream is made of: a type, the length of
// the body and the body, which may not be longer than MaxBiffBody bytes (a
// longer one goes on in CONTINUE records, as the shared strings do).
#pragma once

#include "platform/sheet/LittleEndianBytes.h"

#include <cstdint>

namespace kadrelo::sheet {

inline constexpr qsizetype MaxBiffBody = 8224;

namespace biff {
inline constexpr std::uint16_t Continue = 0x003C;
inline constexpr std::uint16_t SharedStrings = 0x00FC;
inline constexpr std::uint16_t SharedStringIndex = 0x00FF;
} // namespace biff

inline void appendBiffRecord(LittleEndianBytes& stream, std::uint16_t type,
                             const LittleEndianBytes& body) {
    stream.u16(type);
    stream.u16(static_cast<std::uint16_t>(body.size()));
    stream.bytes().append(body.bytes());
}

} // namespace kadrelo::sheet
