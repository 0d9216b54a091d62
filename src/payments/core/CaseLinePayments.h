// The slip lines that pay one commission line of one client, as the
// payment list of a commission line shows them: exactly the slips its
// paid-to-date counts (LineAmounts), by payment date, slip and line, so the
// list always adds up to the amount shown beside the line.
#pragma once

#include "platform/db/Database.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

// One row per slip line of commission line `dno`/`deda`: 入伝No, 日付
// (short date form, "" when missing), 金額 ("##,###,##0"), 受伝No, 枝.
std::vector<QStringList> caseLinePaymentCells(const db::Database& db, std::int32_t dno,
                                              std::int16_t deda, std::int32_t torCode);

} // namespace kadrelo::payments
