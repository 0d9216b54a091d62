/*
 * Finds the nearest stored number or client code in a stepping direction. The number search runs
 * in two stages, first among the client's own numbers and then among those of any client, and both
 * stages share one comparison clause. The start value itself counts as a hit, so a caller that
 * wants to leave number 12 forwards has to pass 13.
 */
#include "commission/core/NumberStepping.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// Completes a statement that ends in "Dno " and brings one mark, which must be the last value
// bound. Descending order matters for Previous: from 12 with 5 and 9 stored, LIMIT 1 then gives 9
// and not 5.
QString comparison(StepDirection direction) {
    return direction == StepDirection::Next ? u">= ? ORDER BY Dno LIMIT 1"_s
                                            : u"<= ? ORDER BY Dno DESC LIMIT 1"_s;
}

} // namespace

std::optional<SteppedNumber> stepNumber(const db::Database& db, LineKind kind, std::int32_t from,
                                        std::int32_t torCode, StepDirection direction) {
    const QString table = traitsOf(kind).lineTable;
    db::Recordset own = db.query(u"SELECT Dno FROM %1 WHERE TorCode = ? AND Dno "_s.arg(table) +
                                     comparison(direction),
                                 {torCode, from});
    if (!own.eof())
        return SteppedNumber{static_cast<std::int32_t>(own.field(u"Dno").toLong()), torCode};
    // Reached when the client has no number on that side, even if it has some on the other. The
    // client code is read along, since the number found can belong to another client.
    db::Recordset any = db.query(
        u"SELECT Dno, TorCode FROM %1 WHERE Dno "_s.arg(table) + comparison(direction), {from});
    if (any.eof())
        return std::nullopt;
    return SteppedNumber{static_cast<std::int32_t>(any.field(u"Dno").toLong()),
                         static_cast<std::int32_t>(any.field(u"TorCode").toLong())};
}

std::optional<std::int32_t> stepClient(const db::Database& db, std::int32_t from,
                                       StepDirection direction) {
    const QString sql = direction == StepDirection::Next
                            ? u"SELECT Code FROM Tor WHERE Code >= ? ORDER BY Code LIMIT 1"_s
                            : u"SELECT Code FROM Tor WHERE Code <= ? ORDER BY Code DESC LIMIT 1"_s;
    const db::Value code = db.scalar(sql, {from});
    if (code.isNull())
        return std::nullopt;
    return static_cast<std::int32_t>(code.toLong());
}

bool clientExists(const db::Database& db, std::int32_t torCode) {
    return !db.scalar(u"SELECT Code FROM Tor WHERE Code = ?"_s, {torCode}).isNull();
}

} // namespace kadrelo::commission
