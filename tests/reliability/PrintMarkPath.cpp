// What printing an invoice or an estimate records: the line's marks (date,
// billing month, printed flag) and the document counter, together. Whatever
// a kill leaves, each line holds the marks of the last round that printed
// it, a marked line's billing month follows from its date, and each counter
// stands at its receipted value, one further exactly when the next round's
// mark is stored: counters never go back and never move without a mark.
#include "MarkedRows.h"
#include "PathRounds.h"
#include "PaymentAndDeadlinePathParts.h"

#include "commission/core/LineCreation.h"
#include "output/core/SeiMitMarks.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

// Rounds and checks find the prepared client again by this name.
const QString PrintClient = u"信頼性試験 印刷済"_s;
constexpr int PrintClosingDay = 20;

struct MarkedKind {
    output::SeiMitKind kind;
    const char16_t* lineTable;
    const char16_t* dateField;
    const char16_t* printedField;
    const char16_t* monthFields; // the billing year and month; estimates have none
    const char16_t* counter;
    int receiptWord; // where its counter stands in the receipt
    // Also the modulus that turns a round into a line index, so a line is printed again every
    // `lines` rounds.
    int lines;
};

const MarkedKind Invoice{output::SeiMitKind::Invoice,
                         u"Jutaku",
                         u"SeikyuHizuke",
                         u"SeiPrt",
                         u"Nen, Getudo",
                         u"SeiDno",
                         0,
                         5};
// The constant "0, 0" keeps five columns in the check's query, so fields 3 and 4 exist for both
// kinds. With three lines against the invoice's five, round 7 prints invoice index 2 and estimate
// index 1.
const MarkedKind Estimate{output::SeiMitKind::Estimate,
                          u"Mitumori",
                          u"MitumoriHizuke",
                          u"MitPrt",
                          u"0, 0",
                          u"MitDno",
                          1,
                          3};

// The Dno order fixes what an index means: checkKind walks the same rows in the same order and
// counts them from 0.
std::vector<std::int32_t> linesOf(const db::Database& db, const MarkedKind& kind,
                                  std::int32_t client) {
    std::vector<std::int32_t> numbers;
    for (db::Recordset rs =
             db.query(u"SELECT Dno FROM %1 WHERE TorCode = ? AND DEda = 1 ORDER BY Dno"_s.arg(
                          QStringView(kind.lineTable)),
                      {client});
         !rs.eof(); rs.moveNext())
        numbers.push_back(static_cast<std::int32_t>(rs.field(0).toLong()));
    return numbers;
}

std::int64_t counterOf(const db::Database& db, const MarkedKind& kind) {
    return db.scalar(u"SELECT MAX(Dno) FROM %1"_s.arg(QStringView(kind.counter))).toLong();
}

void preparePrintMarks(Session& session) {
    db::Database& db = session.db();
    const std::int32_t client = addMarkedClient(db, PrintClient, PrintClosingDay);
    addCommissions(session, client, Invoice.lines);
    // Estimates copied from the first commissions, as the chart makes them.
    const std::vector<std::int32_t> commissions = commissionsOf(db, client);
    commission::LineCreator estimates(session, commission::LineKind::Estimate);
    // at() throws when there are fewer commissions than estimates, so Estimate.lines must not
    // exceed Invoice.lines.
    for (int i = 0; i < Estimate.lines; ++i)
        estimates.create(client, commissions.at(static_cast<std::size_t>(i)),
                         {{1, QDate(2024, 1, 20)}});
}

QString printMarkRound(Session& session, int round) {
    db::Database& db = session.db();
    const std::int32_t client = markedClient(db, PrintClient);
    QStringList counters;
    // Invoice first, then estimate: the counters become words 0 and 1 of the receipt, which is
    // where each kind's receiptWord looks for them.
    for (const MarkedKind* kind : {&Invoice, &Estimate}) {
        const std::int32_t dno = linesOf(db, *kind, client).at(round % kind->lines);
        // A line that was not marked ends the round by throwing, so no receipt vouches for it.
        if (!output::PrtSeiMitDone(db, dno, 1, roundDate(round), client, kind->kind))
            throw std::runtime_error("a prepared line was not marked");
        counters << QString::number(counterOf(db, *kind));
    }
    return receiptOf(round, counters);
}

