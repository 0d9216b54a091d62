// How a text written into a cell is stored. A text that is a plain number
// ("12345", "-12,345", "1,234.5") becomes that number, as a spreadsheet takes
// typed input; thousands separators also give a cell that still has the
// general format the grouped format "#,##0" (with the typed decimals), as a
// spreadsheet does when a grouped number is typed. Every other text is kept
// literally: a leading "=" never makes a formula, and dates, percentages and
// the like stay texts. An empty text empties the cell.
#pragma once

#include <QString>

namespace kadrelo::sheet {

inline constexpr char16_t GeneralFormat[] = u"General";
// The text format: a cell in it keeps whatever is written as a text.
inline constexpr char16_t TextFormat[] = u"@";

struct CellInput {
    enum class Kind { Empty, Number, Text };

    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    // The number format a cell in the general format takes on; empty for none.
    QString impliedFormat;

    static CellInput read(const QString& typed);
};

} // namespace kadrelo::sheet
