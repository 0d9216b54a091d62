/*
 * Turns the application window's filter into conditions on the commission lines, shapes each line
 * into a list row and stores or clears the application date of marked rows. applicationRows reads
 * the source of applicationList to its end. A row's mark decides what the save does with it, and
 * the key columns carry the Dno and DEda by which the line is found again.
 */
#include "deadlines/core/SinseiList.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

lists::ListSource applicationList(const db::Database& db, const ApplicationFilter& filter) {
    DateLineQuery query;
    query.intakeDates = filter.intake;
    lists::ListConditions& c = query.conditions;
    // The date state condition works on the same column the save writes, so a line can move
    // between the unset and the set list after a save.
    addDateStateCondition(c, u"j.SinseiHizuke", filter.unset, filter.set);
    c.add(lists::dateRangeCondition(u"j.Hizuke", filter.commission));
    c.add(lists::dateRangeCondition(u"j.NinkaHizuke", filter.approval));
    c.add(lists::dateRangeCondition(u"j.EKosinYoteiBi", filter.renewal));
    lists::addCaseConditions(c, u"j", filter.business);

    return dateRowSource(db, query, ApplicationColumnCount, DateTotals::Last,
                         [](const DateLine& line, lists::ListRows& rows) {
                             lists::ListRow row(ApplicationColumnCount);
                             setCommonColumns(row, line, HizukeForm::Short);
                             row.setDate(ApplicationSinseiColumn, line.sinseiHizuke);
                             // The mark and the star both follow from the stored date; a line
                             // without one gets neither here.
                             if (line.sinseiHizuke.isValid()) {
                                 row.set(MarkColumn, SetMark);
                                 row.set(ApplicationStarColumn, u"*"_s);
                             }
                             row.setDate(ApplicationNinkaColumn, line.ninkaHizuke);
                             row.setNumber(ApplicationClosingDayColumn, line.closingDay);
                             row.setDate(ApplicationKosinColumn, line.eKosinYoteibi);
                             setKeyColumns(row, ApplicationKeyColumn, line);
                             row.appendTo(rows);
                         });
}

lists::ListRows applicationRows(const db::Database& db, const ApplicationFilter& filter) {
    return lists::readAll(applicationList(db, filter));
}

// A "○" row without a date counts as work here, although saveApplications leaves it alone.
bool hasApplicationWork(const std::vector<ApplicationWrite>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const ApplicationWrite& row) {
        return row.mark == ChosenMark || row.mark == CancelMark;
    });
}

void saveApplications(db::Database& db, const std::vector<ApplicationWrite>& rows) {
    const QString update = u"UPDATE Jutaku SET SinseiHizuke = ? WHERE Dno = ? AND DEda = ?"_s;
    // One transaction spans the loop, and the commit is reached only once the last row has gone
    // through.
    db::Transaction tx(db);
    for (const ApplicationWrite& row : rows) {
        // The date is tested together with the mark because it is optional and is dereferenced
        // below; a "○" row lacking one matches neither branch.
        if (row.mark == ChosenMark && row.date)
            db.execute(update, {*row.date, row.dno, row.deda});
        else if (row.mark == CancelMark)
            db.execute(update, {db::Value(), row.dno, row.deda});
    }
    tx.commit();
}

} // namespace kadrelo::deadlines
