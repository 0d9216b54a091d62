/*
 * Builds the single SELECT behind the date windows and turns each of its records into a DateLine.
 * The two halves depend on each other: dateLineOf reads fields by name, so a field it or its
 * helpers read must be in the column list of dateLineStatement. Condition texts and their bound
 * values are collected together in one ListConditions, which keeps placeholders and parameters in
 * step.
 */
#include "deadlines/core/DateLines.h"

#include "startup/core/CaseLookups.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

void addDateStateCondition(lists::ListConditions& conditions, QStringView field, bool unset,
                           bool set) {
    // The field name becomes part of the SQL text and cannot be bound, so pass a fixed column
    // name, not user input. With unset on and set off, "j.KosinHizuke" gives "j.KosinHizuke IS
    // NULL".
    if (unset != set)
        conditions.add(field.toString() + (unset ? u" IS NULL"_s : u" IS NOT NULL"_s));
}

DateLineStatement dateLineStatement(const DateLineQuery& query) {
    // Works on a copy, so the caller's query can be used again without gathering these extra
    // conditions.
    lists::ListConditions conditions = query.conditions;
    conditions.add(u"j.Dno > 0"_s);
    if (query.throughIntake) {
        // Without a usable date range this is empty, and the check below only asks that an intake
        // with the line's UDno exists. With one, its text and its values are added in the same
        // call.
        const auto range = lists::dateRangeCondition(u"u.Hizuke", query.intakeDates);
        conditions.add(u"EXISTS (SELECT 1 FROM Uketuke AS u WHERE u.Dno = j.UDno"_s +
                           (range ? u" AND "_s + range->sql : QString()) + u')',
                       range ? range->params : db::Params{});
    }

    // The client is joined with LEFT JOIN so that a commission whose client row is missing is
    // still listed. The fixed order by number and line keeps the lines of one commission together.
    const QString sql =
        u"SELECT j.Dno, j.DEda, j.TorCode, j.Hizuke, j.BCode, j.Code, j.Kubun, j.Hosyuu, j.Zei,"
        u" j.Tatekae, j.Keihi, j.KZei, j.NZKeihi, j.Nebiki, j.NebikiZei, j.IraiGaku, j.Gensen,"
        u" j.SinseiHizuke, j.NinkaHizuke, j.NinkaNo, j.SeikyuHizuke, j.SeiPrt, j.EKosinYoteiBi,"
        u" j.KosinHizuke, j.KosinFlag, j.Sikaku, j.KosinN, j.KosinT,"
        u" t.Sime, "_s +
        TorDispNameColumns(u"t") + u", "_s + BusinessNameColumns() +
        u" FROM Jutaku AS j LEFT JOIN Tor AS t ON t.Code = j.TorCode"_s + BusinessNameJoins(u"j") +
        conditions.where() + u" ORDER BY j.Dno, j.DEda"_s;

    return {sql, conditions.params()};
}

DateLine dateLineOf(const db::Recordset& rs) {
    DateLine line;
    line.dno = static_cast<std::int32_t>(rs.field(u"Dno").toLong());
    // The casts to 16 bits do not check the range, so the stored values must fit.
    line.deda = static_cast<std::int16_t>(rs.field(u"DEda").toLong());
    line.torCode = static_cast<std::int32_t>(rs.field(u"TorCode").toLong());
    line.hizuke = rs.field(u"Hizuke").toDate();
    line.bcode = static_cast<std::int16_t>(rs.field(u"BCode").toLong());
    line.code = static_cast<std::int16_t>(rs.field(u"Code").toLong());
    line.kubun = static_cast<std::int16_t>(rs.field(u"Kubun").toLong());
    // The total is worked out from the whole record, not from one column, which is why the fee,
    // tax, expense and discount columns are selected although DateLine does not keep them.
    line.total = JutTotalOf(rs);
    line.iraiGaku = NzNum(rs.field(u"IraiGaku")).toCurrency();
    line.sinseiHizuke = rs.field(u"SinseiHizuke").toDate();
    line.ninkaHizuke = rs.field(u"NinkaHizuke").toDate();
    line.ninkaNo = NzStr(rs.field(u"NinkaNo"));
    line.seikyuHizuke = rs.field(u"SeikyuHizuke").toDate();
    line.printed = rs.field(u"SeiPrt").toLong() == 1;
    line.eKosinYoteibi = rs.field(u"EKosinYoteiBi").toDate();
    line.kosinHizuke = rs.field(u"KosinHizuke").toDate();
    // Only -1 counts as declined; 0 and other values leave the line open.
    line.declined = rs.field(u"KosinFlag").toLong() == -1;
    line.sikaku = static_cast<std::int16_t>(rs.field(u"Sikaku").toLong());
    line.kosinN = static_cast<std::int16_t>(rs.field(u"KosinN").toLong());
    line.kosinT = static_cast<std::int16_t>(rs.field(u"KosinT").toLong());
    line.clientName = TorDispNameOf(rs);
    line.closingDay = static_cast<int>(rs.field(u"Sime").toLong());
    const BusinessNames names = BusinessNamesOf(rs);
    line.category = names.category;
    line.content = names.content;
    return line;
}

} // namespace kadrelo::deadlines
