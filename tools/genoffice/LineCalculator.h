// The money of generated estimate and commission lines, stored as the
// windows store it: the tax put on a fee when it is typed, and everything
// showing a line saves, computed by the commission line calculator.
#pragma once

#include "genoffice/OfficeModel.h"

#include "platform/db/Currency.h"

#include <cstdint>

namespace kadrelo::genoffice {

// The tax the line editor puts on a fee: fee × rate, cut toward zero.
Currency feeTax(Currency fee, Rate rate);

// What showing `line` stores, from its fee, fee tax and contract amount
// (line.amounts.hosyuu, .zei, .iraiGaku) and its rows: the advance total,
// the taxable and non-taxable expense totals with the rows' own taxes, the
// withholding of `withholdingCategory` on the fee, and with a contract
// amount the discount and its tax share that bring the billed total to it.
LineAmounts calculateLine(const CaseLine& line, std::int16_t withholdingCategory, Rate rate);

} // namespace kadrelo::genoffice
