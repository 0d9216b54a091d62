/*
 * Chooses date ranges and search conditions from a given day and from the office's own data, with
 * ties settled by the lowest value so that the same data gives the same pick.
 */
#include "bench/OfficePicks.h"

#include "platform/db/Database.h"
#include "startup/core/Catalog.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

lists::DateRange monthOf(QDate day) {
    const QDate first(day.year(), day.month(), 1);
    // The day before the next month's first, so February 2024 ends on the 29th.
    return {first, first.addMonths(1).addDays(-1)};
}

// Both ends count: 15 March 2024 gives 16 March 2023 to 15 March 2024.
lists::DateRange yearUpTo(QDate day) {
    return {day.addYears(-1).addDays(1), day};
}

std::int32_t busiestClient(const db::Database& db, const QString& table) {
    const schema::TableDef* def = schema::findTable(table);
    // The table name becomes part of the SQL text, so only a name found in the schema gets that
    // far.
    if (!def)
        throw std::invalid_argument("not a table of the schema");
    return static_cast<std::int32_t>(
        db.scalar(u"SELECT TorCode FROM %1 WHERE TorCode > 0 GROUP BY TorCode"
                  u" ORDER BY COUNT(*) DESC, TorCode LIMIT 1"_s.arg(def->name))
            .toLong());
}

std::int32_t busiestCategory(const db::Database& db) {
    return static_cast<std::int32_t>(
        db.scalar(u"SELECT BCode FROM Uketuke WHERE BCode > 0 GROUP BY BCode"
                  u" ORDER BY COUNT(*) DESC, BCode LIMIT 1"_s)
            .toLong());
}

QString commonReadingPrefix(const db::Database& db) {
    return db
        .scalar(u"SELECT substr(Kana, 1, 2) AS p FROM Tor WHERE length(Kana) >= 2 GROUP BY p"
                u" ORDER BY COUNT(*) DESC, p LIMIT 1"_s)
        .toText();
}

} // namespace kadrelo::bench
