#include "bench/QueryTrace.h"

#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

// Where the statements go while a call is recorded; null otherwise. A
// list read beside the window records from its own thread, hence the lock.
std::mutex recordingLock;
RecordedQueries* recording = nullptr;
bool traceLaid = false;
std::thread::id tracingThread;

int onStatement(unsigned type, void*, void* statement, void* text) {
    const std::lock_guard lock(recordingLock);
    // Statements of triggers come as comments; their outer statement runs
    // them again on replay.
    const auto* sql = static_cast<const char*>(text);
    if (type != SQLITE_TRACE_STMT || !recording || (sql && sql[0] == '-' && sql[1] == '-'))
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    if (char* expanded = sqlite3_expanded_sql(stmt)) {
        recording->push_back({sqlite3_db_handle(stmt), QByteArray(expanded),
                              std::this_thread::get_id() != tracingThread});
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
    tracingThread = std::this_thread::get_id();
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
    const auto step = [](const RecordedQuery& query) {
        qint64 rows = 0;
        db::Statement statement(query.connection, QString::fromUtf8(query.sql), {});
        while (statement.step())
            ++rows;
        return rows;
    };
    qint64 rows = 0;
    for (auto next = queries.begin(); next != queries.end();) {
        // The statements run beside, one after another, in a thread of
        // their own.
        const auto end = next->beside
                             ? std::find_if(next, queries.end(),
                                            [](const RecordedQuery& q) { return !q.beside; })
                             : next + 1;
        if (!next->beside) {
            rows += step(*next);
        } else {
            std::exception_ptr failure;
            std::thread beside([&, next, end] {
                try {
                    for (auto query = next; query != end; ++query)
                        rows += step(*query);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            beside.join();
            if (failure)
                std::rethrow_exception(failure);
        }
        next = end;
    }
    return rows;
}

} // namespace kadrelo::bench
