/*
 * Builds and runs the queries behind the code and name lists. The search text is bound as a
 * parameter, while the table name goes into the SQL through schema::tableName, since a name cannot
 * be bound. The two list functions differ in their conditions and share one reader for the rows.
 */
#include "masters/core/CodeNameSearch.h"

#include "platform/text/Blanks.h"
#include "startup/core/Catalog.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

std::vector<CodeName> codeNames(const db::Database& db, const QString& sql,
                                const db::Params& params) {
    std::vector<CodeName> rows;
    // Columns are read by position, so a query passed in must select the code first and the name
    // second.
    for (db::Recordset rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        rows.push_back({NzNum(rs.field(0)).toText(), NzStr(rs.field(1))});
    return rows;
}

} // namespace

std::optional<QString> namePattern(QStringView typed) {
    const QString text = trimBlanks(typed);
    if (text.isEmpty())
        return std::nullopt;
    return u"*"_s + text + u"*"_s;
}

void addNameCondition(QString& sql, db::Params& params, QStringView typed) {
    if (const std::optional<QString> pattern = namePattern(typed)) {
        // The text begins with AND, so sql must already contain a WHERE clause, and parameters for
        // earlier placeholders must already be in params.
        sql += u" AND JETLIKE(Namae, ?)"_s;
        params.emplace_back(*pattern);
    }
}

std::vector<CodeName> allCodeNames(const db::Database& db, QStringView table) {
    return codeNames(
        db, u"SELECT Code, Namae FROM %1 ORDER BY Code"_s.arg(schema::tableName(table)), {});
}

std::vector<CodeName> searchCodeNames(const db::Database& db, QStringView table,
                                      QStringView typed) {
    QString sql = u"SELECT Code, Namae FROM %1 WHERE Code > 0"_s.arg(schema::tableName(table));
    db::Params params;
    addNameCondition(sql, params, typed);
    return codeNames(db, sql + u" ORDER BY Code"_s, params);
}

} // namespace kadrelo::masters
