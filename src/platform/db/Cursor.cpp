#include "platform/db/Cursor.h"

namespace kadrelo::db {

Cursor::Cursor(const Database& db, const QString& sql, const Params& params)
    : m_statement(std::make_unique<Statement>(db.m_handle, sql, params)) {
    for (int i = 0; i < m_statement->columnCount(); ++i)
        m_columns << m_statement->columnName(i);
}

bool Cursor::next() {
    if (!m_statement)
        return false;
    bool found = false;
    try {
        found = m_statement->step();
    } catch (...) {
        m_statement.reset();
        throw;
    }
    if (!found) {
        m_statement.reset();
        m_row = Recordset();
        return false;
    }
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(m_columns.size()));
    for (int i = 0; i < m_columns.size(); ++i)
        values.push_back(m_statement->column(i));
    std::vector<std::vector<Value>> rows;
    rows.push_back(std::move(values));
    m_row = Recordset(m_columns, std::move(rows));
    return true;
}

} // namespace kadrelo::db
