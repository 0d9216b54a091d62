// The case paths: the chart's intake save (a new intake with its retainer
// slip; a stored intake changed, its contract amount and staff carried into
// its estimate and commission, which are recomputed), lines created from
// intake lines, advance and expense rows written with their line
// recomputed, and lines deleted with their rows.
#include "IntakeRounds.h"
#include "RoundData.h"
#include "SavePath.h"

#include "chart/core/IntakeRecord.h"
#include "commission/core/LineCreation.h"
#include "commission/core/LineKind.h"
#include "commission/core/LineRecompute.h"
#include "commission/core/LineRows.h"
#include "commission/core/LineStore.h"

#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

using commission::LineKind;

std::int64_t count(const db::Database& db, const QString& sql, const db::Params& params) {
    return db.scalar(u"SELECT COUNT(*) FROM "_s + sql, params).toLong();
}

// ---- intake ----

// Odd rounds add an intake, even rounds change a stored intake that has an
// estimate or a commission.
QString saveIntakeRound(Session& session, int round) {
    if (round % 2 != 0) {
        const chart::IntakeSaveResult result = saveNewIntake(session, u"intake"_s, round);
        return u"%1 %2 0 0"_s.arg(round).arg(result.number);
    }
    const db::Database& db = session.db();
    const IntakeFigures figures = intakeFigures(u"intake"_s, round);
    const std::int32_t dno = pickNumber(
        db,
        u"SELECT u.Dno FROM Uketuke u WHERE EXISTS (SELECT 1 FROM Jutaku j WHERE j.UDno = u.Dno "
        u"AND j.UEda = 1 AND j.TorCode = u.TorCode) OR EXISTS (SELECT 1 FROM Mitumori m "
        u"WHERE m.UDno = u.Dno AND m.TorCode = u.TorCode) ORDER BY u.Dno"_s,
        figures.pick);
    const chart::LoadedIntake loaded = *chart::loadIntake(db, dno);
    chart::IntakeEntry entry = loaded.entry();
    entry.staff = pickNumber(db, u"SELECT Code FROM Tantou ORDER BY Code"_s, figures.pick);
    entry.retainer = amountText(figures.retainer);
    entry.contract = amountText(figures.contract);
    const chart::IntakeSaveResult result =
        chart::saveIntake(session, {loaded.torCode, dno, loaded.baseline(), entry});
    if (!result.saved())
        throw std::runtime_error("intake refused: " + result.message.toStdString());
    return u"%1 %2 %3 %4"_s.arg(round).arg(dno).arg(result.commission.dno).arg(result.estimate.dno);
}

QStringList checkIntakes(db::Database& db, const QStringList& receipts) {
    // The last receipted round of an intake decides what it holds; the
    // round after the last receipt may have been committed unreported.
    std::map<std::int32_t, QString> last;
    for (const QString& receipt : receipts)
        last[receiptNumber(receipt, 1)] = receipt;
    const int unreported = receipts.isEmpty() ? 0 : receiptNumber(receipts.last(), 0) + 1;
    QStringList problems;
    for (const auto& [dno, receipt] : last) {
        const db::Recordset row =
            db.query(u"SELECT Nyukin, IraiGaku FROM Uketuke WHERE Dno = ? AND Eda = 1"_s, {dno});
        if (row.eof()) {
            problems << u"intake %1 of receipt '%2' missing"_s.arg(dno).arg(receipt);
            continue;
        }
        const Currency retainer = row.field(0).toCurrency();
        const Currency contract = row.field(1).toCurrency();
        bool whole = false;
        for (const int round : {receiptNumber(receipt, 0), unreported}) {
            const IntakeFigures figures = intakeFigures(u"intake"_s, round);
            whole = whole || (retainer == figures.retainer && contract == figures.contract);
        }
        // A line that took the contract amount holds it as the intake does.
        for (const auto& [table, word] : {std::pair{u"Jutaku"_s, 2}, std::pair{u"Mitumori"_s, 3}}) {
            const std::int32_t line = receiptNumber(receipt, word);
            if (line != 0 && count(db, table + u" WHERE Dno = ? AND DEda = 1 AND IraiGaku = ?"_s,
                                   {line, contract}) != 1)
                whole = false;
        }
        if (!whole)
            problems << u"intake %1 of receipt '%2': retainer %3, contract %4"_s.arg(dno).arg(
                receipt, retainer.toString(), contract.toString());
    }
    return problems;
}