// The date the line's last printing round up to `last` gave it.
QDate printedUpTo(int line, int lines, int last) {
    const int round = last - ((last - line) % lines + lines) % lines;
    return round >= 1 ? roundDate(round) : QDate();
}

QStringList checkKind(const db::Database& db, const MarkedKind& kind, std::int32_t client,
                      const std::map<int, QStringList>& byRound) {
    QStringList problems;
    const int last = lastRound(byRound);
    // The round after the last receipt may have stored its mark and been killed before reporting
    // it. Only this line may show that: with 5 lines and last 7, index 3 may hold the date of
    // round 8 instead of round 3.
    const int nextLine = (last + 1) % kind.lines;
    const QString table = QString::fromUtf16(kind.lineTable);
    bool nextMarked = false;
    int line = 0;
    for (db::Recordset rs = db.query(
             u"SELECT Dno, %1, %2, %3 FROM %4 WHERE TorCode = ? AND DEda = 1 ORDER BY Dno"_s.arg(
                 QStringView(kind.dateField), QStringView(kind.printedField),
                 QStringView(kind.monthFields), table),
             {client});
         !rs.eof(); rs.moveNext(), ++line) {
        const QDate date = rs.field(1).toDate();
        const bool isNextMark = line == nextLine && date == roundDate(last + 1);
        nextMarked = nextMarked || isNextMark;
        if (!isNextMark && date != printedUpTo(line, kind.lines, last))
            problems << u"%1 %2 の印刷日が最後の印刷の回と合いません"_s.arg(table).arg(
                rs.field(0).toLong());
        // A line without a date must have the flag at 0, a dated one at 1.
        if (rs.field(2).toLong() != (date.isNull() ? 0 : 1))
            problems << u"%1 %2 の印刷済の印が日付と合いません"_s.arg(table).arg(
                rs.field(0).toLong());
        // The closing day has to be the one the client was prepared with, or correct billing
        // months would be reported as wrong.
        const output::BillingMonth billed = output::billingMonthOf(date, PrintClosingDay);
        if (kind.kind == output::SeiMitKind::Invoice && !date.isNull() &&
            (rs.field(3).toLong() != billed.year || rs.field(4).toLong() != billed.month))
            problems << u"受託 %1 の請求年月が請求日と合いません"_s.arg(rs.field(0).toLong());
    }
    // Without receipts there is no counter value to compare with; the line checks above have still
    // run.
    if (byRound.empty())
        return problems;

    std::int64_t previous = -1;
    for (const auto& [round, counters] : byRound) {
        const std::int64_t counter = counters.value(kind.receiptWord).toLongLong();
        // Only neighbouring rounds are compared. Receipts 12 for round 4 and 13 for round 5 pass,
        // while after a gap, such as a round refused as locked, the step is not judged.
        if (previous >= 0 && byRound.contains(round - 1) && counter != previous + 1)
            problems << u"%1 が回 %2 で一つずつ進んでいません"_s.arg(table).arg(round);
        previous = counter;
    }
    // If the last receipt says 13, the table must hold 13, or 14 when the unreceipted next mark
    // was found above.
    const std::int64_t expected = previous + (nextMarked ? 1 : 0);
    if (counterOf(db, kind) != expected)
        problems << u"%1 のカウンタ %2 が %3 ではありません"_s.arg(QStringView(kind.counter))
                        .arg(counterOf(db, kind))
                        .arg(expected);
    return problems;
}

// Each kind is judged on its own, so a kill between a round's two marks may leave the invoice one
// round ahead of the estimate.
QStringList checkPrintMarks(db::Database& db, const QStringList& receipts) {
    const std::map<int, QStringList> byRound = receiptsByRound(receipts);
    const std::int32_t client = markedClient(db, PrintClient);
    return checkKind(db, Invoice, client, byRound) + checkKind(db, Estimate, client, byRound);
}

} // namespace

SavePath printMarkPath() {
    return {.name = u"print-marks"_s,
            .prepare = preparePrintMarks,
            .saveRound = printMarkRound,
            .check = checkPrintMarks};
}

} // namespace kadrelo::reliability
