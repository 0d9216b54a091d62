// The slip window's save and delete after the chart's retainer slip, and
// the case payment window's save. Whatever a kill leaves: a slip's lines
// close up (Eda 1..n) under one date, every retainer line agrees with its
// intake's advance fee (an intake without one has 0), and a case payment
// save left all its one-line slips, each paying a line of the client, or
// none of them.
#include "MarkedRows.h"
#include "PathRounds.h"
#include "PaymentAndDeadlinePathParts.h"
#include "RoundData.h"

#include "commission/core/CaseRecordWrites.h"
#include "deadlines/core/KosinCase.h"
#include "output/core/SeiMitMarks.h"
#include "payments/core/CasePaymentSave.h"
#include "payments/core/PutChakuDny.h"
#include "payments/core/SlipRecord.h"
#include "payments/core/SlipSave.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/EmptyValues.h"

#include <map>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

const QString SlipClient = u"信頼性試験 入金伝票"_s;
constexpr int SlipClosingDay = 20;

// Each round's slip: the retainer line the chart writes, and a further
// line paying the new case, as an older office's slips have them.
struct SlipPlan {
    Currency retainer; // the chart's amount
    Currency further;
    Currency retainerSaved; // at the slip save; 0 drops the line
    Currency furtherSaved;
    bool deleted = false;

    // The further line is counted in any case, as slipPlan draws an amount for it each round; only
    // the retainer can be dropped.
    int lines() const { return retainerSaved.isZero() ? 1 : 2; }
    Currency total() const { return retainerSaved + furtherSaved; }
};

// Depends on the round number alone: slipRound saves by this plan and checkSlips builds it again
// to know what to expect, so the receipt needs no amounts. Round 4 (4 % 3 = 1) drops the retainer
// and leaves one line with the further amount; round 5 (5 % 3 = 2) keeps the retainer and redraws
// the further line.
SlipPlan slipPlan(int round) {
    RoundData data(u"slip"_s, round);
    SlipPlan plan;
    plan.retainer = data.yen(1000, 90000);
    plan.further = data.yen(1000, 90000);
    // The slip save changes the retainer, drops it (the further line closes
    // up to line 1), or changes the further line.
    const int change = round % 3;
    plan.retainerSaved = change == 0   ? data.yen(1000, 90000)
                         : change == 1 ? Currency()
                                       : plan.retainer;
    plan.furtherSaved = change == 2 ? data.yen(1000, 90000) : plan.further;
    // Every fourth round deletes its slip after the save. As 3 and 4 share no factor, rounds 3, 7
    // and 11 delete after each of the three changes in turn.
    plan.deleted = round % 4 == 3;
    return plan;
}

