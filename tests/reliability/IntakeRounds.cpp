/*
 * Derives one new intake from a path name and a round number and stores it through the chart.
 * intakeFigures draws the amounts and a single pick number, and pickNumber turns that pick into a
 * staff member, a content and a client by position in an ordered query. saveNewIntake puts these
 * into a cleared entry as text and hands it to saveIntake. An empty query or a refused save ends
 * in an exception, so the caller gets a result only for a saved intake.
 */
#include "IntakeRounds.h"

#include "RoundData.h"

#include "chart/core/IntakeRecord.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

// The office's own clients and contents: the rows the paths add for
// themselves are named "信頼性…" and are left to their own path's checks.
const QString OfficesOwn = u"Namae NOT LIKE '信頼性%'"_s;

} // namespace

IntakeFigures intakeFigures(const QString& path, int round) {
    RoundData data(path, round);
    IntakeFigures figures;
    figures.fee = data.yen(10000, 300000);
    figures.tax = data.yen(1000, 30000);
    // One draw decides whether there is a retainer, and its amount is drawn only if there is.
    figures.retainer = data.number(0, 1) == 1 ? data.yen(5000, 50000) : Currency();
    figures.contract = data.number(0, 2) == 0 ? Currency() : data.yen(100000, 600000);
    figures.pick = data.number(0, 100000);
    return figures;
}

std::int32_t pickNumber(const db::Database& db, const QString& sql, int pick) {
    // The query is wrapped here and gets a LIMIT appended below, so it must carry no LIMIT of its
    // own, and it needs an ORDER BY for the pick to be repeatable. With 3 rows, pick 7 gives
    // offset 1, the second row.
    const std::int64_t count = db.scalar(u"SELECT COUNT(*) FROM ("_s + sql + u")"_s).toLong();
    if (count == 0)
        throw std::runtime_error("nothing to pick: " + sql.toStdString());
    return static_cast<std::int32_t>(
        db.scalar(sql + u" LIMIT 1 OFFSET ?"_s, {pick % count}).toLong());
}

QString amountText(Currency amount) {
    return QString::number(amount.toYenExact());
}

chart::IntakeSaveResult saveNewIntake(Session& session, const QString& path, int round) {
    const db::Database& db = session.db();
    const IntakeFigures figures = intakeFigures(path, round);
    chart::IntakeEntry entry = chart::clearedEntry(session.today());
    entry.staff = pickNumber(db, u"SELECT Code FROM Tantou ORDER BY Code"_s, figures.pick);
    // Content and kind as one number, as the content combo's item holds it.
    const std::int32_t content =
        pickNumber(db,
                   u"SELECT BCode * 10000000 + Code * 100 + Kubun FROM BNaiyo WHERE "_s +
                       OfficesOwn + u" ORDER BY 1"_s,
                   figures.pick);
    // BCode 3, Code 12, Kubun 1 arrive as 30001201 and split into category 3 and item 1201. This
    // holds only while Code stays below 100000 and Kubun below 100.
    entry.category = content / 10000000;
    entry.contentItem = content % 10000000;
    entry.years = u"0"_s;
    entry.months = u"0"_s;
    entry.fee = amountText(figures.fee);
    entry.tax = amountText(figures.tax);
    entry.advances = u"0"_s;
    entry.retainer = amountText(figures.retainer);
    entry.contract = amountText(figures.contract);
    const std::int32_t client = pickNumber(
        db, u"SELECT Code FROM Tor WHERE "_s + OfficesOwn + u" ORDER BY Code"_s, figures.pick);
    const chart::IntakeSaveResult result = chart::saveIntake(
        session, {client, chart::proposedIntakeNumber(db), chart::IntakeBaseline{}, entry});
    if (!result.saved())
        throw std::runtime_error("intake refused: " + result.message.toStdString());
    return result;
}

} // namespace kadrelo::reliability
