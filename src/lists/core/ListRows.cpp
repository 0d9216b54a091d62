/*
 * Collects finished grid rows: a ListRow is filled cell by cell, then appended to a ListRows, and
 * whole batches can be joined by moving them.
 */
#include "lists/core/ListRows.h"

namespace kadrelo::lists {

QString ListRows::text(std::size_t row, int col) const {
    return row < rows.size() ? rows[row].text(col) : QString();
}

void ListRows::append(ListRows&& more) {
    if (rows.empty()) {
        rows = std::move(more.rows);
    } else {
        rows.insert(rows.end(), std::make_move_iterator(more.rows.begin()),
                    std::make_move_iterator(more.rows.end()));
    }
    // The moved-from cells would otherwise remain as rows in `more`.
    more.rows.clear();
}

void ListRow::setNumber(int col, const db::Value& value) {
    m_cells[col] = value.isNull() ? ui::GridCell() : ui::GridCell::number(value.toLong());
}

// 1234.5 is rounded to 1235 and shows as "1,235".
void ListRow::setAmount(int col, Currency value) {
    m_cells[col] = ui::GridCell::grouped(value.roundHalfAway().toYenExact());
}

void ListRow::appendTo(ListRows& rows) const {
    rows.rows.emplace_back(m_cells);
}

} // namespace kadrelo::lists
