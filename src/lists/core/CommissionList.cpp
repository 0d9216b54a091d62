/*
 * Builds the commission list as one query with two callbacks that share running sums. addRow turns
 * a record into a row and adds its rounded amounts to the sums; addTotals, meant to run after the
 * last record, writes them as the closing row. Both hold the sums through a shared pointer,
 * because they are called after commissionList has returned. The sums start at zero when the
 * source is built and are not reset, so each reading needs a source of its own.
 */
#include "lists/core/CommissionList.h"

#include "lists/core/SharedNames.h"
#include "platform/text/Blanks.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/MasterLookups.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

// An invalid date, such as that of an unset column, gives an empty text instead of being
// formatted.
QString longDate(QDate date) {
    return date.isValid() ? formatDisplay(date, u"yyyy/mm/dd") : QString();
}

} // namespace

ListSource commissionList(const db::Database& db, const CaseFilter& filter) {
    ListConditions conditions;
    conditions.add(u"j.Dno > 0"_s);
    conditions.add(dateRangeCondition(u"j.Hizuke", filter.dates));
    addCaseConditions(conditions, u"j", filter);

    const QString sql =
        u"SELECT j.Dno, j.DEda, j.Hizuke, j.BCode, j.Code, j.Kubun, j.TorCode, j.IraiGaku,"
        u" j.Hosyuu, j.Zei, j.Tatekae, j.Keihi, j.KZei, j.NZKeihi, j.Nebiki, j.NebikiZei,"
        u" j.SinseiHizuke, j.NinkaHizuke, j.NinkaNo, j.KosinHizuke, "_s +
        TorDispNameColumns(u"t") + u", "_s + BusinessNameColumns() +
        u" FROM Jutaku AS j LEFT JOIN Tor AS t ON t.Code = j.TorCode"_s + BusinessNameJoins(u"j") +
        conditions.where() + u" ORDER BY j.Dno, j.DEda"_s;

    // The flag is kept apart from the amounts because lines may add up to zero: amounts of 500 and
    // -500 still get a totals row, and an empty list gets none.
    struct Sums {
        Currency total;
        Currency irai;
        bool any = false;
    };
    auto sums = std::make_shared<Sums>();
    auto shared = std::make_shared<SharedNames>();
    // Columns are read by name here, so the select list can be reordered without changing this
    // callback.
    const auto addRow = [sums, shared](const db::Recordset& rs, ListRows& rows) {
        ListRow row(CommissionColumnCount);
        const db::Value& torCode = rs.field(u"TorCode");
        row.setNumber(CommissionTorCode, torCode.toLong());
        row.set(CommissionClient, shared->client(rs, torCode));
        const BusinessNames& names =
            shared->business(rs, rs.field(u"BCode"), rs.field(u"Code"), rs.field(u"Kubun"));
        row.set(CommissionCategory, names.category);
        row.set(CommissionContent, names.content);
        // The sums add the amounts as shown: in whole yen, half away from
        // zero as the display format rounds.
        const Currency total = JutGrossOf(rs).roundHalfAway();
        // Rounding comes before adding: two lines of 100.5 show 101 each and add up to 202, where
        // the unrounded amounts would give 201.
        const Currency irai = NzNum(rs.field(u"IraiGaku")).toCurrency().roundHalfAway();
        row.setAmount(CommissionTotal, total);
        row.setAmount(CommissionIraiGaku, irai);
        sums->total += total;
        sums->irai += irai;
        sums->any = true;
        row.setNumber(CommissionDno, rs.field(u"Dno").toLong());
        const QDate hizuke = rs.field(u"Hizuke").toDate();
        row.setDate(CommissionDate, hizuke, longDate(hizuke));
        row.setDate(CommissionSinseiDate, rs.field(u"SinseiHizuke").toDate());
        row.setDate(CommissionNinkaDate, rs.field(u"NinkaHizuke").toDate());
        row.set(CommissionNinkaNo, trimBlanks(NzStr(rs.field(u"NinkaNo"))));
        // The renewal date decides three columns. With a date the line shows "設定済", the date and a
        // "*"; without one it shows "○" and the other two stay unset.
        const QDate kosin = rs.field(u"KosinHizuke").toDate();
        row.set(CommissionCheck, kosin.isValid() ? u"設定済"_s : u"○"_s);
        if (kosin.isValid()) {
            row.setDate(CommissionKosinDate, kosin, longDate(kosin));
            row.set(CommissionKosinMark, u"*"_s);
        }
        row.setNumber(CommissionBCode, rs.field(u"BCode").toLong());
        row.setNumber(CommissionCode, rs.field(u"Code").toLong());
        row.setNumber(CommissionKubun, rs.field(u"Kubun").toLong());
        row.setNumber(CommissionDEda, rs.field(u"DEda").toLong());
        row.appendTo(rows);
    };
    const auto addTotals = [sums](ListRows& rows) {
        if (!sums->any)
            return;
        // Only the label and the two sums are set, so the row carries no commission number or
        // other key. Code that takes a key from a chosen row has to allow for that.
        ListRow totals(CommissionColumnCount);
        totals.set(CommissionCheck, u"合計"_s);
        totals.setAmount(CommissionTotal, sums->total);
        totals.setAmount(CommissionIraiGaku, sums->irai);
        totals.appendTo(rows);
    };
    return {db, sql, conditions.params(), addRow, addTotals};
}

ListRows commissionListRows(const db::Database& db, const CaseFilter& filter) {
    return readAll(commissionList(db, filter));
}

} // namespace kadrelo::lists
