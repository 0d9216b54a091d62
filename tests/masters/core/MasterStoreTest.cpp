// The code-master store: the next free code, the walk over the codes, the
// save with its renumbering and refusals, and the delete with its
// confirmation.
#include "masters/core/MasterStore.h"
#include "platform/db/DbError.h"
#include "startup/core/EmptyValues.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

// Runs one MasterStore over the Tatekae table of a fresh temporary data folder. Rows are put in
// and checked through the fixture's own SQL, while the calls under test take the code as the text
// typed in the box. The saves differ by their second argument: NewRecord lets the store move to
// another code, a shown code ties the save to that one row.
class MasterStoreTest : public ::testing::Test {
protected:
    void addItem(int code, const QString& name) {
        folder.db().execute(u"INSERT INTO Tatekae (Code, Namae) VALUES (?, ?)"_s, {code, name});
    }
    QString nameOf(int code) {
        return NzStr(folder.db().scalar(u"SELECT Namae FROM Tatekae WHERE Code = ?"_s, {code}));
    }
    long long rowCount() { return folder.db().scalar(u"SELECT COUNT(*) FROM Tatekae"_s).toLong(); }
    // The code of the row a walk step found, or -1 for none, or 0 to stay.
    static int codeOf(const WalkStep& step) {
        // 0 and -1 cannot be mistaken for a stored code, since codes start at 1.
        if (step.stays)
            return 0;
        return step.found() ? static_cast<int>(step.row.field(u"Code").toLong()) : -1;
    }

    fixtures::TempDataFolder folder;
    MasterStore store{folder.db(), u"Tatekae"_s};
};

TEST_F(MasterStoreTest, NextFreeCodeIsTheLargestPlusOne) {
    EXPECT_EQ(store.nextFreeCode(), 1);
    addItem(1, u"印紙代"_s);
    addItem(5, u"証紙代"_s);
    EXPECT_EQ(store.nextFreeCode(), 6);
}

TEST_F(MasterStoreTest, WalkSkipsGapsAndStopsAtTheEnds) {
    for (int code : {1, 3, 7})
        addItem(code, u"項目"_s);
    struct Case {
        const char16_t* from;
        int previous; // 0 stays, -1 no row (a new record)
        int next;
    };
    // Codes 1, 3 and 7 are stored. A start that is not stored, such as 2, leads to its neighbours
    // 1 and 3. A number too large for an int still counts as lying beyond the end: back from it is
    // 7, forward nothing. From 0 or an empty box the way back stays and the way forward gives 1.
    const Case cases[] = {
        {u"3", 1, 7}, {u"7", 3, -1},           {u"1", 0, 3}, {u"0", 0, 1}, {u"", 0, 1},
        {u"2", 1, 3}, {u"99999999999", 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.from).toStdString());
        EXPECT_EQ(codeOf(store.previous(QString::fromUtf16(c.from))), c.previous);
        EXPECT_EQ(codeOf(store.next(QString::fromUtf16(c.from))), c.next);
    }
    // Below the lowest code there is nothing to go back to.
    folder.db().execute(u"DELETE FROM Tatekae WHERE Code = 1"_s);
    // 3 is now the lowest code, and going back from it finds no row, whereas from code 1 the walk
    // stays.
    EXPECT_EQ(codeOf(store.previous(u"3")), -1);
}

TEST_F(MasterStoreTest, FindReadsTheTypedCode) {
    addItem(2, u"交通費"_s);
    EXPECT_EQ(NzStr(store.find(u"2").field(u"Namae")), u"交通費"_s);
    EXPECT_EQ(NzStr(store.find(u" 002 ").field(u"Namae")), u"交通費"_s);
    EXPECT_TRUE(store.find(u"3").eof());
}

