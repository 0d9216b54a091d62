/*
 * Steps one query forward: next() leaves the current row in m_row, and dropping m_statement marks
 * the end, after which further calls return false.
 */
#include "platform/db/Cursor.h"

namespace kadrelo::db {

Cursor::Cursor(const Database& db, const QString& sql, const Params& params)
    : m_statement(std::make_unique<Statement>(db.m_handle, sql, params)) {
    QStringList columns;
    for (int i = 0; i < m_statement->columnCount(); ++i)
        columns << m_statement->columnName(i);
    m_row = Recordset(std::move(columns), {});
}

bool Cursor::next() {
    if (!m_statement)
        return false;
    bool found = false;
    try {
        found = m_statement->step();
    } catch (...) {
        // The row stands on the statement, so it is replaced before the statement goes.
        m_row = Recordset();
        m_statement.reset();
        throw;
    }
    if (!found) {
        m_row = Recordset();
        m_statement.reset();
        return false;
    }
    m_row.standOn(*m_statement);
    return true;
}

} // namespace kadrelo::db
