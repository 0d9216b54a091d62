/*
 * Turns A1 addresses into zero-based rectangles and back into text. Parsing splits at the colon,
 * reads each side on its own, then decides whether the two sides together name cells or whole
 * rows. Row and column limits are checked here, so a parsed range lies within the sheet.
 */
#include "platform/sheet/CellRange.h"

#include "platform/sheet/SheetError.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

struct Part {
    std::optional<int> row;
    std::optional<int> column;
};

// One side of an address: "$H$43", "H43" or a row "39"; nothing when the
// text is neither.
std::optional<Part> parsePart(QStringView text, int columnCount) {
    qsizetype i = 0;
    auto skipDollar = [&] {
        if (i < text.size() && text[i] == u'$')
            ++i;
    };
    Part part;
    skipDollar();
    int column = 0;
    qsizetype letters = 0;
    while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128) {
        // Letters are digits from 1 to 26 in base 26: "AB" gives 1 * 26 + 2 = 28, which is stored
        // as column 27.
        column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
        ++i;
        // Stopping after three letters keeps the number small, however long the text is.
        if (++letters > 3)
            return std::nullopt;
    }
    if (letters > 0) {
        if (column > columnCount)
            return std::nullopt;
        part.column = column - 1;
        skipDollar();
    }
    qint64 row = 0;
    qsizetype digits = 0;
    while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
        row = row * 10 + (text[i].unicode() - u'0');
        ++i;
        if (++digits > 7)
            return std::nullopt;
    }
    // Text left over, as in "A1x", or a missing row number, as in "H", makes the whole side
    // unreadable.
    if (i != text.size() || digits == 0 || row < 1 || row > MaxRows)
        return std::nullopt;
    part.row = static_cast<int>(row - 1);
    return part;
}

} // namespace

CellRange CellRange::parse(QStringView address, int columnCount) {
    const qsizetype colon = address.indexOf(u':');
    const QStringView left = colon < 0 ? address : address.left(colon);
    const QStringView right = colon < 0 ? address : address.mid(colon + 1);
    const auto first = parsePart(left, columnCount);
    const auto last = parsePart(right, columnCount);
    // Without a colon both sides are the same text, so "H43" becomes a range of one cell. A lone
    // "39" is refused because whole rows need the colon, and "A1:39" because its sides are of
    // different kinds.
    const bool bothCells = first && last && first->column && last->column;
    const bool bothRows = colon >= 0 && first && last && !first->column && !last->column;
    if (!bothCells && !bothRows)
        throw SheetError(u"セル番地を読めません: "_s + address.toString());
    CellRange range;
    // The corners may come in any order: "N18:K3" gives rows 2 to 17 and columns 10 to 13.
    range.firstRow = std::min(*first->row, *last->row);
    range.lastRow = std::max(*first->row, *last->row);
    if (bothRows) {
        range.wholeRows = true;
        range.firstColumn = 0;
        range.lastColumn = columnCount - 1;
    } else {
        range.firstColumn = std::min(*first->column, *last->column);
        range.lastColumn = std::max(*first->column, *last->column);
    }
    return range;
}

CellRange CellRange::block(int firstRow, int firstColumn, int rowCount, int columnCount,
                           int sheetColumns) {
    const CellRange range{firstRow, firstColumn, firstRow + rowCount - 1,
                          firstColumn + columnCount - 1};
    // Only the far corner is checked; the caller answers for a first cell and counts that make
    // sense.
    if (range.lastRow >= MaxRows || range.lastColumn >= sheetColumns)
        throw SheetError(u"書き込む範囲がシートに収まりません: "_s + range.absoluteText());
    return range;
}

namespace {

// Whole rows are written as cells: "1:39" on a sheet of 14 columns gives "A1:N39", which parses
// back without wholeRows.
QString rangeText(const CellRange& range, const QString& mark) {
    auto cellText = [&](int row, int column) {
        return mark + columnName(column) + mark + QString::number(row + 1);
    };
    const QString first = cellText(range.firstRow, range.firstColumn);
    if (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn)
        return first;
    return first + u":"_s + cellText(range.lastRow, range.lastColumn);
}

} // namespace

QString CellRange::absoluteText() const {
    return rangeText(*this, u"$"_s);
}

QString CellRange::text() const {
    return rangeText(*this, QString());
}

QString columnName(int column) {
    QString name;
    // Taking 1 off before each division is needed because there is no letter for zero: column 25
    // gives n = 26, "Z", and stops; column 27 gives "B", then "A" in front, so "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

} // namespace kadrelo::sheet