// A round has up to three steps: intake and slip in one transaction, then the slip save, then the
// delete in some rounds. A kill between them leaves the slip as the chart or the save wrote it,
// which checkSlips accepts as long as the round has no receipt.
QString slipRound(Session& session, int round) {
    db::Database& db = session.db();
    const std::int32_t client = markedClient(db, SlipClient);
    const SlipPlan plan = slipPlan(round);
    const QString date = dateText(roundDate(round));
    const QString retainerText =
        u"登記%1"_s.arg(round) + QString::fromUtf16(payments::RetainerSuffix);

    // As the chart saves them: the intake with its advance fee and retainer
    // slip together.
    db::Transaction tx(db);
    const deadlines::KosinCaseResult made =
        deadlines::CreateKosinCase(session, caseRequest(db, client, roundDate(round)));
    if (!made.created())
        throw std::runtime_error(made.refusal.toStdString());
    const std::int32_t intake = made.intakeDno;
    commission::PutUkeNyukin(db, intake, client, plan.retainer);
    const std::int32_t slip = payments::PutChakuDny(
        db, intake, 1, client, date, plan.retainer.toString(), u"1", retainerText, u"0");
    // Eda 2 continues after the retainer at Eda 1, under the same date, as checkSlips demands of a
    // slip's lines. UDno holds the commission's number here, while checkSlips looks for the
    // retainer under the intake's.
    db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, UDno, DEda)"
               u" VALUES (?, 2, ?, ?, ?, ?, 1, ?, ?, 1)"_s,
               {slip, client, roundDate(round), plan.further, u"入金%1"_s.arg(round),
                SlipClosingDay, made.commissionDno});
    tx.commit();

    // The first two lines carry the numbers they were stored under, 1 and 2. The third has number
    // 0 and no amount; plan.lines() leaves it out, so the check would report the slip if the save
    // stored it. In round 4 the first amount is 0 too, and the further line has to move from Eda 2
    // to Eda 1.
    const payments::SlipEdit edit{
        .loadedDno = slip,
        .dno = slip,
        .torCode = client,
        .dateText = date,
        .sime = SlipClosingDay,
        .lines = {{1, plan.retainerSaved, retainerText},
                  {2, plan.furtherSaved, u"入金%1"_s.arg(round)},
                  {0, Currency(), u"空行"_s}},
    };
    if (payments::saveSlip(db, edit) != payments::SlipSaveResult::Saved)
        throw std::runtime_error("the slip save refused a stored slip");
    if (plan.deleted && !payments::deleteSlip(db, slip, client))
        throw std::runtime_error("the slip delete found no slip");
    // checkSlips reads these by position: slip number first, intake second.
    return receiptOf(round, {QString::number(slip), QString::number(intake)});
}

struct SlipSums {
    int lines = 0;
    Currency total;
};

// One pass over the client's lines checks the shape of each slip and gathers sums per slip and
// retainers per intake. The intakes are then held against the retainers, and last the rounds with
// a receipt against their plans. The first two parts cover slips without a receipt as well.
QStringList checkSlips(db::Database& db, const QStringList& receipts) {
    const std::map<int, QStringList> byRound = receiptsByRound(receipts);
    const std::int32_t client = markedClient(db, SlipClient);
    // A missing client is fine only while no round has left a receipt.
    if (client == 0)
        return byRound.empty() ? QStringList() : QStringList{u"入金伝票の得意先がありません"_s};

    QStringList problems;
    std::map<std::int32_t, SlipSums> slips;
    std::map<std::int32_t, Currency> retainerOfIntake;
    std::set<std::int32_t> paidIntakes;
    // Date of the slip being read; one variable is enough because the query sorts by Dno, then
    // Eda.
    QDate slipDate;
    for (db::Recordset rs = db.query(u"SELECT Dno, Eda, Hizuke, Gaku, Naiyo, UDno FROM Dny"
                                     u" WHERE TorCode = ? ORDER BY Dno, Eda"_s,
                                     {client});
         !rs.eof(); rs.moveNext()) {
        const auto dno = static_cast<std::int32_t>(rs.field(0).toLong());
        SlipSums& sums = slips[dno];
        if (sums.lines == 0)
            slipDate = rs.field(2).toDate();
        ++sums.lines;
        sums.total += rs.field(3).toCurrency();
        if (rs.field(1).toLong() != sums.lines)
            problems << u"伝票 %1 の行 %2 が詰まっていません"_s.arg(dno).arg(rs.field(1).toLong());
        if (rs.field(2).toDate() != slipDate)
            problems << u"伝票 %1 の日付が行で違います"_s.arg(dno);
        const auto intake = static_cast<std::int32_t>(rs.field(5).toLong());
        paidIntakes.insert(intake);
        if (isRetainerText(NzStr(rs.field(4)))) {
            if (retainerOfIntake.contains(intake))
                problems << u"受付 %1 の着手金の行が二つあります"_s.arg(intake);
            retainerOfIntake[intake] = rs.field(3).toCurrency();
        }
    }
    for (db::Recordset rs =
             db.query(u"SELECT Dno, Nyukin FROM Uketuke WHERE TorCode = ? AND Eda = 1"_s, {client});
         !rs.eof(); rs.moveNext()) {
        const auto intake = static_cast<std::int32_t>(rs.field(0).toLong());
        const auto found = retainerOfIntake.find(intake);
        // No retainer line means an expected fee of 0: when a save drops the retainer, the
        // intake's Nyukin has to go to 0 with it.
        const Currency expected = found == retainerOfIntake.end() ? Currency() : found->second;
        if (rs.field(1).toCurrency() != expected)
            problems << u"受付 %1 の着手金 %2 が伝票の %3 と違います"_s.arg(intake).arg(
                rs.field(1).toCurrency().toString(), expected.toString());
    }
    for (const auto& [round, numbers] : byRound) {
        const SlipPlan plan = slipPlan(round);
        const std::int32_t intake = numbers.value(1).toInt();
        if (plan.deleted) {
            if (paidIntakes.contains(intake))
                problems << u"削除した回 %1 の入金が残っています"_s.arg(round);
            continue;
        }
        // A slip missing from the map comes back with 0 lines, which no plan has, and is reported.
        // A missing retainer comes back as 0, which is right for rounds that dropped it.
        const SlipSums sums = slips[numbers.value(0).toInt()];
        if (sums.lines != plan.lines() || sums.total != plan.total() ||
            retainerOfIntake[intake] != plan.retainerSaved)
            problems << u"回 %1 の伝票が保存どおりではありません"_s.arg(round);
    }
    return problems;
}

