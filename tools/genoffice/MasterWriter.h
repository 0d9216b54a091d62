// Stores the business masters of MasterCatalog, the qualification the
// office added to the fixed ones, and the office record with its tax rates.
#pragma once

#include "genoffice/OfficeModel.h"

#include "platform/db/Database.h"

#include <map>
#include <tuple>

namespace kadrelo::genoffice {

void writeMasters(db::Database& db);

// How many intakes took each content and kind (BNaiyo.Hindo), as the
// client chart counts them; a count past the field's range stays at its top.
using ContentUse = std::map<std::tuple<std::int16_t, std::int16_t, std::int16_t>, int>;
void writeContentUse(db::Database& db, const ContentUse& use);

} // namespace kadrelo::genoffice
