// The lists of the approval, billing, application and renewal date
// windows for one month, each with both its states ticked, from their cores.
#include "bench/BenchRun.h"
#include "bench/OfficePicks.h"

#include "deadlines/core/KosinList.h"
#include "deadlines/core/NinkaList.h"
#include "deadlines/core/SeikyuList.h"
#include "deadlines/core/SinseiList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"date lists"_s;

// The rows without the totals row.
qint64 lineCount(const lists::ListRows& rows) {
    // The guard keeps an empty list at 0 instead of -1; 41 rows count as 40 lines.
    return rows.empty() ? 0 : static_cast<qint64>(rows.size()) - 1;
}

template <class F>
void addDateList(BenchRun& run, const QString& what, F&& list) {
    qint64 rows = 0;
    // compare calls the lambda several times, and each call overwrites rows, so it is read after
    // compare returns and holds the last run's count.
    Figure figure = run.compare(Group, what, [&] { rows = lineCount(list()); });
    figure.rows = rows;
    figure.perRow = true;
    run.add(std::move(figure));
}

} // namespace

void dateListFigures(BenchRun& run) {
    db::Database& db = run.session().db();
    // The run's clock stands on the generated office's last day, so this is that office's final
    // month, whatever the real date.
    const lists::DateRange month = monthOf(run.session().today());

    deadlines::ApprovalFilter approval;
    approval.set = true;
    approval.application = month;
    addDateList(run, u"approval dates, applications of one month"_s,
                [&] { return deadlines::approvalRows(db, approval); });

    deadlines::BillingFilter billing;
    billing.billed = true;
    billing.approval = month;
    addDateList(run, u"billing dates, approvals of one month"_s,
                [&] { return deadlines::billingRows(db, billing); });

    deadlines::ApplicationFilter application;
    application.set = true;
    application.commission = month;
    addDateList(run, u"application dates, commissions of one month"_s,
                [&] { return deadlines::applicationRows(db, application); });

    deadlines::RenewalFilter renewal;
    renewal.set = true;
    // This filter takes its two dates directly, not a DateRange, so monthOf must have set both
    // ends before they are dereferenced here.
    renewal.start = *month.start;
    renewal.end = *month.end;
    addDateList(run, u"renewal dates, due in one month"_s,
                [&] { return deadlines::renewalRows(db, renewal); });
}

} // namespace kadrelo::bench
