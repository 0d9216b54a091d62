/*
 * Packs a row of cells into one QString used as an array of 16-bit units, and unpacks it on
 * request. The span constructor alone encodes; set and truncate unpack the row into a vector,
 * change that and build a new block. Readers first ask kind, which checks the column, then
 * payload, which finds the value between two ends. For the cells "AB" and the number 7 the block
 * holds 2, the ends 2 and 6, two kinds, then 2 + 4 units of values: 11 in all.
 */
#include "platform/grid/GridCells.h"

#include "platform/text/GroupedDigits.h"
#include "platform/text/SlashDate.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kadrelo::ui {

// The block: the cell count; each cell's end in the values; each cell's
// kind; then the values one after another — a text's characters, a
// number's 64 bits, a date's day number in 32 bits (and its text after it).
namespace {

// The largest count or end that one unit of the block can hold.
constexpr int MaxUnit = std::numeric_limits<char16_t>::max();
constexpr int NumberUnits = 4;
constexpr int DateUnits = 2;

// Units of the fixed-size part only: a text counts 0 here, and a DateText counts its day number
// but not the text after it.
int valueUnits(GridCell::Kind kind) {
    switch (kind) {
    case GridCell::Kind::Number:
    case GridCell::Kind::Grouped:
        return NumberUnits;
    case GridCell::Kind::Date:
    case GridCell::Kind::DateText:
        return DateUnits;
    case GridCell::Kind::Empty:
    case GridCell::Kind::Text:
        break;
    }
    return 0;
}

// The bits are copied as they lie in memory, so units may be at most NumberUnits, the size of the
// buffer.
void appendBits(QString& block, const void* bits, int units) {
    char16_t copied[NumberUnits];
    std::memcpy(copied, bits, static_cast<std::size_t>(units) * sizeof(char16_t));
    block.append(reinterpret_cast<const QChar*>(copied), units);
}

// Copies the bits out because a value can start at any unit of the block, where a qint64 may not
// be aligned. The view must hold at least sizeof(T) bytes.
template <class T>
T readBits(QStringView value) {
    T read{};
    std::memcpy(&read, value.utf16(), sizeof(T));
    return read;
}

} // namespace

GridCells::GridCells(std::span<const GridCell> cells, int maxCells) {
    const int count = std::clamp(static_cast<int>(cells.size()), 0, std::min(maxCells, MaxUnit));
    if (count == 0)
        return;
    // An upper estimate for the reserve: it counts the shown text even of kinds that do not store
    // it.
    qsizetype length = 0;
    for (int col = 0; col < count; ++col)
        length += valueUnits(cells[col].kind) + cells[col].shown.size();
    m_block.reserve(1 + 2 * count + std::min<qsizetype>(length, MaxUnit));
    m_block.append(QChar(static_cast<char16_t>(count)));
    // Makes room for the ends and kinds before any value is appended, so their positions stay
    // fixed while the loop fills them in.
    m_block.resize(1 + 2 * count);
    int end = 0;
    for (int col = 0; col < count; ++col) {
        GridCell::Kind kind = cells[col].kind;
        const int units = valueUnits(kind);
        // A row longer than the ends can say keeps what fits.
        if (end + units > MaxUnit)
            kind = GridCell::Kind::Empty;
        // A number or date is stored whole or not at all. At end 65533 a number would reach 65537
        // and turns Empty, while a date after it still fits, ending at 65535.
        if (kind == GridCell::Kind::Number || kind == GridCell::Kind::Grouped) {
            appendBits(m_block, &cells[col].value, NumberUnits);
        } else if (kind == GridCell::Kind::Date || kind == GridCell::Kind::DateText) {
            const auto day = static_cast<qint32>(cells[col].value);
            appendBits(m_block, &day, DateUnits);
        }
        // Moved past the day number before the text is measured, so that the room left for a
        // DateText's text is right.
        if (kind != GridCell::Kind::Empty)
            end += valueUnits(kind);
        if (kind == GridCell::Kind::Text || kind == GridCell::Kind::DateText) {
            const int kept = std::min(static_cast<int>(cells[col].shown.size()), MaxUnit - end);
            m_block.append(cells[col].shown.constData(), kept);
            end += kept;
        }
        // Written for an Empty cell too: it repeats the previous end, which gives the cell a
        // length of 0 and the next one its start.
        m_block[1 + col] = QChar(static_cast<char16_t>(end));
        m_block[1 + count + col] = QChar(static_cast<char16_t>(kind));
    }
}

