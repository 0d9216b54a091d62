#include "payments/core/BalanceList.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/ClientLookups.h"

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

// The clients of one pass: those whose closing day (none reads 0) is the
// pass's, narrowed to the one client asked for. The sums run from the
// client register (`t`, read in code order) into the client's own rows
// (`x`) through their index on TorCode, so a pass reads only its clients'
// rows, in the order the list shows them. CROSS JOIN keeps SQLite from
// turning the loops round.
struct PassClients {
    int closingDay = 0;
    std::int32_t client = 0;

    db::Recordset sums(const db::Database& db, const QString& columns, QStringView table,
                       const QString& condition, db::Params params) const {
        params.push_back(closingDay);
        QString clients = u"IFNULL(t.Sime, 0) = ?"_s;
        if (client != 0) {
            clients += u" AND t.Code = ?"_s;
            params.push_back(client);
        }
        return db.query(u"SELECT t.Code, %1 FROM Tor AS t CROSS JOIN %2 AS x ON x.TorCode = t.Code "
                        u"WHERE %3 AND %4 GROUP BY t.Code ORDER BY t.Code"_s.arg(
                            columns, table, condition, clients),
                        params);
    }
};

// Through the closing date (lines marked deleted left out) and before the
// period start (as SeiSumUntil counts: deleted marks not consulted), both
// split into the part without tax and the tax; then the names.
db::Recordset billedThroughClosing(const db::Database& db, const PassClients& clients,
                                   const ClosingPeriod& period) {
    const QString withoutTax = billedWithoutTaxExpression(u"x");
    const QString tax = billedTaxExpression(u"x");
    const QString columns =
        u"COUNT(CASE WHEN x.DelF = 0 THEN 1 END) AS Lines, "
        u"SUM(CASE WHEN x.DelF = 0 THEN %1 END) AS WithoutTax, "
        u"SUM(CASE WHEN x.DelF = 0 THEN %2 END) AS Tax, "
        u"SUM(CASE WHEN x.SeikyuHizuke < ? THEN %1 END) AS WithoutTaxBefore, "
        u"SUM(CASE WHEN x.SeikyuHizuke < ? THEN %2 END) AS TaxBefore, "
        u"IFNULL(t.Sime, 0) AS Sime, %3"_s.arg(withoutTax, tax, TorDispNameColumns(u"t"));
    return clients.sums(db, columns, u"Jutaku", u"x.SeikyuHizuke <= ?"_s,
                        {period.start, period.start, period.closing});
}

struct Payments {
    Currency beforeStart;
    Currency inPeriod;
};

// Slip lines not marked deleted, before the period and within it, as
// ZanSumUntil and ZanSumPeriod count them.
std::unordered_map<std::int32_t, Payments> paymentsThroughClosing(const db::Database& db,
                                                                  const PassClients& clients,
                                                                  const ClosingPeriod& period) {
    std::unordered_map<std::int32_t, Payments> payments;
    for (db::Recordset rs = clients.sums(db,
                                         u"SUM(CASE WHEN x.Hizuke < ? THEN x.Gaku END), "
                                         u"SUM(CASE WHEN x.Hizuke >= ? THEN x.Gaku END)"_s,
                                         u"Dny", u"x.DelF = 0 AND x.Hizuke <= ?"_s,
                                         {period.start, period.start, period.closing});
         !rs.eof(); rs.moveNext())
        payments.emplace(static_cast<std::int32_t>(rs.field(0).toLong()),
                         Payments{rs.field(1).toCurrency(), rs.field(2).toCurrency()});
    return payments;
}

BalancePass runPass(const db::Database& db, const BalanceRequest& request, int closingDay) {
    const PassClients clients{closingDay, request.client};
    BalancePass pass;
    pass.closingDay = closingDay;
    pass.period = closingPeriod(request.year, request.month, closingDay);
    db::Recordset billed = billedThroughClosing(db, clients, pass.period);
    const auto payments = paymentsThroughClosing(db, clients, pass.period);

    for (; !billed.eof(); billed.moveNext()) {
        if (billed.field(u"Lines").toLong() == 0)
            continue; // billed through the closing date only on lines marked deleted
        ++pass.clientCount;
        const auto code = static_cast<std::int32_t>(billed.field(0).toLong());
        const auto paid = payments.find(code);
        const Payments p = paid == payments.end() ? Payments{} : paid->second;
        const BalanceAmounts amounts = balanceAmounts(
            {billed.field(u"WithoutTax").toCurrency(), billed.field(u"Tax").toCurrency()},
            {billed.field(u"WithoutTaxBefore").toCurrency(),
             billed.field(u"TaxBefore").toCurrency()},
            p.beforeStart, p.inPeriod);
        if (amounts.balance.isZero())
            continue;
        pass.rows.push_back({code, pass.clientCount, TorDispNameOf(billed),
                             static_cast<int>(billed.field(u"Sime").toLong()), amounts});
        pass.totals += shownAmounts(amounts);
    }
    return pass;
}

// The closing days to run: the one asked for, or every closing day of the
// client register (of the one client asked for), none reading 0.
std::vector<int> closingDays(const db::Database& db, const BalanceRequest& request) {
    if (request.closingDay != 0)
        return {request.closingDay};
    const bool oneClient = request.client != 0;
    std::vector<int> days;
    for (db::Recordset rs = db.query(u"SELECT DISTINCT IFNULL(Sime, 0) FROM Tor%1 ORDER BY 1"_s.arg(
                                         oneClient ? u" WHERE Code = ?"_s : QString()),
                                     oneClient ? db::Params{request.client} : db::Params{});
         !rs.eof(); rs.moveNext())
        days.push_back(static_cast<int>(rs.field(0).toLong()));
    return days;
}

} // namespace

QString balanceRefusal(const BalanceRequest& request) {
    return request.year == 0 || request.month == 0 ? u"年月を指定して下さい。"_s : QString();
}

std::vector<BalancePass> balanceList(const db::Database& db, const BalanceRequest& request) {
    std::vector<BalancePass> passes;
    for (const int closingDay : closingDays(db, request)) {
        BalancePass pass = runPass(db, request, closingDay);
        if (pass.clientCount > 0)
            passes.push_back(std::move(pass));
    }
    return passes;
}

} // namespace kadrelo::payments
