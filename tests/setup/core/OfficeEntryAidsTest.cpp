// The help the office window gives while the record is typed: which starts
// of the accounting period let Enter move on, the end each start offers,
// and how a looked-up address is laid into the two address boxes.
#include "setup/core/AccountingPeriod.h"
#include "setup/core/OfficeAddress.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

// A month may start at 1 to 12 and a day at 1 to 31. The end is one less, and 1 wraps to 12 for a
// month and to 31 for a day. Each text is tried as both, so "13" is refused as a month but as a
// day offers 12.
TEST(AccountingPeriodTest, StartsWithinTheirBoundsOfferTheDayBeforeAsTheEnd) {
    struct Case {
        QString start;
        bool month;
        bool day;
        QString endMonth;
        QString endDay;
    };
    // "4月" passes here by its leading number although OfficeRecord::save refuses it.
    const Case cases[] = {
        {u"4"_s, true, true, u"3"_s, u"3"_s},
        {u"1"_s, true, true, u"12"_s, u"31"_s},
        {u"12"_s, true, true, u"11"_s, u"11"_s},
        {u"21"_s, false, true, u"20"_s, u"20"_s},
        {u"31"_s, false, true, u"30"_s, u"30"_s},
        {u"０４"_s, false, false, {}, {}},
        {u""_s, false, false, {}, {}},
        {u"0"_s, false, false, {}, {}},
        {u"13"_s, false, true, u"12"_s, u"12"_s},
        {u"32"_s, false, false, {}, {}},
        {u"-1"_s, false, false, {}, {}},
        {u"4月"_s, true, true, u"3"_s, u"3"_s},
    };
    for (const Case& c : cases) {
        const std::string label = c.start.toStdString();
        EXPECT_EQ(isStartMonth(c.start), c.month) << label;
        EXPECT_EQ(isStartDay(c.start), c.day) << label;
        // An end is asked for only after an accepted start.
        if (c.month) {
            EXPECT_EQ(defaultEndMonth(c.start), c.endMonth) << label;
        }
        if (c.day) {
            EXPECT_EQ(defaultEndDay(c.start), c.endDay) << label;
        }
    }
}

TEST(OfficeAddressTest, TownFillsTheFirstBoxOrIsSplitWhereItFits) {
    // The boxes hold 50 Shift-JIS bytes: two for each full-width character.
    const QString p = u"東京都"_s;
    const QString town = u"千代田"_s;
    const QString town20 = QString(20, u'町');
    struct Case {
        const char* label;
        ZipAddress zip;
        std::optional<OfficeAddress> address;
    };
    // In bytes, "exactly 50" is 6 + 38 + 6 and stays whole. The long town makes 6 + 8 + 40 = 54,
    // so the town moves down. The half-width case is 5 + 40 + 3 = 48. In "city and town"
    // prefecture and city fill 48 + 2 = 50 and the city moves too, while a prefecture of 50 gives
    // no address. An undivided address may thus use all 50 bytes, but what a split leaves in the
    // first box stays below 50.
    const Case cases[] = {
        {"fits", {p, u"千代田区"_s, town}, OfficeAddress{u"東京都千代田区千代田"_s, std::nullopt}},
        {"nothing found", {}, OfficeAddress{u""_s, std::nullopt}},
        {"exactly 50 bytes",
         {p, QString(19, u'区'), town},
         OfficeAddress{p + QString(19, u'区') + town, std::nullopt}},
        {"a long town to the second box",
         {p, u"千代田区"_s, town20},
         OfficeAddress{u"東京都千代田区"_s, town20}},
        {"half-width characters count one byte",
         {u"Tokyo"_s, QString(20, u'区'), u"abc"_s},
         OfficeAddress{u"Tokyo"_s + QString(20, u'区') + u"abc"_s, std::nullopt}},
        {"city and town to the second box",
         {QString(24, u'県'), u"市"_s, town},
         OfficeAddress{QString(24, u'県'), u"市"_s + town}},
        {"prefecture alone too long", {QString(25, u'県'), u"市"_s, town}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(officeAddress(c.zip), c.address) << c.label;
}

} // namespace
