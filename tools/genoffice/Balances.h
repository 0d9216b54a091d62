// The opening balances (Zan) of the generated office. No window writes Zan:
// it holds what a client owed when the office began keeping its books here,
// so a client has at most one row, dated at the closing before its first
// bill, and only some clients have one. The slip window and the
// billing-and-payment list add it to the client's bills; the balance list
// does not read it.
#pragma once

#include "genoffice/OfficeModel.h"
#include "genoffice/Random.h"

#include <vector>

namespace kadrelo::genoffice {

std::vector<Balance> openingBalances(const OfficeModel& model, Random& random);

} // namespace kadrelo::genoffice
