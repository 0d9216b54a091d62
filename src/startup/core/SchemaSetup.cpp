/*
 * Runs the catalog's statements on a connection. The stored schema, its shipped rows and the
 * version form one unit, while the scratch statements run one by one in the catalog's order.
 */
#include "startup/core/SchemaSetup.h"

#include "startup/core/Catalog.h"
#include "startup/core/ShippedRows.h"

using namespace Qt::StringLiterals;

namespace kadrelo::schema {

void createSchema(db::Database& db) {
    db::Transaction tx(db);
    for (const QString& statement : storedSchemaStatements())
        db.execute(statement);
    // The table name is formatted into the text because a placeholder can only stand for a value.
    for (const ShippedRow& row : shippedRows())
        db.execute(u"INSERT INTO %1 (Code, Namae) VALUES (?, ?)"_s.arg(tableName(row.table)),
                   {row.code, row.name});
    db.setUserVersion(SchemaVersion);
    tx.commit();
}

void createScratchTables(db::Database& db) {
    for (const QString& statement : scratchTableStatements())
        db.execute(statement);
}

} // namespace kadrelo::schema
