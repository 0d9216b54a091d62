/*
 * Finds intake lines in two steps that meet in the scratch tables TempDno and TempAllDno.
 * fillSearchTables decides from the criteria which sides are needed, fills them and returns that
 * decision as a SearchRun. combination turns the SearchRun into a subquery over the same tables,
 * which searchLines reads as bare keys and searchResults widens to grid rows. The SearchRun must
 * come from the latest fill on the same connection, since a later fill replaces the rows it speaks
 * of. Criteria without a condition run neither side and give no lines.
 */
#include "lists/core/CaseSearch.h"

#include "lists/core/CaseLineJoins.h"
#include "lists/core/IntakeLineRecords.h"
#include "platform/db/JetLike.h"
#include "platform/text/Blanks.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/MasterLookups.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

bool given(const DateRange& range) {
    return range.start || range.end;
}

QString contains(QStringView typed) {
    return u'*' + db::jetLikeTyped(typed) + u'*';
}

// Uketuke.TorCode in the clients that meet the fragment.
void addClientSet(ListConditions& conditions, const QString& where, db::Params params) {
    conditions.add(u"Uketuke.TorCode IN (SELECT Code FROM Tor WHERE "_s + where + u')',
                   std::move(params));
}

// The client boxes in use must hold together, except that the three phone boxes are joined by OR,
// so a second phone box widens the search. The reading matches from its start, the mobile number
// and the name anywhere. clientGiven has to test the same boxes in the same way.
void addClientConditions(ListConditions& conditions, const SearchCriteria& c) {
    if (!trimBlanks(c.torCode).isEmpty()) {
        // nearbyint rounds halves to even in the default rounding mode, so 2.5 becomes 2 and 3.5
        // becomes 4.
        const double code = std::nearbyint(ValNum(c.torCode));
        conditions.add(u"Uketuke.TorCode = ?"_s, {code});
    }
    static const std::array<QString, 3> telFields{u"Tel0"_s, u"Tel1"_s, u"Tel2"_s};
    QStringList tel;
    db::Params telParams;
    for (std::size_t i = 0; i < c.tel.size(); ++i) {
        if (c.tel[i].isEmpty())
            continue;
        tel << u"JETLIKE(%1, ?)"_s.arg(telFields[i]);
        telParams.emplace_back(contains(trimBlanks(c.tel[i])));
    }
    if (!tel.isEmpty())
        addClientSet(conditions, u"Code > 0 AND ("_s + tel.join(u" OR "_s) + u')',
                     std::move(telParams));
    if (const QString keitai = trimBlanks(c.keitai); !keitai.isEmpty())
        addClientSet(conditions, u"JETLIKE(keitai, ?)"_s, {contains(keitai)});
    if (const QString kana = trimBlanks(c.kana); !kana.isEmpty())
        addClientSet(conditions, u"JETLIKE(Kana, ?)"_s, {db::jetLikeTyped(kana) + u'*'});
    if (const QString name = trimBlanks(c.name); !name.isEmpty())
        addClientSet(conditions, u"JETLIKE(Namae, ?)"_s, {contains(name)});
}

// Mirrors the tests of addClientConditions: blanks are trimmed except in the phone boxes. A box
// tested there but left out here would be ignored when it is the sole condition, because the
// intake side would not run.
bool clientGiven(const SearchCriteria& c) {
    return !trimBlanks(c.torCode).isEmpty() || !c.tel[0].isEmpty() || !c.tel[1].isEmpty() ||
           !c.tel[2].isEmpty() || !trimBlanks(c.keitai).isEmpty() ||
           !trimBlanks(c.kana).isEmpty() || !trimBlanks(c.name).isEmpty();
}

void addBusiness(ListConditions& conditions, QStringView table, const SearchCriteria& c) {
    // An absent category adds no condition, while 0 asks for lines that have one. The comparison
    // with 0 also drops NULL, which SQL does not count as true.
    if (c.category) {
        if (*c.category == 0)
            conditions.add(u"%1.BCode <> 0"_s.arg(table));
        else
            conditions.add(u"%1.BCode = ?"_s.arg(table), {*c.category});
    }
    if (c.content)
        conditions.add(u"%1.Code = ? AND %1.Kubun = ?"_s.arg(table),
                       {*c.content / 100, *c.content % 100});
}

