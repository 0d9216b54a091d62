// The paper and orientation texts of the printer choice, at the ends of the
// table and around its gaps.
#include "output/core/PaperNames.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::output::OrientationName;
using kadrelo::output::PaperSizeName;

namespace {

// The named numbers stop at 118. Past that the text is empty, as for 119 and 255, and also for 0
// and -1, while 256 and 32767 give ユーザ定義. The cases pair 118 with 119 and 255 with 256 to pin both
// edges.
TEST(PaperNamesTest, PaperNumbersGiveTheirNames) {
    struct Case {
        int code;
        const char16_t* name;
    };
    const Case cases[] = {
        {1, u"レター、8 1/2 x 11 in"},
        {9, u"A4、210 x 297 mm"},
        {13, u"B5、182 x 257 mm"},
        {28, u"封筒 C5、162 x 229 mm"},
        {43, u"はがき 100 x 148"},
        {69, u"往復はがき　200 x 148 mm"},
        {74, u"長形４号　90 x 205"},
        {118, u"458 x 324 mm"},
        {0, u""},
        {119, u""},
        {255, u""},
        {-1, u""},
        {256, u"ユーザ定義"},
        {32767, u"ユーザ定義"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperSizeName(c.code), QString::fromUtf16(c.name)) << c.code;
}

TEST(PaperNamesTest, OnlyOrientationOneIsUpright) {
    EXPECT_EQ(OrientationName(1), u"縦"_s);
    // An orientation of 0, 3 or -1 falls to 横 as 2 does, where a paper number without a name gives
    // an empty text.
    for (int orientation : {2, 0, 3, -1})
        EXPECT_EQ(OrientationName(orientation), u"横"_s) << orientation;
}

} // namespace
