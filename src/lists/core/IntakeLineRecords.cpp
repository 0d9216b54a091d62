#include "lists/core/IntakeLineRecords.h"

#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

QString lineRecordColumns() {
    return u", m.Dno AS MitDno, m.Hizuke AS MitHizuke, j.Dno AS JutDno, j.Hizuke AS JutHizuke,"
           u" j.SinseiHizuke, j.NinkaHizuke, j.NinkaNo, j.SeikyuHizuke,"
           u" d.Dno AS SlipDno, d.Hizuke AS SlipHizuke"_s;
}

void setLineRecords(ListRow& row, int first, const db::Recordset& rs) {
    row.setNumber(first, rs.field(u"MitDno"));
    row.setDate(first + 1, rs.field(u"MitHizuke").toDate());
    row.setNumber(first + 2, rs.field(u"JutDno"));
    row.setDate(first + 3, rs.field(u"JutHizuke").toDate());
    row.setDate(first + 4, rs.field(u"SinseiHizuke").toDate());
    const QDate ninka = rs.field(u"NinkaHizuke").toDate();
    if (ninka.isValid()) {
        row.setDate(first + 5, ninka);
        row.set(first + 6, NzStr(rs.field(u"NinkaNo")));
    }
    row.setDate(first + 7, rs.field(u"SeikyuHizuke").toDate());
    row.setNumber(first + 8, rs.field(u"SlipDno"));
    row.setDate(first + 9, rs.field(u"SlipHizuke").toDate());
}

} // namespace kadrelo::lists
