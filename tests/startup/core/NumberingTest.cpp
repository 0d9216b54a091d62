// Largest-plus-one numbering with gaps kept, counters, line numbers, and a
// number taken by another copy of the program meanwhile.
#include "startup/core/Numbering.h"
#include "platform/db/DbError.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// An empty table counts as largest number 0, so numbering starts at 1. With 1, 2 and 5 in use the
// next is 6: the free 3 and 4 are not handed out again.
TEST(NumberingTest, LargestPlusOneKeepsGaps) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_EQ(NextDno(db, u"Uketuke"), 1);
    EXPECT_EQ(MaxDno(db, u"Uketuke"), 0);
    EXPECT_EQ(NextCode(db, u"Tor"), 1);
    for (int dno : {1, 2, 5})
        db.execute(u"INSERT INTO Uketuke (Dno, Eda) VALUES (?, 1)"_s, {dno});
    EXPECT_EQ(NextDno(db, u"uketuke"), 6);
    EXPECT_EQ(MaxDno(db, u"Uketuke"), 5);
    EXPECT_THROW(NextDno(db, u"Uketuke WHERE 1=1"), db::DbError);
}

// The largest number counts per client: slip 9 belongs to client 8, so client 7 gets 4 although 3
// was inserted first.
TEST(NumberingTest, LatestSlipOfAClient) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_EQ(MaxDnyDno(db, 7), 0);
    db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode) VALUES (3, 1, 7), (9, 1, 8), (4, 1, 7)"_s);
    EXPECT_EQ(MaxDnyDno(db, 7), 4);
}

// A counter table without a row is treated as standing at 1, so the first call leaves 2. Later
// calls change that same row, giving 3 and then 4, and do not add rows.
TEST(NumberingTest, CounterStartsAtTwoThenGrowsByOne) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    IncCounter(db, u"SeiDno");
    EXPECT_EQ(db.scalar(u"SELECT Dno FROM SeiDno"_s).toLong(), 2);
    IncCounter(db, u"SeiDno");
    IncCounter(db, u"SeiDno");
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM SeiDno"_s).toLong(), 1);
    EXPECT_EQ(db.scalar(u"SELECT Dno FROM SeiDno"_s).toLong(), 4);
    // Each counter has its own table, so MitDno is untouched by the calls for SeiDno.
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM MitDno"_s).toLong(), 0);
    // Tor is a valid table for NextCode but not a counter, and must be refused here.
    EXPECT_THROW(IncCounter(db, u"Tor"), db::DbError);
}

TEST(NumberingTest, LineNumbersPerParent) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_EQ(NextBikoEda(db, 1, 1), 1);
    db.execute(
        u"INSERT INTO UketukeBiko (Dno, Eda, MEda) VALUES (1, 1, 1), (1, 1, 3), (2, 1, 9)"_s);
    EXPECT_EQ(NextBikoEda(db, 1, 1), 4);
    EXPECT_EQ(NextSiryoEda(db, 1, 1), 1);
    db.execute(u"INSERT INTO JTatekae (Dno, DEda, Eda) VALUES (1, 2, 32767)"_s);
    EXPECT_EQ(NextJTatekaeEda(db, 1, 1), 1);
    try {
        // The largest line is already 32767, the limit of a 16-bit field, so one more must raise
        // an overflow and not wrap to a negative number.
        NextJTatekaeEda(db, 1, 2);
        FAIL() << "line number past 32767 accepted";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::ErrorNo::Overflow);
    }
    db.execute(u"INSERT INTO MKeihi (Dno, DEda, Eda) VALUES (4, 1, 2)"_s);
    // The same keys in the sister tables still start at 1, which shows that each function looks at
    // its own table.
    EXPECT_EQ(NextMKeihiEda(db, 4, 1), 3);
    EXPECT_EQ(NextJKeihiEda(db, 4, 1), 1);
    EXPECT_EQ(NextMTatekaeEda(db, 4, 1), 1);
}

// The first try uses the given 3 and fails on the existing slip. Its writes are undone and the
// next try takes the largest number plus one, 4 + 1 = 5. The callback may thus run several times,
// so it must use the number it is handed and keep its effects inside the database.
TEST(NumberingTest, NumberTakenMeanwhileMovesToTheNextFreeOne) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    // The chart showed number 3; another copy wrote 3 and 4 meanwhile.
    db.execute(u"INSERT INTO Uketuke (Dno, Eda) VALUES (3, 1), (4, 1)"_s);
    int attempts = 0;
    const auto used = insertNumbered(
        db, u"Uketuke", NumberField::Dno,
        [&](std::int32_t dno) {
            ++attempts;
            // The note is written before the slip on purpose: the slip's insert is the one that
            // fails, so a note left under number 3 would reveal an incomplete rollback.
            db.execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda) VALUES (?, 1, 1)"_s, {dno});
            db.execute(u"INSERT INTO Uketuke (Dno, Eda) VALUES (?, 1)"_s, {dno});
        },
        3);
    EXPECT_EQ(used, 5);
    EXPECT_EQ(attempts, 2);
    // The refused attempt left no note behind under number 3.
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM UketukeBiko"_s).toLong(), 1);
    EXPECT_EQ(db.scalar(u"SELECT Dno FROM UketukeBiko"_s).toLong(), 5);
}

// Just a number that is already taken leads to a new try. The second insert fails for another
// reason, its bad Sime value, so the error reaches the caller and the first insert is undone with
// it, leaving Tor empty.
TEST(NumberingTest, OtherErrorsAbandonTheWholeWrite) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_THROW(insertNumbered(db, u"Tor", NumberField::Code,
                                [&](std::int32_t code) {
                                    db.execute(u"INSERT INTO Tor (Code) VALUES (?)"_s, {code});
                                    db.execute(u"INSERT INTO Tor (Code, Sime) VALUES (99, 'x')"_s);
                                }),
                 db::DbError);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 0);
}

} // namespace
