/*
 * Reads the staff choices for an estimate line and stores the staff, category and content chosen
 * for it. A store compares the line with the choice first, then writes the choice, and last adds
 * standard advances if the content changed and the line had none, all inside one transaction.
 */
#include "estimate/core/EstimateLineChoice.h"

#include "commission/core/CaseRecordWrites.h"

using namespace Qt::StringLiterals;

namespace kadrelo::estimate {

// The inner join leaves out a Tantou row whose Kubun matches no GensenKubun row.
std::vector<ComboItem> staffItems(const db::Database& db) {
    return comboItems(db,
                      u"SELECT Tantou.Code, Tantou.Namae || ' ' || GensenKubun.Namae AS Namae "
                      u"FROM Tantou INNER JOIN GensenKubun ON Tantou.Kubun = GensenKubun.Code"_s);
}

void storeLineChoice(db::Database& db, std::int32_t dno, std::int16_t deda,
                     const LineChoice& choice) {
    db::Transaction tx(db);
    // Both counts must be taken before storeLineBusiness, after which the stored content would
    // equal the choice. The staff is not compared, so a change of sikaku alone adds no advances.
    const bool otherContent =
        db.scalar(u"SELECT COUNT(*) FROM Mitumori WHERE Dno = ? AND DEda = ? AND "
                  u"(BCode <> ? OR Code <> ? OR Kubun <> ?)"_s,
                  {dno, deda, choice.bcode, choice.code, choice.kubun})
            .toLong() > 0;
    const bool noAdvanceRows =
        db.scalar(u"SELECT COUNT(*) FROM MTatekae WHERE Dno = ? AND DEda = ?"_s, {dno, deda})
            .toLong() == 0;
    commission::storeLineBusiness(db, commission::LineKind::Estimate, dno, deda, choice.bcode,
                                  choice.code, choice.kubun, choice.sikaku);
    // The advances the new content proposed become the line's rows, so its
    // stored advance total is the sum of rows it prints.
    if (otherContent && noAdvanceRows)
        commission::addStandardAdvances(db, commission::LineKind::Estimate, dno, deda);
    tx.commit();
}

} // namespace kadrelo::estimate
