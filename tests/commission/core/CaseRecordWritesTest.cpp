// Carrying intake changes into the intake's estimate and commission, and
// the recompute service behind OpenMitIrai / OpenJutIrai.
#include "commission/core/CaseRecordWrites.h"
#include "LineFixture.h"
#include "commission/core/LineRecompute.h"
#include "startup/core/CaseLookups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;
using namespace kadrelo::commission::testing;

namespace {

// Joins the test framework's base with LineFixture, which supplies the database, the session and
// the helpers that add rows. The tests store intakes and lines, call a write function, and then
// read the rows back, since a return value alone does not show which row was touched.
class CaseRecordWritesTest : public ::testing::Test, public LineFixture {
protected:
    db::Recordset jutaku(std::int32_t dno) {
        return db().query(u"SELECT * FROM Jutaku WHERE Dno = ? AND DEda = 1"_s, {dno});
    }

    // Intake 60 of client 5 with its estimate and commission, and an older
    // renewal commission numbered 61 that belongs to intake 99, beside
    // intake 61 which has no commission of its own.
    void addCases() {
        // The numbers given to addLine are the line's own number, its line within that number, the
        // intake it belongs to and the client. In the last call below they are 61, 1, 99 and 5, so
        // number and intake differ.
        addIntake(60, 5);
        addLine(u"Mitumori"_s, 60, 1, 60, 5);
        addLine(u"Jutaku"_s, 60, 1, 60, 5);
        addIntake(61, 5);
        addLine(u"Jutaku"_s, 61, 1, 99, 5);
    }
};

} // namespace

// The counter moves within 0 to 32767. A step past either end returns false and leaves the value
// alone, and a counter that is NULL counts up from 0 to 1.
TEST_F(CaseRecordWritesTest, UseCounterStaysWithinItsRange) {
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Hindo) VALUES "
                 u"(1, 1, 0, 'a', NULL), (1, 2, 0, 'b', 0), (1, 3, 0, 'c', 3), "
                 u"(1, 4, 0, 'd', 32767)"_s);
    const auto hindo = [&](int code) {
        return value(u"SELECT Hindo FROM BNaiyo WHERE BCode = 1 AND Code = ?"_s, {code});
    };
    EXPECT_TRUE(BNaiyoHindo(db(), 1, 1, 0, u"+"));
    EXPECT_EQ(hindo(1).toLong(), 1);
    EXPECT_FALSE(BNaiyoHindo(db(), 1, 2, 0, u"-"));
    EXPECT_EQ(hindo(2).toLong(), 0);
    EXPECT_TRUE(BNaiyoHindo(db(), 1, 3, 0, u"-"));
    EXPECT_EQ(hindo(3).toLong(), 2);
    EXPECT_FALSE(BNaiyoHindo(db(), 1, 4, 0, u"+"));
    EXPECT_EQ(hindo(4).toLong(), 32767);
    EXPECT_FALSE(BNaiyoHindo(db(), 1, 9, 0, u"+")); // no such content
}

// Follows three writes on intake 60: the retainer, the validity dates and the change of content.
// Each must reach the rows tied to that intake and client.
TEST_F(CaseRecordWritesTest, RowWritesFindTheIntakesOwnLines) {
    addCases();
    // The retainer goes to the client's own intake only.
    EXPECT_FALSE(PutUkeNyukin(db(), 60, 6, yen(30000)));
    EXPECT_TRUE(PutUkeNyukin(db(), 60, 5, yen(30000)));
    EXPECT_EQ(value(u"SELECT Nyukin FROM Uketuke WHERE Dno = 60"_s).toCurrency(), yen(30000));

    // Both validity texts must be dates.
    EXPECT_FALSE(PutJutKosin(db(), 60, 5, u"2025/4/1", u"", 5, 0));
    // The first date was valid and the second empty, yet the renewal number was not stored either:
    // the write is all or nothing.
    EXPECT_EQ(jutaku(60).field(u"KosinN").toLong(), 0);
    EXPECT_TRUE(PutJutKosin(db(), 60, 5, u"2025/4/1", u"2030/3/31", 5, 0));
    EXPECT_EQ(jutaku(60).field(u"KosinN").toLong(), 5);
    EXPECT_EQ(jutaku(60).field(u"EKosinYoteiBi").toDate(), QDate(2030, 3, 31));

    // The lines' advance rows move with their content.
    const std::pair<QString, QString> advances[] = {{u"JTatekae"_s, u"Jutaku"_s},
                                                    {u"MTatekae"_s, u"Mitumori"_s}};
    // Table names cannot be bound as SQL parameters, so arg() puts them into the text. Copying the
    // content codes from the line gives the advance row the same codes as its line before the
    // change.
    for (const auto& [rows, lines] : advances) {
        db().execute(u"INSERT INTO %1 (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Gaku) "
                     u"SELECT Dno, DEda, BCode, Code, Kubun, 1, 0, 1 FROM %2 WHERE Dno = 60"_s.arg(
                         rows, lines));
    }
    // The last four numbers are BCode 2, Code 3, Kubun 1 and Sikaku 3. Joined as text, the first
    // three read 231 in both advance tables.
    PutGyomu(db(), 60, 5, 2, 3, 1, 3);
    EXPECT_EQ(jutaku(60).field(u"BCode").toLong(), 2);
    for (const auto& [rows, lines] : advances) {
        EXPECT_EQ(
            value(u"SELECT BCode || Code || Kubun FROM "_s + rows + u" WHERE Dno = 60"_s).toText(),
            u"231"_s)
            << rows.toStdString();
    }
    EXPECT_EQ(value(u"SELECT Kubun FROM Mitumori WHERE Dno = 60"_s).toLong(), 1);
    EXPECT_EQ(value(u"SELECT Sikaku FROM Mitumori WHERE Dno = 60"_s).toLong(), 3);

    // A commission without an estimate still gets its own write.
    addIntake(62, 5);
    addLine(u"Jutaku"_s, 62, 1, 62, 5);
    PutGyomu(db(), 62, 5, 2, 3, 1, 3);
    EXPECT_EQ(jutaku(62).field(u"Code").toLong(), 3);
}

