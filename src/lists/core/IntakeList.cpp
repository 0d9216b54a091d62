#include "lists/core/IntakeList.h"

#include "lists/core/CaseLineJoins.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

QString numberText(const db::Value& value) {
    return value.isNull() ? QString() : QString::number(value.toLong());
}

} // namespace

ListRows intakeListRows(const db::Database& db, const CaseFilter& filter) {
    ListConditions conditions;
    conditions.add(u"u.Dno > 0"_s);
    conditions.add(dateRangeCondition(u"u.Hizuke", filter.dates));
    addCaseConditions(conditions, u"u", filter);

    const QString sql =
        u"SELECT u.Dno, u.Eda, u.Hizuke, u.TorCode, "_s + TorDispNameColumns(u"t") + u", "_s +
        BusinessNameColumns() +
        u", m.Dno AS MitDno, m.Hizuke AS MitHizuke, j.Dno AS JutDno, j.Hizuke AS JutHizuke,"
        u" j.SinseiHizuke, j.NinkaHizuke, j.NinkaNo, j.SeikyuHizuke,"
        u" d.Dno AS DnyDno, d.Hizuke AS DnyHizuke"
        u" FROM Uketuke AS u LEFT JOIN Tor AS t ON t.Code = u.TorCode"_s +
        BusinessNameJoins(u"u") + firstOfLine(u"Mitumori", u"m", u"Dno, DEda") +
        firstOfLine(u"Jutaku", u"j", u"Dno, DEda") + firstOfLine(u"Dny", u"d", u"Dno, Eda") +
        conditions.where() + u" ORDER BY u.Hizuke, u.Dno, u.Eda"_s;

    db::Recordset rs = db.query(sql, conditions.params());
    ListRows rows;
    rows.texts.reserve(static_cast<std::size_t>(rs.recordCount()));
    rows.dates.reserve(static_cast<std::size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        ListRow row(IntakeColumnCount);
        row.set(IntakeDno, numberText(rs.field(0)));
        row.set(IntakeEda, numberText(rs.field(1)));
        row.setDate(IntakeDate, rs.field(2).toDate());
        row.set(IntakeTorCode, numberText(rs.field(3)));
        row.set(IntakeClient, TorDispNameOf(rs));
        const BusinessNames names = BusinessNamesOf(rs);
        row.set(IntakeCategory, names.category);
        row.set(IntakeContent, names.content);
        row.set(IntakeMitDno, numberText(rs.field(u"MitDno")));
        row.setDate(IntakeMitDate, rs.field(u"MitHizuke").toDate());
        row.set(IntakeJutDno, numberText(rs.field(u"JutDno")));
        row.setDate(IntakeJutDate, rs.field(u"JutHizuke").toDate());
        row.setDate(IntakeSinseiDate, rs.field(u"SinseiHizuke").toDate());
        row.setDate(IntakeSeikyuDate, rs.field(u"SeikyuHizuke").toDate());
        // An approval number counts only with its approval date.
        const QDate ninka = rs.field(u"NinkaHizuke").toDate();
        if (ninka.isValid()) {
            row.setDate(IntakeNinkaDate, ninka);
            row.set(IntakeNinkaNo, NzStr(rs.field(u"NinkaNo")));
        }
        row.set(IntakeDnyDno, numberText(rs.field(u"DnyDno")));
        row.setDate(IntakeDnyDate, rs.field(u"DnyHizuke").toDate());
        row.appendTo(rows);
    }
    return rows;
}

} // namespace kadrelo::lists
