#include "startup/core/SchemaMigration.h"

#include "startup/core/Catalog.h"

using namespace Qt::StringLiterals;

namespace kadrelo::schema {

namespace {

// A stored number as the text it was typed as: 3.0 becomes "3", 12.5
// "12.5"; a text stays as it is.
QString typedText(const QString& column) {
    return u"CASE WHEN typeof(%1) = 'real' AND %1 = CAST(%1 AS INTEGER) "
           u"THEN CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE CAST(%1 AS TEXT) END"_s.arg(column);
}

// Version 2: the label layouts' values become texts. SQLite changes a
// column's type only by building the table anew.
void layoutValuesAsText(db::Database& db) {
    const QStringList values{u"Retu"_s, u"Gyou"_s, u"spX"_s, u"spY"_s,
                             u"x"_s,    u"y"_s,    u"xx"_s,  u"yy"_s};
    QStringList converted;
    for (const QString& value : values)
        converted << typedText(value);
    db.execute(storedTableStatement(u"DMinf", u"DMinf_text"_s));
    db.execute(u"INSERT INTO DMinf_text (Code, size, Biko, %1, flag) "
               u"SELECT Code, size, Biko, %2, flag FROM DMinf"_s.arg(values.join(u", "_s),
                                                                     converted.join(u", "_s)));
    db.execute(u"DROP TABLE DMinf"_s);
    db.execute(u"ALTER TABLE DMinf_text RENAME TO DMinf"_s);
}

QStringList storedIndexNames(const db::Database& db) {
    QStringList names;
    db::Recordset rs = db.query(u"SELECT name FROM sqlite_master WHERE type = 'index'"_s);
    for (; !rs.eof(); rs.moveNext())
        names << rs.field(0).toText();
    return names;
}

// The catalog's indexes are added to a file made before them and the ones
// they replace are dropped; a file that has them all is not written to.
void updateIndexes(db::Database& db) {
    const QStringList stored = storedIndexNames(db);
    QStringList statements;
    for (const QString& retired : retiredIndexNames()) {
        if (stored.contains(retired))
            statements << u"DROP INDEX IF EXISTS %1"_s.arg(retired);
    }
    const QStringList creates = indexStatements();
    for (std::size_t i = 0; i < indexes().size(); ++i) {
        if (!stored.contains(indexes()[i].name))
            statements << creates[static_cast<qsizetype>(i)];
    }
    if (statements.isEmpty())
        return;
    db::Transaction tx(db);
    for (const QString& statement : statements)
        db.execute(statement);
    tx.commit();
}

} // namespace

void migrateSchema(db::Database& db) {
    if (db.userVersion() < SchemaVersion) {
        db::Transaction tx(db);
        layoutValuesAsText(db);
        db.setUserVersion(SchemaVersion);
        tx.commit();
    }
    updateIndexes(db);
}

} // namespace kadrelo::schema
