/*
 * Copies whole table rows out of and back into the database, with the field list taken from the
 * catalog. Reading and inserting build their column lists through the same helper, so position i
 * of an image means the same field on both ways. The index lookup lets a caller find one field of
 * an image by name.
 */
#include "commission/core/RowImage.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// Throws db::DbError, through tableName, when `table` is not a catalog table.
const schema::TableDef& tableDef(QStringView table) {
    return *schema::findTable(schema::tableName(table));
}

// Gives the names in catalog order; readRowImages and insertRowImage both depend on that order.
QStringList fieldNames(const schema::TableDef& def) {
    QStringList names;
    for (const schema::FieldDef& field : def.fields)
        names << field.name;
    return names;
}

} // namespace

// The condition and the order are placed in the SQL text as they stand; values belong in params,
// one for each mark in the condition. An empty order adds no ORDER BY, and the sequence of the
// rows is then not defined.
std::vector<RowImage> readRowImages(const db::Database& db, QStringView table,
                                    const QString& condition, const db::Params& params,
                                    const QString& order) {
    const schema::TableDef& def = tableDef(table);
    QString sql =
        u"SELECT %1 FROM %2 WHERE %3"_s.arg(fieldNames(def).join(u", "_s), def.name, condition);
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    std::vector<RowImage> rows;
    for (db::Recordset rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        RowImage row;
        // Reading by position works because the SELECT list was built from this same definition.
        for (int i = 0; i < static_cast<int>(def.fields.size()); ++i)
            row.push_back(rs.field(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The number of marks comes from the catalog, not from the image, so the row must hold one value
// per catalog field, in catalog order, as readRowImages delivers it.
void insertRowImage(db::Database& db, QStringView table, const RowImage& row) {
    const schema::TableDef& def = tableDef(table);
    QStringList marks;
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        marks << u"?"_s;
    db.execute(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(def.name, fieldNames(def).join(u", "_s),
                                                        marks.join(u", "_s)),
               row);
}

std::size_t imageIndex(QStringView table, QStringView field) {
    const schema::TableDef& def = tableDef(table);
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        // Case is ignored, so a field name may be written differently from the catalog. A name
        // without a match ends in the throw below, not in an index out of range.
        if (QStringView(def.fields[i].name).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw db::DbError(db::ErrorNo::Other, u"フィールドがありません: "_s + field.toString());
}

} // namespace kadrelo::commission
