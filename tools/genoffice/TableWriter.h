// Appends rows to one table through a single prepared INSERT. The table and
// its columns are checked against the schema catalog, so no name reaches
// the SQL that the catalog does not know.
#pragma once

#include "platform/db/PreparedStatement.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace kadrelo::genoffice {

class TableWriter {
public:
    TableWriter(db::Database& db, QStringView table, const QStringList& columns);

    // One row, the values in the order of the columns.
    void add(const db::Params& values);

private:
    db::PreparedStatement m_insert;
};

// An unset field is stored as Null.
template <typename T>
db::Value orNull(const std::optional<T>& value) {
    return value ? db::Value(*value) : db::Value();
}

} // namespace kadrelo::genoffice
