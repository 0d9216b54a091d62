/*
 * Lets SQLite do the adding and reads the totals back as Currency. The two payment sums share
 * sumPayments and differ only in their date condition; the billed sums come from a single query
 * over Jutaku.
 */
#include "payments/core/PaymentSums.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

// One aggregate over the client's slip lines that are not marked deleted,
// with one more condition on the line.
Currency sumPayments(const db::Database& db, std::int32_t torCode, const QString& condition,
                     db::Params params) {
    // The client's placeholder comes first in the SQL, so its value must precede those of
    // `condition`.
    params.insert(params.begin(), torCode);
    return db
        .scalar(u"SELECT SUM(Gaku) FROM Dny WHERE TorCode = ? AND DelF = 0 AND "_s + condition,
                params)
        .toCurrency();
}

} // namespace

Currency ZanSumPeriod(const db::Database& db, std::int32_t torCode, QDate start, QDate closing) {
    return sumPayments(db, torCode, u"Hizuke >= ? AND Hizuke <= ?"_s, {start, closing});
}

// Strictly before, so this sum up to a period's start and ZanSumPeriod from that start never count
// a slip twice.
Currency ZanSumUntil(const db::Database& db, std::int32_t torCode, QDate date, int /*closingDay*/) {
    return sumPayments(db, torCode, u"Hizuke < ?"_s, {date});
}

BilledSums SeiSumUntil(const db::Database& db, std::int32_t torCode, QDate date) {
    // Each column is summed on its own because SUM skips empty fields; adding the fields within a
    // row first would drop the whole row when one of them is NULL.
    const db::Recordset rs = db.query(
        u"SELECT SUM(Hosyuu), SUM(Tatekae), SUM(Keihi), SUM(NZKeihi), SUM(Nebiki), SUM(Gensen), "
        u"SUM(Zei), SUM(KZei), SUM(NebikiZei) "
        u"FROM Jutaku WHERE TorCode = ? AND SeikyuHizuke < ?"_s,
        {torCode, date});
    const auto sum = [&](int column) { return rs.field(column).toCurrency(); };
    return {sum(0) + sum(1) + sum(2) + sum(3) + sum(4) - sum(5), sum(6) + sum(7) + sum(8)};
}

} // namespace kadrelo::payments
