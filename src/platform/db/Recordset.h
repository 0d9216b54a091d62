// The rows of one query, read in full when the query runs, so a caller can
// walk them, count them and go back to the first one without holding the
// engine's statement open.
#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace kadrelo::db {

class RowReader;

class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, std::vector<std::vector<Value>> rows);
    // A copy of a cursor's row holds every value of it.
    Recordset(const Recordset& other);
    Recordset& operator=(const Recordset& other);
    Recordset(Recordset&&) = default;
    Recordset& operator=(Recordset&&) = default;
    ~Recordset() = default;

    bool eof() const { return m_position >= m_rows.size(); }
    bool isEmpty() const { return m_rows.empty(); }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    void moveNext() { ++m_position; }
    void moveFirst() { m_position = 0; }
    void moveLast() { m_position = m_rows.empty() ? 0 : m_rows.size() - 1; }

    const QStringList& columns() const { return m_columns; }
    // The current row's value of a column, found without regard to case.
    // Throws DbError when the column does not exist or there is no row.
    const Value& field(QStringView column) const;
    const Value& field(int index) const;
    // field(index).toDate(), read straight from a cursor's row.
    QDate date(int index) const;

private:
    friend class Cursor;
    friend class RowStream;
    // The row a cursor stands on: its values are taken from the statement
    // (or the rows copied from it) only when asked for, as a list rarely
    // reads every column it selects of each of its rows as a value.
    void standOn(const RowReader& row);
    void readAll() const;

    QStringList m_columns;
    // The cursor's row fills its values as they are asked for.
    mutable std::vector<std::vector<Value>> m_rows;
    const RowReader* m_reader = nullptr;
    mutable std::vector<bool> m_read;
    // Where each name asked for was found, by the address of its spelling.
    mutable QHash<const QChar*, int> m_foundAt;
    std::size_t m_position = 0;
};

} // namespace kadrelo::db
