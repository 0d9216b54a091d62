// Business contents: the kind rows and default advance lines a save
// stores, the totals a tab shows, the refusals of a save that would lose
// or invent rows, the walks within a category and the guarded delete.
#include "masters/core/ContentStore.h"
#include "startup/core/EmptyValues.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

// Checks the store of business contents against the tables themselves. Every test starts on a
// fresh data folder that holds two categories and no content. It builds a screen entry with
// entry() or inserts rows by SQL, calls the store, and reads BNaiyo and BTatekae back through
// rowsOf(). So what a save writes is judged by plain SQL, and what a read returns is judged
// against rows the store did not write.
class ContentStoreTest : public ::testing::Test {
protected:
    ContentStoreTest() {
        db().execute(u"INSERT INTO Bunrui (Code, Namae, KosinF) VALUES (1, '建設業', 1), "
                     u"(2, '宅建業', 0)"_s);
    }

    db::Database& db() { return folder.db(); }

    // A content of category 1 with all five kinds in the grid.
    ContentEntry entry(const QString& code, const QString& name) {
        ContentEntry e;
        e.categoryText = u"1"_s;
        e.codeText = code;
        e.name = name;
        // The kinds run from 0 and all are in the grid, because a save with an empty grid is
        // refused. Kinds 0 and 1 count as used, which is why the stored rows show Disp as 1, 1, 0,
        // 0, 0.
        for (int k = 0; k < KindCount; ++k)
            e.kinds.push_back({k, QString(), k < 2});
        e.ticked = {true, true, false, false, false};
        return e;
    }

    // One string for each record, its cells joined by |. A column the insert left out reads as
    // empty text, so a row can look like "1| |||".
    QStringList rowsOf(const QString& sql) {
        QStringList rows;
        for (db::Recordset rs = db().query(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.columns().size(); ++i)
                cells << rs.field(i).toText();
            rows << cells.join(u'|');
        }
        return rows;
    }

    fixtures::TempDataFolder folder;
    ContentStore store{folder.db()};
};

TEST_F(ContentStoreTest, ContentWithFeesAndAdvanceLinesShowsItsTotalsAndStoresItsRows) {
    ContentEntry e = entry(u"1"_s, u"建設業許可申請"_s);
    e.kinds[0].feeText = u"120000"_s;
    e.kinds[1].feeText = u"50,000"_s;
    // Four cases of a line: a full one, one struck out with ×, one with an amount but no code or
    // text, and an empty one. The totals count 90,000 + 300 and leave out the struck 5,000.
    e.advances[0] = {
        {QString(), u"1"_s, u"証紙代"_s, u"90000"_s},
        {u"×"_s, u"2"_s, u"印紙代"_s, u"5000"_s},
        {QString(), QString(), QString(), u"300"_s},
        {QString(), QString(), QString(), QString()},
    };
    const TabTotals totals = tabTotals(e.kinds[0].feeText, e.advances[0]);
    EXPECT_EQ(totalText(totals.advances), u"90,300"_s);
    EXPECT_EQ(totalText(totals.total), u"210,300"_s);

    ASSERT_EQ(store.save(e).status, ContentSaveStatus::Saved);
    // Gaku holds the amount times 10,000, so 120000 becomes 1200000000, and the typed comma in
    // 50,000 is accepted. Each of the five kinds gets a row with the same name, even one that is
    // not used and has no fee.
    EXPECT_EQ(rowsOf(u"SELECT BCode, Code, Kubun, Namae, Gaku, Disp FROM BNaiyo ORDER BY Kubun"_s),
              (QStringList{u"1|1|0|建設業許可申請|1200000000|1"_s,
                           u"1|1|1|建設業許可申請|500000000|1"_s, u"1|1|2|建設業許可申請|0|0"_s,
                           u"1|1|3|建設業許可申請|0|0"_s, u"1|1|4|建設業許可申請|0|0"_s}));
    // Only the first line is stored. The struck line and the line without text get no row,
    // although the 300 of the latter counted in the total.
    EXPECT_EQ(rowsOf(u"SELECT BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku FROM BTatekae"_s),
              (QStringList{u"1|1|0|1|1|証紙代|900000000"_s}));
}

