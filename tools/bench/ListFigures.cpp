// The list cores for typical conditions: intake list and case ledger for
// one month or one client and with no condition, the client list by a
// reading prefix, the commission list for one month and the case search
// with five conditions.
#include "bench/BenchRun.h"
#include "bench/OfficePicks.h"

#include "lists/core/CaseLedgerList.h"
#include "lists/core/CaseSearch.h"
#include "lists/core/ClientList.h"
#include "lists/core/CommissionList.h"
#include "lists/core/IntakeList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"lists"_s;

// Adds the figure of one list query; `list` returns its rows.
template <class F>
void addList(BenchRun& run, const QString& what, F&& list) {
    qint64 rows = 0;
    Figure figure = run.compare(Group, what, [&] { rows = list(); });
    figure.rows = rows;
    figure.perRow = true;
    run.add(std::move(figure));
}

qint64 rowCount(const lists::ListRows& rows) {
    return static_cast<qint64>(rows.size());
}

} // namespace

void listFigures(BenchRun& run) {
    db::Database& db = run.session().db();
    const lists::DateRange month = monthOf(run.session().today());
    lists::CaseFilter oneMonth;
    oneMonth.dates = month;
    const lists::CaseFilter everything;
    lists::CaseFilter oneClient;
    oneClient.torCode = busiestClient(db, u"Jutaku"_s);

    addList(run, u"intake list, one month"_s,
            [&] { return rowCount(lists::intakeListRows(db, oneMonth)); });
    addList(run, u"intake list, no condition"_s,
            [&] { return rowCount(lists::intakeListRows(db, everything)); });
    addList(run, u"case ledger, one client"_s,
            [&] { return rowCount(lists::caseLedgerRows(db, oneClient)); });
    addList(run, u"case ledger, no condition"_s,
            [&] { return rowCount(lists::caseLedgerRows(db, everything)); });

    lists::ClientListTexts prefix;
    prefix.kana = commonReadingPrefix(db);
    addList(run, u"client list, reading prefix %1"_s.arg(prefix.kana),
            [&] { return rowCount(lists::clientListRows(db, prefix)); });
    addList(run, u"commission list, one month"_s,
            [&] { return rowCount(lists::commissionListRows(db, oneMonth)); });

    // Reading, category and three date ranges over the office's last year.
    const lists::DateRange lastYear = yearUpTo(run.session().today());
    lists::SearchCriteria five;
    five.kana = prefix.kana;
    five.category = busiestCategory(db);
    five.uketuke = lastYear;
    five.jutaku = lastYear;
    five.seikyu = lastYear;
    addList(run, u"case search, five conditions"_s, [&] {
        const lists::SearchRun searched = lists::fillSearchTables(db, five);
        return rowCount(lists::searchResultRows(db, searched));
    });
}

} // namespace kadrelo::bench
