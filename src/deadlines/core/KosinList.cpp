/*
 * Lists the commission lines due for renewal and saves the user's decision on them. renewalList
 * turns the filter into conditions and builds each row on the columns shared by the date windows.
 * Each row also keeps a hidden text of the line's renewal state, and saveRenewal compares it with
 * the stored state before writing. Both texts come from renewalState, so a change to its format
 * applies to both sides at once.
 */
#include "deadlines/core/KosinList.h"

#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

// Years are shown plain and months in brackets, so 5 years reads "5" and 6 months "(6)". Years win
// when both are set, as in termEnd.
QString intervalText(const DateLine& line) {
    if (line.kosinN > 0)
        return QString::number(line.kosinN);
    if (line.kosinT > 0)
        return u'(' + QString::number(line.kosinT) + u')';
    return {};
}

// A line's renewal state as the list keeps it: "-1" declined, else the
// renewal date stored ("" none).
QString renewalState(bool declined, QDate kosinHizuke) {
    // Declined is tested first, so a date left on a declined line does not show in its state. A
    // date comes in ISO form, such as "2024-04-01".
    if (declined)
        return u"-1"_s;
    return kosinHizuke.isValid() ? kosinHizuke.toString(Qt::ISODate) : QString();
}

} // namespace

QString storedRenewalState(const db::Database& db, std::int32_t dno) {
    const db::Recordset rs =
        db.query(u"SELECT KosinFlag, KosinHizuke FROM Jutaku WHERE Dno = ? AND DEda = 1"_s, {dno});
    // "gone" can equal neither "-1", a date nor the empty text, so saving a row whose line has
    // been deleted ends as Stale.
    if (rs.eof())
        return u"gone"_s; // no list shows a line that is not stored
    return renewalState(rs.field(0).toLong() == -1, rs.field(1).toDate());
}

QString staleRenewalMessage(std::int32_t dno) {
    return u"受託No.%1は他で更新日が変更されたため保存しませんでした。"_s.arg(dno);
}

lists::ListSource renewalList(const db::Database& db, const RenewalFilter& filter) {
    DateLineQuery query;
    // Lines without an intake are listed too, and the query's intake dates play no part.
    query.throughIntake = false;
    lists::ListConditions& c = query.conditions;
    addDateStateCondition(c, u"j.KosinHizuke", filter.unset, filter.set);
    // Due is the day after the term's last day: the bounds move back a day
    // so the indexed column is compared as stored.
    c.add(u"j.EKosinYoteiBi BETWEEN ? AND ?"_s, {filter.start.addDays(-1), filter.end.addDays(-1)});
    lists::addCaseConditions(c, u"j", filter.business);

    return dateRowSource(db, query, RenewalColumnCount, DateTotals::None,
                         [](const DateLine& line, lists::ListRows& rows) {
                             lists::ListRow row(RenewalColumnCount);
                             // Must come before the mark is chosen below, because it sets "○" on
                             // every row; a line neither declined nor renewed simply keeps it.
                             setCommonColumns(row, line, HizukeForm::Full);
                             row.setDate(RenewalSinseiColumn, line.sinseiHizuke);
                             row.setDate(RenewalNinkaColumn, line.ninkaHizuke);
                             row.set(RenewalNinkaNoColumn, line.ninkaNo);
                             row.set(IntervalColumn, intervalText(line));
                             // Turns the stored last day back into the due date: 2029-03-31 shows
                             // as 2029-04-01. The date is present on every listed line, because
                             // BETWEEN does not match NULL.
                             row.setDate(DueColumn, line.eKosinYoteibi.addDays(1));
                             if (line.declined) {
                                 row.set(MarkColumn, DeclinedMark);
                             } else if (line.kosinHizuke.isValid()) {
                                 row.set(MarkColumn, SetMark);
                                 row.setDate(KosinColumn, line.kosinHizuke);
                                 row.set(RenewalStarColumn, u"*"_s);
                             }
                             setKeyColumns(row, RenewalKeyColumn, line);
                             row.setNumber(SikakuColumn, line.sikaku);
                             row.setNumber(YearsColumn, line.kosinN);
                             row.setNumber(MonthsColumn, line.kosinT);
                             // Taken from the same record as the mark, so it describes exactly
                             // what the user saw when deciding.
                             row.set(ListedStateColumn,
                                     renewalState(line.declined, line.kosinHizuke));
                             row.appendTo(rows);
                         });
}

lists::ListRows renewalRows(const db::Database& db, const RenewalFilter& filter) {
    return lists::readAll(renewalList(db, filter));
}

bool periodBoxRefuses(int box, const std::array<QString, 6>& texts) {
    // Boxes hold text, so each is converted when it is needed; the day check reads three of them.
    const auto number = [&](int i) { return ValNum(texts[static_cast<std::size_t>(i)]); };
    switch (box) {
    case 0:
    case 3:
        return number(box) < 0;
    case 1:
    case 4:
        return number(box) < 1 || number(box) > 12;
    // The start day is judged together with its year and month: 2023, 2 and 29 is refused, 2024, 2
    // and 29 is taken. QDate has no year 0, so a year of 0 passes its own box but makes the day
    // fail.
    case 2:
        return !QDate(static_cast<int>(number(0)), static_cast<int>(number(1)),
                      static_cast<int>(number(2)))
                    .isValid();
    default:
        return false;
    }
}

const std::vector<MarkRule>& renewalMarkRules() {
    // No rule here looks at the star or empties the date cell, so a row that goes from "設定済" back
    // to "○" keeps its date.
    static const std::vector<MarkRule> rules{
        {QString(), Starred::Any, ChosenMark, false, false},
        {ChosenMark, Starred::Any, DeclinedMark, false, false},
        {DeclinedMark, Starred::Any, QString(), false, false},
        {SetMark, Starred::Any, ChosenMark, false, true},
    };
    return rules;
}

RenewalOutcome saveRenewal(Session& session, const RenewalWrite& row) {
    db::Database& db = session.db();
    const bool declines = row.mark == DeclinedMark;
    // A decline needs no date, but "○" without one is skipped before a transaction is opened, as
    // are blank and "設定済" rows.
    if (!declines && (row.mark != ChosenMark || !row.date))
        return {};
    db::Transaction tx(db);
    // If the row was listed with "" and another window has since stored 2024-04-01, the texts
    // differ and the save stops here.
    if (storedRenewalState(db, row.dno) != row.listedState) {
        tx.commit(); // nothing written
        return {RenewalOutcome::Stale, {}, {}};
    }
    const QString update =
        u"UPDATE Jutaku SET KosinHizuke = ?, KosinFlag = ? WHERE Dno = ? AND DEda = 1"_s;
    if (declines) {
        db.execute(update, {db::Value(), -1, row.dno});
        tx.commit();
        // The state returned has the form of ListedStateColumn, so it can serve as the row's
        // listed state for a later save.
        return {RenewalOutcome::Declined, {}, renewalState(true, {})};
    }
    db.execute(update, {*row.date, 0, row.dno});
    // The date saved on the old line also starts the new term, whatever date the caller left in
    // next.
    KosinCaseRequest next = row.next;
    next.date = *row.date;
    const KosinCaseResult created = CreateKosinCase(session, next);
    // Returning without a commit also drops the update made just above, so a refused renewal
    // leaves the old line as it was.
    if (!created.created())
        return {RenewalOutcome::Refused, created, {}};
    tx.commit();
    return {RenewalOutcome::Renewed, created, renewalState(false, *row.date)};
}

} // namespace kadrelo::deadlines
