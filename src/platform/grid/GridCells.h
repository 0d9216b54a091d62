// The cells of one grid row held in one block, each as the value it was
// filled with: a text, a whole number (plain, or grouped as amounts are
// shown) or a date (with the text it shows when that is not the short
// "yy/mm/dd"). Numbers and dates are written out only when a cell's text
// is asked for — when it is painted, sorted, printed or copied — so a list
// of a hundred thousand rows is read without formatting a million texts,
// and keeps one allocation a row instead of one a cell.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace kadrelo::ui {

// One cell as a row is built: its kind and value.
struct GridCell {
    enum class Kind : char16_t { Empty, Text, Number, Date, DateText, Grouped };

    static GridCell text(QString text) {
        return text.isEmpty() ? GridCell{} : GridCell{Kind::Text, 0, std::move(text)};
    }
    static GridCell number(qint64 value) { return {Kind::Number, value, {}}; }
    // Shown with its thousands grouped: "-1,234,567".
    static GridCell grouped(qint64 value) { return {Kind::Grouped, value, {}}; }
    // An invalid date leaves the cell empty.
    static GridCell date(QDate date) {
        return date.isValid() ? GridCell{Kind::Date, date.toJulianDay(), {}} : GridCell{};
    }
    // A date shown as `shown`; an invalid date keeps only the text.
    static GridCell date(QDate date, QString shown) {
        return date.isValid() ? GridCell{Kind::DateText, date.toJulianDay(), std::move(shown)}
                              : text(std::move(shown));
    }

    Kind kind = Kind::Empty;
    qint64 value = 0;
    QString shown;
};

class GridCells {
public:
    GridCells() = default;
    // Cells beyond `maxCells` are dropped, and a row whose texts are longer
    // than the block can say keeps what fits.
    explicit GridCells(std::span<const GridCell> cells, int maxCells = MaxCells);
    // Text cells.
    explicit GridCells(const QStringList& texts, int maxCells = MaxCells);

    int size() const { return m_block.isEmpty() ? 0 : m_block.at(0).unicode(); }
    // The cell as shown; the empty text outside the row.
    QString text(int col) const;
    QStringList texts() const;
    // The date a date cell holds; an invalid date for any other cell.
    QDate date(int col) const;
    // Writing a cell grows the row to reach it; a text written drops the
    // cell's date.
    void set(int col, GridCell cell);
    // Keeps the first `count` cells.
    void truncate(int count);

    static constexpr int MaxCells = 0xFFFF;

private:
    GridCell::Kind kind(int col) const;
    QStringView payload(int col) const;
    GridCell cell(int col) const;
    std::vector<GridCell> toCells() const;

    QString m_block;
};

// A date in the short form grids show it in: "yy/mm/dd"; empty for an
// invalid date.
QString gridShortDate(QDate date);

} // namespace kadrelo::ui
