// One intake as stored (table Uketuke, line 1), read by its number, and
// what the chart makes of it: the fields as shown (amounts and dates in
// the one formatter's patterns) and the baseline its save compares with.
// The intake's retainer slip is found by the one retainer lookup the save,
// the delete and the history use as well.
#pragma once

#include "chart/core/IntakeEntry.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace kadrelo::chart {

// What the save compares the entry with: the values of the intake as
// loaded, or zeros for an intake not loaded from a row (a new one).
struct IntakeBaseline {
    bool stored = false; // loaded from its row (the chart's newFlg 0)
    std::int16_t sikaku = 0;
    ContentKey content;
    Currency iraiGaku;

    friend bool operator==(const IntakeBaseline&, const IntakeBaseline&) = default;
};

struct LoadedIntake {
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QDate hizuke; // null when the row has none
    std::int16_t sikaku = 0;
    ContentKey content;
    Currency hosyuu, zei, tatekae, iraiGaku, nyukin;
    std::int16_t kosinN = 0, kosinT = 0;
    QDate kosinYoteiBi, eKosinYoteiBi; // null when not set
    std::int32_t retainerSlip = 0;     // 0: the intake has none
    QString categoryName;              // "" when the category is gone
    QString contentName;               // content and kind; "" when the content is gone

    // The intake fields as the chart shows the loaded intake.
    IntakeEntry entry() const;
    IntakeBaseline baseline() const;
};

// The intake with that number, line 1, of whatever client; nothing when
// there is no such row. Null numbers read as 0, Null dates as none.
std::optional<LoadedIntake> loadIntake(const db::Database& db, std::int32_t dno);

// The number a new intake is shown with: the largest intake number plus 1,
// 1 for an empty table. Nothing reserves it; the save takes the next free
// number when it is gone by then.
std::int32_t proposedIntakeNumber(const db::Database& db);

} // namespace kadrelo::chart
