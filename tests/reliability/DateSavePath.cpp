// The approval-date and application-date windows' saves: each sets or
// clears the dates of many commission lines in one transaction. Every round
// decides every line of the client, so whatever a kill leaves, the approval
// dates (with their numbers) and the application dates are each exactly
// what one round decided: the last receipted one or the one after it.
#include "MarkedRows.h"
#include "PathRounds.h"
#include "PaymentAndDeadlinePathParts.h"
#include "RoundData.h"

#include "deadlines/core/DateRows.h"
#include "deadlines/core/NinkaList.h"
#include "deadlines/core/SinseiList.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

const QString DateClient = u"信頼性試験 認可申請"_s;
constexpr int DateLines = 6;

// What one line holds after a round: its date, and for an approval its
// number; a null date and "" when cleared.
struct LineDate {
    QDate date;
    QString number;
    friend bool operator==(const LineDate&, const LineDate&) = default;
};
using DateState = std::vector<LineDate>;

// Before any round the prepared lines hold no dates.
DateState decided(int round, const QString& kind, bool numbered) {
    DateState state(DateLines);
    if (round < 1)
        return state;
    RoundData data(kind, round);
    for (LineDate& line : state) {
        if (data.number(0, 1) == 0)
            line = {roundDate(round), numbered ? u"R%1"_s.arg(round) : QString()};
    }
    return state;
}

DateState approvalsOf(int round) {
    return decided(round, u"approvals"_s, true);
}
DateState applicationsOf(int round) {
    return decided(round, u"applications"_s, false);
}

QString dateRound(Session& session, int round) {
    db::Database& db = session.db();
    const std::vector<std::int32_t> lines = commissionsOf(db, markedClient(db, DateClient));
    const DateState approvals = approvalsOf(round);
    const DateState applications = applicationsOf(round);
    std::vector<deadlines::ApprovalWrite> approvalRows;
    std::vector<deadlines::ApplicationWrite> applicationRows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool approved = !approvals[i].date.isNull();
        approvalRows.push_back({.dno = lines[i],
                                .deda = 1,
                                .mark = approved ? deadlines::ChosenMark : deadlines::CancelMark,
                                .date = approved ? std::optional(approvals[i].date) : std::nullopt,
                                .ninkaNo = approvals[i].number});
        const bool applied = !applications[i].date.isNull();
        applicationRows.push_back(
            {.dno = lines[i],
             .deda = 1,
             .mark = applied ? deadlines::ChosenMark : deadlines::CancelMark,
             .date = applied ? std::optional(applications[i].date) : std::nullopt});
    }
    deadlines::saveApprovals(db, approvalRows);
    deadlines::saveApplications(db, applicationRows);
    return receiptOf(round, {QString::number(lines.size())});
}

struct StoredDates {
    DateState approvals;
    DateState applications;
};

StoredDates storedDates(const db::Database& db, std::int32_t client) {
    StoredDates stored;
    for (db::Recordset rs = db.query(u"SELECT NinkaHizuke, NinkaNo, SinseiHizuke FROM Jutaku"
                                     u" WHERE TorCode = ? AND DEda = 1 ORDER BY Dno"_s,
                                     {client});
         !rs.eof(); rs.moveNext()) {
        stored.approvals.push_back({rs.field(0).toDate(), NzStr(rs.field(1))});
        stored.applications.push_back({rs.field(2).toDate(), {}});
    }
    return stored;
}

bool decidedByRoundNear(const DateState& stored, int last, DateState (*decidedBy)(int)) {
    return stored == decidedBy(last) || stored == decidedBy(last + 1);
}

QStringList checkDates(db::Database& db, const QStringList& receipts) {
    const int last = lastRound(receiptsByRound(receipts));
    const StoredDates stored = storedDates(db, markedClient(db, DateClient));
    QStringList problems;
    if (!decidedByRoundNear(stored.approvals, last, approvalsOf))
        problems << u"認可日が回 %1 か %2 の保存のどちらでもありません"_s.arg(last).arg(last + 1);
    if (!decidedByRoundNear(stored.applications, last, applicationsOf))
        problems << u"申請日が回 %1 か %2 の保存のどちらでもありません"_s.arg(last).arg(last + 1);
    return problems;
}

} // namespace

SavePath dateSavePath() {
    return {.name = u"date-saves"_s,
            .prepare =
                [](Session& session) {
                    addCommissions(session, addMarkedClient(session.db(), DateClient, 31),
                                   DateLines);
                },
            .saveRound = dateRound,
            .check = checkDates};
}

} // namespace kadrelo::reliability