TEST_F(MasterStoreTest, NewModeOverAUsedCodeTakesTheNextFreeCode) {
    for (int code : {1, 2, 3})
        addItem(code, u"項目"_s);
    // Code 2 is used, so the store takes 3 + 1 and reports it. The row under 2 keeps its name, and
    // the new name is stored without its outer blanks.
    const SaveOutcome outcome = store.save(u"2", NewRecord, nameFields(u"Tatekae", u"  印紙代 "_s));
    EXPECT_EQ(outcome.status, SaveStatus::Saved);
    EXPECT_EQ(outcome.code, 4);
    EXPECT_TRUE(outcome.renumbered);
    EXPECT_FALSE(outcome.keyExisted);
    EXPECT_EQ(nameOf(4), u"印紙代"_s);
    EXPECT_EQ(nameOf(2), u"項目"_s);
}

TEST_F(MasterStoreTest, NewModeUnderAFreeCodeKeepsIt) {
    addItem(1, u"項目"_s);
    const SaveOutcome outcome = store.save(u"9", NewRecord, nameFields(u"Tatekae", u"郵送料"_s));
    EXPECT_EQ(outcome.code, 9);
    EXPECT_FALSE(outcome.renumbered);
    EXPECT_EQ(nameOf(9), u"郵送料"_s);
}

TEST_F(MasterStoreTest, EditModeWritesOnlyTheShownRow) {
    addItem(3, u"三"_s);
    addItem(5, u"五"_s);
    struct Case {
        const char16_t* typed;
        int shown;
        SaveStatus status;
    };
    // The case that saves comes last, so the checks after the loop show both its one change and
    // that the refusals before it wrote nothing.
    const Case cases[] = {
        {u"5", 3, SaveStatus::CodeTaken}, // the code box names another stored row
        {u"4", 3, SaveStatus::RowGone},   // … or a code that has no row
        {u"4", 4, SaveStatus::RowGone},   // the shown row has gone
        {u"3", 3, SaveStatus::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(
            store.save(QString::fromUtf16(c.typed), c.shown, nameFields(u"Tatekae", u"新名"_s))
                .status,
            c.status);
    }
    EXPECT_EQ(nameOf(3), u"新名"_s);
    EXPECT_EQ(nameOf(5), u"五"_s);
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(MasterStoreTest, CodesOutsideTheFieldAreRefused) {
    for (const char16_t* typed : {u"", u"0", u"-3", u"abc", u"32768", u"99999999999"}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        EXPECT_EQ(
            store.save(QString::fromUtf16(typed), NewRecord, nameFields(u"Tatekae", u"x"_s)).status,
            SaveStatus::CodeOutOfRange);
    }
    EXPECT_EQ(rowCount(), 0);
    // The upper end itself is allowed. With it taken, the next free code would be 32768.
    EXPECT_EQ(store.save(u"32767", NewRecord, nameFields(u"Tatekae", u"x"_s)).code, 32767);
    // The table is full: renumbering past the field's range is refused too.
    EXPECT_EQ(store.save(u"32767", NewRecord, nameFields(u"Tatekae", u"y"_s)).status,
              SaveStatus::CodeOutOfRange);
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(MasterStoreTest, ADuplicateKeyRenumberingCannotCureEndsTheSave) {
    addItem(1, u"印紙代"_s);
    // Code 5 is free, so the clash comes from the name. No other code would cure it, and a save
    // that went on renumbering would not end; the error has to reach the caller as a DbError.
    folder.db().execute(u"CREATE UNIQUE INDEX TatekaeName ON Tatekae (Namae)"_s);
    try {
        store.save(u"5", NewRecord, nameFields(u"Tatekae", u"印紙代"_s));
        FAIL() << "the save did not end";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.isKeyExists());
    }
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(MasterStoreTest, DeleteAsksOnlyForAnExistingRow) {
    addItem(4, u"印紙代"_s);
    int asked = 0;
    // The count shows when the question is put: not at all for the missing code 5, then once for
    // the cancelled and once for the confirmed delete.
    EXPECT_EQ(store.remove(u"5", [&] { return ++asked, true; }).status, DeleteStatus::NotFound);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(store.remove(u"4", [&] { return ++asked, false; }).status, DeleteStatus::Cancelled);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(store.remove(u"4", [&] { return ++asked, true; }).status, DeleteStatus::Deleted);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rowCount(), 0);
}

} // namespace
