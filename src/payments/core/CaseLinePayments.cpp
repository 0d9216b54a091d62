#include "payments/core/CaseLinePayments.h"

#include "startup/core/DateText.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

std::vector<QStringList> caseLinePaymentCells(const db::Database& db, std::int32_t udno,
                                              std::int16_t udeda, std::int32_t torCode) {
    std::vector<QStringList> rows;
    for (db::Recordset rs = db.query(u"SELECT Dno, Hizuke, Gaku, UDno, DEda FROM Dny "
                                     u"WHERE UDno = ? AND DEda = ? AND TorCode = ? "
                                     u"ORDER BY Hizuke, Dno, Eda"_s,
                                     {udno, udeda, torCode});
         !rs.eof(); rs.moveNext()) {
        rows.push_back({QString::number(rs.field(0).toLong()), dateText(rs.field(1)),
                        formatDisplay(rs.field(2).toCurrency(), u"##,###,##0"),
                        QString::number(rs.field(3).toLong()),
                        QString::number(rs.field(4).toLong())});
    }
    return rows;
}

} // namespace kadrelo::payments
