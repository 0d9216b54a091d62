// Numbers of masters, documents, slips and lines: always the largest number
// in use plus one, gaps kept. A number meant for a new row is taken inside
// the transaction that writes the row (see insertNumbered).
#pragma once

#include "platform/db/Database.h"

#include <QStringView>

#include <cstdint>
#include <functional>

namespace kadrelo {

std::int32_t NextCode(const db::Database& db, QStringView table);
std::int32_t NextDno(const db::Database& db, QStringView table);
std::int32_t MaxDno(const db::Database& db, QStringView table);
std::int32_t MaxDnyDno(const db::Database& db, std::int32_t torCode);
// Advances the one-row counter SeiDno or MitDno; an empty counter starts at 2.
void IncCounter(db::Database& db, QStringView counterTable);

std::int16_t NextBikoEda(const db::Database& db, std::int32_t dno, std::int16_t eda);
std::int16_t NextSiryoEda(const db::Database& db, std::int32_t dno, std::int16_t eda);
std::int16_t NextJTatekaeEda(const db::Database& db, std::int32_t dno, std::int16_t deda);
std::int16_t NextJKeihiEda(const db::Database& db, std::int32_t dno, std::int16_t deda);
std::int16_t NextMTatekaeEda(const db::Database& db, std::int32_t dno, std::int16_t deda);
std::int16_t NextMKeihiEda(const db::Database& db, std::int32_t dno, std::int16_t deda);

enum class NumberField { Code, Dno };

// Writes a new row under a fresh number: inside one transaction, starts at
// `preferred` (the number the screen showed) or, when that is 0, at the
// next free number, and calls insert(number). When another copy of the
// program took that number meanwhile (key exists), it tries the next free
// number, a bounded number of times. Returns the number written.
std::int32_t insertNumbered(db::Database& db, QStringView table, NumberField field,
                            const std::function<void(std::int32_t)>& insert,
                            std::int32_t preferred = 0);

} // namespace kadrelo
