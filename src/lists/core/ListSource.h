// A list's rows as its query gives them, read a few at a time so a window
// can show the first of them while the rest are still read. A list that
// is worked out whole (its rows already built) is a source too, read at
// once.
#pragma once

#include "lists/core/ListRows.h"
#include "platform/db/Cursor.h"
#include "platform/db/RowStream.h"

#include <functional>
#include <memory>
#include <optional>

namespace kadrelo::lists {

class ListSource {
public:
    // Builds the rows of one record of the query.
    using AddRow = std::function<void(const db::Recordset&, ListRows&)>;
    // Adds the rows that follow the last record (a totals row).
    using Finish = std::function<void(ListRows&)>;

    ListSource() = default;
    ListSource(const db::Database& db, const QString& sql, const db::Params& params, AddRow addRow,
               Finish finish = {});
    explicit ListSource(ListRows rows);

    // The query reads this connection's scratch (TEMP) tables, which no
    // other connection sees: it is never read beside.
    void keepOnConnection() { m_keepOnConnection = true; }
    // Has the query read on `reading`'s connection, in a thread of its
    // own, while the rows are built here: it then sees what was committed
    // when the read started. Before the first read; `reading` outlives the
    // source.
    void readBeside(db::BackgroundRead& reading) { m_beside = &reading; }

    // Adds rows to `rows` until `enough` returns true (asked after each
    // record, and while a record read beside is awaited) or the query has
    // no more; true while rows are left. Throws DbError when the engine
    // fails; the source has then ended.
    bool read(ListRows& rows, const std::function<bool()>& enough);
    bool atEnd() const;

private:
    // The records until `enough` or the end; true while records are left.
    bool readRecords(ListRows& rows, const std::function<bool()>& enough);
    bool readStreamed(ListRows& rows, const std::function<bool()>& enough);
    // Finalises the statement, or stops the read beside: the file is free.
    void endQuery();

    struct Query {
        const db::Database* db;
        QString sql;
        db::Params params;
    };
    std::optional<Query> m_query;
    std::unique_ptr<db::Cursor> m_cursor;
    std::unique_ptr<db::RowStream> m_stream;
    db::BackgroundRead* m_beside = nullptr;
    bool m_keepOnConnection = false;
    AddRow m_addRow;
    Finish m_finish;
    ListRows m_whole;
    bool m_finished = false;
};

// Every row of the source.
ListRows readAll(ListSource source);

} // namespace kadrelo::lists