// The ORDER BY matters although this is an insert: the rowids of the emptied table follow the
// order of insertion, and combination uses them as sort keys.
void fillIntakeSide(db::Database& db, const SearchCriteria& c) {
    ListConditions conditions;
    conditions.add(u"Uketuke.Dno > 0"_s);
    conditions.add(dateRangeCondition(u"Uketuke.Hizuke", c.uketuke));
    addClientConditions(conditions, c);
    addBusiness(conditions, u"Uketuke", c);
    db.execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) SELECT Uketuke.Dno, Uketuke.Eda,"
               u" Uketuke.Hizuke FROM Uketuke"_s +
                   conditions.where() + u" ORDER BY Uketuke.Dno, Uketuke.Eda"_s,
               conditions.params());
}

void fillCommissionSide(db::Database& db, const SearchCriteria& c) {
    ListConditions conditions;
    conditions.add(u"Jutaku.Dno > 0"_s);
    conditions.add(dateRangeCondition(u"Jutaku.Hizuke", c.jutaku));
    conditions.add(dateRangeCondition(u"Jutaku.SinseiHizuke", c.sinsei));
    conditions.add(dateRangeCondition(u"Jutaku.NinkaHizuke", c.ninka));
    addBusiness(conditions, u"Jutaku", c);
    conditions.add(dateRangeCondition(u"Jutaku.SeikyuHizuke", c.seikyu));
    // The table holds the last day of the term and the criteria the day after it, so a renewal
    // range of 1 to 30 April looks for terms ending from 31 March to 29 April.
    conditions.add(dateRangeCondition(u"Jutaku.EKosinYoteiBi", shiftedRange(c.kosin, -1)));
    db.execute(u"INSERT INTO TempAllDno (JDno, JEda, UDno) SELECT Dno, DEda, UDno FROM Jutaku"_s +
                   conditions.where() + u" ORDER BY Dno, DEda"_s,
               conditions.params());
}

void fillPaymentSide(db::Database& db, const SearchCriteria& c) {
    ListConditions conditions;
    conditions.add(u"Dno > 0"_s);
    conditions.add(dateRangeCondition(u"Hizuke", c.nyukin));
    db.execute(u"INSERT INTO TempAllDno (JDno, JEda, UDno) SELECT UDno, DEda, UDno FROM Dny"_s +
                   conditions.where() + u" ORDER BY Dno, Eda"_s,
               conditions.params());
}

// The result lines as LDno, LEda with their order keys K1, K2, K3; nothing
// when neither side ran.
std::optional<QString> combination(const SearchRun& run) {
    // With an intake date range, intake lines without a match in TempAllDno stay in the result.
    // With client or business conditions alone the INNER JOIN demands a row on both sides.
    if (run.intakeSide && run.commissionSide) {
        const QString join = run.intakeDates ? u"LEFT JOIN"_s : u"INNER JOIN"_s;
        return u"SELECT TempDno.Dno AS LDno, TempDno.Eda AS LEda, TempDno.Hizuke AS K1,"
               u" TempDno.rowid AS K2, TempAllDno.rowid AS K3 FROM TempDno %1 TempAllDno"
               u" ON TempAllDno.JDno = TempDno.Dno AND TempAllDno.JEda = TempDno.Eda"_s.arg(join);
    }
    // A single side is ordered by K2, its insertion order. The NULL keys sort as equal and give
    // every branch the same columns, so ResultOrder fits them all.
    if (run.commissionSide)
        return u"SELECT UDno AS LDno, JEda AS LEda, NULL AS K1, rowid AS K2, NULL AS K3"
               u" FROM TempAllDno"_s;
    if (run.intakeSide)
        return u"SELECT Dno AS LDno, Eda AS LEda, NULL AS K1, rowid AS K2, NULL AS K3"
               u" FROM TempDno"_s;
    return std::nullopt;
}