// New intakes only: what several copies of the program save at once.
QString saveNewIntakeRound(Session& session, int round) {
    return u"%1 %2"_s.arg(round).arg(saveNewIntake(session, u"intake-new"_s, round).number);
}

QStringList checkNewIntakes(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        const IntakeFigures figures = intakeFigures(u"intake-new"_s, receiptNumber(receipt, 0));
        if (count(db,
                  u"Uketuke WHERE Dno = ? AND Eda = 1 AND Hosyuu = ? AND Zei = ? AND Nyukin = ? "
                  u"AND IraiGaku = ?"_s,
                  {receiptNumber(receipt, 1), figures.fee, figures.tax, figures.retainer,
                   figures.contract}) != 1)
            problems << u"intake of receipt '%1' missing or not as saved"_s.arg(receipt);
    }
    return problems;
}

// ---- lines created from intake lines ----

// Odd rounds make the estimate and then the commission from it (copied with
// its rows, linked both ways); even rounds make the commission alone from
// the intake and its content's default advances.
QString createLinesRound(Session& session, int round) {
    const chart::IntakeSaveResult intake = saveNewIntake(session, u"line-create"_s, round);
    const db::Database& db = session.db();
    const auto torCode = static_cast<std::int32_t>(
        db.scalar(u"SELECT TorCode FROM Uketuke WHERE Dno = ?"_s, {intake.number}).toLong());
    const std::vector<commission::ChosenLine> chosen{{1, session.today()}};
    std::int32_t estimate = 0;
    if (round % 2 != 0) {
        const auto made = commission::LineCreator(session, LineKind::Estimate)
                              .create(torCode, intake.number, chosen);
        estimate = made.at(0).number.dno;
    }
    const auto made = commission::LineCreator(session, LineKind::Commission)
                          .create(torCode, intake.number, chosen);
    if (made.at(0).result != commission::LineCreation::Result::Created)
        throw std::runtime_error("commission not created: " + made.at(0).message.toStdString());
    return u"%1 %2 %3 %4"_s.arg(round).arg(intake.number).arg(made.at(0).number.dno).arg(estimate);
}

QStringList checkCreatedLines(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        const std::int32_t udno = receiptNumber(receipt, 1);
        const std::int32_t jdno = receiptNumber(receipt, 2);
        const std::int32_t mdno = receiptNumber(receipt, 3);
        const db::Params commission{jdno};
        bool whole =
            count(db, u"Jutaku WHERE Dno = ? AND DEda = 1 AND UDno = ?"_s, {jdno, udno}) == 1;
        const std::int64_t advances =
            count(db, u"JTatekae WHERE Dno = ? AND DEda = 1"_s, commission);
        if (mdno != 0) {
            // Copied from the estimate: the same rows, and linked both ways.
            whole = whole &&
                    count(db, u"Mitumori WHERE Dno = ? AND DEda = 1 AND JDno = ? AND JEda = 1"_s,
                          {mdno, jdno}) == 1 &&
                    advances == count(db, u"MTatekae WHERE Dno = ? AND DEda = 1"_s, {mdno}) &&
                    count(db, u"JKeihi WHERE Dno = ? AND DEda = 1"_s, commission) ==
                        count(db, u"MKeihi WHERE Dno = ? AND DEda = 1"_s, {mdno});
        } else {
            // Built from the intake: its content's default advances.
            whole = whole && advances == count(db,
                                               u"BTatekae b JOIN Uketuke u ON u.BCode = b.BCode "
                                               u"AND u.Code = b.Code AND u.Kubun = b.Kubun "
                                               u"WHERE u.Dno = ? AND u.Eda = 1"_s,
                                               {udno});
        }
        if (!whole)
            problems << u"lines of receipt '%1' not whole"_s.arg(receipt);
    }
    return problems;
}

// ---- advance and expense rows with the line recomputed ----

