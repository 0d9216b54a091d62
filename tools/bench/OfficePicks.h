// The conditions the figures ask for, read from the office itself so they
// stay typical whatever office was generated: the office's last month, its
// busiest client and category, and its most common reading prefix.
#pragma once

#include "lists/core/ListConditions.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace kadrelo::db {
class Database;
}

namespace kadrelo::bench {

// The first to the last day of the month of `day`.
lists::DateRange monthOf(QDate day);
// The year that ends on `day`.
lists::DateRange yearUpTo(QDate day);

// The client with the most rows in `table` (one with a TorCode column, a
// name from the program's schema); 0 when the table is empty.
std::int32_t busiestClient(const db::Database& db, const QString& table);

// The business category of the most intake lines; 0 when there are none.
std::int32_t busiestCategory(const db::Database& db);

// The first two characters of the most clients' readings.
QString commonReadingPrefix(const db::Database& db);

} // namespace kadrelo::bench
