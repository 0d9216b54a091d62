/*
 * Lists intake lines with the first estimate, commission and slip made from each, in one query.
 * The case filter supplies the conditions, the line joins bring the records, and setLineRecords
 * copies them into the ten neighbouring columns from IntakeMitDno on. Client and business names go
 * through a SharedNames store that lives as long as the callback.
 */
#include "lists/core/IntakeList.h"

#include "lists/core/CaseLineJoins.h"
#include "lists/core/IntakeLineRecords.h"
#include "lists/core/SharedNames.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/MasterLookups.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

// The line's records fill the list's columns in their shared order.
static_assert(IntakeDnyDate - IntakeMitDno + 1 == LineRecordColumnCount);

ListSource intakeList(const db::Database& db, const CaseFilter& filter) {
    ListConditions conditions;
    conditions.add(u"u.Dno > 0"_s);
    conditions.add(dateRangeCondition(u"u.Hizuke", filter.dates));
    addCaseConditions(conditions, u"u", filter);

    // The aliases are fixed by the helpers: the joins refer to the intake line as u, and
    // lineRecordColumns() expects m, j and d. It must also stay last in the select list. The slip
    // here is the first by number whatever its text, unlike the retainer slip of the case search.
    // Since a join brings at most one record, a line with several slips still gives one row.
    const QString sql =
        u"SELECT u.Dno, u.Eda, u.Hizuke, u.TorCode, u.BCode, u.Code, u.Kubun, "_s +
        TorDispNameColumns(u"t") + u", "_s + BusinessNameColumns() + lineRecordColumns() +
        u" FROM Uketuke AS u LEFT JOIN Tor AS t ON t.Code = u.TorCode"_s + BusinessNameJoins(u"u") +
        firstOfLine(u"Mitumori", u"m", u"Dno, DEda") + firstOfLine(u"Jutaku", u"j", u"Dno, DEda") +
        firstOfLine(u"Dny", u"d", u"Dno, Eda") + conditions.where() +
        u" ORDER BY u.Hizuke, u.Dno, u.Eda"_s;

    auto shared = std::make_shared<SharedNames>();
    return {db, sql, conditions.params(), [shared](const db::Recordset& rs, ListRows& rows) {
                ListRow row(IntakeColumnCount);
                row.setNumber(IntakeDno, rs.field(0));
                row.setNumber(IntakeEda, rs.field(1));
                row.setDate(IntakeDate, rs.date(2));
                row.setNumber(IntakeTorCode, rs.field(3));
                row.set(IntakeClient, shared->client(rs, rs.field(3)));
                const BusinessNames& names =
                    shared->business(rs, rs.field(4), rs.field(5), rs.field(6));
                row.set(IntakeCategory, names.category);
                row.set(IntakeContent, names.content);
                setLineRecords(row, IntakeMitDno, rs);
                row.appendTo(rows);
            }};
}

ListRows intakeListRows(const db::Database& db, const CaseFilter& filter) {
    return readAll(intakeList(db, filter));
}

} // namespace kadrelo::lists
