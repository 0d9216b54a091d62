/*
 * Compares the catalog with the columns SQLite reports and turns the differences into one refusal
 * message. It only reads, so a foreign file stays unchanged.
 */
#include "startup/core/SchemaCheck.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace kadrelo::schema {

namespace {

// Enough names to tell the user what kind of file it is.
constexpr int NamesShown = 3;

} // namespace

QStringList missingTablesAndFields(const db::Database& db) {
    QStringList missing;
    for (const TableDef& table : tables()) {
        // Scratch tables are made after opening, so their absence here is normal.
        if (table.scratch)
            continue;
        QSet<QString> present;
        db::Recordset columns =
            db.query(u"SELECT lower(name) FROM pragma_table_info(?)"_s, {table.name});
        for (; !columns.eof(); columns.moveNext())
            present.insert(columns.field(0).toText());
        if (present.isEmpty()) {
            missing << table.name;
            continue;
        }
        for (const FieldDef& field : table.fields) {
            // Both sides are lowercased because SQLite ignores letter case in column names.
            if (!present.contains(field.name.toLower()))
                missing << table.name + u'.' + field.name;
        }
    }
    return missing;
}

void requireProgramTables(const db::Database& db) {
    const QStringList missing = missingTablesAndFields(db);
    if (missing.isEmpty())
        return;
    // With five entries missing, the first three are named and "ほか" stands for the other two.
    QString names = missing.mid(0, NamesShown).join(u"、"_s);
    if (missing.size() > NamesShown)
        names += u" ほか"_s;
    throw db::DbError(
        db::ErrorNo::Other,
        u"'%1' はこのプログラムのデータベースではありません（%2 がありません）。"_s.arg(
            QFileInfo(db.path()).fileName(), names));
}

} // namespace kadrelo::schema
