// The fixed rows of the withholding categories (GensenKubun) and the
// qualifications (Tantou) that the commission and estimate windows need to
// compute the withholding. Missing rows are added at every start; a row
// that exists is never changed or deleted, so a name the user edited stays.
#pragma once

#include "platform/db/Database.h"

namespace kadrelo {

// Adds the missing fixed rows; never reports a failure.
void SeedMasters(db::Database& db);
void SeedMasterRows(db::Database& db);

} // namespace kadrelo
