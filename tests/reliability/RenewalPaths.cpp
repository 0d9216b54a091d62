// Renewal cases, created alone (CreateKosinCase) and by the renewal-date
// window's save (saveRenewal, which marks the old line renewed and creates
// the next term's case in one transaction). Whatever a kill leaves, every
// case of the client is whole: chart, intake line and commission line with
// the same numbers and dates, pointing at each other, and the content's
// advance lines adding up to the commission's advances; and in the renewal
// chain every line but the last is renewed on the day its successor starts.
#include "MarkedRows.h"
#include "PathRounds.h"
#include "PaymentAndDeadlinePathParts.h"

#include "deadlines/core/DateRows.h"
#include "deadlines/core/KosinCase.h"
#include "deadlines/core/KosinList.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

const QString KosinCaseClient = u"信頼性試験 更新案件"_s;
const QString RenewalClient = u"信頼性試験 更新日"_s;
const QString ListedClient = u"信頼性試験 更新一覧"_s;
// The due lines every process lists before any of them is renewed.
constexpr int ListedLines = 40;

// Terms of one to three years, or six months, by round.
deadlines::KosinCaseRequest requestFor(const db::Database& db, std::int32_t client, int round) {
    const bool inMonths = round % 3 == 2;
    return caseRequest(db, client, roundDate(round),
                       static_cast<std::int16_t>(inMonths ? 0 : 1 + round % 3),
                       static_cast<std::int16_t>(inMonths ? 6 : 0));
}

QString caseProblem(const db::Database& db, std::int32_t dno) {
    const bool linked =
        db.scalar(u"SELECT COUNT(*) FROM Jutaku j"
                  u" JOIN Uketuke u ON u.Dno = j.UDno AND u.Eda = j.UEda"
                  u"  AND u.TorCode = j.TorCode AND u.Hizuke IS j.Hizuke"
                  u"  AND u.Hosyuu IS j.Hosyuu AND u.Zei IS j.Zei AND u.Tatekae IS j.Tatekae"
                  u"  AND u.EKosinYoteiBi IS j.EKosinYoteiBi"
                  u" JOIN Carte c ON c.Dno = u.Dno AND c.TorCode = u.TorCode"
                  u" WHERE j.Dno = ? AND j.DEda = 1 AND j.UDno = j.Dno AND j.UEda = 1"
                  u"  AND j.Hosyuu = (SELECT Gaku FROM BNaiyo"
                  u"   WHERE BCode = j.BCode AND Code = j.Code AND Kubun = j.Kubun)"_s,
                  {dno})
            .toLong() == 1;
    if (!linked)
        return u"更新案件 %1 の受付・受託・カルテが揃っていません"_s.arg(dno);
    const bool advancesWhole =
        db.scalar(u"SELECT (SELECT COUNT(*) FROM JTatekae WHERE Dno = ? AND DEda = 1) ="
                  u" (SELECT COUNT(*) FROM BTatekae b JOIN Jutaku j ON b.BCode = j.BCode"
                  u"  AND b.Code = j.Code AND b.Kubun = j.Kubun WHERE j.Dno = ? AND j.DEda = 1)"
                  u" AND (SELECT TOTAL(Gaku) FROM JTatekae WHERE Dno = ? AND DEda = 1) ="
                  u" (SELECT Tatekae FROM Jutaku WHERE Dno = ? AND DEda = 1)"_s,
                  {dno, dno, dno, dno})
            .toLong() != 0;
    if (!advancesWhole)
        return u"更新案件 %1 の立替行が受託の立替金と合いません"_s.arg(dno);
    return {};
}

// Every case of the client whole, and no intake without its commission.
QStringList clientCaseProblems(const db::Database& db, std::int32_t client) {
    QStringList problems;
    for (std::int32_t dno : commissionsOf(db, client)) {
        if (const QString problem = caseProblem(db, dno); !problem.isEmpty())
            problems << problem;
    }
    const auto orphans = db.scalar(u"SELECT COUNT(*) FROM Uketuke u WHERE u.TorCode = ?"
                                   u" AND NOT EXISTS (SELECT 1 FROM Jutaku j"
                                   u"  WHERE j.UDno = u.Dno AND j.UEda = u.Eda)"_s,
                                   {client})
                             .toLong();
    if (orphans != 0)
        problems << u"受託のない更新の受付が %1 件あります"_s.arg(orphans);
    return problems;
}

