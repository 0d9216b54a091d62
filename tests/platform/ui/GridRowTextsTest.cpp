// A row's texts in one block read back as written, whatever is written into
// it afterwards, and a row longer than the block can say keeps what fits.
#include "platform/ui/GridRowTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

QStringList cells(const GridRowTexts& row, int count) {
    QStringList texts;
    for (int col = 0; col < count; ++col)
        texts << row.at(col);
    return texts;
}

TEST(GridRowTextsTest, CellsReadBackAsWrittenThroughSetsAndCuts) {
    GridRowTexts row({u"12"_s, QString(), u"山田"_s, u""_s, u"24/04/01"_s}, 4);
    EXPECT_EQ(row.size(), 4) << "cut to the columns";
    EXPECT_EQ(cells(row, 6), (QStringList{u"12"_s, {}, u"山田"_s, {}, {}, {}}));

    row.set(1, u"第一"_s);
    row.set(6, u"x"_s);
    EXPECT_EQ(row.size(), 7) << "a write beyond the end grows the row";
    EXPECT_EQ(cells(row, 7), (QStringList{u"12"_s, u"第一"_s, u"山田"_s, {}, {}, {}, u"x"_s}));
    row.set(0, QString());
    row.set(-1, u"nowhere"_s);
    EXPECT_EQ(cells(row, 3), (QStringList{{}, u"第一"_s, u"山田"_s}));

    row.truncate(2);
    EXPECT_EQ(row.size(), 2);
    EXPECT_EQ(row.at(2), QString());
    EXPECT_EQ(GridRowTexts().at(0), QString());
    EXPECT_EQ(GridRowTexts({}, 3).size(), 0);
}

TEST(GridRowTextsTest, ARowLongerThanItsBlockCanSayKeepsWhatFits) {
    const QString long1(40000, u'a');
    const QString long2(40000, u'b');
    const GridRowTexts row({u"1"_s, long1, long2, u"4"_s}, 4);
    EXPECT_EQ(row.at(0), u"1"_s);
    EXPECT_EQ(row.at(1), long1);
    EXPECT_EQ(row.at(2).size(), 65535 - 1 - 40000);
    EXPECT_TRUE(row.at(2).startsWith(u'b'));
    EXPECT_EQ(row.at(3), QString());
}

} // namespace