// A row of each kind written as the commission window's grids write them,
// then the line recomputed and stored as showing it does.
QString writeRowsRound(Session& session, int round) {
    db::Database& db = session.db();
    RoundData data(u"line-rows"_s, round);
    const std::int32_t dno = pickNumber(db, u"SELECT Dno FROM Jutaku WHERE DEda = 1 ORDER BY Dno"_s,
                                        data.number(0, 100000));
    const db::Recordset line =
        db.query(u"SELECT BCode, Code, Kubun FROM Jutaku WHERE Dno = ? AND DEda = 1"_s, {dno});
    commission::LineRows rows(session, LineKind::Commission);
    const std::int16_t advance = rows.saveAdvance(
        {dno, 1, 0, static_cast<std::int32_t>(line.field(0).toLong()),
         static_cast<std::int32_t>(line.field(1).toLong()),
         static_cast<std::int16_t>(line.field(2).toLong()), 0, data.text(1), data.yen(100, 90000)});
    const std::int16_t expense = rows.saveExpense({dno,
                                                   1,
                                                   0,
                                                   0,
                                                   data.text(2),
                                                   data.yen(100, 90000),
                                                   static_cast<std::int16_t>(data.number(1, 2)),
                                                   {}});
    commission::recomputeLine(session, LineKind::Commission, dno, 1);
    return u"%1 %2 %3 %4"_s.arg(round).arg(dno).arg(advance).arg(expense);
}

QStringList checkWrittenRows(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        RoundData data(u"line-rows"_s, receiptNumber(receipt, 0));
        data.number(0, 100000);
        const QString advanceText = data.text(1);
        const Currency advance = data.yen(100, 90000);
        const QString expenseText = data.text(2);
        const Currency expense = data.yen(100, 90000);
        const std::int32_t dno = receiptNumber(receipt, 1);
        if (count(db,
                  u"JTatekae WHERE Dno = ? AND DEda = 1 AND Eda = ? AND Namae = ? AND Gaku = ?"_s,
                  {dno, receiptNumber(receipt, 2), advanceText, advance}) != 1 ||
            count(db, u"JKeihi WHERE Dno = ? AND DEda = 1 AND Eda = ? AND Namae = ? AND Gaku = ?"_s,
                  {dno, receiptNumber(receipt, 3), expenseText, expense}) != 1)
            problems << u"rows of receipt '%1' missing"_s.arg(receipt);
    }
    return problems;
}

// ---- line delete ----

// Odd rounds delete an estimate, even rounds a commission, each with its
// rows, as the windows' delete does; a number with slips is left alone, as
// the commission's delete refuses it.
QString deleteLineRound(Session& session, int round) {
    db::Database& db = session.db();
    const LineKind kind = round % 2 != 0 ? LineKind::Estimate : LineKind::Commission;
    const QString table = commission::traitsOf(kind).lineTable;
    RoundData data(u"line-delete"_s, round);
    const std::int32_t dno =
        pickNumber(db,
                   u"SELECT l.Dno FROM %1 l WHERE l.DEda = 1 AND NOT EXISTS (SELECT 1 FROM Dny d "
                   u"WHERE d.UDno = l.Dno AND d.DEda = 1) ORDER BY l.Dno"_s.arg(table),
                   data.number(0, 100000));
    const auto torCode = static_cast<std::int32_t>(
        db.scalar(u"SELECT TorCode FROM %1 WHERE Dno = ? AND DEda = 1"_s.arg(table), {dno})
            .toLong());
    if (!commission::LineStore(db, kind).deleteRecord(dno, torCode))
        throw std::runtime_error("line not deleted");
    return u"%1 %2 %3"_s.arg(round).arg(table).arg(dno);
}

QStringList checkDeletedLines(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        const QString table = receiptWords(receipt).value(1);
        const LineKind kind = table == u"Jutaku"_s ? LineKind::Commission : LineKind::Estimate;
        const commission::LineTraits& traits = commission::traitsOf(kind);
        const db::Params key{receiptNumber(receipt, 2)};
        std::int64_t left = 0;
        for (const QString& rows : {traits.lineTable, traits.advanceTable, traits.expenseTable})
            left += count(db, rows + u" WHERE Dno = ? AND DEda = 1"_s, key);
        if (left != 0)
            problems << u"receipt '%1': %2 rows left"_s.arg(receipt).arg(left);
    }
    return problems;
}

} // namespace

std::vector<SavePath> casePaths() {
    return {
        {u"intake"_s, {}, saveIntakeRound, checkIntakes},
        {u"intake-new"_s, {}, saveNewIntakeRound, checkNewIntakes},
        {u"line-create"_s, {}, createLinesRound, checkCreatedLines},
        {u"line-rows"_s, {}, writeRowsRound, checkWrittenRows},
        {u"line-delete"_s, {}, deleteLineRound, checkDeletedLines},
    };
}

} // namespace kadrelo::reliability
