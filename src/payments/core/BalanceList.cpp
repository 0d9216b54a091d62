#include "payments/core/BalanceList.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/ClientLookups.h"

#include <iterator>
#include <optional>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

// The clients of one pass: those whose closing day (none reads 0) is the
// pass's, narrowed to the one client asked for and, when the pass is read
// in parts, to a part's codes. The sums run from the client register (`t`,
// read in code order) into the client's own rows (`x`) through their index
// on TorCode, so a pass reads only its clients' rows, in the order the list
// shows them. CROSS JOIN keeps SQLite from turning the loops round.
struct PassClients {
    int closingDay = 0;
    std::int32_t client = 0;
    std::int32_t upTo = 0;  // above 0: the clients up to this code
    std::int32_t after = 0; // above 0: the clients after this code

    db::Recordset sums(const db::Database& db, const QString& columns, QStringView table,
                       const QString& condition, db::Params params) const {
        const QString clients = narrow(params);
        return db.query(u"SELECT t.Code, %1 FROM Tor AS t CROSS JOIN %2 AS x ON x.TorCode = t.Code "
                        u"WHERE %3 AND %4 GROUP BY t.Code ORDER BY t.Code"_s.arg(
                            columns, table, condition, clients),
                        params);
    }

    // The code of the pass's `count`-th client in the register, when it has
    // more than that many.
    std::optional<std::int32_t> codeOfClient(const db::Database& db, int count) const {
        db::Params params;
        const QString clients = narrow(params);
        params.push_back(count - 1);
        const db::Value code = db.scalar(
            u"SELECT t.Code FROM Tor AS t WHERE %1 ORDER BY t.Code LIMIT 1 OFFSET ?"_s.arg(clients),
            params);
        if (code.isNull())
            return std::nullopt;
        return static_cast<std::int32_t>(code.toLong());
    }

private:
    // The condition on `t` picking the pass's clients, its values added to `params`.
    QString narrow(db::Params& params) const {
        params.push_back(closingDay);
        QString clients = u"IFNULL(t.Sime, 0) = ?"_s;
        const auto add = [&](QStringView term, std::int32_t code) {
            clients += term;
            params.push_back(code);
        };
        if (client != 0)
            add(u" AND t.Code = ?", client);
        if (upTo > 0)
            add(u" AND t.Code <= ?", upTo);
        if (after > 0)
            add(u" AND t.Code > ?", after);
        return clients;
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

BalancePass runPass(const db::Database& db, const BalanceRequest& request,
                    const PassClients& clients) {
    BalancePass pass;
    pass.closingDay = clients.closingDay;
    pass.period = closingPeriod(request.year, request.month, clients.closingDay);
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

// A pass without a client billed through its closing date is left out.
void addPass(std::vector<BalancePass>& passes, BalancePass pass) {
    if (pass.clientCount > 0)
        passes.push_back(std::move(pass));
}

} // namespace

BalancePass& BalancePass::operator+=(BalancePass later) {
    for (BalanceRow& row : later.rows) {
        row.clientIndex += clientCount;
        rows.push_back(std::move(row));
    }
    clientCount += later.clientCount;
    totals += later.totals;
    return *this;
}

QString balanceRefusal(const BalanceRequest& request) {
    return request.year == 0 || request.month == 0 ? u"年月を指定して下さい。"_s : QString();
}

std::vector<BalancePass> balanceList(const db::Database& db, const BalanceRequest& request) {
    std::vector<BalancePass> passes;
    for (const int closingDay : closingDays(db, request))
        addPass(passes, runPass(db, request, {closingDay, request.client}));
    return passes;
}

std::vector<BalanceRow> BalanceListRead::first(const db::Database& db, int clients) {
    m_closingDays = closingDays(db, m_request);
    if (m_closingDays.empty())
        return m_firstPart.rows;
    PassClients firstClients{m_closingDays.front(), m_request.client};
    m_firstPartUpTo = firstClients.codeOfClient(db, clients).value_or(0);
    firstClients.upTo = m_firstPartUpTo;
    m_firstPart = runPass(db, m_request, firstClients);
    return m_firstPart.rows;
}

std::vector<BalancePass> BalanceListRead::rest(const db::Database& db) {
    std::vector<BalancePass> passes;
    if (m_closingDays.empty())
        return passes;
    BalancePass firstPass = std::move(m_firstPart);
    if (m_firstPartUpTo > 0) {
        PassClients restClients{m_closingDays.front(), m_request.client};
        restClients.after = m_firstPartUpTo;
        firstPass += runPass(db, m_request, restClients);
    }
    addPass(passes, std::move(firstPass));
    for (auto day = std::next(m_closingDays.begin()); day != m_closingDays.end(); ++day)
        addPass(passes, runPass(db, m_request, {*day, m_request.client}));
    return passes;
}

} // namespace kadrelo::payments
