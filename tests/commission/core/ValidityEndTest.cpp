// The validity end a start proposes from the renewal term.
#include "commission/core/ValidityEnd.h"

#include <gtest/gtest.h>

using namespace kadrelo::commission;

// The term is added first and the day taken off afterwards, which matters at month ends:
// 2024-02-29 plus a year clamps to 2025-02-28, then gives 02-27. Months count only when years is
// exactly zero, so -1 year with 6 months proposes nothing.
TEST(ValidityEndTest, TheTermInYearsElseMonthsLessOneDay) {
    struct Case {
        QDate start;
        double years;
        double months;
        std::optional<QDate> end;
    };
    const Case cases[] = {
        {QDate(2024, 4, 1), 3, 0, QDate(2027, 3, 31)},
        {QDate(2024, 4, 1), 3, 6, QDate(2027, 3, 31)}, // the years win
        {QDate(2024, 4, 1), 0, 6, QDate(2024, 9, 30)},
        {QDate(2024, 2, 29), 1, 0, QDate(2025, 2, 27)},
        {QDate(2024, 1, 31), 0, 1, QDate(2024, 2, 28)},
        {QDate(2024, 4, 1), 0, 0, std::nullopt},
        {QDate(2024, 4, 1), -1, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.years) +
                     " " + std::to_string(c.months));
        EXPECT_EQ(proposedValidityEnd(c.start, c.years, c.months), c.end);
    }
}
