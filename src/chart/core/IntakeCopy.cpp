/*
 * Copies an intake in two steps: proposeCopy only reads and words the question, and copyIntake
 * writes everything once the proposal comes back to it. Rows are copied inside the database by
 * INSERT … SELECT, so column lists decide what is carried over, set anew or zeroed. The intake
 * goes in first, because the number it ends up with becomes the key of the copied lines. The lines
 * follow, then their recompute, and the commit comes last, so a refusal on the way returns before
 * it.
 */
#include "chart/core/IntakeCopy.h"

#include "chart/core/IntakeMessages.h"
#include "chart/core/IntakeRecord.h"
#include "commission/core/LineKind.h"
#include "commission/core/LineRecompute.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Catalog.h"
#include "startup/core/Numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

using commission::LineKind;
using commission::traitsOf;

// A number field of Uketuke missing both here and from the set list becomes 0 in the copy; a
// missing field of another type is not named in the INSERT and takes its column default.
const QStringList IntakeCopied{u"TorCode"_s, u"Sikaku"_s, u"BCode"_s,   u"Code"_s,   u"Kubun"_s,
                               u"Hosyuu"_s,  u"Zei"_s,    u"Tatekae"_s, u"KosinN"_s, u"KosinT"_s};
// Shared by both line tables, so it may name only fields that Mitumori and Jutaku both have; what
// just one of them carries over is added at its copyRow call.
const QStringList LineCopied{u"TorCode"_s, u"Sikaku"_s, u"BCode"_s,    u"Code"_s,  u"Kubun"_s,
                             u"Hosyuu"_s,  u"Zei"_s,    u"Tatekae"_s,  u"Keihi"_s, u"KZei"_s,
                             u"NZKeihi"_s, u"Nebiki"_s, u"NebikiZei"_s};

// INSERT INTO table (set…, copied…, zeros…) SELECT ?…, copied…, 0… FROM
// table WHERE the source key: the new row takes `set` from the parameters,
// `copied` from the source row and 0 in every other number field.
void copyRow(db::Database& db, const QString& table, const QStringList& set,
             const QStringList& copied, const db::Params& setValues, const QString& sourceKey,
             const db::Params& sourceValues) {
    // SQL pairs columns and values by position, so both lists below must keep the order set,
    // copied, zeros.
    const QStringList zeros = schema::numericFieldsExcept(table, set + copied);
    const QString columns = (set + copied + zeros).join(u", "_s);
    const QString values =
        (QStringList(set.size(), u"?"_s) + copied + QStringList(zeros.size(), u"0"_s))
            .join(u", "_s);
    // The placeholders of the select list come before those of the source key, so the values must
    // too: for an intake that is n, 1, workDate, then source.
    db::Params params = setValues;
    params.insert(params.end(), sourceValues.begin(), sourceValues.end());
    // A source key that matches no row inserts nothing and is no SQL error, so the caller has to
    // know that the source exists.
    db.execute(
        u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4"_s.arg(table, columns, values, sourceKey),
        params);
}

bool keyHeld(const db::Database& db, LineKind kind, std::int32_t number) {
    return !db.query(
                  u"SELECT Dno FROM %1 WHERE Dno = ? AND DEda = 1"_s.arg(traitsOf(kind).lineTable),
                  {number})
                .isEmpty();
}

} // namespace

CopyProposal proposeCopy(const db::Database& db, std::int32_t source) {
    const std::int32_t number = proposedIntakeNumber(db);
    return {source, number, u"受付No.%1を%2へコピーしますか"_s.arg(source).arg(number)};
}

IntakeCopyResult copyIntake(Session& session, std::int32_t torCode, const CopyProposal& proposal,
                            QDate workDate) {
    using Status = IntakeCopyResult::Status;
    db::Database& db = session.db();
    const std::int32_t source = proposal.source;
    db::Transaction tx(db);
    // Besides tying the source to the client, this keeps copyRow from silently copying nothing.
    if (db.query(u"SELECT Dno FROM Uketuke WHERE Dno = ? AND Eda = 1 AND TorCode = ?"_s,
                 {source, torCode})
            .isEmpty())
        return {Status::Refused, 0, noSuchIntakeMessage()};
    // Both lines are looked up under the source number; a dno of 0 means the intake has no such
    // line, and the steps below skip it.
    const DnoDEda estimate = GetMitDnoEda(db, source, 1, torCode);
    const DnoDEda commission = GetJutDnoEda(db, source, 1, torCode);
    // The row is written with the number handed to the lambda, not the proposed one, as the two
    // can differ; everything after this uses the returned number.
    const std::int32_t number = insertNumbered(
        db, u"Uketuke", NumberField::Dno,
        [&](std::int32_t n) {
            copyRow(db, u"Uketuke"_s, {u"Dno"_s, u"Eda"_s, u"Hizuke"_s}, IntakeCopied,
                    {n, 1, workDate}, u"Dno = ? AND Eda = 1"_s, {source});
        },
        proposal.number);
    // This can only be checked once the number is final, and both kinds are checked before either
    // line is copied. A kind without a source line is not checked, since nothing will be written
    // under its key.
    for (const auto& [kind, line] :
         {std::pair{LineKind::Estimate, estimate}, std::pair{LineKind::Commission, commission}}) {
        if (line.dno != 0 && keyHeld(db, kind, number))
            return {Status::Refused, 0, traitsOf(kind).keyHeldMessage(number)};
    }
    // Dno, DEda, UDno, UEda, the link to the twin (the new number when the
    // twin is copied too, else 0 and 0) and Hizuke of a copied line.
    const auto lineValues = [&](const DnoDEda& twin) -> db::Params {
        // With new number 57, an estimate whose commission is copied too gets 57, 1, 57, 1, 57, 1
        // and the date; without a commission it gets 57, 1, 57, 1, 0, 0.
        const bool linked = twin.dno != 0;
        return {number, 1, number, 1, linked ? number : 0, linked ? 1 : 0, workDate};
    };
    const QString lineKey = u"Dno = ? AND DEda = ?"_s;
    // Each line gets the other as its twin: the commission fills JDno and JEda here, the estimate
    // fills MDno and MEda below.
    if (estimate.dno != 0) {
        copyRow(db, u"Mitumori"_s,
                {u"Dno"_s, u"DEda"_s, u"UDno"_s, u"UEda"_s, u"JDno"_s, u"JEda"_s, u"Hizuke"_s},
                LineCopied + QStringList{u"IraiGaku"_s}, lineValues(commission), lineKey,
                {estimate.dno, estimate.deda});
    }
    if (commission.dno != 0) {
        // IraiGaku is left to the zeros: the copy's contract is agreed anew.
        copyRow(db, u"Jutaku"_s,
                {u"Dno"_s, u"DEda"_s, u"UDno"_s, u"UEda"_s, u"MDno"_s, u"MEda"_s, u"Hizuke"_s},
                LineCopied + QStringList{u"KosinN"_s, u"KosinT"_s}, lineValues(estimate), lineKey,
                {commission.dno, commission.deda});
    }
    // Runs when both copies are in place and before the commit, so no copy is stored without its
    // recomputed totals.
    for (const auto& [kind, line] :
         {std::pair{LineKind::Estimate, estimate}, std::pair{LineKind::Commission, commission}}) {
        if (line.dno != 0)
            commission::recomputeLine(session, kind, number, 1);
    }
    tx.commit();
    return {Status::Copied, number,
            number != proposal.number ? movedNumberMessage(number) : QString()};
}

} // namespace kadrelo::chart
