// The header of one page of an invoice or estimate: title, number, date,
// greeting and amount caption, the client's address block, the office's
// address block with its accounts, and on page 1 the amounts; later pages
// get those amount cells emptied. The two detail areas of the page are
// emptied for the writer. A client or office without a row leaves its cells
// as the template has them.
#pragma once

#include "output/core/EX.h"
#include "output/core/SeiMitKind.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::output {

// page counts from 1. requested: the billed total less what was received;
// discount: Nebiki + NebikiZei.
void PrtSeiMitHead(EX& ex, const db::Database& db, std::int32_t torCode, std::int32_t dno,
                   QDate date, int page, Currency requested, Currency received, Currency discount,
                   SeiMitKind kind);

} // namespace kadrelo::output
