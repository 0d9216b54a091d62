// What the lookups find of an intake line's estimate, commission and slips,
// and what they give when there is nothing to find.
#include "startup/core/CaseLookups.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Intake 10 line 1 of client 7 has an estimate and a commission (same
// number); intake 10 line 2 has neither.
void addCase(db::Database& db) {
    db.execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode) VALUES (10, 1, 7), (10, 2, 7)"_s);
    db.execute(u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, TorCode, Hizuke) "
               u"VALUES (10, 1, 10, 1, 7, '2015-03-01')"_s);
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke) "
               u"VALUES (10, 1, 10, 1, 7, '2015-03-05')"_s);
}

void addSlip(db::Database& db, int dno, const QString& hizuke, std::int64_t yen,
             const QString& naiyo, int delF = 0) {
    db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, UDno, DEda, DelF) "
               u"VALUES (?, 1, 7, ?, ?, ?, 10, 1, ?)"_s,
               {dno, hizuke, Currency::fromYen(yen), naiyo, delF});
}

// The lookups by line take Dno and Eda, and those given a client number find nothing when the row
// is another client's. Nothing found is 0 for a number, {0, 0} for a pair and an empty string for
// a date.
TEST(CaseLookupsTest, EstimateAndCommissionOfAnIntakeLine) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    addCase(db);
    EXPECT_EQ(JutHizuke(db, 10, 1), u"2015/03/05"_s);
    EXPECT_EQ(MitHizuke(db, 10, 1), u"2015/03/01"_s);
    EXPECT_EQ(JutDnoByUke(db, 10, 1, 7), 10);
    EXPECT_EQ(JutDnoByUke(db, 10, 1, 8), 0); // another client's
    EXPECT_EQ(MitDnoByUke(db, 10, 1, 7), 10);
    EXPECT_EQ(GetJutDnoEda(db, 10, 1), (DnoDEda{10, 1}));
    EXPECT_EQ(GetMitDnoEda(db, 10, 1), (DnoDEda{10, 1}));
    // The client number is optional here: left out, as above, the line alone decides; given, it
    // must match as well.
    EXPECT_EQ(GetJutDnoEda(db, 10, 1, 7), (DnoDEda{10, 1}));
    EXPECT_EQ(GetMitDnoEda(db, 10, 1, 7), (DnoDEda{10, 1}));
    EXPECT_EQ(GetJutDnoEda(db, 10, 1, 8), (DnoDEda{0, 0})); // another client's
    EXPECT_EQ(GetMitDnoEda(db, 10, 1, 8), (DnoDEda{0, 0}));
    EXPECT_EQ(MaxMitDno(db, 7), 10);
    EXPECT_EQ(MitTorCode(db, 10), 7);
    EXPECT_EQ(JutTorCode(db, 10), 7);
    EXPECT_TRUE(UkeExists(db, 10));

    // The line without estimate or commission.
    EXPECT_EQ(MitHizuke(db, 10, 2), QString());
    EXPECT_EQ(JutHizuke(db, 10, 2), QString());
    EXPECT_EQ(GetMitDnoEda(db, 10, 2), (DnoDEda{0, 0}));
    EXPECT_EQ(GetJutDnoEda(db, 10, 2), (DnoDEda{0, 0}));
    // Client 8 has no commission at all, so the highest number falls back to 0.
    EXPECT_EQ(MaxJutDno(db, 8), 0);
    EXPECT_EQ(JutTorCode(db, 11), 0);
    EXPECT_FALSE(UkeExists(db, 11));
}

TEST(CaseLookupsTest, RetainerSlipIsTheFirstByDateNamingTheRetainer) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    addCase(db);
    // The earliest slip of the line, but without 着手金 in its Naiyo, so it is passed over both now
    // and when the later slips are in.
    addSlip(db, 1, u"2015-03-02"_s, 5000, u"報酬"_s);
    EXPECT_EQ(ChakuDno(db, 10, 1), 0);
    addSlip(db, 3, u"2015-03-04"_s, 20000, u"申請　着手金"_s);
    // Entered after slip 3 but dated a day before it, so taking the first match in order of entry
    // would give 3 instead of 2.
    addSlip(db, 2, u"2015-03-03"_s, 10000, u"着手金"_s);
    EXPECT_EQ(ChakuDno(db, 10, 1), 2);
    const auto slip = findRetainerSlip(db, 10, 1);
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->hizuke, QDate(2015, 3, 3));
    EXPECT_EQ(ChakuDno(db, 10, 2), 0);
}

// DelF does not filter in any of these three lookups; a marked slip counts in the sum and in the
// last date.
TEST(CaseLookupsTest, SlipsOfALineCountWhateverTheirDeleteMark) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    addCase(db);
    EXPECT_EQ(DnySum(db, 10, 1), Currency());
    EXPECT_EQ(DnyDno(db, 10, 1), 0);
    EXPECT_EQ(DnyLastDate(db, 10, 1), QString());
    addSlip(db, 4, u"2015-04-10"_s, 30000, u"報酬"_s);
    // Marked with DelF -1 and negative, and also the latest by date. The sum is 30000 − 2000 + 500
    // = 28500; leaving this slip out would give 30500 and a last date of 2015/04/20.
    addSlip(db, 5, u"2015-05-01"_s, -2000, u"返金"_s, -1);
    addSlip(db, 6, u"2015-04-20"_s, 500, u"報酬"_s);
    EXPECT_EQ(DnySum(db, 10, 1), Currency::fromYen(28500));
    // Only that some slip is found is checked; which of the three it is stays open.
    EXPECT_NE(DnyDno(db, 10, 1), 0);
    EXPECT_EQ(DnyLastDate(db, 10, 1), u"2015/05/01"_s);
}

TEST(CaseLookupsTest, BilledTotalOfACommission) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    // The amounts not named here are left unset and must count as zero: 100 + 8 − 10 = 98.
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, Hosyuu, Zei, Gensen) VALUES (20, 1, ?, ?, ?)"_s,
               {Currency::fromYen(100), Currency::fromYen(8), Currency::fromYen(10)});
    EXPECT_EQ(JutTotal(db, 20), Currency::fromYen(98));
    // Nebiki and NebikiZei are stored negative and so are added as they stand, while Gensen is
    // stored positive and subtracted. Turning the sign of either kind would change the total.
    db.execute(u"UPDATE Jutaku SET Nebiki = ?, NebikiZei = ?, Tatekae = ?, Keihi = ?, KZei = ?, "
               u"NZKeihi = ?, IraiGaku = ? WHERE Dno = 20"_s,
               {Currency::fromYen(-50), Currency::fromYen(-4), Currency::fromYen(1000),
                Currency::fromYen(200), Currency::fromYen(16), Currency::fromYen(30),
                Currency::fromYen(99999)});
    // 100 + 8 + 1000 + 200 + 16 + 30 − 50 − 4 − 10; the contract amount is no part of it.
    EXPECT_EQ(JutTotal(db, 20), Currency::fromYen(1290));
    // An unknown commission totals zero, the same as one without amounts.
    EXPECT_EQ(JutTotal(db, 21), Currency());
}

TEST(CaseLookupsTest, BusinessContentExists) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 2, 1, '許可')"_s);
    // All three values must match: the next checks change only Kubun, then only BCode. Kubun 0
    // does not stand for any kind.
    EXPECT_TRUE(BNaiyoExists(db, 1, 2, 1));
    EXPECT_FALSE(BNaiyoExists(db, 1, 2, 0));
    EXPECT_FALSE(BNaiyoExists(db, 2, 2, 1));
}

} // namespace
