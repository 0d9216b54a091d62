// The chart's history list: one row per intake of the client, newest
// first, with the estimate, the commission (with its application,
// approval and billing dates) and the retainer slip made from it; and what
// a click on a row's number opens. The window lays out and fills its grid
// with these rows and keeps the numbers of the clicked row before it asks
// to save (a save refills and reorders the list).
#pragma once

#include "platform/db/Database.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace kadrelo::chart {

// Columns of a history row.
enum HistoryColumn : int {
    IntakeNoColumn = 0,     // 受付No
    IntakeDateColumn = 1,   // 受付日 "yy/mm/dd"
    CategoryColumn = 2,     // 業務
    ContentColumn = 3,      // 業務内容
    EstimateNoColumn = 4,   // 見積No
    EstimateDateColumn = 5, // 見積日
    CommissionNoColumn = 6, // 受託No
    CommissionDateColumn = 7,
    ApplicationDateColumn = 8, // 申請日
    ApprovalDateColumn = 9,    // 認可日
    ApprovalNoColumn = 10,     // 認可No, only with an approval date
    BillingDateColumn = 11,    // 請求日
    RetainerNoColumn = 12,     // 着手金: the retainer slip
    RetainerDateColumn = 13,   // 入金日
    LineColumn = 14,           // eda (hidden)
    HistoryColumnCount = 15,
};

// The client's intakes by date, newest first, then by number and line;
// empty cells where there is nothing to show. None for client 0.
std::vector<QStringList> intakeHistory(const db::Database& db, std::int32_t torCode);

struct HistoryTarget {
    enum class Kind {
        None,
        Intake,       // load `intake` into the entry fields
        Estimate,     // MExec(client, intake, estimate)
        Commission,   // JExec(client, intake, estimate (0 when none), commission)
        RetainerSlip, // Dny_frm.Exec(slip)
    };
    Kind kind = Kind::None;
    std::int32_t intake = 0;
    std::int32_t estimate = 0;
    std::int32_t commission = 0;
    std::int32_t slip = 0;

    friend bool operator==(const HistoryTarget&, const HistoryTarget&) = default;
};

// What a click on a cell of a history row opens: the number columns open
// what they name, when they name something; any other cell nothing.
HistoryTarget historyTarget(const QStringList& row, int column);

} // namespace kadrelo::chart