TEST_F(ContentStoreTest, SaveRenumbersLinesAndLeavesWhatTheScreenDoesNotOwn) {
    auto& d = db();
    d.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp, Hindo, KosinN, KosinT) "
              u"VALUES (1, 7, 0, 'old', 1, 1, 12, 3, 6), (1, 7, 9, 'odd kind', 0, 1, 0, 0, 0)"_s);
    d.execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) VALUES "
              u"(1, 7, 0, 4, 1, 'gone', 1), (1, 7, 2, 1, 1, 'kind 2 stays', 100)"_s);
    ContentEntry e = entry(u"7"_s, QString());
    // Marks the save as an edit of the stored content. Without it this would be a new content over
    // a used code, which goes under the next free code instead.
    e.shown = ContentKey{1, 7};
    // An amount may carry a comma and 円: 2,500円 is stored as 25000000. The second line gets its
    // row with code 0 and no amount, since it has a text.
    e.advances[0] = {{QString(), u"3"_s, u"b"_s, u"2,500円"_s},
                     {QString(), u"0"_s, u"c"_s, QString()}};
    ASSERT_EQ(store.save(e).status, ContentSaveStatus::Saved);
    // Hindo and the renewal interval stay, the name is stored as one blank
    // and the kind the grid does not hold is gone.
    EXPECT_EQ(rowsOf(u"SELECT Kubun, Namae, Hindo, KosinN, KosinT FROM BNaiyo "
                     u"WHERE Code = 7 ORDER BY Kubun"_s),
              (QStringList{u"0| |12|3|6"_s, u"1| |||"_s, u"2| |||"_s, u"3| |||"_s, u"4| |||"_s}));
    EXPECT_EQ(
        rowsOf(u"SELECT Kubun, Eda, TatekaeCode, Namae, Gaku FROM BTatekae ORDER BY Kubun, Eda"_s),
        (QStringList{u"0|1|3|b|25000000"_s, u"0|2|0|c|0"_s, u"2|1|1|kind 2 stays|100"_s}));
}

TEST_F(ContentStoreTest, RefusedSavesWriteNothing) {
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 3, 0, 'kept')"_s);
    struct Case {
        const char16_t* category;
        const char16_t* code;
        bool kindRows;
        ContentSaveStatus status;
        const char16_t* message;
    };
    // Each case breaks one condition and leaves the others in order, so the status tells which
    // check refused. Category 5 has no row in Bunrui, and 0 and 40000 lie on either side of the
    // code range.
    const Case cases[] = {
        {u"1", u"3", false, ContentSaveStatus::NoKindRows,
         u"業務内容を表示してから保存して下さい。"},
        {u"5", u"3", true, ContentSaveStatus::NoCategory, u"分類が選択されていません。"},
        {u"", u"3", true, ContentSaveStatus::NoCategory, u"分類が選択されていません。"},
        {u"1", u"0", true, ContentSaveStatus::CodeOutOfRange,
         u"コードは 1 から 32767 までの数で入力して下さい。"},
        {u"1", u"40000", true, ContentSaveStatus::CodeOutOfRange,
         u"コードは 1 から 32767 までの数で入力して下さい。"},
    };
    for (const Case& c : cases) {
        ContentEntry e = entry(QString::fromUtf16(c.code), u"new"_s);
        e.categoryText = QString::fromUtf16(c.category);
        if (!c.kindRows)
            e.kinds.clear();
        EXPECT_EQ(store.save(e).status, c.status);
        EXPECT_EQ(contentSaveMessage(c.status), QString::fromUtf16(c.message));
    }
    EXPECT_EQ(rowsOf(u"SELECT BCode, Code, Kubun, Namae FROM BNaiyo"_s),
              (QStringList{u"1|3|0|kept"_s}));
}

