// The copy of an intake with its estimate and commission from the history.
#include "chart/core/IntakeCopy.h"
#include "ChartFixture.h"
#include "commission/core/LineRecompute.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

const QDate WorkDate{2024, 3, 15};

class IntakeCopyTest : public ::testing::Test, public ChartFixture {
protected:
    // Intake 10 with validity, retainer and notes, its estimate and
    // commission (contract 50 000, linked both ways, with an advance row),
    // and intake 42 the highest.
    void addCase() {
        addIntake(10, Client, u"2023-01-10"_s, 50000);
        db().execute(u"UPDATE Uketuke SET Nyukin = ?, KosinYoteiBi = '2023-02-01' "
                     u"WHERE Dno = 10"_s,
                     {yen(10000)});
        addLine(u"Mitumori"_s, 10, 10, Client, 50000);
        addLine(u"Jutaku"_s, 10, 10, Client, 50000);
        db().execute(u"UPDATE Mitumori SET JDno = 10, JEda = 1"_s);
        db().execute(u"UPDATE Jutaku SET MDno = 10, MEda = 1, KosinN = 5, "
                     u"SeikyuHizuke = '2023-03-01', SeiPrt = -1"_s);
        db().execute(u"INSERT INTO JTatekae (Dno, DEda, Eda, Namae, Gaku) "
                     u"VALUES (10, 1, 1, '証紙代', ?)"_s,
                     {yen(9000)});
        db().execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, TorCode, Biko) "
                     u"VALUES (10, 1, 1, 7, 'メモ')"_s);
        addSlipLine(501, 10, u"建設業許可 新規　着手金"_s);
        addIntake(42, OtherClient);
    }
    db::Recordset line(const QString& table, std::int32_t dno) {
        return db().query(u"SELECT * FROM %1 WHERE Dno = ? AND DEda = 1"_s.arg(table), {dno});
    }
    std::int64_t count(const QString& table, std::int32_t dno) {
        return value(u"SELECT COUNT(*) FROM %1 WHERE Dno = ?"_s.arg(table), {dno}).toLong();
    }
};

} // namespace

TEST_F(IntakeCopyTest, CopyMakesANewIntakeWithItsLinkedEstimateAndCommission) {
    addCase();
    const CopyProposal proposal = proposeCopy(db(), 10);
    EXPECT_EQ(proposal.question, u"受付No.10を43へコピーしますか"_s);
    const IntakeCopyResult result = copyIntake(session, Client, proposal, WorkDate);
    ASSERT_TRUE(result.copied());
    EXPECT_EQ(result.number, 43);
    EXPECT_EQ(result.message, u""_s);

    // Dno|Eda|TorCode|Hizuke|Sikaku|BCode|Code|Kubun|Hosyuu|Zei|Tatekae|IraiGaku|Nyukin|
    // NyukinKubun|KosinN|KosinT|KosinYoteiBi|EKosinYoteiBi
    EXPECT_EQ(fixtures::tableRows(db(), u"Uketuke"_s).filter(u"43|"_s),
              QStringList{u"43|1|7|2024-03-15|7|1|12|0|10050000|1000000|0|0|0|0|5|0||"_s});
    const db::Recordset estimate = line(u"Mitumori"_s, 43);
    EXPECT_EQ(estimate.field(u"UDno").toLong(), 43);
    EXPECT_EQ(estimate.field(u"JDno").toLong(), 43);
    EXPECT_EQ(estimate.field(u"JEda").toLong(), 1);
    EXPECT_EQ(estimate.field(u"Hizuke").toDate(), WorkDate);
    EXPECT_EQ(estimate.field(u"IraiGaku").toCurrency(), yen(50000));
    EXPECT_EQ(estimate.field(u"Hosyuu").toCurrency(), yen(50000));
    const db::Recordset commission = line(u"Jutaku"_s, 43);
    EXPECT_EQ(commission.field(u"UDno").toLong(), 43);
    EXPECT_EQ(commission.field(u"MDno").toLong(), 43);
    EXPECT_EQ(commission.field(u"MEda").toLong(), 1);
    EXPECT_EQ(commission.field(u"KosinN").toLong(), 5);
    EXPECT_EQ(commission.field(u"IraiGaku").toCurrency(), Currency());
    // Not billed, not printed: the copy starts afresh, its numbers 0, not
    // Null; its totals are recomputed (10.21 % withheld on 50,000).
    EXPECT_EQ(commission.field(u"SeikyuHizuke"), db::Value());
    EXPECT_EQ(commission.field(u"SeiPrt"), db::Value(0));
    EXPECT_EQ(commission.field(u"Gensen").toCurrency(), yen(5105));
    // Nothing else is copied.
    for (const QString& table : {u"JTatekae"_s, u"UketukeBiko"_s, u"Dny"_s})
        EXPECT_EQ(count(table, 43), 0) << table.toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Dny WHERE UDno = 43"_s).toLong(), 0);
}

