/*
 * Copies result rows into two flat stores and makes a value of a cell only when it is asked for.
 * Cells lie row after row, and a text cell keeps its length and its offset in the shared text
 * block. An offset stays right when the block grows and moves, where a pointer would not.
 */
#include "platform/db/RowBatch.h"

#include "platform/db/PlainIsoDate.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <bit>

namespace kadrelo::db {

void RowBatch::reserve(std::size_t rows, std::size_t textBytes) {
    m_cells.reserve(rows * static_cast<std::size_t>(m_columns));
    m_texts.reserve(textBytes);
}

void RowBatch::add(const Statement& statement) {
    for (int i = 0; i < m_columns; ++i) {
        // As Statement::column reads them: anything but a number or Null
        // is taken as its text.
        sqlite3_value* const value = sqlite3_column_value(statement.m_statement, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            m_cells.push_back({Kind::Integer, 0, sqlite3_value_int64(value)});
            break;
        case SQLITE_FLOAT:
            // The double's bits are kept unchanged in the integer field, and column() casts them
            // back without rounding.
            m_cells.push_back(
                {Kind::Double, 0, std::bit_cast<std::int64_t>(sqlite3_value_double(value))});
            break;
        case SQLITE_NULL:
            m_cells.push_back({Kind::Null, 0, 0});
            break;
        default: {
            // The text is asked for before its length, so that the length is that of the UTF-8
            // form. After "ab" and "cde" the cells hold length 2 at offset 0 and length 3 at
            // offset 2.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const auto length = static_cast<std::uint32_t>(sqlite3_value_bytes(value));
            m_cells.push_back({Kind::Text, length, static_cast<std::int64_t>(m_texts.size())});
            if (length > 0)
                m_texts.append(text, length);
        }
        }
    }
}

Value RowBatch::Row::column(int index) const {
    const Cell& cell = m_batch->cell(m_row, index);
    switch (cell.kind) {
    case Kind::Integer:
        return Value(static_cast<long long>(cell.value));
    case Kind::Double:
        return Value(std::bit_cast<double>(cell.value));
    case Kind::Text:
        return Value(QString::fromUtf8(m_batch->textOf(cell), cell.length));
    case Kind::Null:
        break;
    }
    return Value();
}

QDate RowBatch::Row::columnDate(int index) const {
    const Cell& cell = m_batch->cell(m_row, index);
    if (cell.kind == Kind::Text) {
        if (const std::optional<QDate> plain =
                plainIsoDate(m_batch->textOf(cell), static_cast<int>(cell.length)))
            return *plain;
    }
    // Other cells, and texts plainIsoDate() does not take, go through Value::toDate().
    return column(index).toDate();
}

} // namespace kadrelo::db