// Commission 61 belongs to intake 99, so writes meant for intake 61 must find no line even though
// the numbers agree.
TEST_F(CaseRecordWritesTest, RenewalCommissionBearingTheNumberIsUntouched) {
    addCases();
    PutGyomu(db(), 61, 5, 2, 3, 1, 3);
    EXPECT_FALSE(PutJutKosin(db(), 61, 5, u"2025/4/1", u"2030/3/31", 5, 0));
    EXPECT_FALSE(OpenJutIrai(session, 61, yen(200000), 5, 3));
    // Fetched after all three attempts, so one reading shows that none of them changed the row.
    const db::Recordset rs = jutaku(61);
    EXPECT_EQ(rs.field(u"BCode").toLong(), 1);
    EXPECT_EQ(rs.field(u"KosinN").toLong(), 0);
    EXPECT_EQ(rs.field(u"IraiGaku").toCurrency(), Currency());
    EXPECT_EQ(rs.field(u"Sikaku").toLong(), Sikaku1021);
    // Nor does another client's intake of the same number reach it.
    EXPECT_FALSE(OpenJutIrai(session, 60, yen(200000), 6, 3));
}

// The discount is what makes the parts meet the agreed amount: 6 173 and its tax of 617, which is
// 10 % with the fraction dropped, together take off 6 790.
TEST_F(CaseRecordWritesTest, NewContractAmountIsStoredAddingUpToIt) {
    addCases();
    addExpense(u"JKeihi"_s, 60, 1, 1, 2000, 2, 0);
    ASSERT_TRUE(OpenJutIrai(session, 60, yen(100000), 5, Sikaku1021));
    const db::Recordset rs = jutaku(60);
    EXPECT_EQ(rs.field(u"IraiGaku").toCurrency(), yen(100000));
    // The worked example: withholding 10 210, discount −6 173, its tax −617.
    EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210));
    EXPECT_EQ(rs.field(u"Nebiki").toCurrency(), yen(-6173));
    EXPECT_EQ(rs.field(u"NebikiZei").toCurrency(), yen(-617));
    EXPECT_EQ(JutTotal(db(), 60), yen(100000));

    ASSERT_TRUE(OpenMitIrai(session, 60, yen(90000), 5, 3)); // category 2, 10 %
    EXPECT_EQ(value(u"SELECT Gensen FROM Mitumori WHERE Dno = 60"_s).toCurrency(), yen(10000));
    // The discount and its tax are stored as negative amounts and are therefore added, while the
    // withholding is stored as a positive amount and has to be subtracted.
    EXPECT_EQ(value(u"SELECT Hosyuu + Zei + Tatekae + Keihi + KZei + NZKeihi + Nebiki + "
                    u"NebikiZei - Gensen FROM Mitumori WHERE Dno = 60"_s)
                  .toCurrency(),
              yen(90000));
}

TEST_F(CaseRecordWritesTest, RecomputeTakesTheRowsAndChangesNothingWhenCurrent) {
    addCases();
    // Dated before the rate change (8 %); two taxable rows of 999 and an advance row.
    db().execute(u"UPDATE Jutaku SET Hizuke = '2019-09-30', Keihi = ?, KZei = ? WHERE Dno = 60"_s,
                 {yen(1), yen(1)});
    // Tax is rounded down per row: 8 % of 999 is 79.92, stored as 79, and two rows give 158.
    // Taxing the sum of 1 998 would give 159, so the expected 158 shows that the rows' own taxes
    // are added up. The totals of 1 set above are stale on purpose.
    addExpense(u"JKeihi"_s, 60, 1, 1, 999, 1, 79);
    addExpense(u"JKeihi"_s, 60, 1, 2, 999, 1, 79);
    addAdvance(u"JTatekae"_s, 60, 1, 1, 4200);

    ASSERT_TRUE(recomputeLine(session, LineKind::Commission, 60, 1));
    // Joins every column of the row, so a change in any of them shows. The separator keeps
    // neighbouring values from running together.
    const auto stored = [&] {
        QString text;
        const db::Recordset rs = jutaku(60);
        for (int i = 0; i < rs.columns().size(); ++i)
            text += rs.field(i).toText() + u'|';
        return text;
    };
    const db::Recordset rs = jutaku(60);
    EXPECT_EQ(rs.field(u"Keihi").toCurrency(), yen(1998));
    EXPECT_EQ(rs.field(u"KZei").toCurrency(), yen(158));
    EXPECT_EQ(rs.field(u"Tatekae").toCurrency(), yen(4200));
    EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210));
    EXPECT_EQ(rs.field(u"Hizuke").toDate(), QDate(2019, 9, 30));
    EXPECT_EQ(rs.field(u"KosinYoteiBi"), db::Value());

    const QString once = stored();
    // A second run with nothing to correct still returns true; false is for a line that does not
    // exist, as with estimate 63 below.
    ASSERT_TRUE(recomputeLine(session, LineKind::Commission, 60, 1));
    EXPECT_EQ(stored(), once);

    EXPECT_FALSE(recomputeLine(session, LineKind::Estimate, 63, 1));
}
