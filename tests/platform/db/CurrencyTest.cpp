// Money arithmetic: each rounding rule on halves and negatives, exact
// products of an amount and a rate, the overflow error at the range's edges.
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;
using kadrelo::Currency;
using kadrelo::Rate;

namespace {

// Dereferences the optional without a check, so pass only amounts that fromDouble accepts.
Currency yen(double v) {
    return *Currency::fromDouble(v);
}

TEST(CurrencyTest, RoundingRulesOnHalvesAndNegatives) {
    struct Case {
        double amount, halfEven, halfAway, truncated, floored;
    };
    // A raw unit is a ten-thousandth of a yen. 1234.5001 lies one unit past the half, so
    // half-to-even goes up to 1235 although 1234 is even. -0.0001 is one unit below zero: floor
    // takes it to -1, the other rules to 0.
    const Case cases[] = {
        {2.5, 2, 3, 2, 2},      {3.5, 4, 4, 3, 3},
        {-2.5, -2, -3, -2, -3}, {-3.5, -4, -4, -3, -4},
        {2.4999, 2, 2, 2, 2},   {-0.0001, 0, 0, 0, -1},
        {7, 7, 7, 7, 7},        {1234.5001, 1235, 1235, 1234, 1234},
    };
    for (const Case& c : cases) {
        const Currency a = yen(c.amount);
        EXPECT_EQ(a.roundHalfEven(), yen(c.halfEven)) << c.amount;
        EXPECT_EQ(a.roundHalfAway(), yen(c.halfAway)) << c.amount;
        EXPECT_EQ(a.truncate(), yen(c.truncated)) << c.amount;
        EXPECT_EQ(a.floor(), yen(c.floored)) << c.amount;
    }
}

TEST(CurrencyTest, ProductOfAmountAndRateIsExact) {
    // 0.1 and 0.08 have no exact double; the product must still be exact.
    EXPECT_EQ((Currency::fromYen(12345) * Rate::fromPercent(8)).truncate(), Currency::fromYen(987));
    EXPECT_EQ((Currency::fromYen(12345) * Rate::fromPercent(8)).roundHalfEven(),
              Currency::fromYen(988));
    EXPECT_EQ((Currency::fromYen(25) * Rate::fromPercent(10)).roundHalfEven(),
              Currency::fromYen(2)); // 2.5 → 2
    EXPECT_EQ((Currency::fromYen(35) * Rate::fromPercent(10)).roundHalfEven(),
              Currency::fromYen(4)); // 3.5 → 4
    // The exact product is -987.6. Floor goes down to -988, truncation toward zero to -987.
    EXPECT_EQ((Currency::fromYen(-12345) * Rate::fromPercent(8)).floor(), Currency::fromYen(-988));
    EXPECT_EQ((Currency::fromYen(-12345) * Rate::fromPercent(8)).truncate(),
              Currency::fromYen(-987));
    // Large amounts do not overflow the intermediate.
    const Currency big = Currency::fromYen(900'000'000'000'000LL);
    // The amount is 9×10^18 raw and the rate 1,000 raw. Their product, 9×10^21, is far beyond 64
    // bits, although the final result fits.
    EXPECT_EQ((big * Rate::fromPercent(10)).truncate(), Currency::fromYen(90'000'000'000'000LL));
}

TEST(CurrencyTest, ParseAndPrintDecimalText) {
    EXPECT_EQ(Currency::parse(u"1234.5"), Currency::fromRaw(12345000));
    EXPECT_EQ(Currency::parse(u"-0.00005"), Currency::fromRaw(0)); // half to even
    // This is 1.5 raw units, a tie between 1 and 2 that goes to the even 2.
    EXPECT_EQ(Currency::parse(u"0.00015"), Currency::fromRaw(2));
    EXPECT_EQ(Currency::parse(u"1.2.3"), std::nullopt);
    EXPECT_EQ(Currency::parse(u""), std::nullopt);
    // Well formed but beyond the range: parse returns nothing, where arithmetic throws the
    // overflow error.
    EXPECT_EQ(Currency::parse(u"99999999999999999999"), std::nullopt);
    EXPECT_EQ(Currency::fromRaw(-12345).toString(), u"-1.2345"_s);
    EXPECT_EQ(Currency::fromYen(100).toString(), u"100"_s);
    EXPECT_EQ(Rate::fromPercent(8).toString(), u"0.08"_s);
    EXPECT_EQ(Currency::fromYen(5).toYenExact(), 5);
    // Five raw units are 0.0005 yen. toYenExact does not round, so a fraction throws.
    EXPECT_THROW((void)Currency::fromRaw(5).toYenExact(), std::domain_error);
}

// Results beyond the 64-bit range raise the overflow error; none wraps into
// a sign-flipped amount.
TEST(CurrencyTest, OutOfRangeRaisesTheOverflowError) {
    // In yen the range runs from -922,337,203,685,477.5808 to 922,337,203,685,477.5807. Both
    // fractions lie past the half, so rounding outward needs a whole yen that no longer fits.
    const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency bottom = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    const Currency big = Currency::fromYen(900'000'000'000'000LL);
    const Rate twice = Rate::fromRaw(20'000);
    // The computations are wrapped in functions so that they throw inside the try block below and
    // not while the table is being built.
    const std::pair<const char*, std::function<Currency()>> cases[] = {
        {"half to even up past the top", [&] { return top.roundHalfEven(); }},
        {"half away up past the top", [&] { return top.roundHalfAway(); }},
        {"floor below the bottom", [&] { return bottom.floor(); }},
        {"half away below the bottom", [&] { return bottom.roundHalfAway(); }},
        {"product above", [&] { return (big * twice).truncate(); }},
        {"product below", [&] { return (-big * twice).floor(); }},
        {"largest product",
         [&] {
             // Both factors are 2^63 - 1 raw, so the raw product comes close to 2^126 and the
             // range has to be checked on a wider value than 64 bits.
             return (top * Rate::fromRaw(std::numeric_limits<std::int64_t>::max())).truncate();
         }},
        {"sum", [&] { return top + Currency::fromRaw(1); }},
        {"difference", [&] { return bottom - Currency::fromRaw(1); }},
        {"negation", [&] { return -bottom; }},
        {"whole yen", [] { return Currency::fromYen(1'000'000'000'000'000LL); }},
    };
    for (const auto& [what, compute] : cases) {
        try {
            const Currency wrapped = compute();
            // ADD_FAILURE does not leave the test, so the remaining cases still run, and the
            // message shows the amount that came out.
            ADD_FAILURE() << what << " gave " << wrapped.toString().toStdString();
        } catch (const kadrelo::db::DbError& error) {
            EXPECT_EQ(error.number(), kadrelo::db::ErrorNo::Overflow) << what;
        }
    }
    // What still fits is computed as before, up to the edges.
    EXPECT_EQ(top.truncate(), Currency::fromYen(922'337'203'685'477));
    EXPECT_EQ(bottom.truncate(), Currency::fromYen(-922'337'203'685'477));
    // The double ends in 476 and is the largest even number of yen in range. One yen more in the
    // amount would make it end in 478 and overflow.
    EXPECT_EQ((Currency::fromYen(461'168'601'842'738) * twice).roundHalfEven(),
              Currency::fromYen(922'337'203'685'476));
}

} // namespace
