/*
 * Turns the billing filter into conditions on the commission lines and shapes each line into a row
 * with its state, dates and closing day. billingRows reads the source of billingList to its end,
 * so the two cannot differ in content. Nothing here writes to the database.
 */
#include "deadlines/core/SeikyuList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

// Printing outranks billing: a printed line shows "印刷済" even when it also has a billing date, and
// "○" is left for a line that has neither.
QString stateOf(const DateLine& line) {
    if (line.printed)
        return u"印刷済"_s;
    return line.seikyuHizuke.isValid() ? u"請求済"_s : ChosenMark;
}

} // namespace

lists::ListSource billingList(const db::Database& db, const BillingFilter& filter) {
    DateLineQuery query;
    query.intakeDates = filter.intake;
    lists::ListConditions& c = query.conditions;
    addDateStateCondition(c, u"j.SeikyuHizuke", filter.unbilled, filter.billed);
    c.add(lists::dateRangeCondition(u"j.Hizuke", filter.commission));
    c.add(lists::dateRangeCondition(u"j.NinkaHizuke", filter.approval));
    c.add(lists::dateRangeCondition(u"j.SeikyuHizuke", filter.billing));
    // BillingFilter has no client, so 0 takes that place, and the date range stays empty because
    // the commission range was added above.
    lists::addCaseConditions(c, u"j", {0, filter.category, filter.content, {}});

    return dateRowSource(db, query, BillingColumnCount, DateTotals::Last,
                         [](const DateLine& line, lists::ListRows& rows) {
                             lists::ListRow row(BillingColumnCount);
                             setCommonColumns(row, line, HizukeForm::Full);
                             row.set(MarkColumn, stateOf(line));
                             row.setDate(BillingSinseiColumn, line.sinseiHizuke);
                             row.setDate(BillingNinkaColumn, line.ninkaHizuke);
                             row.setNumber(ClosingDayColumn, line.closingDay);
                             row.setDate(BillingSeikyuColumn, line.seikyuHizuke);
                             // These two columns keep apart what stateOf folds into one mark: a
                             // line both printed and billed shows "済" in each.
                             row.set(PrintedColumn, line.printed ? u"済"_s : QString());
                             row.set(BilledColumn,
                                     line.seikyuHizuke.isValid() ? u"済"_s : QString());
                             setKeyColumns(row, BillingKeyColumn, line);
                             row.appendTo(rows);
                         });
}

lists::ListRows billingRows(const db::Database& db, const BillingFilter& filter) {
    return lists::readAll(billingList(db, filter));
}

} // namespace kadrelo::deadlines
