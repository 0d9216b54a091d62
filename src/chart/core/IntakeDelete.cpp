/*
 * Deletes an intake after checking, step by step, that nothing made from it remains; the first
 * obstacle found decides the message, and every refusal returns before the first DELETE.
 */
#include "chart/core/IntakeDelete.h"

#include "chart/core/IntakeMessages.h"
#include "startup/core/CaseLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

// The first line of `table` made from the intake; 0 when none.
std::int64_t madeFrom(const db::Database& db, const QString& table, std::int32_t number) {
    // The ordering makes the number shown in a refusal the lowest one when several lines were made
    // from the intake.
    return db
        .scalar(u"SELECT Dno FROM %1 WHERE UDno = ? ORDER BY Dno, DEda LIMIT 1"_s.arg(table),
                {number})
        .toLong();
}

} // namespace

bool canDeleteIntake(std::int32_t torCode, std::int32_t number, bool loaded) {
    return torCode > 0 && number > 0 && loaded;
}

IntakeDeletion deleteIntake(db::Database& db, std::int32_t number, std::int32_t torCode) {
    using Status = IntakeDeletion::Status;
    db::Transaction tx(db);
    if (db.query(u"SELECT Dno FROM Uketuke WHERE Dno = ? AND Eda = 1 AND TorCode = ?"_s,
                 {number, torCode})
            .isEmpty())
        return {Status::Missing, noSuchIntakeMessage()};
    if (const std::int64_t commission = madeFrom(db, u"Jutaku"_s, number); commission != 0)
        return {Status::Refused, u"%1 受託が有りますので削除出来ません。"_s.arg(commission)};
    if (const std::int64_t estimate = madeFrom(db, u"Mitumori"_s, number); estimate != 0)
        return {Status::Refused, u"%1 見積が有りますので削除出来ません。"_s.arg(estimate)};
    if (ChakuDno(db, number, 1) != 0)
        return {Status::Refused, u"%1 着手金伝票が有りますので削除出来ません。"_s.arg(number)};
    for (const QString& table : {u"Uketuke"_s, u"UketukeBiko"_s, u"UketukeSiryo"_s})
        db.execute(u"DELETE FROM %1 WHERE Dno = ?"_s.arg(table), {number});
    tx.commit();
    return {Status::Deleted, {}};
}

} // namespace kadrelo::chart
