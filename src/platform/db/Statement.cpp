/*
 * Runs one SQLite statement: prepared on construction, bound, stepped row by row and finalised at
 * the end. The column getters read the row that the last step() stopped on, so they need a step()
 * that returned true. A later bind() rewinds the statement, and the same SQL runs again with new
 * values.
 */
#include "platform/db/Statement.h"

#include "platform/db/EngineError.h"
#include "platform/db/PlainIsoDate.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

Statement::Statement(sqlite3* handle, const QString& sql) : m_handle(handle) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()),
                                      &m_statement, nullptr);
    // The destructor does not run when this constructor throws, but SQLite leaves the statement
    // null on an error, so nothing is left to finalise.
    if (rc != SQLITE_OK)
        throw engineError(handle, rc);
    // SQLite reports success with no statement for a text that is empty or holds only a comment.
    if (!m_statement)
        throw DbError(ErrorNo::Other, u"SQL 文がありません。"_s);
}

// Once the delegated constructor has returned, the object counts as built, so a throwing bind()
// still leads to the destructor and the statement is finalised.
Statement::Statement(sqlite3* handle, const QString& sql, const Params& params)
    : Statement(handle, sql) {
    bind(params);
}

void Statement::bind(const Params& params) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
    // comes first.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(m_statement))
        throw DbError(ErrorNo::Other, u"パラメータの数が一致しません: "_s +
                                          QString::fromUtf8(sqlite3_sql(m_statement)));
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        int bound = SQLITE_OK;
        if (v.isNull()) {
            bound = sqlite3_bind_null(m_statement, i + 1);
        } else if (v.isInteger()) {
            bound = sqlite3_bind_int64(m_statement, i + 1, v.toLong());
        } else if (v.isDouble()) {
            bound = sqlite3_bind_double(m_statement, i + 1, v.toDouble());
        } else {
            const QByteArray utf8 = v.toText().toUtf8();
            // Parameters are numbered from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite take its
            // own copy, since utf8 is gone at the end of this block, before step() runs.
            bound = sqlite3_bind_text(m_statement, i + 1, utf8.constData(),
                                      static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK)
            throw engineError(m_handle, bound);
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

bool Statement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw engineError(m_handle, rc);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QString Statement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(m_statement, index));
}

Value Statement::column(int index) const {
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return Value(static_cast<long long>(sqlite3_column_int64(m_statement, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(m_statement, index));
    case SQLITE_NULL:
        return Value();
    default: {
        // The text is fetched before the byte count, which then gives the length of the UTF-8
        // form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        return Value(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, index)));
    }
    }
}

QDate Statement::columnDate(int index) const {
    if (sqlite3_column_type(m_statement, index) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        if (const std::optional<QDate> plain =
                plainIsoDate(text, sqlite3_column_bytes(m_statement, index)))
            return *plain;
    }
    return column(index).toDate();
}

} // namespace kadrelo::db
