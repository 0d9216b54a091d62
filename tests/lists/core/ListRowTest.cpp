// A list's amount cell shows what the display format shows for the same
// amount: whole yen, half away from zero, thousands grouped, no sign on a
// value that rounds to nothing.
#include "lists/core/ListRows.h"
#include "startup/core/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

TEST(ListRowTest, AnAmountShowsAsTheDisplayFormatShowsIt) {
    const std::int64_t raws[] = {0,        4999,      5000,          -4999,         -5000,
                                 12345678, -12345678, 9990000,       10000000,      -10005000,
                                 1,        -1,        9999999999999, -9999999999999};
    for (const std::int64_t raw : raws) {
        const Currency amount = Currency::fromRaw(raw);
        SCOPED_TRACE(raw);
        ListRow row(1);
        row.setAmount(0, amount);
        ListRows rows;
        row.appendTo(rows);
        EXPECT_EQ(rows.text(0, 0), formatDisplay(amount, u"#,###,##0"));
    }
}

} // namespace
