// What printing a document records on its line: an invoice marks the
// commission line billed (billing date, billing year and month by the
// client's closing day, printed flag) and advances the counter SeiDno; an
// estimate marks the estimate line printed with its date and advances
// MitDno. The marks and the counter are written together or not at all.
#pragma once

#include "output/core/SeiMitKind.h"
#include "platform/db/Database.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::output {

struct BillingMonth {
    int year = 0;
    int month = 0;
    friend bool operator==(const BillingMonth&, const BillingMonth&) = default;
};

// A date after the closing day is billed in the following month; a closing
// day of 31 is the month's end, so such a date stays in its own month.
BillingMonth billingMonthOf(QDate date, int closingDay);

// False, and nothing written, when the line is not stored. Throws
// db::DbError when the engine fails; nothing is written then.
bool PrtSeiMitDone(db::Database& db, std::int32_t dno, std::int16_t deda, QDate date,
                   std::int32_t torCode, SeiMitKind kind);

} // namespace kadrelo::output
