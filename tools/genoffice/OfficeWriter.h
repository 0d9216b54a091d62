// Writes the generated office into the database, one table at a time in key
// order, each through one prepared statement inside the caller's transaction.
#pragma once

#include "genoffice/OfficeModel.h"

#include "platform/db/Database.h"

namespace kadrelo::genoffice {

void writeOffice(db::Database& db, const OfficeModel& model);

} // namespace kadrelo::genoffice
