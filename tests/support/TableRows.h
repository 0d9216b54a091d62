// Every row of a table as text ("a|b|c"), sorted, for tests that compare a
// database before and after an operation.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace kadrelo::fixtures {

// The rows of a query as text ("a|b|c"), in the order it gives them.
inline QStringList queryRows(const db::Database& db, const QString& sql) {
    QStringList rows;
    for (db::Recordset rs = db.query(sql); !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.columns().size(); ++i)
            fields << rs.field(i).toText();
        rows << fields.join(u'|');
    }
    return rows;
}

inline QStringList tableRows(const db::Database& db, const QString& table) {
    using namespace Qt::StringLiterals;
    QStringList rows = queryRows(db, u"SELECT * FROM "_s + table);
    rows.sort();
    return rows;
}

} // namespace kadrelo::fixtures
