#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::db {

Recordset::Recordset(QStringList columns, std::vector<std::vector<Value>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toCaseFolded();
        if (!m_columnIndex.contains(key))
            m_columnIndex.insert(key, i);
    }
}

const Value& Recordset::field(QStringView column) const {
    const auto found = m_columnIndex.constFind(column.toString().toCaseFolded());
    if (found == m_columnIndex.cend())
        throw DbError(ErrorNo::Other, u"フィールドがありません: "_s + column.toString());
    return field(*found);
}

const Value& Recordset::field(int index) const {
    if (eof())
        throw DbError(ErrorNo::Other, u"カレント レコードがありません。"_s);
    if (index < 0 || index >= m_columns.size())
        throw DbError(ErrorNo::Other, u"フィールド番号が範囲外です。"_s);
    return m_rows[m_position][static_cast<std::size_t>(index)];
}

} // namespace kadrelo::db
