// The renewal period's boxes: which value each refuses when it is left.
#include "deadlines/core/KosinList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::deadlines;

namespace {

// Boxes 0 to 2 hold the start's year, month and day, and 3 to 5 the end's. A case changes at most
// one box of a good period, or gives all six texts itself, and then asks about leaving one box.
TEST(RenewalPeriodTest, BoxesRefuseValuesThatFormNoPeriod) {
    struct Case {
        int box;
        std::array<QString, 6> texts;
        bool refused;
    };
    // The start day is 31, so changing only the month to 2 makes 2024/2/31 and the untouched day
    // box refuses.
    const std::array<QString, 6> good{u"2024"_s, u"1"_s, u"31"_s, u"2024"_s, u"2"_s, u"29"_s};
    const auto with = [&](int box, const QString& text) {
        std::array<QString, 6> texts = good;
        texts[static_cast<std::size_t>(box)] = text;
        return texts;
    };
    // Only the start day is held against its month: 2023/2/30 is refused, while 99 as end day
    // passes.
    const std::vector<Case> cases{
        {0, good, false},
        {0, with(0, u"-1"_s), true},
        {3, with(3, u"-2024"_s), true},
        {1, with(1, u"0"_s), true},
        {1, with(1, u"13"_s), true},
        {4, with(4, u"12"_s), false},
        {4, with(4, u""_s), true},
        {2, with(1, u"2"_s), true}, // 2024/2/31
        {2, with(2, u"30"_s), false},
        {2, {u"2023"_s, u"2"_s, u"30"_s, u"2024"_s, u"2"_s, u"29"_s}, true},
        {2, {u"2024"_s, u"2"_s, u"29"_s, u""_s, u""_s, u""_s}, false},
        {5, with(5, u"99"_s), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.texts[static_cast<std::size_t>(c.box)].toStdString());
        EXPECT_EQ(periodBoxRefuses(c.box, c.texts), c.refused);
    }
}

} // namespace
