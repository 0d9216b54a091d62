// The amounts of the business contents window are read from their cells by
// ValNum's rule but exactly: no amount passes through a double, so neither
// the largest amounts nor the halves of the fifth decimal come out wrong.
#include "masters/core/AdvanceTotals.h"
#include "startup/core/Conversions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

TEST(AdvanceTotalsTest, CellTextsAreReadExactlyByValNumsRule) {
    struct Case {
        const char16_t* fee;
        std::int64_t raw; // ten-thousandths of a yen
    };
    const Case cases[] = {
        {u"", 0},
        {u"ｱｲｳ", 0},
        {u"2,500円", 25'000'000},
        {u"-1,000", -10'000'000},
        {u"12-3", 120'000}, // the leading number, as ValNum reads it
        {u"1.2.3", 12'000},
        {u"0.00005", 0}, // half to even at four decimals
        {u"0.00015", 2},
        {u"0.000151", 2},
        {u"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {u"1234567890123.4567", 12'345'678'901'234'567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.fee).toStdString());
        EXPECT_EQ(tabTotals(QString::fromUtf16(c.fee), {}).total.raw(), c.raw);
    }
    EXPECT_THROW(tabTotals(u"99999999999999999999", {}), ConversionError);
}

} // namespace
