// Rows the payment, deadline and office paths prepare for themselves on the
// office copy, found again by name, so a check needs nothing but the
// database whatever else the office holds. Cases are made as the program
// makes them (a renewal's case), so they keep the office's rules.
#pragma once

#include "deadlines/core/KosinCase.h"
#include "platform/db/Database.h"
#include "startup/core/Session.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::reliability {

// A client with an address, under the next free code.
std::int32_t addMarkedClient(db::Database& db, const QString& name, int closingDay);
// The client of that name; 0 when none.
std::int32_t markedClient(const db::Database& db, const QString& name);

// A business content of kind 1 with a fee and two default advance lines,
// so every case made from it has lines that must all be there.
struct MarkedContent {
    std::int16_t bcode = 0;
    std::int16_t code = 0;
};
inline constexpr std::int16_t MarkedContentKind = 1;
// Made on the first call; later calls find it.
MarkedContent ensureMarkedContent(db::Database& db);

// A renewal case of the marked content for the client, starting on `date`.
deadlines::KosinCaseRequest caseRequest(const db::Database& db, std::int32_t torCode, QDate date,
                                        std::int16_t years = 1, std::int16_t months = 0);

// Commission lines of the client, each a whole case (chart, intake,
// commission line 1 with its advances), on consecutive days.
void addCommissions(Session& session, std::int32_t torCode, int count);
// The client's commission numbers, in order.
std::vector<std::int32_t> commissionsOf(const db::Database& db, std::int32_t torCode);

} // namespace kadrelo::reliability