// The source commission has a 5,000 discount under a 55,000 contract and a
// qualification that withholds; the copy's contract is agreed anew, so it
// owes 49,895 (fee and tax less 5,105 withheld), as a recompute of each
// copied line stores it.
TEST_F(IntakeCopyTest, CopiedLinesStoreTheTotalsTheirRecomputeGives) {
    addCase();
    db().execute(u"UPDATE Jutaku SET Hosyuu = ?, Zei = ?, IraiGaku = ?, Nebiki = ?, "
                 u"NebikiZei = ?, Sikaku = 7"_s,
                 {yen(50000), yen(5000), yen(55000), yen(-4545), yen(-455)});
    ASSERT_TRUE(copyIntake(session, Client, proposeCopy(db(), 10), WorkDate).copied());
    const QString totals = u"SELECT Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, "
                           u"NebikiZei, Gensen FROM %1 WHERE Dno = 43 AND DEda = 1"_s;
    for (const auto& [table, kind] : {std::pair{u"Mitumori"_s, commission::LineKind::Estimate},
                                      std::pair{u"Jutaku"_s, commission::LineKind::Commission}}) {
        SCOPED_TRACE(table.toStdString());
        const QStringList copied = fixtures::queryRows(db(), totals.arg(table));
        ASSERT_TRUE(commission::recomputeLine(session, kind, 43, 1));
        EXPECT_EQ(fixtures::queryRows(db(), totals.arg(table)), copied);
    }
    const db::Recordset copy = line(u"Jutaku"_s, 43);
    EXPECT_EQ(copy.field(u"Nebiki").toCurrency(), Currency());
    EXPECT_EQ(copy.field(u"Gensen").toCurrency(), yen(5105)); // 10.21 % of 50,000
}

TEST_F(IntakeCopyTest, CopyWithoutEstimateLinksNothing) {
    addIntake(10);
    addLine(u"Jutaku"_s, 10, 10);
    // An estimate that names the intake but is another client's is not its own.
    addLine(u"Mitumori"_s, 10, 10, OtherClient);
    ASSERT_TRUE(copyIntake(session, Client, proposeCopy(db(), 10), WorkDate).copied());
    EXPECT_EQ(count(u"Mitumori"_s, 11), 0);
    EXPECT_EQ(line(u"Jutaku"_s, 11).field(u"MDno").toLong(), 0);
    EXPECT_EQ(line(u"Jutaku"_s, 11).field(u"MEda").toLong(), 0);
}

TEST_F(IntakeCopyTest, CopyTakesItsNumberInsideAndIsRefusedWholeOnAClash) {
    addCase();
    const CopyProposal proposal = proposeCopy(db(), 10);
    // Another copy of the program takes 43 meanwhile; a renewal commission holds 44.
    addIntake(43, OtherClient);
    addLine(u"Jutaku"_s, 44, 42, OtherClient);
    const QStringList before = fixtures::tableRows(db(), u"Uketuke"_s);
    const IntakeCopyResult refused = copyIntake(session, Client, proposal, WorkDate);
    EXPECT_FALSE(refused.copied());
    EXPECT_EQ(refused.message, u"受託No 44 は既に使われています。"_s);
    EXPECT_EQ(fixtures::tableRows(db(), u"Uketuke"_s), before);
    EXPECT_EQ(count(u"Mitumori"_s, 44), 0);

    db().execute(u"DELETE FROM Jutaku WHERE Dno = 44"_s);
    const IntakeCopyResult moved = copyIntake(session, Client, proposal, WorkDate);
    ASSERT_TRUE(moved.copied());
    EXPECT_EQ(moved.number, 44);
    EXPECT_EQ(moved.message, u"受付は、No.44で登録しました。"_s);

    // An intake of another client is not copied.
    EXPECT_EQ(copyIntake(session, OtherClient, proposeCopy(db(), 10), WorkDate).message,
              u"指定データは有りません。"_s);
}
