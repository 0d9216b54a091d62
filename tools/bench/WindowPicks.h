// The rows the window and document figures open, read from the office
// itself so the figures stay busy whatever office was generated: the line
// with the most advance and expense rows, the middle intake or slip of a
// client (so stepping finds a neighbour both ways), the client with the
// most billed lines and a line with no rows at all. Table names come from
// the program's schema.
#pragma once

#include "commission/core/LineKind.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::bench {

struct PickedLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    std::int32_t torCode = 0;
    std::int32_t udno = 0;
    qint64 rows = 0; // its advance and expense rows
};

// The line of a one-line number of the kind with the most advance and
// expense rows (the windows show the rows of such a number at once).
std::optional<PickedLine> busiestLine(const db::Database& db, commission::LineKind kind);

// Commission lines with no advance or expense row (one-line invoices), each
// of another client: up to `count` of them, the newest first.
std::vector<PickedLine> bareCommissionLines(const db::Database& db, int count);

// The middle number of the client's rows in `table` (a table of the
// schema with Dno and TorCode), by number; 0 when it has none.
std::int32_t middleNumber(const db::Database& db, const QString& table, std::int32_t torCode);

// The client with the most billed commission lines; 0 when none is billed.
std::int32_t clientWithMostBilledLines(const db::Database& db);

} // namespace kadrelo::bench
