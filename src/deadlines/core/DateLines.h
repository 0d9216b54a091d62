// The commission lines a date window lists, read by one statement: the
// line's fields, its billed total, its client's display name and closing
// day and its business names. The window gives its conditions on the line
// (alias j, bound values only) and whether the line must have its intake,
// with the intake-date range tested inside that check, so each line comes
// once however many intake lines share its number. Ordered by number and
// line.
#pragma once

#include "lists/core/ListConditions.h"

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::deadlines {

struct DateLineQuery {
    bool throughIntake = true; // only lines whose intake exists
    lists::DateRange intakeDates;
    lists::ListConditions conditions; // on Jutaku AS j
};

struct DateLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    std::int32_t torCode = 0;
    QDate hizuke;
    std::int16_t bcode = 0;
    std::int16_t code = 0;
    std::int16_t kubun = 0;
    Currency total; // the billed total, withholding deducted
    Currency iraiGaku;
    QDate sinseiHizuke;
    QDate ninkaHizuke;
    QString ninkaNo; // without surrounding blanks
    QDate seikyuHizuke;
    QDate eKosinYoteibi; // the last day of the permit's term
    QDate kosinHizuke;
    bool declined = false; // KosinFlag = -1
    std::int16_t sikaku = 0;
    std::int16_t kosinN = 0; // renewal interval, years
    std::int16_t kosinT = 0; // renewal interval, months
    bool printed = false;    // SeiPrt = 1
    QString clientName;
    int closingDay = 0;
    QString category;
    QString content;
};

// The condition of the window's two check boxes on its date field: only
// lines without the date, only lines with it, or no condition when both or
// neither are on.
void addDateStateCondition(lists::ListConditions& conditions, QStringView field, bool unset,
                           bool set);

struct DateLineStatement {
    QString sql;
    db::Params params;
};
DateLineStatement dateLineStatement(const DateLineQuery& query);
// One line from a record of that statement.
DateLine dateLineOf(const db::Recordset& rs);

} // namespace kadrelo::deadlines
