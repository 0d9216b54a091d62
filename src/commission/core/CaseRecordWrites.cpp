/*
 * Pushes values edited on an intake into the rows that depend on it. The writers for an estimate
 * or commission resolve the line through intakesLine, take a Dno of 0 as "no such line" and then
 * write by the line's own key. PutGyomu hands each line it finds to storeLineBusiness, while the
 * two Open functions share openIrai, which also has the line recomputed. Transactions nest by
 * joining the caller's, so a function that opened one must commit it even when it wrote nothing.
 */
#include "commission/core/CaseRecordWrites.h"

#include "commission/core/LineKind.h"
#include "commission/core/LineRecompute.h"
#include "platform/text/TypedDate.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The intake's own line of the kind: the intake's line 1, of its client.
DnoDEda intakesLine(const db::Database& db, LineKind kind, std::int32_t udno,
                    std::int32_t torCode) {
    return traitsOf(kind).ownLine(db, udno, 1, torCode);
}

bool openIrai(Session& session, LineKind kind, std::int32_t dno, Currency iraiGaku,
              std::int32_t torCode, std::int16_t sikaku) {
    db::Database& db = session.db();
    db::Transaction tx(db);
    // Committed even when there is nothing to write: a transaction joined
    // to the caller's and left open would make the caller's commit fail.
    const DnoDEda line = intakesLine(db, kind, dno, torCode);
    if (line.dno != 0) {
        db.execute(u"UPDATE %1 SET IraiGaku = ?, Sikaku = ? WHERE Dno = ? AND DEda = ?"_s.arg(
                       traitsOf(kind).lineTable),
                   {iraiGaku, sikaku, line.dno, line.deda});
        // The recompute is given only the key, so the new amount and qualification must already be
        // in the row. Running it before the commit keeps the inputs and the recomputed line
        // together.
        recomputeLine(session, kind, line.dno, line.deda);
    }
    tx.commit();
    return line.dno != 0;
}

} // namespace

bool PutUkeNyukin(db::Database& db, std::int32_t dno, std::int32_t torCode, Currency amount) {
    // Eda = 1 confines the write to the intake's first line. The count of rows hit becomes the
    // result, so a number that belongs to another client gives false.
    return db.execute(u"UPDATE Uketuke SET Nyukin = ? WHERE Dno = ? AND TorCode = ? AND Eda = 1"_s,
                      {amount, dno, torCode}) > 0;
}

void storeLineBusiness(db::Database& db, LineKind kind, std::int32_t dno, std::int16_t deda,
                       std::int32_t bcode, std::int32_t code, std::int16_t kubun,
                       std::int16_t sikaku) {
    const LineTraits& traits = traitsOf(kind);
    db::Transaction tx(db);
    db.execute(u"UPDATE %1 SET BCode = ?, Code = ?, Kubun = ?, Sikaku = ? "
               u"WHERE Dno = ? AND DEda = ?"_s.arg(traits.lineTable),
               {bcode, code, kubun, sikaku, dno, deda});
    // The rows are matched by the line's key and not by their old content, so all of the line's
    // advances move whatever content they carried. The qualification is written to the line alone.
    db.execute(u"UPDATE %1 SET BCode = ?, Code = ?, Kubun = ? WHERE Dno = ? AND DEda = ?"_s.arg(
                   traits.advanceTable),
               {bcode, code, kubun, dno, deda});
    tx.commit();
}

void addStandardAdvances(db::Database& db, LineKind kind, std::int32_t dno, std::int16_t deda) {
    const LineTraits& traits = traitsOf(kind);
    // The content is read from the stored line through the join, so the line must be written
    // first. Rows already there are not looked for: a caller that wants only the standard ones
    // clears the line beforehand. The key is bound twice, first as the new rows' Dno and DEda,
    // then to pick the line.
    db.execute(u"INSERT INTO %1 (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
               u"SELECT ?, ?, b.BCode, b.Code, b.Kubun, b.Eda, b.TatekaeCode, b.Namae, b.Gaku "
               u"FROM BTatekae AS b INNER JOIN %2 AS l "
               u"ON b.BCode = l.BCode AND b.Code = l.Code AND b.Kubun = l.Kubun "
               u"WHERE l.Dno = ? AND l.DEda = ? ORDER BY b.Eda"_s.arg(traits.advanceTable,
                                                                      traits.lineTable),
               {dno, deda, dno, deda});
}

void PutGyomu(db::Database& db, std::int32_t dno, std::int32_t torCode, std::int32_t bcode,
              std::int32_t code, std::int16_t kubun, std::int16_t sikaku) {
    db::Transaction tx(db);
    for (LineKind kind : {LineKind::Commission, LineKind::Estimate}) {
        const DnoDEda line = intakesLine(db, kind, dno, torCode);
        // The transaction inside storeLineBusiness joins this one, so commission and estimate
        // change together or not at all.
        if (line.dno != 0)
            storeLineBusiness(db, kind, line.dno, line.deda, bcode, code, kubun, sikaku);
    }
    tx.commit();
}

bool PutJutKosin(db::Database& db, std::int32_t dno, std::int32_t torCode, QStringView startText,
                 QStringView endText, std::int16_t kosinN, std::int16_t kosinT) {
    const std::optional<QDate> start = parseTypedDate(startText);
    const std::optional<QDate> end = parseTypedDate(endText);
    // Both texts are parsed before the transaction opens, so this return leaves nothing
    // uncommitted. One unreadable date also keeps the interval from being written.
    if (!start || !end)
        return false;
    db::Transaction tx(db);
    const DnoDEda line = intakesLine(db, LineKind::Commission, dno, torCode);
    if (line.dno != 0) {
        db.execute(u"UPDATE Jutaku SET KosinN = ?, KosinT = ?, KosinYoteiBi = ?, "
                   u"EKosinYoteiBi = ? WHERE Dno = ? AND DEda = ?"_s,
                   {kosinN, kosinT, *start, *end, line.dno, line.deda});
    }
    tx.commit();
    return line.dno != 0;
}

bool BNaiyoHindo(db::Database& db, std::int32_t bcode, std::int32_t code, std::int16_t kubun,
                 QStringView sign) {
    if (sign == u"+") {
        // A null counter counts as 0 and becomes 1. At 32767 the WHERE no longer matches, so the
        // row stays as it is and the result is false.
        return db.execute(u"UPDATE BNaiyo SET Hindo = IFNULL(Hindo, 0) + 1 "
                          u"WHERE BCode = ? AND Code = ? AND Kubun = ? AND IFNULL(Hindo, 0) < ?"_s,
                          {bcode, code, kubun, std::numeric_limits<std::int16_t>::max()}) > 0;
    }
    // A counter of 1 drops to 0, and the next call matches no row. A null counter fails Hindo > 0
    // as well and stays null.
    return db.execute(u"UPDATE BNaiyo SET Hindo = Hindo - 1 "
                      u"WHERE BCode = ? AND Code = ? AND Kubun = ? AND Hindo > 0"_s,
                      {bcode, code, kubun}) > 0;
}

bool OpenMitIrai(Session& session, std::int32_t dno, Currency iraiGaku, std::int32_t torCode,
                 std::int16_t sikaku) {
    return openIrai(session, LineKind::Estimate, dno, iraiGaku, torCode, sikaku);
}

bool OpenJutIrai(Session& session, std::int32_t dno, Currency iraiGaku, std::int32_t torCode,
                 std::int16_t sikaku) {
    return openIrai(session, LineKind::Commission, dno, iraiGaku, torCode, sikaku);
}

} // namespace kadrelo::commission
