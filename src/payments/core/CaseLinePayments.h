// The slip lines that pay one commission line of one client, as the
// payment list of a commission line shows them: every stored line, those
// marked deleted too, by payment date, slip and line.
#pragma once

#include "platform/db/Database.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

// One row per slip line: 入伝No, 日付 (short date form, "" when missing),
// 金額 ("##,###,##0"), 受伝No, 枝.
std::vector<QStringList> caseLinePaymentCells(const db::Database& db, std::int32_t udno,
                                              std::int16_t udeda, std::int32_t torCode);

} // namespace kadrelo::payments
