// The rows a list query gives its grid, each held as the grid holds it:
// texts, and numbers and dates written out only when shown (a date cell
// keeps its full date, so the grid sorts by it).
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Value.h"
#include "platform/grid/GridCells.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kadrelo::lists {

struct ListRows {
    std::vector<ui::GridCells> rows;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    // A cell as shown; the empty text outside the rows.
    QString text(std::size_t row, int col) const;
    // Moves the rows of `more` after these.
    void append(ListRows&& more);
};

// One row being filled, its cells in any order.
class ListRow {
public:
    explicit ListRow(int cols) : m_cells(static_cast<std::size_t>(cols)) {}

    void set(int col, const QString& text) { m_cells[col] = ui::GridCell::text(text); }
    void setNumber(int col, qint64 value) { m_cells[col] = ui::GridCell::number(value); }
    // Shown as amounts are, "#,###,##0": in whole yen, half away from zero.
    void setAmount(int col, Currency value);
    // A whole number; Null leaves the cell empty.
    void setNumber(int col, const db::Value& value);
    // Shown "yy/mm/dd"; an invalid date leaves the cell empty.
    void setDate(int col, QDate date) { m_cells[col] = ui::GridCell::date(date); }
    // The date shown as `text`.
    void setDate(int col, QDate date, const QString& text) {
        m_cells[col] = ui::GridCell::date(date, text);
    }

    void appendTo(ListRows& rows) const;

private:
    std::vector<ui::GridCell> m_cells;
};

} // namespace kadrelo::lists
