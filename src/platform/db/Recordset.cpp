#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/RowReader.h"

using namespace Qt::StringLiterals;

namespace kadrelo::db {

Recordset::Recordset(QStringList columns, std::vector<std::vector<Value>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

Recordset::Recordset(const Recordset& other) {
    *this = other;
}

Recordset& Recordset::operator=(const Recordset& other) {
    if (this != &other) {
        other.readAll();
        m_columns = other.m_columns;
        m_rows = other.m_rows;
        m_reader = nullptr;
        m_read.clear();
        // Where the other found its names: this one's were among other columns.
        m_foundAt = other.m_foundAt;
        m_position = other.m_position;
    }
    return *this;
}

void Recordset::standOn(const RowReader& row) {
    m_reader = &row;
    m_rows.resize(1);
    m_rows[0].resize(static_cast<std::size_t>(m_columns.size()));
    m_read.assign(static_cast<std::size_t>(m_columns.size()), false);
    m_position = 0;
}

void Recordset::readAll() const {
    for (int i = 0; m_reader && i < m_columns.size(); ++i)
        field(i);
}

const Value& Recordset::field(QStringView column) const {
    // Lists ask every row for the same names, each spelt once in the code:
    // where that spelling was found before is tried first.
    if (const auto known = m_foundAt.constFind(column.data());
        known != m_foundAt.cend() && m_columns[*known] == column)
        return field(*known);
    // A name spelt as the query spells it is found first, then one that
    // differs in case.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] == column) {
            m_foundAt.insert(column.data(), i);
            return field(i);
        }
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        if (QStringView(m_columns[i]).compare(column, Qt::CaseInsensitive) == 0)
            return field(i);
    }
    throw DbError(ErrorNo::Other, u"フィールドがありません: "_s + column.toString());
}

const Value& Recordset::field(int index) const {
    if (eof())
        throw DbError(ErrorNo::Other, u"カレント レコードがありません。"_s);
    if (index < 0 || index >= m_columns.size())
        throw DbError(ErrorNo::Other, u"フィールド番号が範囲外です。"_s);
    const auto column = static_cast<std::size_t>(index);
    if (m_reader && !m_read[column]) {
        m_rows[0][column] = m_reader->column(index);
        m_read[column] = true;
    }
    return m_rows[m_position][column];
}

QDate Recordset::date(int index) const {
    const auto column = static_cast<std::size_t>(index);
    if (m_reader && !eof() && index >= 0 && index < m_columns.size() && !m_read[column])
        return m_reader->columnDate(index);
    return field(index).toDate();
}

} // namespace kadrelo::db
