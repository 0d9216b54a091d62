// What the program needs of a database file before it works on it: every
// stored table of the catalog with every one of its fields. A file without
// them (an empty file, another program's database) is refused as it is;
// the program never makes the missing tables itself.
#pragma once

#include "platform/db/Database.h"

#include <QStringList>

namespace kadrelo::schema {

// "Tor" for a missing table, "Tor.Kana" for a missing field; empty when the
// file holds everything.
QStringList missingTablesAndFields(const db::Database& db);

// Throws db::DbError naming what is missing, for the file the database was
// opened on.
void requireProgramTables(const db::Database& db);

} // namespace kadrelo::schema
