#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::db {

Recordset::Recordset(QStringList columns, std::vector<std::vector<Value>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

const Value& Recordset::field(QStringView column) const {
    // Lists read many rows by name: a name spelt as the query spells it is
    // found first, then one that differs in case.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] == column)
            return field(i);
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
    return m_rows[m_position][static_cast<std::size_t>(index)];
}

} // namespace kadrelo::db
