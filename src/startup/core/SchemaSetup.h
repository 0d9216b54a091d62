// Making the tables of a new database file and the scratch tables of a
// connection, from the catalog.
#pragma once

#include "platform/db/Database.h"

namespace kadrelo::schema {

// The stored tables, their indexes, the shipped lookup rows and the schema
// version, in one transaction. Only for a new, empty file.
void createSchema(db::Database& db);
// The scratch tables of this connection; every session makes them at opening.
void createScratchTables(db::Database& db);

} // namespace kadrelo::schema