TEST_F(ContentStoreTest, ASaveNeverWritesOverAContentTheScreenDidNotShow) {
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES "
                 u"(1, 3, 0, 'three'), (1, 5, 0, 'five'), (2, 9, 0, 'other category')"_s);
    // DISTINCT folds the five kind rows a save writes into one entry per content.
    const auto namesByCode = [&] {
        return rowsOf(u"SELECT DISTINCT Code, Namae FROM BNaiyo WHERE BCode = 1 ORDER BY Code"_s);
    };
    EXPECT_EQ(store.storedContent(u"1", u"3"), (ContentKey{1, 3}));
    EXPECT_FALSE(store.storedContent(u"1", u"9"));

    // Content 3 shown, its code box changed to the stored content 5.
    ContentEntry e = entry(u"5"_s, u"changed"_s);
    e.shown = ContentKey{1, 3};
    const ContentSaveOutcome taken = store.save(e);
    EXPECT_EQ(taken.status, ContentSaveStatus::CodeTaken);
    EXPECT_EQ(contentSaveMessage(taken.status), u"既に存在します。"_s);
    EXPECT_EQ(namesByCode(), (QStringList{u"3|three"_s, u"5|five"_s}));

    // Changed to a free code: the shown content is stored again under it.
    e.codeText = u"6"_s;
    EXPECT_EQ(store.save(e).code, 6);

    // A new content over a used code goes under the next free code of all
    // categories.
    e.shown.reset();
    e.codeText = u"5"_s;
    const ContentSaveOutcome added = store.save(e);
    EXPECT_EQ(added.status, ContentSaveStatus::Saved);
    // Code 9 of category 2 is the largest one in use, so the next free code is 10 and not 7.
    EXPECT_EQ(added.code, 10);
    EXPECT_TRUE(added.renumbered);
    EXPECT_EQ(namesByCode(),
              (QStringList{u"3|three"_s, u"5|five"_s, u"6|changed"_s, u"10|changed"_s}));
}

TEST_F(ContentStoreTest, KindRowsShowTheCategoryDefaultsUnderTheStoredRows) {
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp) VALUES "
                 u"(1, 2, 0, 'n', 120000000, 1), (1, 2, 3, 'n', 0, 1), (1, 2, 1, 'n', 0, 0)"_s);
    const KindFlags defaults{true, true, false, false, false};
    const auto lines = kindLines(defaults, store.kinds(u"1", u"2"));
    QStringList shown;
    for (const KindLine& line : lines)
        shown << u"%1 %2 %3"_s.arg(kindName(line.kubun), line.feeText,
                                   line.used ? u"使う"_s : u"×"_s);
    // A stored row wins over the default both ways: 更新 is on by default but stored as off, 移転 the
    // reverse. 追加 and 抹消 have no row and fall back to the default. A fee of 0 shows as empty text.
    EXPECT_EQ(shown, (QStringList{u"新規 12,000 使う"_s, u"更新  ×"_s, u"追加  ×"_s,
                                  u"移転  使う"_s, u"抹消  ×"_s}));
    // A new content of the category: its defaults alone.
    const auto fresh = kindLines(defaults, store.kinds(u"1", u"9"));
    EXPECT_TRUE(fresh[1].used);
    EXPECT_FALSE(fresh[2].used);
    EXPECT_TRUE(fresh[1].feeText.isEmpty());
}

TEST_F(ContentStoreTest, AdvanceLinesReadInLineOrder) {
    db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) VALUES "
                 u"(1, 2, 0, 2, NULL, ' 郵送料 ', 0), (1, 2, 0, 1, 4, '証紙代', 25000000)"_s);
    const std::vector<StoredAdvance> lines = store.advances(u"1", u"2", 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].codeText, u"4"_s);
    EXPECT_EQ(lines[0].amountText, u"2,500"_s);
    // A NULL code reads as 0, the text loses its outer blanks and an amount of 0 becomes empty
    // text.
    EXPECT_EQ(lines[1].codeText, u"0"_s);
    EXPECT_EQ(lines[1].text, u"郵送料"_s);
    EXPECT_EQ(lines[1].amountText, u""_s);
}