// ---- case payments

const QString CasePaymentClient = u"信頼性試験 事件入金"_s;
constexpr int CasePaymentClosingDay = 25;
constexpr int CaseLines = 4;

struct CasePaymentPlanLine {
    std::size_t line = 0; // among the client's commission lines
    Currency amount;      // 0 writes no slip
};

std::vector<CasePaymentPlanLine> casePaymentPlan(int round) {
    RoundData data(u"case-payments"_s, round);
    std::vector<CasePaymentPlanLine> plan(static_cast<std::size_t>(data.number(1, CaseLines)));
    for (std::size_t i = 0; i < plan.size(); ++i)
        plan[i] = {(static_cast<std::size_t>(round) + i) % CaseLines,
                   data.number(0, 2) == 0 ? Currency() : data.yen(1000, 50000)};
    return plan;
}

// The window lists billed lines only: the prepared ones are billed as an
// invoice marks them.
void prepareCasePayments(Session& session) {
    const std::int32_t client =
        addMarkedClient(session.db(), CasePaymentClient, CasePaymentClosingDay);
    addCommissions(session, client, CaseLines);
    for (std::int32_t dno : commissionsOf(session.db(), client))
        output::PrtSeiMitDone(session.db(), dno, 1, QDate(2024, 2, 1), client,
                              output::SeiMitKind::Invoice);
}

QString casePaymentRound(Session& session, int round) {
    db::Database& db = session.db();
    const std::int32_t client = markedClient(db, CasePaymentClient);
    const std::vector<std::int32_t> lines = commissionsOf(db, client);
    std::vector<payments::CasePayment> payments;
    // at() throws if prepareCasePayments has not stored the lines the plan indexes.
    for (const CasePaymentPlanLine& planned : casePaymentPlan(round))
        payments.push_back({.dno = lines.at(planned.line),
                            .deda = 1,
                            .category = u"業務"_s,
                            .content = u"入金%1"_s.arg(round),
                            .amount = planned.amount});
    const payments::CasePaymentSaveResult result =
        payments::saveCasePayments(db, client, dateText(roundDate(round)), payments);
    if (result.badDate)
        throw std::runtime_error("the case payment save refused its date");
    QStringList numbers;
    for (std::int32_t number : result.slipNumbers)
        numbers << QString::number(number);
    // One receipt field holds the numbers joined by commas, with one entry for each planned
    // payment; checkCasePayments expects 0 where the amount was 0.
    return receiptOf(round, {numbers.join(u',')});
}

struct CaseSlip {
    std::int32_t udno = 0;
    Currency gaku;
};