// ---- the renewal case alone

void prepareKosinCases(Session& session) {
    ensureMarkedContent(session.db());
    addMarkedClient(session.db(), KosinCaseClient, 31);
}

QString kosinCaseRound(Session& session, int round) {
    const db::Database& db = session.db();
    const deadlines::KosinCaseResult result = deadlines::CreateKosinCase(
        session, requestFor(db, markedClient(db, KosinCaseClient), round));
    if (!result.created())
        throw std::runtime_error(result.refusal.toStdString());
    return receiptOf(round, {QString::number(result.commissionDno)});
}

QStringList checkKosinCases(db::Database& db, const QStringList& receipts) {
    const std::int32_t client = markedClient(db, KosinCaseClient);
    QStringList problems = clientCaseProblems(db, client);
    for (const auto& [round, commission] : receiptsByRound(receipts)) {
        const deadlines::KosinCaseRequest request = requestFor(db, client, round);
        const QDate end = *deadlines::termEnd(request.date, request.years, request.months);
        db::Recordset rs = db.query(u"SELECT Hizuke, EKosinYoteiBi FROM Jutaku"
                                    u" WHERE Dno = ? AND DEda = 1 AND TorCode = ?"_s,
                                    {commission.value(0).toInt(), client});
        if (rs.eof() || rs.field(0).toDate() != request.date || rs.field(1).toDate() != end)
            problems << u"回 %1 の更新案件が保存どおりではありません"_s.arg(round);
    }
    return problems;
}

// ---- the renewal-date window's save, renewing the client's latest line

void prepareRenewals(Session& session) {
    ensureMarkedContent(session.db());
    const std::int32_t client = addMarkedClient(session.db(), RenewalClient, 31);
    if (!deadlines::CreateKosinCase(session, requestFor(session.db(), client, 0)).created())
        throw std::runtime_error("the first renewal line was refused");
}

deadlines::RenewalOutcome::Kind saveMark(Session& session, std::int32_t dno, const QString& mark,
                                         int round) {
    const db::Database& db = session.db();
    deadlines::RenewalWrite row{.dno = dno,
                                .listedState = deadlines::storedRenewalState(db, dno),
                                .mark = mark,
                                .date = roundDate(round),
                                .next = requestFor(db, markedClient(db, RenewalClient), round)};
    return deadlines::saveRenewal(session, row).kind;
}

QString renewalRound(Session& session, int round) {
    const db::Database& db = session.db();
    const std::int32_t latest = commissionsOf(db, markedClient(db, RenewalClient)).back();
    if (round % 4 == 1 && saveMark(session, latest, deadlines::DeclinedMark, round) !=
                              deadlines::RenewalOutcome::Declined)
        throw std::runtime_error("the decline was not saved");
    if (saveMark(session, latest, deadlines::ChosenMark, round) !=
        deadlines::RenewalOutcome::Renewed)
        throw std::runtime_error("the renewal was not saved");
    return receiptOf(round, {QString::number(latest)});
}

QStringList checkRenewals(db::Database& db, const QStringList& receipts) {
    const std::int32_t client = markedClient(db, RenewalClient);
    QStringList problems = clientCaseProblems(db, client);
    // Each line but the last is renewed on the day the next one starts.
    QDate renewedOn;
    bool first = true;
    for (db::Recordset rs = db.query(u"SELECT Dno, Hizuke, KosinHizuke, KosinFlag FROM Jutaku"
                                     u" WHERE TorCode = ? AND DEda = 1 ORDER BY Dno"_s,
                                     {client});
         !rs.eof(); rs.moveNext()) {
        if (!first && rs.field(1).toDate() != renewedOn)
            problems << u"更新案件 %1 の前の行が更新済になっていません"_s.arg(rs.field(0).toLong());
        first = false;
        renewedOn = rs.field(2).toDate();
        if (!renewedOn.isNull() && rs.field(3).toLong() != 0)
            problems << u"更新済の行 %1 に不更新の印があります"_s.arg(rs.field(0).toLong());
    }
    if (!renewedOn.isNull())
        problems << u"最後の行が更新済なのに次の案件がありません"_s;
    for (const auto& [round, from] : receiptsByRound(receipts)) {
        if (db.scalar(u"SELECT KosinHizuke FROM Jutaku WHERE Dno = ? AND DEda = 1"_s,
                      {from.value(0).toInt()})
                .toDate() != roundDate(round))
            problems << u"回 %1 の更新日が保存どおりではありません"_s.arg(round);
    }
    return problems;
}