GridCells::GridCells(const QStringList& texts, int maxCells) {
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(std::min<qsizetype>(texts.size(), maxCells)));
    for (qsizetype col = 0; col < texts.size() && col < maxCells; ++col)
        cells.push_back(GridCell::text(texts[col]));
    *this = GridCells(cells, maxCells);
}

GridCell::Kind GridCells::kind(int col) const {
    if (col < 0 || col >= size())
        return GridCell::Kind::Empty;
    return static_cast<GridCell::Kind>(m_block.at(1 + size() + col).unicode());
}

// The column must lie inside the row; callers make sure through kind. The view points into m_block
// and is good only until the block changes.
QStringView GridCells::payload(int col) const {
    const int count = size();
    // The ends begin at index 1, so index col holds the end of the cell before: for column 1 that
    // is column 0's end.
    const int start = col == 0 ? 0 : m_block.at(col).unicode();
    const int end = m_block.at(1 + col).unicode();
    return QStringView(m_block).mid(1 + 2 * count + start, end - start);
}

// Undoes the constructor's packing. Texts are copied out, so the cells outlive the block they came
// from.
GridCell GridCells::cell(int col) const {
    const GridCell::Kind k = kind(col);
    if (k == GridCell::Kind::Empty)
        return {};
    const QStringView value = payload(col);
    switch (k) {
    case GridCell::Kind::Text:
        return GridCell::text(value.toString());
    case GridCell::Kind::Number:
    case GridCell::Kind::Grouped:
        return {k, readBits<qint64>(value), {}};
    case GridCell::Kind::Date:
        return {k, readBits<qint32>(value), {}};
    case GridCell::Kind::DateText:
        return {k, readBits<qint32>(value), value.mid(DateUnits).toString()};
    case GridCell::Kind::Empty:
        break;
    }
    return {};
}

QString GridCells::text(int col) const {
    const GridCell::Kind k = kind(col);
    switch (k) {
    case GridCell::Kind::Text:
        return payload(col).toString();
    case GridCell::Kind::Number:
        return QString::number(readBits<qint64>(payload(col)));
    case GridCell::Kind::Grouped: {
        // The sign is taken off the digits and put back after grouping, so groupedDigits sees
        // digits only. Working on the text also avoids negating the lowest qint64, which has no
        // positive counterpart.
        const QString digits = QString::number(readBits<qint64>(payload(col)));
        return digits.startsWith(u'-') ? u'-' + groupedDigits(QStringView(digits).sliced(1))
                                       : groupedDigits(digits);
    }
    case GridCell::Kind::Date:
        return gridShortDate(QDate::fromJulianDay(readBits<qint32>(payload(col))));
    case GridCell::Kind::DateText:
        return payload(col).mid(DateUnits).toString();
    case GridCell::Kind::Empty:
        break;
    }
    return {};
}

QStringList GridCells::texts() const {
    QStringList texts;
    texts.reserve(size());
    for (int col = 0; col < size(); ++col)
        texts << text(col);
    return texts;
}

QDate GridCells::date(int col) const {
    const GridCell::Kind k = kind(col);
    if (k != GridCell::Kind::Date && k != GridCell::Kind::DateText)
        return {};
    return QDate::fromJulianDay(readBits<qint32>(payload(col)));
}

std::vector<GridCell> GridCells::toCells() const {
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(size()));
    for (int col = 0; col < size(); ++col)
        cells.push_back(cell(col));
    return cells;
}

// Rebuilds the whole row, as a value of another length moves the ends of all later cells. Setting
// column 5 of a 3-cell row gives 6 cells, with columns 3 and 4 Empty.
void GridCells::set(int col, GridCell cell) {
    if (col < 0 || col >= MaxUnit)
        return;
    std::vector<GridCell> cells = toCells();
    if (static_cast<int>(cells.size()) <= col)
        cells.resize(static_cast<std::size_t>(col) + 1);
    cells[static_cast<std::size_t>(col)] = std::move(cell);
    *this = GridCells(cells);
}

// Never lengthens a row. A count of 0 or less leaves the block empty, which size reads as 0.
void GridCells::truncate(int count) {
    if (count >= size())
        return;
    std::vector<GridCell> cells = toCells();
    cells.resize(static_cast<std::size_t>(std::max(count, 0)));
    *this = GridCells(cells);
}

QString gridShortDate(QDate date) {
    return slashDate(date, SlashYear::TwoDigits).value_or(QString());
}

} // namespace kadrelo::ui
