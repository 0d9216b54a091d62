// The bare queries under a figure: every statement the program issues
// during one call is recorded, as SQLite ran it with its values bound, on
// the connection it ran on; replaying them prepares and steps each again
// through SQLite's C API, building no rows. Recording reaches the program's
// own connections (its main one, and those that read a list beside a
// window, kept open by the window) through SQLite's automatic extension
// hook, so no statement of the program has to be written twice.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct sqlite3;

namespace kadrelo::bench {

struct RecordedQuery {
    sqlite3* connection;
    QByteArray sql; // with the bound values written in
    // Run by a thread other than the one that laid the trace (a read
    // beside a window): replayed in a thread of its own too, as it ran.
    bool beside;
};

using RecordedQueries = std::vector<RecordedQuery>;

class QueryTrace {
public:
    // Watches every connection opened from now on (until the trace ends);
    // one trace per process at a time.
    QueryTrace();
    ~QueryTrace();
    QueryTrace(const QueryTrace&) = delete;
    QueryTrace& operator=(const QueryTrace&) = delete;

    // Calls f once and returns the statements it issued.
    RecordedQueries record(const std::function<void()>& f);
};

// The query plan SQLite gives each of the first statements, under its text,
// as EXPLAIN QUERY PLAN shows it; a count of the statements left out.
QString queryPlans(const RecordedQueries& queries);

// Prepares and steps each recorded statement, in turn, in the kind of
// thread that ran it; returns the rows stepped through. Throws db::DbError
// when one fails.
qint64 replay(const RecordedQueries& queries);

} // namespace kadrelo::bench
