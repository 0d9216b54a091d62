// The count kept per commission line (table JutakuSuu), typed in the case
// ledger list. A line without a row counts 0; rows outlive their line.
#pragma once

#include "platform/db/Database.h"

#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::lists {

std::int16_t ReadSuu(const db::Database& db, std::int32_t dno, std::int16_t deda);

// The count a typed text stands for, read as the screens read numbers (a
// half to the even neighbour, letters dropped, "" 0); nothing when it lies
// outside −32768…32767.
std::optional<std::int16_t> typedSuu(QStringView text);

// Adds or changes the line's row.
void SaveSuu(db::Database& db, std::int32_t dno, std::int16_t deda, std::int16_t suu);

} // namespace kadrelo::lists
