/*
 * Feeds a list from a query or from rows already built, in steps the caller ends through `enough`.
 * The open cursor or stream is kept between calls to read, so each call goes on where the last one
 * stopped. At the end the query is closed, the finishing rows are added once and the source is
 * marked finished; a failure also closes and finishes it.
 */
#include "lists/core/ListSource.h"

namespace kadrelo::lists {

namespace {

// How long a read beside is awaited before `enough` is asked again.
constexpr std::chrono::milliseconds AwaitRows{2};

} // namespace

ListSource::ListSource(const db::Database& db, const QString& sql, const db::Params& params,
                       AddRow addRow, Finish finish)
    : m_query(Query{&db, sql, params}), m_addRow(std::move(addRow)), m_finish(std::move(finish)) {}

// Leaves m_query empty, which is how read knows to hand over the rows at once.
ListSource::ListSource(ListRows rows) : m_whole(std::move(rows)) {}

bool ListSource::atEnd() const {
    return m_finished;
}

bool ListSource::read(ListRows& rows, const std::function<bool()>& enough) {
    if (m_finished)
        return false;
    if (m_query) {
        bool more = false;
        try {
            more = readRecords(rows, enough);
        } catch (...) {
            // Marked finished before the rethrow, so a later read returns false instead of
            // starting the query again and repeating rows.
            m_finished = true;
            endQuery();
            throw;
        }
        // True may also follow the very last record; the next call then finds the end and adds the
        // finishing rows.
        if (more)
            return true;
        endQuery();
        if (m_finish)
            m_finish(rows);
    } else {
        rows.append(std::move(m_whole));
    }
    m_finished = true;
    return false;
}

void ListSource::endQuery() {
    m_cursor.reset();
    m_stream.reset();
}

bool ListSource::readRecords(ListRows& rows, const std::function<bool()>& enough) {
    // Scratch tables are visible only on their own connection, so keepOnConnection wins over
    // readBeside.
    if (m_beside && !m_keepOnConnection)
        return readStreamed(rows, enough);
    if (!m_cursor)
        m_cursor = std::make_unique<db::Cursor>(*m_query->db, m_query->sql, m_query->params);
    while (m_cursor->next()) {
        // The record is added before `enough` is asked, so stopping here loses none.
        m_addRow(m_cursor->row(), rows);
        if (enough())
            return true;
    }
    return false;
}

bool ListSource::readStreamed(ListRows& rows, const std::function<bool()>& enough) {
    if (!m_stream)
        m_stream =
            std::make_unique<db::RowStream>(*m_beside, *m_query->db, m_query->sql, m_query->params);
    for (;;) {
        switch (m_stream->next(AwaitRows)) {
        case db::RowStream::Next::Row:
            m_addRow(m_stream->row(), rows);
            if (enough())
                return true;
            break;
        // Nothing arrived within the wait; asking `enough` here lets the caller regain control
        // while the query is slow.
        case db::RowStream::Next::NotYet:
            if (enough())
                return true;
            break;
        case db::RowStream::Next::End:
            return false;
        }
    }
}

ListRows readAll(ListSource source) {
    ListRows rows;
    // `enough` never stops the read, so this one call reaches the end, finishing rows included.
    source.read(rows, [] { return false; });
    return rows;
}

} // namespace kadrelo::lists
