/*
 * Turns an issued document into one UPDATE of its line and one step of a counter, inside a single
 * transaction. The UPDATE runs first, because its row count decides whether the counter moves.
 */
#include "output/core/SeiMitMarks.h"

#include "startup/core/ClientLookups.h"
#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int MonthEnd = 31;
constexpr int Printed = 1;

} // namespace

BillingMonth billingMonthOf(QDate date, int closingDay) {
    // With closing day 20, 20 March stays in March and 21 March goes to April; 21 December gives
    // January of the next year. addMonths clamps the day, so 31 January lands in February.
    if (closingDay != MonthEnd && date.day() > closingDay) {
        const QDate next = date.addMonths(1);
        return {next.year(), next.month()};
    }
    return {date.year(), date.month()};
}

bool PrtSeiMitDone(db::Database& db, std::int32_t dno, std::int16_t deda, QDate date,
                   std::int32_t torCode, SeiMitKind kind) {
    db::Transaction tx(db);
    int marked = 0;
    if (kind == SeiMitKind::Invoice) {
        const BillingMonth billed = billingMonthOf(date, TorSime(db, torCode));
        marked = db.execute(u"UPDATE Jutaku SET SeikyuHizuke = ?, Nen = ?, Getudo = ?, "
                            u"SeiPrt = ? WHERE Dno = ? AND DEda = ?"_s,
                            {date, billed.year, billed.month, Printed, dno, deda});
    } else {
        marked = db.execute(u"UPDATE Mitumori SET MitumoriHizuke = ?, MitPrt = ? "
                            u"WHERE Dno = ? AND DEda = ?"_s,
                            {date, Printed, dno, deda});
    }
    // No row matched, so the return skips both the counter and the commit.
    if (marked == 0)
        return false;
    IncCounter(db, kind == SeiMitKind::Invoice ? u"SeiDno" : u"MitDno");
    tx.commit();
    return true;
}

} // namespace kadrelo::output
