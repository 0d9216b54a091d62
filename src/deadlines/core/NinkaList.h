// The approval-date window's list and save. The list holds commission
// lines with an application date (or in the typed application range), by
// their approval state, intake, commission and approval dates, business
// and client; a line with an approval date is listed "設定済" with "*".
// The save stores the approval date and number of the "○" rows that hold
// a date and clears both on the "取消" rows, in one transaction.
#pragma once

#include "deadlines/core/DateRows.h"
#include "lists/core/CaseFilter.h"

#include <optional>

namespace kadrelo::deadlines {

enum ApprovalColumn {
    SinseiColumn = CommonColumnCount,
    NinkaColumn,
    NinkaNoColumn,
    SeikyuColumn,
    StarColumn,
    ApprovalKeyColumn,
    ApprovalColumnCount = ApprovalKeyColumn + 4
};

struct ApprovalFilter {
    bool unset = true;          // 認可日未設定
    bool set = false;           // 認可日設定済
    lists::CaseFilter business; // client, category, content; its dates unused
    lists::DateRange intake;
    lists::DateRange commission;
    lists::DateRange application;
    lists::DateRange approval;
};

// The rows and, after at least one, the totals row.
lists::ListSource approvalList(const db::Database& db, const ApprovalFilter& filter);
lists::ListRows approvalRows(const db::Database& db, const ApprovalFilter& filter);

struct ApprovalWrite {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QString mark;
    std::optional<QDate> date; // the 認可日 cell's date
    QString ninkaNo;
};

// Whether a row carries a mark the save acts on.
bool hasApprovalWork(const std::vector<ApprovalWrite>& rows);

// "○" with a date: NinkaHizuke and NinkaNo (" " when empty, cut to its
// size); "取消": Null and " "; other rows and missing lines: nothing.
void saveApprovals(db::Database& db, const std::vector<ApprovalWrite>& rows);

} // namespace kadrelo::deadlines
