/*
 * Runs one query that starts from the Jutaku row and joins the slips LineAmounts counts as paying
 * it, then turns each record into display text. The condition ties slips to the line's own client,
 * so a `torCode` other than that client gives an empty list.
 */
#include "payments/core/CaseLinePayments.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/DateText.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

std::vector<QStringList> caseLinePaymentCells(const db::Database& db, std::int32_t dno,
                                              std::int16_t deda, std::int32_t torCode) {
    std::vector<QStringList> rows;
    for (db::Recordset rs =
             db.query(u"SELECT paid.Dno, paid.Hizuke, paid.Gaku, paid.UDno, paid.DEda "
                      u"FROM Jutaku AS j JOIN Dny AS paid ON %1 "
                      u"WHERE j.Dno = ? AND j.DEda = ? AND paid.TorCode = ? "
                      u"ORDER BY paid.Hizuke, paid.Dno, paid.Eda"_s.arg(paidSlipsCondition(u"j")),
                      {dno, deda, torCode});
         !rs.eof(); rs.moveNext()) {
        // UDno is the slip's own value, so it may be the line's intake number or its commission
        // number.
        rows.push_back({QString::number(rs.field(0).toLong()), dateText(rs.field(1)),
                        formatDisplay(rs.field(2).toCurrency(), u"##,###,##0"),
                        QString::number(rs.field(3).toLong()),
                        QString::number(rs.field(4).toLong())});
    }
    return rows;
}

} // namespace kadrelo::payments