// ---- renewals saved from lists made before any of them was saved: several
// windows (or copies of the program) list the same due lines, and each
// line gets one follow-on case whoever saves first

void prepareListedRenewals(Session& session) {
    ensureMarkedContent(session.db());
    const std::int32_t client = addMarkedClient(session.db(), ListedClient, 31);
    for (int line = 1; line <= ListedLines; ++line) {
        if (!deadlines::CreateKosinCase(session, requestFor(session.db(), client, line)).created())
            throw std::runtime_error("a listed line was refused");
    }
}

// The round renews its line as a list made before any renewal showed it
// (no renewal date); a line another process renewed first is skipped.
QString listedRenewalRound(Session& session, int round) {
    const db::Database& db = session.db();
    const std::int32_t client = markedClient(db, ListedClient);
    const std::int32_t line =
        commissionsOf(db, client).at(static_cast<std::size_t>((round - 1) % ListedLines));
    deadlines::RenewalWrite row{.dno = line,
                                .listedState = QString(),
                                .mark = deadlines::ChosenMark,
                                .date = roundDate(round),
                                .next = requestFor(db, client, round)};
    const deadlines::RenewalOutcome outcome = deadlines::saveRenewal(session, row);
    switch (outcome.kind) {
    case deadlines::RenewalOutcome::Renewed:
        return receiptOf(round, {QString::number(outcome.created.commissionDno)});
    case deadlines::RenewalOutcome::Stale:
        return receiptOf(round, {u"0"_s});
    default:
        throw std::runtime_error("a listed renewal was neither saved nor skipped");
    }
}

QStringList checkListedRenewals(db::Database& db, const QStringList& receipts) {
    const std::int32_t client = markedClient(db, ListedClient);
    QStringList problems = clientCaseProblems(db, client);
    const std::vector<std::int32_t> cases = commissionsOf(db, client);
    const auto renewed = db.scalar(u"SELECT COUNT(*) FROM Jutaku WHERE TorCode = ? AND DEda = 1"
                                   u" AND KosinHizuke IS NOT NULL AND Dno <= ?"_s,
                                   {client, cases.at(static_cast<std::size_t>(ListedLines - 1))})
                             .toLong();
    // One follow-on case per renewed line, never two.
    if (static_cast<std::int64_t>(cases.size()) != ListedLines + renewed)
        problems << u"更新した %1 行に %2 件の更新案件があります"_s.arg(renewed).arg(
            static_cast<std::int64_t>(cases.size()) - ListedLines);
    for (const auto& [round, made] : receiptsByRound(receipts)) {
        const std::int32_t dno = made.value(0).toInt();
        if (dno != 0 && std::find(cases.begin(), cases.end(), dno) == cases.end())
            problems << u"回 %1 の更新案件 %2 がありません"_s.arg(round).arg(dno);
    }
    return problems;
}

} // namespace

SavePath listedRenewalPath() {
    return {.name = u"renewal-listed"_s,
            .prepare = prepareListedRenewals,
            .saveRound = listedRenewalRound,
            .check = checkListedRenewals};
}

SavePath kosinCasePath() {
    return {.name = u"renewal-case"_s,
            .prepare = prepareKosinCases,
            .saveRound = kosinCaseRound,
            .check = checkKosinCases};
}

SavePath renewalPath() {
    return {.name = u"renewal-save"_s,
            .prepare = prepareRenewals,
            .saveRound = renewalRound,
            .check = checkRenewals};
}

} // namespace kadrelo::reliability
