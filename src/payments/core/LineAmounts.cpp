#include "payments/core/LineAmounts.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

QString paidSlipsCondition(QStringView alias) {
    // The client term is kept off the slip index on TorCode (SQLite's unary
    // +), so a line's slips are found through the index on UDno: a client
    // with thousands of slips otherwise makes each of its lines read them all.
    return u"paid.UDno IN (%1.UDno, %1.Dno) AND +paid.TorCode = %1.TorCode AND paid.DelF = 0 "
           u"AND (paid.DEda = %1.DEda OR (%1.DEda = 1 AND IFNULL(paid.DEda, 0) = 0))"_s.arg(alias);
}

namespace {

// One aggregate over the paying slips of line `dno`/`deda`.
db::Value overPaidSlips(const db::Database& db, QStringView aggregate, std::int32_t dno,
                        std::int16_t deda) {
    return db.scalar(u"SELECT (SELECT %1 FROM Dny AS paid WHERE %2) FROM Jutaku AS j "
                     u"WHERE j.Dno = ? AND j.DEda = ?"_s.arg(aggregate, paidSlipsCondition(u"j")),
                     {dno, deda});
}

} // namespace

QString billedWithoutTaxExpression(QStringView alias) {
    return u"(IFNULL(%1.Hosyuu, 0) + IFNULL(%1.Tatekae, 0) + IFNULL(%1.Keihi, 0) + "
           u"IFNULL(%1.NZKeihi, 0) + IFNULL(%1.Nebiki, 0) - IFNULL(%1.Gensen, 0))"_s.arg(alias);
}

QString billedTaxExpression(QStringView alias) {
    return u"(IFNULL(%1.Zei, 0) + IFNULL(%1.KZei, 0) + IFNULL(%1.NebikiZei, 0))"_s.arg(alias);
}

QString billedAmountExpression(QStringView alias) {
    return u"(%1 + %2)"_s.arg(billedWithoutTaxExpression(alias), billedTaxExpression(alias));
}

QString paidToDateExpression(QStringView alias) {
    return u"(SELECT IFNULL(SUM(paid.Gaku), 0) FROM Dny AS paid WHERE %1)"_s.arg(
        paidSlipsCondition(alias));
}

Currency PaidToDate(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return overPaidSlips(db, u"IFNULL(SUM(paid.Gaku), 0)", dno, deda).toCurrency();
}

QDate LastPaidDate(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return overPaidSlips(db, u"MAX(paid.Hizuke)", dno, deda).toDate();
}

} // namespace kadrelo::payments
