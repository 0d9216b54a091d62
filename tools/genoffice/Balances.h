// The carried-over balances (Zan) of the generated office: for each client
// and each December closing within the period, what the client owed then
// (everything billed up to the closing day less everything received), when
// that is not 0.
#pragma once

#include "genoffice/OfficeModel.h"

#include <QDate>

#include <vector>

namespace kadrelo::genoffice {

std::vector<Balance> carriedBalances(const OfficeModel& model, QDate first, QDate last);

} // namespace kadrelo::genoffice
