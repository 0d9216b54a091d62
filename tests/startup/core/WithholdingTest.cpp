// The withholding of a fee by category, cut toward zero and never negative,
// and the category found from the staff combo box's text.
#include "startup/core/Withholding.h"
#include "startup/core/SeedMasters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(WithholdingTest, AmountByCategory) {
    struct Case {
        std::int16_t code;
        std::int64_t feeYen;
        std::int64_t expectedYen;
    };
    const Case cases[] = {
        {6, 12'345, 1'260}, // 1 260.4245
        {2, 12'345, 1'234}, // 1 234.5
        {8, 12'345, 239},   // 239.4245
        {4, 12'345, 234},   // 234.5
        {4, 10'000, 0},
        {4, 9'995, 0},   // would be −0.5
        {8, 9'999, 0},   // would be −0.1021
        {3, 999'999, 0}, // below the band
        {3, 1'000'000, 100'000},
        {3, 1'234'567, 146'913}, // 246 913.4 − 100 000
        {7, 999'999, 0},
        {7, 1'000'000, 102'100}, // the band joins 10.21 % of 1 000 000
        {7, 2'000'000, 306'300},
        {7, 1'234'567, 149'998}, // 252 098.5814 − 102 100
        {5, 12'345, 0},
        {9, 12'345, 0},
        {12, 2'000'000, 0},
        {1, 12'345, 0},
        {0, 12'345, 0},
        {2, -10'000, 0}, // a negative fee withholds nothing
        {6, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withholdingTax(c.code, Currency::fromYen(c.feeYen)),
                  Currency::fromYen(c.expectedYen))
            << "code " << c.code << " fee " << c.feeYen;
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
