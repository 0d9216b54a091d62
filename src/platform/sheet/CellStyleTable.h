// The fonts, number formats and cell formats ("XF") of an Excel 97 workbook:
// each cell names one cell format, which names a font and a number format.
// Only what the in-memory sheet gives a cell is kept: its font size and its
// number format; everything else is the workbook's default.
#pragma once

#include "platform/sheet/LittleEndianBytes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace kadrelo::sheet {

class CellStyleTable {
public:
    // The format of a cell with the default font and the general format.
    static constexpr std::uint16_t DefaultCellFormat = 15;

    CellStyleTable();

    // The cell format for the size and format, added when new.
    std::uint16_t cellFormat(double fontPoints, const QString& numberFormat);

    // FONT, FORMAT, XF and STYLE records, in the order a workbook's global
    // part needs them.
    void appendTo(LittleEndianBytes& stream) const;

private:
    std::uint16_t font(double points);
    std::uint16_t numberFormat(const QString& format);

    std::map<std::uint16_t, std::uint16_t> m_fontsByHeight; // twentieths of a point
    std::vector<std::uint16_t> m_fontHeights;
    std::map<QString, std::uint16_t> m_customFormats;
    std::vector<QString> m_customFormatTexts;
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint16_t> m_cellFormats;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> m_cellFormatList;
};

} // namespace kadrelo::sheet
