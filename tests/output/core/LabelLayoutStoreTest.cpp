// The stored label-sheet layouts: the layout in use as the window shows it,
// saving new and existing layouts (one unit of work, the saved row the only
// one flagged, UserOP codes 10 to 20 and the session following), values kept
// as typed, and the saved layouts brought back by number.
#include "output/core/LabelLayoutStore.h"
#include "output/core/DMLayout.h"

#include "support/QtPrinters.h"
#include "support/SessionFixture.h"
#include "support/TableRows.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::output;

namespace {

class LabelLayoutStoreTest : public fixtures::SessionOnFolder, public ::testing::Test {
protected:
    db::Database& db() { return session.db(); }

    QStringList layoutRows() { return fixtures::tableRows(db(), u"DMinf"_s); }

    QString userOption(int code) {
        return db().scalar(u"SELECT contents FROM UserOP WHERE Code = ?"_s, {code}).toText();
    }

    // Across 3, down 7, top 10, width 70, height 40, left 10, no gaps.
    static DMLayoutBoxes a4(const QString& number = {}) {
        return {u"3"_s, u"7"_s, u"10"_s, u"10"_s, u"70"_s,    u"40"_s,
                u"0"_s, u"0"_s, number,  u"A4"_s, u"テスト"_s};
    }
};

TEST_F(LabelLayoutStoreTest, AnEmptyDatabaseShowsZeros) {
    const DMLayoutBoxes shown = DMLayoutInUse(db());
    for (const QString& box : {shown.across, shown.down, shown.left, shown.top, shown.width,
                               shown.height, shown.gapX, shown.gapY, shown.number})
        EXPECT_EQ(box, u"0"_s);
    EXPECT_TRUE(shown.size.isEmpty());
    EXPECT_TRUE(shown.remark.isEmpty());
    EXPECT_FALSE(ReadDMLayout(db()));
}

TEST_F(LabelLayoutStoreTest, TheFirstSaveMakesLayoutOneInUse) {
    EXPECT_EQ(SaveLayout(session, a4()), 1);
    EXPECT_EQ(layoutRows(), QStringList{u"1|A4|テスト|3|7|10|10|70|40|0|0|1"_s});
    const QString stored[] = {u"3"_s, u"7"_s, u"10"_s, u"10"_s, u"70"_s,    u"40"_s,
                              u"0"_s, u"0"_s, u"1"_s,  u"A4"_s, u"テスト"_s};
    for (int code = 10; code <= 20; ++code)
        EXPECT_EQ(userOption(code), stored[code - 10]) << code;
    EXPECT_EQ(session.gDMRetu, 3);
    EXPECT_EQ(session.gDMGyou, 7);
    EXPECT_EQ(session.gDMx, Currency::fromYen(70));
    EXPECT_EQ(session.gDMy, Currency::fromYen(40));
    EXPECT_EQ(session.gDMspX, Currency::fromYen(10));
    EXPECT_EQ(DMLayoutInUse(db()).number, u"1"_s);
}

TEST_F(LabelLayoutStoreTest, OnlyTheLayoutSavedLastIsFlagged) {
    SaveLayout(session, a4());
    DMLayoutBoxes second = a4();
    second.across = u"2"_s;
    EXPECT_EQ(SaveLayout(session, second), 2);
    EXPECT_EQ(layoutRows(), (QStringList{u"1|A4|テスト|3|7|10|10|70|40|0|0|0"_s,
                                         u"2|A4|テスト|2|7|10|10|70|40|0|0|1"_s}));
    EXPECT_EQ(userOption(18), u"2"_s);

    // Saved under its number, a layout is rewritten and flagged again.
    DMLayoutBoxes first = a4(u"1"_s);
    first.remark = u"改"_s;
    EXPECT_EQ(SaveLayout(session, first), 1);
    EXPECT_EQ(layoutRows(), (QStringList{u"1|A4|改|3|7|10|10|70|40|0|0|1"_s,
                                         u"2|A4|テスト|2|7|10|10|70|40|0|0|0"_s}));

    // A number no layout has writes no row and flags none.
    EXPECT_EQ(SaveLayout(session, a4(u"9"_s)), 9);
    EXPECT_EQ(layoutRows(), (QStringList{u"1|A4|改|3|7|10|10|70|40|0|0|0"_s,
                                         u"2|A4|テスト|2|7|10|10|70|40|0|0|0"_s}));
    EXPECT_EQ(userOption(18), u"9"_s);
    const std::vector<DMSavedLayoutRow> listed = DMSavedLayouts(db());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], (DMSavedLayoutRow{u"1"_s, u"A4"_s, u"改"_s, u"0"_s}));
}

TEST_F(LabelLayoutStoreTest, ValuesAreKeptAsTypedAndReadAsNumbers) {
    DMLayoutBoxes typed = a4();
    typed.left = u"12mm"_s;
    typed.height = u"40.5"_s;
    SaveLayout(session, typed);
    EXPECT_EQ(userOption(12), u"12mm"_s);
    EXPECT_EQ(db().scalar(u"SELECT spX FROM DMinf WHERE Code = 1"_s).toText(), u"12mm"_s);
    EXPECT_EQ(session.gDMspX, Currency::fromYen(12));
    const std::optional<DMLayout> layout = ReadDMLayout(db());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->left, Currency::fromYen(12));
    EXPECT_EQ(layout->height, Currency::fromRaw(405000));
    // Shown as numbers, in the window and from the saved layout alike.
    const DMLayoutBoxes shown = DMLayoutInUse(db());
    EXPECT_EQ(shown.across, u"3"_s);
    EXPECT_EQ(shown.left, u"12.00"_s);
    EXPECT_EQ(shown.height, u"40.50"_s);
    EXPECT_EQ(shown.gapX, u".00"_s);
    EXPECT_EQ(DMSavedLayout(db(), u"1"_s), shown);
}

TEST_F(LabelLayoutStoreTest, ASavedLayoutIsFoundByItsNumber) {
    SaveLayout(session, a4());
    const std::optional<DMLayoutBoxes> found = DMSavedLayout(db(), u"1番"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, u"1"_s);
    EXPECT_EQ(found->across, u"3"_s);
    EXPECT_EQ(found->size, u"A4"_s);
    EXPECT_EQ(found->remark, u"テスト"_s);
    for (const QString& none : {u""_s, u"0"_s, u"99"_s, u"abc"_s})
        EXPECT_FALSE(DMSavedLayout(db(), none)) << none.toStdString();
}

TEST_F(LabelLayoutStoreTest, AFailedSaveChangesNothing) {
    SaveLayout(session, a4());
    db().execute(u"INSERT INTO DMinf (Code, flag) VALUES (32767, 0)"_s);
    const QStringList before = layoutRows();
    DMLayoutBoxes next = a4();
    next.across = u"5"_s;
    // The next number does not fit the layout's 16-bit number.
    EXPECT_THROW(SaveLayout(session, next), db::DbError);
    EXPECT_EQ(layoutRows(), before);
    EXPECT_EQ(userOption(10), u"3"_s);
    EXPECT_EQ(session.gDMRetu, 3);
}

} // namespace
