// The receivable-balance list for one closing day of the office's last
// month, and the unpaid-case list up to its last day.
#include "bench/BenchRun.h"

#include "payments/core/BalanceList.h"
#include "payments/core/ClosingPeriod.h"
#include "payments/core/UnpaidList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

// Both figures take their period from the session's day. The counts the callables leave in the
// captured variables are read only after compare has returned.
void paymentListFigures(BenchRun& run) {
    const QString group = u"payments"_s;
    db::Database& db = run.session().db();
    const QDate today = run.session().today();

    payments::BalanceRequest request;
    request.year = today.year();
    request.month = today.month();
    request.closingDay = payments::MonthEndClosingDay;
    // Set to zero again inside the callable, so however often compare calls it the count is that
    // of one call: passes of 30 and 12 clients give 42, not a multiple of it.
    qint64 clients = 0;
    Figure balance = run.compare(group, u"balance list, one closing day"_s, [&] {
        clients = 0;
        for (const payments::BalancePass& pass : payments::balanceList(db, request))
            clients += pass.clientCount;
    });
    balance.rows = clients;
    balance.perRow = true;
    balance.note = u"rows: clients billed through the closing date"_s;
    run.add(std::move(balance));

    payments::UnpaidFilter upToToday;
    upToToday.limit = today;
    qint64 lines = 0;
    // The count is assigned, not added to, so this callable needs no reset between calls.
    Figure unpaid = run.compare(group, u"unpaid list, up to the last day"_s, [&] {
        lines = static_cast<qint64>(payments::unpaidLines(db, upToToday).size());
    });
    unpaid.rows = lines;
    unpaid.perRow = true;
    run.add(std::move(unpaid));
}

} // namespace kadrelo::bench