QStringList checkCasePayments(db::Database& db, const QStringList& receipts) {
    const std::map<int, QStringList> byRound = receiptsByRound(receipts);
    const std::int32_t client = markedClient(db, CasePaymentClient);
    const std::vector<std::int32_t> lines = commissionsOf(db, client);
    // The plans index into this list, so a short one has to stop the check here.
    if (lines.size() != CaseLines)
        return {u"事件入金の受託行が揃っていません"_s};

    QStringList problems;
    const std::set<std::int32_t> lineSet(lines.begin(), lines.end());
    std::map<std::int32_t, CaseSlip> slips;
    for (db::Recordset rs = db.query(u"SELECT Dno, Eda, Gaku, Kubun, Sime, UDno, DEda FROM Dny"
                                     u" WHERE TorCode = ? ORDER BY Dno"_s,
                                     {client});
         !rs.eof(); rs.moveNext()) {
        const auto dno = static_cast<std::int32_t>(rs.field(0).toLong());
        const auto udno = static_cast<std::int32_t>(rs.field(5).toLong());
        if (rs.field(1).toLong() != 1 || rs.field(3).toLong() != 1 ||
            rs.field(4).toLong() != CasePaymentClosingDay || rs.field(2).toCurrency().isZero() ||
            !lineSet.contains(udno) || rs.field(6).toLong() != 1)
            problems << u"事件入金の伝票 %1 が一行の入金になっていません"_s.arg(dno);
        slips[dno] = {udno, rs.field(2).toCurrency()};
    }
    const auto matches = [&](std::int32_t dno, const CasePaymentPlanLine& planned) {
        const auto found = slips.find(dno);
        return found != slips.end() && found->second.udno == lines[planned.line] &&
               found->second.gaku == planned.amount;
    };
    for (const auto& [round, receipt] : byRound) {
        const std::vector<CasePaymentPlanLine> plan = casePaymentPlan(round);
        const QStringList numbers = receipt.value(0).split(u',');
        bool whole = numbers.size() == static_cast<qsizetype>(plan.size());
        for (std::size_t i = 0; whole && i < plan.size(); ++i) {
            const std::int32_t number = numbers[static_cast<qsizetype>(i)].toInt();
            whole = plan[i].amount.isZero() ? number == 0 : matches(number, plan[i]);
            // Slips a receipt accounts for leave the map, so that those without one remain for the
            // last check. Number 0 stands for no slip and matches no entry.
            slips.erase(number);
        }
        if (!whole)
            problems << u"回 %1 の事件入金が保存どおりではありません"_s.arg(round);
    }
    // What is left is the save after the last receipt: all of it or nothing.
    std::vector<CasePaymentPlanLine> next;
    // A save that was cut off belongs to the round after the last receipt. Its zero amounts write
    // no slip and are left out: amounts 5000, 0 and 7000 leave two entries to find.
    for (const CasePaymentPlanLine& planned : casePaymentPlan(lastRound(byRound) + 1))
        if (!planned.amount.isZero())
            next.push_back(planned);
    if (!slips.empty()) {
        bool whole = slips.size() == next.size();
        auto slip = slips.begin();
        // The map runs in order of Dno and the plan in order of saving, so this counts on slips
        // being numbered in the order they are saved.
        for (std::size_t i = 0; whole && i < next.size(); ++i, ++slip)
            whole = matches(slip->first, next[i]);
        if (!whole)
            problems << u"受領書のない事件入金 %1 件が一回分の保存ではありません"_s.arg(
                slips.size());
    }
    return problems;
}

} // namespace

SavePath slipPath() {
    return {.name = u"slip"_s,
            .prepare =
                [](Session& session) {
                    ensureMarkedContent(session.db());
                    addMarkedClient(session.db(), SlipClient, SlipClosingDay);
                },
            .saveRound = slipRound,
            .check = checkSlips};
}

SavePath casePaymentPath() {
    return {.name = u"case-payments"_s,
            .prepare = prepareCasePayments,
            .saveRound = casePaymentRound,
            .check = checkCasePayments};
}

} // namespace kadrelo::reliability
