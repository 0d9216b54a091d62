// The application-date window's list and save. The list holds commission
// lines by their application state, intake, commission, approval and
// renewal dates, business and client; a line with an application date is
// listed "設定済" with "*". The save stores the application date of the
// "○" rows that hold a date and clears it on the "取消" rows, in one
// transaction.
#pragma once

#include "deadlines/core/DateRows.h"
#include "lists/core/CaseFilter.h"

#include <optional>

namespace kadrelo::deadlines {

enum ApplicationColumn {
    ApplicationSinseiColumn = CommonColumnCount,
    ApplicationNinkaColumn,
    ApplicationClosingDayColumn,
    ApplicationKosinColumn,
    ApplicationStarColumn,
    ApplicationKeyColumn,
    ApplicationColumnCount = ApplicationKeyColumn + 4
};

struct ApplicationFilter {
    bool unset = true;          // 申請日未設定
    bool set = false;           // 申請日設定済
    lists::CaseFilter business; // client, category, content; its dates unused
    lists::DateRange intake;
    lists::DateRange commission;
    lists::DateRange approval;
    lists::DateRange renewal; // the last day of the permit's term
};

// The rows and, after at least one, the totals row.
lists::ListSource applicationList(const db::Database& db, const ApplicationFilter& filter);
lists::ListRows applicationRows(const db::Database& db, const ApplicationFilter& filter);

struct ApplicationWrite {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QString mark;
    std::optional<QDate> date; // the 申請日 cell's date
};

// Whether a row carries a mark the save acts on.
bool hasApplicationWork(const std::vector<ApplicationWrite>& rows);

// "○" with a date: SinseiHizuke; "取消": Null; other rows: nothing.
void saveApplications(db::Database& db, const std::vector<ApplicationWrite>& rows);

} // namespace kadrelo::deadlines
