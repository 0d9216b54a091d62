#include "lists/core/ListSource.h"

namespace kadrelo::lists {

ListSource::ListSource(const db::Database& db, const QString& sql, const db::Params& params,
                       AddRow addRow, Finish finish)
    : m_cursor(std::make_unique<db::Cursor>(db, sql, params)), m_addRow(std::move(addRow)),
      m_finish(std::move(finish)) {}

ListSource::ListSource(ListRows rows) : m_whole(std::move(rows)) {}

bool ListSource::atEnd() const {
    return m_finished;
}

bool ListSource::read(ListRows& rows, const std::function<bool()>& enough) {
    if (m_finished)
        return false;
    if (m_cursor) {
        try {
            while (m_cursor->next()) {
                m_addRow(m_cursor->row(), rows);
                if (enough())
                    return true;
            }
        } catch (...) {
            m_finished = true;
            m_cursor.reset();
            throw;
        }
        m_cursor.reset();
        if (m_finish)
            m_finish(rows);
    } else {
        rows.append(std::move(m_whole));
    }
    m_finished = true;
    return false;
}

ListRows readAll(ListSource source) {
    ListRows rows;
    source.read(rows, [] { return false; });
    return rows;
}

} // namespace kadrelo::lists
