#include "bench/QueryTrace.h"

#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

// Where the statements go while a call is recorded; null otherwise. A
// list read beside the window records from its own thread, hence the lock.
std::mutex recordingLock;
RecordedQueries* recording = nullptr;
bool traceLaid = false;

int onStatement(unsigned type, void*, void* statement, void* text) {
    const std::lock_guard lock(recordingLock);
    // Statements of triggers come as comments; their outer statement runs
    // them again on replay.
    const auto* sql = static_cast<const char*>(text);
    if (type != SQLITE_TRACE_STMT || !recording || (sql && sql[0] == '-' && sql[1] == '-'))
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    if (char* expanded = sqlite3_expanded_sql(stmt)) {
        recording->push_back({sqlite3_db_handle(stmt), QByteArray(expanded)});
        sqlite3_free(expanded);
    }
    return 0;
}

int onOpen(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, nullptr);
    return SQLITE_OK;
}

// SQLite takes every automatic extension as a function of no arguments.
auto openHook() {
    return reinterpret_cast<void (*)()>(&onOpen);
}

} // namespace

QueryTrace::QueryTrace() {
    if (traceLaid)
        throw std::logic_error("a query trace is laid already");
    sqlite3_auto_extension(openHook());
    traceLaid = true;
}

QueryTrace::~QueryTrace() {
    sqlite3_cancel_auto_extension(openHook());
    traceLaid = false;
}

RecordedQueries QueryTrace::record(const std::function<void()>& f) {
    RecordedQueries queries;
    const auto recordInto = [](RecordedQueries* target) {
        const std::lock_guard lock(recordingLock);
        recording = target;
    };
    recordInto(&queries);
    try {
        f();
    } catch (...) {
        recordInto(nullptr);
        throw;
    }
    recordInto(nullptr);
    return queries;
}

QString queryPlans(const RecordedQueries& queries) {
    // A figure can issue a statement per row; the first few show its plans.
    constexpr std::size_t Shown = 4;
    QString text;
    for (std::size_t i = 0; i < std::min(queries.size(), Shown); ++i) {
        const QString sql = QString::fromUtf8(queries[i].sql);
        text += sql + u'\n';
        db::Statement plan(queries[i].connection, u"EXPLAIN QUERY PLAN "_s + sql, {});
        std::map<qint64, int> depth;
        while (plan.step()) {
            const int level = depth[plan.column(1).toLong()] + 1;
            depth[plan.column(0).toLong()] = level;
            text += QString(level * 2, u' ') + plan.column(3).toText() + u'\n';
        }
    }
    if (queries.size() > Shown)
        text += u"... and %1 statements more\n"_s.arg(queries.size() - Shown);
    return text;
}

qint64 replay(const RecordedQueries& queries) {
    qint64 rows = 0;
    for (const RecordedQuery& query : queries) {
        db::Statement statement(query.connection, QString::fromUtf8(query.sql), {});
        while (statement.step())
            ++rows;
    }
    return rows;
}

} // namespace kadrelo::bench
