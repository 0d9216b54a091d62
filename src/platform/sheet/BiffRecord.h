// The records an Excel 97 workbook stream is made of: a type, the length of
// the body and the body, which may not be longer than MaxBiffBody bytes (a
// longer one goes on in CONTINUE records, as the shared strings do).
#pragma once

#include "platform/sheet/LittleEndianBytes.h"

#include <cstdint>

namespace kadrelo::sheet {

inline constexpr qsizetype MaxBiffBody = 8224;

// The record types written, by what they hold.
namespace biff {
inline constexpr std::uint16_t Start = 0x0809;
inline constexpr std::uint16_t End = 0x000A;
inline constexpr std::uint16_t CodePage = 0x0042;
inline constexpr std::uint16_t BookWindow = 0x003D;
inline constexpr std::uint16_t DateSystem = 0x0022;
inline constexpr std::uint16_t Font = 0x0031;
inline constexpr std::uint16_t NumberFormat = 0x041E;
inline constexpr std::uint16_t CellFormat = 0x00E0;
inline constexpr std::uint16_t Style = 0x0293;
inline constexpr std::uint16_t SheetEntry = 0x0085;
inline constexpr std::uint16_t SharedStrings = 0x00FC;
inline constexpr std::uint16_t Continue = 0x003C;
inline constexpr std::uint16_t SharedStringIndex = 0x00FF;
inline constexpr std::uint16_t Dimensions = 0x0200;
inline constexpr std::uint16_t SheetWindow = 0x023E;
inline constexpr std::uint16_t Blank = 0x0201;
inline constexpr std::uint16_t Number = 0x0203;
inline constexpr std::uint16_t SharedText = 0x00FD;
} // namespace biff

inline void appendBiffRecord(LittleEndianBytes& stream, std::uint16_t type,
                             const LittleEndianBytes& body) {
    stream.u16(type);
    stream.u16(static_cast<std::uint16_t>(body.size()));
    stream.bytes().append(body.bytes());
}

} // namespace kadrelo::sheet