TEST_F(ContentStoreTest, CodesAreFreeAcrossCategoriesAndWalkWithinOne) {
    EXPECT_EQ(store.nextFreeCode(), 1);
    db().execute(
        u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 2, 0, 'two'), "
        u"(1, 2, 1, 'two'), (2, 4, 0, 'other'), (1, 6, 1, 'no kind 0'), (1, 8, 0, 'eight')"_s);
    // The largest code of both categories plus one: 8 + 1. The gaps at 1, 3, 5 and 7 are not
    // filled.
    EXPECT_EQ(store.nextFreeCode(), 9);
    using R = ContentWalk::Result;
    struct Case {
        bool forward;
        const char16_t* from;
        R result;
        const char16_t* code;
        const char16_t* name;
    };
    // Category 1 holds the codes 2, 6 and 8. The starting code need not be stored, as going back
    // from 5 finds 2. Found with empty texts means a content without a row of kind 0. Going back
    // from 1 or from an empty box stays.
    const Case cases[] = {
        {true, u"2", R::Found, u"", u""},       // 6 has no kind-0 name
        {true, u"6", R::Found, u"8", u"eight"}, // 4 belongs to category 2
        {true, u"8", R::None, u"", u""},        // past the last
        {false, u"8", R::Found, u"", u""},      // 6 again
        {false, u"5", R::Found, u"2", u"two"},
        {false, u"2", R::None, u"", u""}, // below the lowest
        {false, u"1", R::Stays, u"", u""},
        {false, u"", R::Stays, u"", u""},
    };
    for (const Case& c : cases) {
        const QString from = QString::fromUtf16(c.from);
        const ContentWalk walk = c.forward ? store.next(u"1", from) : store.previous(u"1", from);
        EXPECT_EQ(walk.result, c.result) << from.toStdString();
        EXPECT_EQ(walk.codeText, QString::fromUtf16(c.code));
        EXPECT_EQ(walk.name, QString::fromUtf16(c.name));
    }
}

TEST_F(ContentStoreTest, DeleteIsGuardedAndTakesTheAdvanceLinesWithIt) {
    auto& d = db();
    d.execute(
        u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, 'a'), (1, 1, 1, 'a'), "
        u"(1, 2, 0, 'b'), (1, 3, 0, 'c')"_s);
    // Content 3 has advance lines under two kinds, to show that a delete takes both; the line of
    // content 2 has to survive it.
    d.execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, Namae) VALUES (1, 3, 0, 1, 'x'), "
              u"(1, 3, 1, 1, 'y'), (1, 2, 0, 1, 'z')"_s);
    d.execute(u"INSERT INTO Jutaku (Dno, DEda, BCode, Code) VALUES (1, 1, 1, 1)"_s);
    d.execute(u"INSERT INTO Mitumori (Dno, DEda, BCode, Code) VALUES (1, 1, 1, 1)"_s);
    d.execute(u"INSERT INTO Uketuke (Dno, Eda, BCode, Code) VALUES (1, 1, 1, 1)"_s);
    d.execute(u"INSERT INTO Jutaku (Dno, DEda, BCode, Code) VALUES (2, 1, 1, 2)"_s);

    // Three tables use content 1 and one message comes back, the one for Uketuke. Content 2 is
    // used in Jutaku alone and gets that table's message.
    DeleteOutcome outcome = store.remove(u"1", u"1", [] { return true; });
    EXPECT_EQ(outcome.status, DeleteStatus::InUse);
    EXPECT_EQ(outcome.inUseMessage, u"このコードは受付で使用されています。"_s);
    outcome = store.remove(u"1", u"2", [] { return true; });
    EXPECT_EQ(outcome.inUseMessage, u"このコードは受託で使用されています。"_s);
    EXPECT_EQ(store.remove(u"1", u"9", [] { return true; }).status, DeleteStatus::NotFound);
    EXPECT_EQ(store.remove(u"1", u"3", [] { return false; }).status, DeleteStatus::Cancelled);

    EXPECT_EQ(store.remove(u"1", u"3", [] { return true; }).status, DeleteStatus::Deleted);
    EXPECT_EQ(rowsOf(u"SELECT Code FROM BNaiyo WHERE Code = 3"_s), QStringList());
    EXPECT_EQ(rowsOf(u"SELECT Namae FROM BTatekae ORDER BY Namae"_s), (QStringList{u"z"_s}));
}

} // namespace
