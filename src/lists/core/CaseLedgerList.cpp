/*
 * Builds the ledger as one SELECT over the commission lines plus a callback that turns a record
 * into a list row. The filter becomes conditions and bound values held together in one
 * ListConditions, so the placeholders and their values keep the same order. The callback finds
 * most columns by number, which ties it to the order of the select list. caseLedgerRows runs the
 * same source to its end and returns the rows at once.
 */
#include "lists/core/CaseLedgerList.h"

#include "lists/core/SharedNames.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/MasterLookups.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

// The contract amount (the query's eighth column) when set, else the
// billed total of the line.
Currency lineAmount(const db::Recordset& rs) {
    // A zero amount counts as not set, so a line with IraiGaku 0 shows the total from JutTotalOf,
    // while a negative amount is shown as it is.
    const Currency irai = NzNum(rs.field(7)).toCurrency();
    return irai != Currency() ? irai : JutTotalOf(rs);
}

} // namespace

ListSource caseLedger(const db::Database& db, const CaseFilter& filter) {
    ListConditions conditions;
    conditions.add(u"j.Dno > 0"_s);
    addCaseConditions(conditions, u"j", filter);
    conditions.add(dateRangeCondition(u"j.Hizuke", filter.dates));

    // The callback below counts these columns from 0: IraiGaku is 7, SinseiHizuke 17 and Suu 21. A
    // column put in before Suu shifts the later numbers, so new ones belong after it. The LEFT
    // JOINs keep a commission line whose client or count record is absent.
    const QString sql =
        u"SELECT j.Dno, j.DEda, j.Hizuke, j.BCode, j.Code, j.Kubun, j.TorCode, j.IraiGaku,"
        u" j.Hosyuu, j.Zei, j.Tatekae, j.Keihi, j.KZei, j.NZKeihi, j.Nebiki, j.NebikiZei,"
        u" j.Gensen, j.SinseiHizuke, j.NinkaHizuke, j.NinkaNo, j.SeikyuHizuke, s.Suu, "_s +
        TorNameAddrTelColumns(u"t") + u", "_s + BusinessNameColumns() +
        u" FROM Jutaku AS j LEFT JOIN Tor AS t ON t.Code = j.TorCode"
        u" LEFT JOIN JutakuSuu AS s ON s.Dno = j.Dno AND s.DEda = j.DEda"_s +
        BusinessNameJoins(u"j") + conditions.where() +
        u" ORDER BY j.Hizuke, j.BCode, j.Code, j.Kubun, j.TorCode, j.Dno, j.DEda"_s;

    // Every row of a long list reads its columns by their place above.
    auto shared = std::make_shared<SharedNames>();
    // The callback runs after this function has returned, so it holds the name store through a
    // shared pointer; a reference to a local would dangle.
    return {db, sql, conditions.params(), [shared](const db::Recordset& rs, ListRows& rows) {
                ListRow row(LedgerColumnCount);
                row.setNumber(LedgerDno, rs.field(0).toLong());
                row.setNumber(LedgerDEda, rs.field(1).toLong());
                row.setDate(LedgerDate, rs.date(2));
                row.setNumber(LedgerBCode, rs.field(3).toLong());
                row.setNumber(LedgerCode, rs.field(4).toLong());
                row.setNumber(LedgerKubun, rs.field(5).toLong());
                row.setNumber(LedgerTorCode, rs.field(6).toLong());
                const BusinessNames& names =
                    shared->business(rs, rs.field(3), rs.field(4), rs.field(5));
                row.set(LedgerCategory, names.category);
                row.set(LedgerContent, names.content);
                // A count of none shows nothing.
                if (const qint64 count = rs.field(21).toLong(); count != 0)
                    row.setNumber(LedgerCount, count);
                row.setAmount(LedgerTotal, lineAmount(rs));
                const ClientNameAddrTel& client = shared->clientContact(rs, rs.field(6));
                row.set(LedgerClient, client.name);
                row.set(LedgerAddress, client.address);
                row.set(LedgerPhone, client.phone);
                row.setDate(LedgerSinseiDate, rs.date(17));
                row.setDate(LedgerNinkaDate, rs.date(18));
                row.set(LedgerNinkaNo, NzStr(rs.field(19)));
                row.setDate(LedgerSeikyuDate, rs.date(20));
                row.appendTo(rows);
            }};
}

ListRows caseLedgerRows(const db::Database& db, const CaseFilter& filter) {
    return readAll(caseLedger(db, filter));
}

} // namespace kadrelo::lists