const QString ResultOrder = u" ORDER BY r.K1, r.K2, r.K3"_s;

} // namespace

SearchRun fillSearchTables(db::Database& db, const SearchCriteria& c) {
    SearchRun run;
    run.intakeDates = given(c.uketuke);
    run.intakeSide = run.intakeDates || clientGiven(c) || c.category || c.content;
    run.commissionSide =
        given(c.jutaku) || given(c.sinsei) || given(c.ninka) || given(c.seikyu) || given(c.kosin);
    db::Transaction tx(db);
    // Both tables are emptied even when no side runs, so no lines of an earlier search remain.
    db.execute(u"DELETE FROM TempDno"_s);
    db.execute(u"DELETE FROM TempAllDno"_s);
    if (run.intakeSide)
        fillIntakeSide(db, c);
    if (run.commissionSide)
        fillCommissionSide(db, c);
    // The payment range sets the flag only after the commission fill. Set earlier, it would also
    // start fillCommissionSide, which without a commission date would insert every numbered line
    // the business condition lets through.
    if (given(c.nyukin)) {
        fillPaymentSide(db, c);
        run.commissionSide = true;
    }
    tx.commit();
    return run;
}

std::vector<SearchLine> searchLines(const db::Database& db, const SearchRun& run) {
    const std::optional<QString> lines = combination(run);
    std::vector<SearchLine> result;
    if (!lines)
        return result;
    for (db::Recordset rs =
             db.query(u"SELECT LDno, LEda FROM ("_s + *lines + u") AS r"_s + ResultOrder);
         !rs.eof(); rs.moveNext())
        result.push_back({static_cast<std::int32_t>(rs.field(0).toLong()),
                          static_cast<std::int16_t>(rs.field(1).toLong())});
    return result;
}

// The line's records fill the list's columns in their shared order.
static_assert(ResultChakuDate - ResultMitDno + 1 == LineRecordColumnCount);

ListSource searchResults(const db::Database& db, const SearchRun& run) {
    const std::optional<QString> lines = combination(run);
    if (!lines)
        return ListSource(ListRows());
    // lineRecordColumns() has to end the select list, because setLineRecords counts back from the
    // last column. The first four columns are read by position as well.
    const QString sql =
        u"SELECT u.Dno, u.Eda, u.Hizuke, u.TorCode, "_s + TorDispNameColumns(u"t") + u", "_s +
        BusinessNameColumns() + lineRecordColumns() + u" FROM ("_s + *lines +
        u") AS r LEFT JOIN Uketuke AS u ON u.Dno = r.LDno AND u.Eda = r.LEda"
        u" LEFT JOIN Tor AS t ON t.Code = u.TorCode"_s +
        BusinessNameJoins(u"u") + firstOfLine(u"Mitumori", u"m", u"Dno, DEda") +
        firstOfLine(u"Jutaku", u"j", u"Dno, DEda") + retainerSlipOfLine(u"d") + ResultOrder;
    ListSource source(db, sql, {}, [](const db::Recordset& rs, ListRows& rows) {
        ListRow row(ResultColumnCount);
        // A missing intake line arrives as NULLs from the LEFT JOIN. Its row is still appended, so
        // the grid does not lose a place against searchLines.
        if (!rs.field(0).isNull()) {
            row.setNumber(ResultDno, rs.field(0));
            row.setNumber(ResultEda, rs.field(1));
            row.setDate(ResultDate, rs.date(2));
            const BusinessNames names = BusinessNamesOf(rs);
            row.set(ResultCategory, names.category);
            row.set(ResultContent, names.content);
            row.setNumber(ResultTorCode, rs.field(3).toLong());
            row.set(ResultClient, TorDispNameOf(rs));
            setLineRecords(row, ResultMitDno, rs);
        }
        row.appendTo(rows);
    });
    // The lines found are in this connection's scratch tables.
    source.keepOnConnection();
    return source;
}

ListRows searchResultRows(const db::Database& db, const SearchRun& run) {
    return readAll(searchResults(db, run));
}

} // namespace kadrelo::lists
