/*
 * Picks rows of the office with SQL that ranks, groups or counts them. Table names come from the
 * kind's traits or the schema, and the queries for lines share one column order, which pickedLine
 * turns into a PickedLine. Ties fall to the lower number or client code in the two busiest picks,
 * so the same data gives the same pick.
 */
#include "bench/WindowPicks.h"

#include "platform/db/Database.h"
#include "startup/core/Catalog.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

// The advance and expense rows of line `l` of the kind.
QString rowCountExpression(const commission::LineTraits& traits) {
    // Both counts refer to the alias l, so the query around them must give the line table that
    // name.
    return u"(SELECT COUNT(*) FROM %1 AS a WHERE a.Dno = l.Dno AND a.DEda = l.DEda) + "
           u"(SELECT COUNT(*) FROM %2 AS e WHERE e.Dno = l.Dno AND e.DEda = l.DEda)"_s.arg(
               traits.advanceTable, traits.expenseTable);
}

// A line from a row of number, branch, client, case number and row count.
PickedLine pickedLine(const db::Recordset& rs) {
    // Fields are read by position, so each SELECT passed here must keep this order.
    return PickedLine{static_cast<std::int32_t>(rs.field(0).toLong()),
                      static_cast<std::int16_t>(rs.field(1).toLong()),
                      static_cast<std::int32_t>(rs.field(2).toLong()),
                      static_cast<std::int32_t>(rs.field(3).toLong()), rs.field(4).toLong()};
}

std::optional<PickedLine> firstLine(const db::Database& db, const QString& sql) {
    const db::Recordset rs = db.query(sql);
    if (rs.eof())
        return std::nullopt;
    return pickedLine(rs);
}

} // namespace

// NOT EXISTS drops a number that has a second branch, so the count belongs to the whole number.
std::optional<PickedLine> busiestLine(const db::Database& db, commission::LineKind kind) {
    const commission::LineTraits& traits = commission::traitsOf(kind);
    return firstLine(
        db, u"SELECT l.Dno, l.DEda, l.TorCode, l.UDno, %2 AS n FROM %1 AS l WHERE l.TorCode > 0 "
            u"AND NOT EXISTS (SELECT 1 FROM %1 AS o WHERE o.Dno = l.Dno AND o.DEda <> l.DEda) "
            u"ORDER BY n DESC, l.Dno LIMIT 1"_s.arg(traits.lineTable, rowCountExpression(traits)));
}

// Grouping by client gives one line each. With MAX as the only aggregate, SQLite takes the bare
// columns from the row that holds the maximum, so branch and case number belong to that Dno.
std::vector<PickedLine> bareCommissionLines(const db::Database& db, int count) {
    const commission::LineTraits& traits = commission::traitsOf(commission::LineKind::Commission);
    std::vector<PickedLine> lines;
    for (db::Recordset rs = db.query(u"SELECT MAX(l.Dno), l.DEda, l.TorCode, l.UDno, 0 FROM %1 AS "
                                     u"l WHERE l.TorCode > 0 AND %2 = 0 "
                                     u"GROUP BY l.TorCode ORDER BY 1 DESC LIMIT ?"_s.arg(
                                         traits.lineTable, rowCountExpression(traits)),
                                     {count});
         !rs.eof(); rs.moveNext())
        lines.push_back(pickedLine(rs));
    return lines;
}

std::int32_t middleNumber(const db::Database& db, const QString& table, std::int32_t torCode) {
    const schema::TableDef* def = schema::findTable(table);
    // A table name cannot be bound as a parameter, so only a name found in the schema goes into
    // the SQL text.
    if (!def)
        throw std::invalid_argument("not a table of the schema");
    // The offset is half the distinct numbers, rounded down: 5 numbers skip 2 and give the third,
    // a single one skips none.
    return static_cast<std::int32_t>(
        db.scalar(
              u"SELECT Dno FROM %1 WHERE TorCode = ? GROUP BY Dno ORDER BY Dno LIMIT 1 "
              u"OFFSET (SELECT COUNT(DISTINCT Dno) FROM %1 WHERE TorCode = ?) / 2"_s.arg(def->name),
              {torCode, torCode})
            .toLong());
}

std::int32_t clientWithMostBilledLines(const db::Database& db) {
    return static_cast<std::int32_t>(
        db.scalar(u"SELECT TorCode FROM Jutaku WHERE TorCode > 0 AND SeikyuHizuke IS NOT NULL "
                  u"GROUP BY TorCode ORDER BY COUNT(*) DESC, TorCode LIMIT 1"_s)
            .toLong());
}

} // namespace kadrelo::bench
