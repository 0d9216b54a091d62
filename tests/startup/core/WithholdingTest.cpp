// The withholding of a fee by category, cut toward zero and never negative,
// and the category found from the staff combo box's text.
#include "startup/core/Withholding.h"
#include "startup/core/SeedMasters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Every category at the fees where its rule turns: nothing, a yen, just
// over the 10 000 yen deduction, both sides of the 1 000 000 yen band, a
// fee well above it and a negative fee.
TEST(WithholdingTest, AmountByCategoryAndFee) {
    static constexpr std::int64_t fees[] = {0,         1,         10'010,    999'999,
                                            1'000'000, 1'000'001, 1'234'567, -10'000};
    const struct {
        std::int16_t code;
        std::int64_t expected[std::size(fees)];
    } rows[] = {
        {2, {0, 0, 1'001, 99'999, 100'000, 100'000, 123'456, 0}},
        {3, {0, 0, 1'001, 99'999, 100'000, 100'000, 146'913, 0}}, // 246 913.4 − 100 000
        {4, {0, 0, 1, 98'999, 99'000, 99'000, 122'456, 0}},
        {5, {0, 0, 0, 0, 0, 0, 0, 0}},
        {6, {0, 0, 1'022, 102'099, 102'100, 102'100, 126'049, 0}},
        {7, {0, 0, 1'022, 102'099, 102'100, 102'100, 149'998, 0}}, // 252 098.58 − 102 100
        {8, {0, 0, 1, 101'078, 101'079, 101'079, 125'028, 0}},
    };
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < std::size(fees); ++i)
            EXPECT_EQ(withholdingTax(row.code, Currency::fromYen(fees[i])),
                      Currency::fromYen(row.expected[i]))
                << "code " << row.code << " fee " << fees[i];
    }
    for (const std::int16_t none : {0, 1, 9, 12})
        EXPECT_EQ(withholdingTax(none, Currency::fromYen(2'000'000)), Currency()) << none;
    // Above the band too: 2 000 000 × 20.42 % − 102 100.
    EXPECT_EQ(withholdingTax(7, Currency::fromYen(2'000'000)), Currency::fromYen(306'300));
}

TEST(WithholdingTest, FractionOfAYenIsCutTowardZero) {
    // 99.9999 yen × 10 % = 9.99999 yen
    EXPECT_EQ(withholdingTax(2, Currency::fromRaw(999'999)), Currency::fromYen(9));
}

TEST(WithholdingTest, CategoryFoundByItsNameWithinTheText) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    SeedMasters(db);
    struct Case {
        QString text;
        std::int16_t expected;
    };
    const Case cases[] = {
        {u"司法書士 (報酬額-1万)×10.21%"_s, 8},
        {u"行政書士 100万以下　報酬額×10%"_s, 2},
        {u"行政書士 源泉額　無"_s, 5},
        // "10" (code 9) occurs in "10.21" and comes before code 11.
        {u"行政書士 10.21"_s, 9},
        {u"行政書士 20.42"_s, 10},
        {u"行政書士"_s, 0},
        {QString(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GensenCode(db, c.text), c.expected) << c.text.toStdString();

    // A category with an empty name matches every text that is not empty.
    db.execute(u"INSERT INTO GensenKubun (Code, Namae) VALUES (1, ' ')"_s);
    EXPECT_EQ(GensenCode(db, u"行政書士"_s), 1);
    EXPECT_EQ(GensenCode(db, QString()), 0);
}

} // namespace
