// Reading one table of a Jet database file (the format the office's
// postal-code dictionary is published in) through libmdb. Text of the older
// Jet 3 format is read as code page 932.
#pragma once

#include "platform/db/TextTable.h"

#include <QString>

namespace kadrelo::db {

// Every row of `tableName`; throws DbError when the file is no readable
// Jet database or has no such table.
TextTable readJetTable(const QString& path, const QString& tableName);

} // namespace kadrelo::db
