/*
 * Turns the approval window's filter into conditions on the commission lines, shapes each line
 * into a list row and writes marked rows back to Jutaku. approvalRows reads the same source to its
 * end, so both ways of reading share one query and one row shape. The key columns set on each row
 * match the Dno and DEda pair by which saveApprovals finds the line again.
 */
#include "deadlines/core/NinkaList.h"

#include "startup/core/FieldValue.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

lists::ListSource approvalList(const db::Database& db, const ApprovalFilter& filter) {
    DateLineQuery query;
    query.intakeDates = filter.intake;
    lists::ListConditions& c = query.conditions;
    addDateStateCondition(c, u"j.NinkaHizuke", filter.unset, filter.set);
    c.add(lists::dateRangeCondition(u"j.Hizuke", filter.commission));
    c.add(lists::dateRangeCondition(u"j.NinkaHizuke", filter.approval));
    // A list without an application range still leaves out lines that were never applied for, so
    // the Null test stands in when there is no range condition.
    if (const auto application = lists::dateRangeCondition(u"j.SinseiHizuke", filter.application))
        c.add(application);
    else
        c.add(u"j.SinseiHizuke IS NOT NULL"_s);
    lists::addCaseConditions(c, u"j", filter.business);

    return dateRowSource(db, query, ApprovalColumnCount, DateTotals::Last,
                         [](const DateLine& line, lists::ListRows& rows) {
                             lists::ListRow row(ApprovalColumnCount);
                             setCommonColumns(row, line, HizukeForm::Short);
                             row.setDate(SinseiColumn, line.sinseiHizuke);
                             row.setDate(NinkaColumn, line.ninkaHizuke);
                             if (line.ninkaHizuke.isValid()) {
                                 row.set(MarkColumn, SetMark);
                                 row.set(StarColumn, u"*"_s);
                             }
                             row.set(NinkaNoColumn, line.ninkaNo);
                             row.setDate(SeikyuColumn, line.seikyuHizuke);
                             setKeyColumns(row, ApprovalKeyColumn, line);
                             row.appendTo(rows);
                         });
}

lists::ListRows approvalRows(const db::Database& db, const ApprovalFilter& filter) {
    return lists::readAll(approvalList(db, filter));
}

// Looks at the mark alone: a "○" row without a date counts here, although saveApprovals passes
// over it.
bool hasApprovalWork(const std::vector<ApprovalWrite>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const ApprovalWrite& row) {
        return row.mark == ChosenMark || row.mark == CancelMark;
    });
}

void saveApprovals(db::Database& db, const std::vector<ApprovalWrite>& rows) {
    const QString update =
        u"UPDATE Jutaku SET NinkaHizuke = ?, NinkaNo = ? WHERE Dno = ? AND DEda = ?"_s;
    db::Transaction tx(db);
    for (const ApprovalWrite& row : rows) {
        // A "○" row with no date fails this test and the next one too, so its stored date and
        // number stay as they are.
        if (row.mark == ChosenMark && row.date)
            db.execute(update, {*row.date, FieldVal(u"Jutaku", u"NinkaNo", row.ninkaNo), row.dno,
                                row.deda});
        else if (row.mark == CancelMark)
            db.execute(update, {db::Value(), u" "_s, row.dno, row.deda});
    }
    // Reached only after the last row; an exception from an update leaves the loop before the
    // commit.
    tx.commit();
}

} // namespace kadrelo::deadlines
