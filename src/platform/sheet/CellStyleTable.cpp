#include "platform/sheet/CellStyleTable.h"

#include "platform/sheet/BiffRecord.h"
#include "platform/sheet/CellInput.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

// The default font comes four times (the first four font places), and the
// place 4 is never used, so further fonts are numbered from 5.
constexpr int DefaultFontCount = 4;
constexpr std::uint16_t FirstFurtherFont = 5;
constexpr std::uint16_t DefaultFontHeight = 200; // 10 points, as a new sheet has
constexpr std::uint8_t ShiftJisCharset = 0x80;
constexpr char16_t FontName[] = u"ＭＳ Ｐゴシック";

// Number formats every reader knows by their number; the rest are written
// out from 164 on.
constexpr std::uint16_t FirstCustomFormat = 164;
std::optional<std::uint16_t> builtInFormat(const QString& format) {
    static const QHash<QString, std::uint16_t> builtIn{{QString::fromUtf16(GeneralFormat), 0},
                                                       {u"0"_s, 1},
                                                       {u"0.00"_s, 2},
                                                       {u"#,##0"_s, 3},
                                                       {u"#,##0.00"_s, 4},
                                                       {QString::fromUtf16(TextFormat), 49}};
    const auto it = builtIn.find(format);
    return it == builtIn.end() ? std::nullopt : std::optional(it.value());
}

// Fifteen style formats come before the cell formats; the first is the
// "Normal" style every cell format refers to.
constexpr int StyleFormatCount = 15;
constexpr std::uint16_t StyleFormatFlags = 0xFFF5; // locked, a style, no parent
constexpr std::uint16_t CellFormatFlags = 0x0001;  // locked, parent "Normal"
constexpr std::uint8_t BottomAligned = 0x20;
constexpr std::uint8_t FurtherStylesOwnNothing = 0xF4;
constexpr std::uint8_t OwnFontAndNumberFormat = 0x0C;
constexpr std::uint16_t DefaultPatternColours = 0x20C0; // window text on window

void appendFont(LittleEndianBytes& stream, std::uint16_t height) {
    LittleEndianBytes body;
    body.u16(height);
    body.u16(0);      // no italic, strike-out, outline or shadow
    body.u16(0x7FFF); // the window's text colour
    body.u16(400);    // normal weight
    body.u16(0);      // neither super- nor subscript
    body.u8(0);       // not underlined
    body.u8(0);       // any family
    body.u8(ShiftJisCharset);
    body.u8(0);
    const QString name = QString::fromUtf16(FontName);
    body.u8(static_cast<std::uint8_t>(name.size()));
    body.u8(0x01); // UTF-16
    body.utf16(name);
    appendBiffRecord(stream, biff::Font, body);
}

void appendFormat(LittleEndianBytes& stream, std::uint16_t place, const QString& format) {
    LittleEndianBytes body;
    body.u16(place);
    body.u16(static_cast<std::uint16_t>(format.size()));
    body.u8(0x01); // UTF-16
    body.utf16(format);
    appendBiffRecord(stream, biff::NumberFormat, body);
}

void appendCellFormat(LittleEndianBytes& stream, std::uint16_t font, std::uint16_t format,
                      std::uint16_t flags, std::uint8_t owned) {
    LittleEndianBytes body;
    body.u16(font);
    body.u16(format);
    body.u16(flags);
    body.u8(BottomAligned);
    body.u8(0); // no rotation
    body.u8(0); // no indent, no shrinking
    body.u8(owned);
    body.u32(0); // no borders
    body.u32(0);
    body.u32(0); // no fill
    body.u16(DefaultPatternColours);
    appendBiffRecord(stream, biff::CellFormat, body);
}

} // namespace

CellStyleTable::CellStyleTable() {
    m_cellFormats.emplace(std::pair<std::uint16_t, std::uint16_t>{0, 0}, DefaultCellFormat);
    m_cellFormatList.emplace_back(0, 0);
}

std::uint16_t CellStyleTable::font(double points) {
    const auto height = static_cast<std::uint16_t>(std::lround(points * 20));
    if (height == DefaultFontHeight)
        return 0;
    const auto [it, added] = m_fontsByHeight.try_emplace(
        height, static_cast<std::uint16_t>(FirstFurtherFont + m_fontHeights.size()));
    if (added)
        m_fontHeights.push_back(height);
    return it->second;
}

std::uint16_t CellStyleTable::numberFormat(const QString& format) {
    if (const auto place = builtInFormat(format))
        return *place;
    const auto [it, added] = m_customFormats.try_emplace(
        format, static_cast<std::uint16_t>(FirstCustomFormat + m_customFormatTexts.size()));
    if (added)
        m_customFormatTexts.push_back(format);
    return it->second;
}

std::uint16_t CellStyleTable::cellFormat(double fontPoints, const QString& format) {
    const std::pair<std::uint16_t, std::uint16_t> key{font(fontPoints), numberFormat(format)};
    const auto [it, added] = m_cellFormats.try_emplace(
        key, static_cast<std::uint16_t>(DefaultCellFormat + m_cellFormatList.size()));
    if (added)
        m_cellFormatList.push_back(key);
    return it->second;
}

void CellStyleTable::appendTo(LittleEndianBytes& stream) const {
    for (int k = 0; k < DefaultFontCount; ++k)
        appendFont(stream, DefaultFontHeight);
    for (const std::uint16_t height : m_fontHeights)
        appendFont(stream, height);
    for (std::size_t k = 0; k < m_customFormatTexts.size(); ++k)
        appendFormat(stream, static_cast<std::uint16_t>(FirstCustomFormat + k),
                     m_customFormatTexts[k]);
    for (int k = 0; k < StyleFormatCount; ++k)
        appendCellFormat(stream, 0, 0, StyleFormatFlags, k == 0 ? 0 : FurtherStylesOwnNothing);
    for (const auto& [font, format] : m_cellFormatList)
        appendCellFormat(stream, font, format, CellFormatFlags, OwnFontAndNumberFormat);
    LittleEndianBytes normal;
    normal.u16(0x8000); // a built-in style, on style format 0
    normal.u8(0);       // "Normal"
    normal.u8(0xFF);
    appendBiffRecord(stream, biff::Style, normal);
}

} // namespace kadrelo::sheet
