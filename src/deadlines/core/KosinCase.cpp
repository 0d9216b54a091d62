/*
 * Writes the next term's intake and commission for a renewal. CreateKosinCase works out the term's
 * end and the amounts first, then opens the transaction and lets insertNumbered supply the number
 * under which the chart header and intake are written. The commission and its advances follow
 * under that same number, and the line is recomputed before the commit. Leaving before the commit,
 * by refusal or exception, keeps nothing.
 */
#include "deadlines/core/KosinCase.h"

#include "commission/core/LineRecompute.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/MasterLookups.h"
#include "startup/core/Numbering.h"
#include "startup/core/TaxRates.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

// Renewal lines are always of kind 1, whatever kind their fee came from.
constexpr std::int16_t RenewalKind = 1;

// Worked out once and written to both the intake and the commission, so the two start with the
// same figures.
struct NewCaseAmounts {
    Currency fee;
    Currency tax;
    Currency advances;
};

// A default-constructed Value is bound as NULL, which is how a term without an interval is stored.
db::Value dateOrNull(const std::optional<QDate>& date) {
    return date ? db::Value(*date) : db::Value();
}

void insertIntake(db::Database& db, std::int32_t dno, const KosinCaseRequest& r,
                  const NewCaseAmounts& a, const std::optional<QDate>& end) {
    // The header is inserted only when the number has none yet, which is why the number is bound
    // twice.
    db.execute(u"INSERT INTO Carte (Dno, TorCode, Hizuke) SELECT ?, ?, ?"
               u" WHERE NOT EXISTS (SELECT 1 FROM Carte WHERE Dno = ?)"_s,
               {dno, r.torCode, r.date, dno});
    // KosinYoteiBi takes the renewal date itself and EKosinYoteiBi the last day of the new term.
    // The values are bound by position, so a new column needs its placeholder and its value at the
    // same place.
    db.execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun,"
               u" Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, NyukinKubun, KosinN, KosinT,"
               u" KosinYoteiBi, EKosinYoteiBi)"
               u" VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?)"_s,
               {dno, r.torCode, r.date, r.sikaku, r.bcode, r.code, RenewalKind, a.fee, a.tax,
                a.advances, r.years, r.months, r.date, dateOrNull(end)});
}

void insertCommission(db::Database& db, std::int32_t dno, const KosinCaseRequest& r,
                      const NewCaseAmounts& a, const std::optional<QDate>& end) {
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, MDno, MEda, TorCode, Hizuke, Sikaku,"
               u" BCode, Code, Kubun, Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki,"
               u" NebikiZei, IraiGaku, Gensen, KosinN, KosinT, KosinYoteiBi, EKosinYoteiBi,"
               u" SeiPrt, Nen, Getudo, KosinFlag, DelF)"
               u" VALUES (?, 1, ?, 1, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0,"
               u" ?, ?, ?, ?, 0, 0, 0, 0, 0)"_s,
               {dno, dno, r.torCode, r.date, r.sikaku, r.bcode, r.code, RenewalKind, a.fee, a.tax,
                a.advances, r.years, r.months, r.date, dateOrNull(end)});
    // The first four values are written into the new rows; the last three pick the business's
    // default advances. These go by the requested kind, not by RenewalKind.
    db.execute(u"INSERT INTO JTatekae (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae,"
               u" Gaku) SELECT ?, 1, ?, ?, ?, Eda, TatekaeCode, Namae, Gaku FROM BTatekae"
               u" WHERE BCode = ? AND Code = ? AND Kubun = ? ORDER BY Eda"_s,
               {dno, r.bcode, r.code, r.kind, r.bcode, r.code, r.kind});
}

bool commissionTaken(const db::Database& db, std::int32_t dno) {
    return !db.query(u"SELECT 1 FROM Jutaku WHERE Dno = ? AND DEda = 1"_s, {dno}).isEmpty();
}

} // namespace

std::optional<QDate> termEnd(QDate start, std::int16_t years, std::int16_t months) {
    // Years win over months when both are given. A start of 2024-04-01 with 5 years gives
    // 2029-04-01, less one day 2029-03-31.
    if (years != 0)
        return DateAdd(DateInterval::Year, years, start).addDays(-1);
    if (months != 0)
        return DateAdd(DateInterval::Month, months, start).addDays(-1);
    return std::nullopt;
}

KosinCaseResult CreateKosinCase(Session& session, const KosinCaseRequest& request) {
    db::Database& db = session.db();
    const std::optional<QDate> end = termEnd(request.date, request.years, request.months);
    NewCaseAmounts amounts;
    amounts.fee = BNaiyoGaku(db, request.bcode, request.code, request.kind);
    // The tax is cut off, not rounded: a fee of 10005 at 10% gives 1000.5 and is stored as 1000.
    amounts.tax = (amounts.fee * taxRateFor(session, request.date)).truncate();
    amounts.advances = BTatekaeGaku(db, request.bcode, request.code, request.kind);

    db::Transaction tx(db);
    const std::int32_t dno =
        insertNumbered(db, u"Uketuke", NumberField::Dno, [&](std::int32_t number) {
            insertIntake(db, number, request, amounts, end);
        });
    // The commission takes its intake's number; one already under it (an
    // older renewal numbered the other way) keeps it, and nothing is made.
    if (commissionTaken(db, dno))
        return {0, 0, u"受託No %1 は既に使われています。"_s.arg(dno)};
    insertCommission(db, dno, request, amounts, end);
    // Its stored totals (withholding above all) are what the line
    // calculator gives, as for every line made.
    commission::recomputeLine(session, commission::LineKind::Commission, dno, 1);
    // Comes after the recompute, so the commission is not committed with the zero withholding it
    // was inserted with.
    tx.commit();
    return {dno, dno, {}};
}

} // namespace kadrelo::deadlines
