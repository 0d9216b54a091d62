// The intakes the case paths save: the figures of a round and a new intake
// stored through the chart's own save, on a client, staff and business
// content of the office picked by the round.
#pragma once

#include "chart/core/IntakeSave.h"
#include "platform/db/Currency.h"
#include "startup/core/Session.h"

#include <QString>

#include <cstdint>

namespace kadrelo::reliability {

struct IntakeFigures {
    Currency fee;
    Currency tax;
    Currency retainer; // 0 for none
    Currency contract; // 0 for none
    int pick = 0;      // which client, staff and content the round takes
};

IntakeFigures intakeFigures(const QString& path, int round);

// The `pick`-th value (counted round the rows) of a query giving one
// number per row; throws when it gives none.
std::int32_t pickNumber(const db::Database& db, const QString& sql, int pick);

// The amount as an amount box holds it.
QString amountText(Currency amount);

// A new intake of the round saved through the chart; throws when refused.
chart::IntakeSaveResult saveNewIntake(Session& session, const QString& path, int round);

} // namespace kadrelo::reliability
