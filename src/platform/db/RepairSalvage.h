// Salvages the rows a damaged file still holds into a fresh file made by
// the schema statements the repair was given.
//
// How the damaged file's tables are found: by the names its schema table
// still gives; where a schema entry is lost, at the root page the same table
// got in the fresh file. Every file the program makes gets its tables from
// the same statements in the same order on an empty file, and a root page
// never moves (no table is dropped, no file is auto-vacuumed), so the fresh
// file repeats the original's roots; a root is taken only when its rows fit
// the table's columns. Rows whose parent page was lost are adopted by the
// one table that lost pages and whose columns they fit.
#pragma once

#include "platform/db/Repair.h"

#include <vector>

namespace kadrelo::db {

class Database;
class RepairPageReader;

// One entry per table of the fresh file, which receives the rows. Throws
// DbError (Damaged) when the damaged file holds none of its tables.
std::vector<TableSalvage> salvageRows(RepairPageReader& reader, Database& fresh);

} // namespace kadrelo::db
