// The one description of every table of the database: name, fields, types,
// sizes in Shift-JIS bytes and keys. The schema script, the typed field
// conversion and the list of table names that may appear in SQL all read it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace kadrelo::schema {

// The engine's type numbers, which the typed field conversion goes by.
enum class FieldType : int {
    Boolean = 1,
    Int16 = 3,
    Int32 = 4,
    Currency = 5,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

struct FieldDef {
    QString name;
    FieldType type;
    int size = 0; // text fields: most Shift-JIS bytes; 0 = no limit
    bool zeroByDefault = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    QStringList key;      // empty: the table has no key
    bool scratch = false; // a TEMP table of each connection

    const FieldDef* field(QStringView fieldName) const;
};

// 2: the label layouts' values (DMinf.Retu … yy) are texts, no longer
// numbers; an older file is brought up to it at opening.
constexpr int SchemaVersion = 2;

const std::vector<TableDef>& tables();
// Found without regard to case; nullptr when the name is not a table.
const TableDef* findTable(QStringView name);
const FieldDef* findField(QStringView table, QStringView field);
// The whole-number and amount fields of the table that `written` does not
// name (compared without regard to case). A row made from a few copied
// fields stores 0 in these, so it reads as not printed, not billed and not
// deleted, and sums over it stay numbers. Dates and texts are not among them.
QStringList numericFieldsExcept(QStringView table, const QStringList& written);
// The table's name as the catalog spells it, for use inside SQL text.
// Throws db::DbError when the name is not one of the catalog's tables.
QString tableName(QStringView requested);

// CREATE TABLE statements of the stored tables (not the scratch ones).
QStringList storedTableStatements();
// The CREATE TABLE statement of one stored table under the name `createAs`,
// for a table being rebuilt. Throws db::DbError for a name not in the
// catalog.
QString storedTableStatement(QStringView table, const QString& createAs);
// CREATE TEMP TABLE statements of the scratch tables, and their indexes.
QStringList scratchTableStatements();

struct IndexDef {
    QString name;
    QString table;
    QString columns;
};
const std::vector<IndexDef>& indexes();
// Indexes an earlier version made that others have replaced.
QStringList retiredIndexNames();
// CREATE INDEX IF NOT EXISTS statements of indexes().
QStringList indexStatements();
// The stored tables, then their indexes: every data folder's file is made
// by these statements in this order, and the repair finds a table whose
// schema entry is lost at the root page this order gave it.
QStringList storedSchemaStatements();

} // namespace kadrelo::schema
