/*
 * Binds new values to a statement compiled at construction, steps it to the end and returns
 * SQLite's change count.
 */
#include "platform/db/PreparedStatement.h"

#include <sqlite3.h>

namespace kadrelo::db {

PreparedStatement::PreparedStatement(Database& db, const QString& sql)
    : m_db(db), m_statement(db.m_handle, sql) {}

int PreparedStatement::execute(const Params& params) {
    m_statement.bind(params);
    while (m_statement.step()) {
    }
    return sqlite3_changes(m_db.m_handle);
}

} // namespace kadrelo::db
