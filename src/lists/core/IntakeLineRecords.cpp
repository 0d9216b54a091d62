/*
 * Supplies both halves of a shared block of ten columns, the SQL that selects them and the code
 * that copies them into a row, which must change together.
 */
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
    // Counting back from the end lets the queries put any number of columns before the block: in a
    // row of 30 columns it starts at 20.
    const int at = static_cast<int>(rs.columns().size()) - LineRecordColumnCount;
    row.setNumber(first, rs.field(at));
    row.setDate(first + 1, rs.date(at + 1));
    row.setNumber(first + 2, rs.field(at + 2));
    row.setDate(first + 3, rs.date(at + 3));
    row.setDate(first + 4, rs.date(at + 4));
    const QDate ninka = rs.date(at + 5);
    if (ninka.isValid()) {
        row.setDate(first + 5, ninka);
        row.set(first + 6, NzStr(rs.field(at + 6)));
    }
    row.setDate(first + 7, rs.date(at + 7));
    row.setNumber(first + 8, rs.field(at + 8));
    row.setDate(first + 9, rs.date(at + 9));
}

} // namespace kadrelo::lists
