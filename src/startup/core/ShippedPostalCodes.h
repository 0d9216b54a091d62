// The national postal-code list the program ships (made once by
// scripts/postal-data from the Japan Post list and compiled in by the
// object library startup_postal): a data folder whose dictionary (table
// Zip) is empty receives it, so a new office can look up addresses at
// once. The postal update window replaces it as before. Programs built
// without the list (most test programs) leave Zip as it is.
#pragma once

#include "platform/db/Database.h"

namespace kadrelo {

// Fills an empty Zip with the shipped list in one transaction; returns the
// rows added (0 when Zip holds rows or the list is not compiled in).
int fillEmptyPostalDictionary(db::Database& db);

} // namespace kadrelo
