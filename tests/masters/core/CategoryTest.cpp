// Business categories: the fields a save writes, the flags a display
// shows, and the delete guards in their order.
#include "masters/core/Category.h"
#include "masters/core/MasterStore.h"
#include "startup/core/EmptyValues.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

// Runs the general MasterStore with the table name and the delete guards of the categories, so the
// tests cover the store and the category rules together.
class CategoryTest : public ::testing::Test {
protected:
    // Reads the stored row itself, so that a save can be checked without going through
    // categoryFromRow.
    db::Recordset row(int code) {
        return folder.db().query(u"SELECT * FROM Bunrui WHERE Code = ?"_s, {code});
    }

    // The store is built on this folder's database, so the folder has to be declared before it.
    fixtures::TempDataFolder folder;
    MasterStore store{folder.db(), u"Bunrui"_s, categoryGuards()};
};

TEST_F(CategoryTest, SaveWritesEveryFieldAndDisplayReadsThemBack) {
    // The blanks around the name must be gone after the save. The four kinds go to KosinF, TuikaF,
    // ItenF and MasyoF in that order; SinkiF is not one of them and is still expected to be 1.
    const CategoryEntry entry{u" 建設業許可 "_s, u""_s, {true, false, true, false}, 1};
    ASSERT_EQ(store.save(u"1", NewRecord, categoryFields(entry)).status, SaveStatus::Saved);
    const db::Recordset saved = row(1);
    EXPECT_EQ(NzStr(saved.field(u"Namae")), u"建設業許可"_s);
    EXPECT_EQ(saved.field(u"KosinN").toLong(), 0); // an empty renewal box
    EXPECT_EQ(saved.field(u"SinkiF").toLong(), 1);
    EXPECT_EQ(saved.field(u"KosinF").toLong(), 1);
    EXPECT_EQ(saved.field(u"TuikaF").toLong(), 0);
    EXPECT_EQ(saved.field(u"ItenF").toLong(), 1);
    EXPECT_EQ(saved.field(u"MasyoF").toLong(), 0);
    EXPECT_EQ(saved.field(u"Disp").toLong(), 1);

    const CategoryShown shown = categoryFromRow(saved);
    EXPECT_EQ(shown.name, u"建設業許可"_s);
    EXPECT_EQ(shown.renewalYears, 0);
    EXPECT_EQ(shown.kinds, (CategoryKinds{true, false, true, false}));
    EXPECT_EQ(shown.displayClass, 1);
}

TEST_F(CategoryTest, OnlyAFlagOfExactlyOneIsShownTicked) {
    folder.db().execute(
        u"INSERT INTO Bunrui (Code, Namae, KosinF, TuikaF, ItenF, MasyoF) VALUES (2, 'x', 2, -1, NULL, 1)"_s);
    // The stored values are 2, -1, NULL and 1, and only the last one ticks its box. A test for
    // "not zero" would tick the first two as well.
    EXPECT_EQ(categoryFromRow(row(2)).kinds, (CategoryKinds{false, false, false, true}));
}

TEST_F(CategoryTest, RenewalYearsAreStoredAsTheirNumber) {
    // The box may hold a unit after the number: 5年 is stored as 5.
    CategoryEntry entry{u"宅建"_s, u"5年"_s, {}, 0};
    ASSERT_EQ(store.save(u"3", NewRecord, categoryFields(entry)).status, SaveStatus::Saved);
    EXPECT_EQ(row(3).field(u"KosinN").toLong(), 5);
    EXPECT_EQ(row(3).field(u"Disp").toLong(), 0);
}

TEST_F(CategoryTest, DeleteNamesTheFirstTableThatUsesTheCategory) {
    auto& db = folder.db();
    for (int code : {1, 2, 3, 4})
        db.execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (?, 'c')"_s, {code});
    // Category 1 is used by BNaiyo and by Uketuke, and one message has to answer for both.
    // Categories 2 and 3 are each used by a single table, whose message names it; category 4 is
    // used by none.
    db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, 'n')"_s);
    db.execute(u"INSERT INTO Uketuke (Dno, Eda, BCode, Code) VALUES (1, 1, 1, 1)"_s);
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, BCode, Code) VALUES (1, 1, 2, 1)"_s);
    db.execute(u"INSERT INTO Mitumori (Dno, DEda, BCode, Code) VALUES (1, 1, 3, 1)"_s);
    struct Case {
        const char16_t* code;
        DeleteStatus status;
        const char16_t* message;
    };
    const Case cases[] = {
        {u"1", DeleteStatus::InUse, u"このコードは使用されています。"},
        {u"2", DeleteStatus::InUse, u"このコードは受託で使用されています。"},
        {u"3", DeleteStatus::InUse, u"このコードは見積で使用されています。"},
        {u"9", DeleteStatus::NotFound, u""},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The callback would agree to the delete and records that it was called. It must stay
        // uncalled: a category in use or not found is turned down before the user is asked.
        const DeleteOutcome outcome =
            store.remove(QString::fromUtf16(c.code), [&] { return asked = true; });
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.inUseMessage, QString::fromUtf16(c.message));
        EXPECT_FALSE(asked);
    }
    EXPECT_EQ(store.remove(u"4", [] { return true; }).status, DeleteStatus::Deleted);
    // Only category 4 is gone; the three refused ones are still stored.
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Bunrui"_s).toLong(), 3);
}

} // namespace
