// Creating commission and estimate lines from intake lines: from the twin
// with its rows and both back-links, from the intake with the default
// advances, lines already there, keys held by another row, and a call that
// fails as a whole.
#include "commission/core/LineCreation.h"
#include "LineFixture.h"
#include "platform/db/DbError.h"
#include "startup/core/SchemaSetup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;
using namespace kadrelo::commission::testing;

namespace {

using Result = LineCreation::Result;

// Puts intake lines, twins and default advances into a fresh database, runs LineCreator for one
// kind of line and reads the written tables back. A commission (Jutaku) and an estimate (Mitumori)
// are each other's twin: where the twin exists the new line copies it and both store the other's
// number, otherwise the line is built from the intake (Uketuke). Each chosen line gets its own
// result, in the order asked for, but a database error undoes the whole call. The intake has to be
// stored before create is called.
const QDate TransferDate{2024, 4, 20};

class LineCreationTest : public ::testing::Test, public LineFixture {
protected:
    // Creates lines for client 5, the client the tests give their intakes. A new LineCreator is
    // made for each call, so a second call can learn of earlier lines only from the database or
    // the session.
    std::vector<LineCreation> create(LineKind kind, std::int32_t udno,
                                     const std::vector<ChosenLine>& chosen) {
        return LineCreator(session, kind).create(5, udno, chosen);
    }

    // Reads one line by its own key, Dno and DEda, not by the intake it belongs to. The two differ
    // for renewal commissions.
    db::Recordset line(const QString& table, std::int32_t dno, std::int16_t deda = 1) {
        return db().query(u"SELECT * FROM "_s + table + u" WHERE Dno = ? AND DEda = ?"_s,
                          {dno, deda});
    }

    // Default advances of content 1/1/0: two rows.
    void addDefaultAdvances() {
        // The two rows add up to 5 000, the advances addIntake writes on the intake line, so the
        // built line and its rows agree.
        db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                     u"VALUES (1, 1, 0, 1, 2, '証紙代', ?), (1, 1, 0, 2, 4, '登録免許税', ?)"_s,
                     {yen(2000), yen(3000)});
    }
};

} // namespace

TEST_F(LineCreationTest, CommissionCopiedFromTheEstimateLinksBothSides) {
    addIntake(40, 5);
    addLine(u"Mitumori"_s, 40, 1, 40, 5);
    // The stored discount of −6 000 and −600 does not fit these amounts on purpose: a plain copy
    // would carry it over, a recomputed line would not.
    db().execute(u"UPDATE Mitumori SET Keihi = ?, KZei = ?, Nebiki = ?, NebikiZei = ?, "
                 u"IraiGaku = ?, Gensen = ?, MitPrt = 1 WHERE Dno = 40"_s,
                 {yen(999), yen(99), yen(-6000), yen(-600), yen(110000), yen(10210)});
    addAdvance(u"MTatekae"_s, 40, 1, 1, 5000);
    // addAdvance leaves ZeiFlag unset, so it is set here to show that the row copy takes this
    // column along.
    db().execute(u"UPDATE MTatekae SET ZeiFlag = 1 WHERE Dno = 40"_s);
    addExpense(u"MKeihi"_s, 40, 1, 1, 999, 1, 99);

    const auto results = create(LineKind::Commission, 40, {{1, TransferDate}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, Result::Created);
    EXPECT_EQ(results[0].number, (DnoDEda{40, 1}));

    const db::Recordset rs = line(u"Jutaku"_s, 40);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(u"UDno").toLong(), 40);
    EXPECT_EQ(rs.field(u"UEda").toLong(), 1);
    EXPECT_EQ(rs.field(u"MDno").toLong(), 40);
    EXPECT_EQ(rs.field(u"MEda").toLong(), 1);
    EXPECT_EQ(rs.field(u"TorCode").toLong(), 5);
    // The date chosen for the transfer wins over the estimate's own 2024-04-10.
    EXPECT_EQ(rs.field(u"Hizuke").toDate(), TransferDate);
    EXPECT_EQ(rs.field(u"Sikaku").toLong(), Sikaku1021);
    EXPECT_EQ(rs.field(u"Hosyuu").toCurrency(), yen(100000));
    EXPECT_EQ(rs.field(u"Keihi").toCurrency(), yen(999));
    EXPECT_EQ(rs.field(u"KZei").toCurrency(), yen(99));
    EXPECT_EQ(rs.field(u"IraiGaku").toCurrency(), yen(110000));
    // Its totals are recomputed as it is made: the withholding of its
    // qualification, and the discount that brings 116 098 less 10 210 to
    // the contract amount.
    EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210));
    // The line is 100 000 + 10 000 + 5 000 + 999 + 99 = 116 098, less 10 210 withheld 105 888. The
    // contract amount lies 4 112 higher; the tax in that is 4 112 × 10 / 110 = 373.8, cut to 373,
    // which leaves 3 739.
    EXPECT_EQ(rs.field(u"Nebiki").toCurrency(), yen(3739));
    EXPECT_EQ(rs.field(u"NebikiZei").toCurrency(), yen(373));
    // Renewal data come from the intake line, not the estimate.
    EXPECT_EQ(rs.field(u"KosinN").toLong(), 3);
    // addLine writes no renewal columns, so these dates can only have come from the intake line.
    EXPECT_EQ(rs.field(u"KosinYoteiBi").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(rs.field(u"EKosinYoteiBi").toDate(), QDate(2027, 3, 31));
    // Left unset by the copy: numbers 0, dates empty.
    for (const char16_t* zero : {u"SeiPrt", u"DelF", u"Nen", u"Getudo", u"KosinFlag"})
        EXPECT_EQ(rs.field(QStringView(zero)), db::Value(0))
            << QString::fromUtf16(zero).toStdString();
    EXPECT_TRUE(rs.field(u"SeikyuHizuke").isNull());

    // The back-link is an update of the existing estimate, which held no commission number before
    // the call.
    EXPECT_EQ(value(u"SELECT JDno FROM Mitumori WHERE Dno = 40"_s).toLong(), 40);
    EXPECT_EQ(value(u"SELECT JEda FROM Mitumori WHERE Dno = 40"_s).toLong(), 1);
    EXPECT_EQ(value(u"SELECT ZeiFlag FROM JTatekae WHERE Dno = 40 AND Eda = 1"_s).toLong(), 1);
    EXPECT_EQ(value(u"SELECT Zei FROM JKeihi WHERE Dno = 40 AND Eda = 1"_s).toCurrency(), yen(99));
}

TEST_F(LineCreationTest, CommissionBuiltFromTheIntakeTakesTheDefaultAdvances) {
    addIntake(41, 5);
    addDefaultAdvances();
    // An invalid date stands for a line whose date was not confirmed; the session's clock, fixed
    // by LineFixture, then supplies it.
    const auto results = create(LineKind::Commission, 41, {{1, QDate()}});
    EXPECT_EQ(results[0].result, Result::Created);

    const db::Recordset rs = line(u"Jutaku"_s, 41);
    EXPECT_EQ(rs.field(u"Hizuke").toDate(), Today); // no date confirmed
    EXPECT_EQ(rs.field(u"Hosyuu").toCurrency(), yen(100000));
    EXPECT_EQ(rs.field(u"Zei").toCurrency(), yen(10000));
    EXPECT_EQ(rs.field(u"Tatekae").toCurrency(), yen(5000));
    EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210)); // recomputed as it is made
    EXPECT_EQ(rs.field(u"KosinN").toLong(), 3);
    EXPECT_EQ(rs.field(u"EKosinYoteiBi").toDate(), QDate(2027, 3, 31));
    for (const char16_t* zero : {u"MDno", u"MEda", u"Keihi", u"KZei", u"NZKeihi", u"Nebiki",
                                 u"NebikiZei", u"IraiGaku", u"SeiPrt", u"DelF", u"Nen", u"Getudo"})
        EXPECT_EQ(rs.field(QStringView(zero)), db::Value(0))
            << QString::fromUtf16(zero).toStdString();

    const db::Recordset advances = db().query(
        u"SELECT Eda, TatekaeCode, Namae, Gaku, ZeiFlag, BCode FROM JTatekae WHERE Dno = 41 "
        u"ORDER BY Eda"_s);
    ASSERT_EQ(advances.recordCount(), 2);
    EXPECT_EQ(advances.field(u"Namae").toText(), u"証紙代"_s);
    // The default advances carry no tax class, and the new row keeps that as NULL instead of a
    // made-up 0.
    EXPECT_TRUE(advances.field(u"ZeiFlag").isNull());
    EXPECT_EQ(count(u"JKeihi"_s, 41), 0);
}

TEST_F(LineCreationTest, EstimateCopiedFromTheCommissionOrBuiltFromTheIntake) {
    addIntake(42, 5);
    addLine(u"Jutaku"_s, 42, 1, 42, 5);
    db().execute(u"UPDATE Jutaku SET Gensen = ?, SeiPrt = 1 WHERE Dno = 42"_s, {yen(10210)});
    addExpense(u"JKeihi"_s, 42, 1, 1, 8000, 2, 0);
    addIntake(43, 5);
    addDefaultAdvances();

    EXPECT_EQ(create(LineKind::Estimate, 42, {{1, TransferDate}})[0].result, Result::Created);
    const db::Recordset copied = line(u"Mitumori"_s, 42);
    EXPECT_EQ(copied.field(u"JDno").toLong(), 42);
    EXPECT_EQ(copied.field(u"JEda").toLong(), 1);
    EXPECT_EQ(copied.field(u"Gensen").toCurrency(), yen(10210)); // recomputed, not copied
    EXPECT_EQ(copied.field(u"MitPrt"), db::Value(0));
    // The intake has 3 here, but renewal data are not carried to an estimate.
    EXPECT_EQ(copied.field(u"KosinN"), db::Value(0));
    EXPECT_TRUE(copied.field(u"MitumoriHizuke").isNull());
    EXPECT_EQ(value(u"SELECT MDno FROM Jutaku WHERE Dno = 42"_s).toLong(), 42);
    EXPECT_EQ(value(u"SELECT MEda FROM Jutaku WHERE Dno = 42"_s).toLong(), 1);
    EXPECT_EQ(count(u"MKeihi"_s, 42), 1);

    // Intake 43 has no commission, so there is no twin to link or copy: JDno stays 0 and the
    // advance rows are the two defaults.
    EXPECT_EQ(create(LineKind::Estimate, 43, {{1, TransferDate}})[0].result, Result::Created);
    const db::Recordset built = line(u"Mitumori"_s, 43);
    EXPECT_EQ(built.field(u"JDno"), db::Value(0));
    EXPECT_EQ(built.field(u"Tatekae").toCurrency(), yen(5000));
    EXPECT_EQ(count(u"MTatekae"_s, 43), 2);
    EXPECT_EQ(count(u"MKeihi"_s, 43), 0);
}

TEST_F(LineCreationTest, LinesAlreadyThereOrWhoseKeyIsHeldAreSkipped) {
    // Intake 44 has two lines; an older renewal commission of intake 99
    // took number 44.
    addIntake(44, 5);
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Sikaku, BCode, Code, Kubun, Hosyuu) "
                 u"VALUES (44, 2, 5, 7, 1, 1, 0, ?)"_s,
                 {yen(20000)});
    // The key 44/1 is taken, but by a line whose UDno is 99. It is therefore no commission of
    // intake 44, and the result must be KeyHeld, not AlreadyThere.
    addLine(u"Jutaku"_s, 44, 1, 99, 5);
    // Intake 45's commission is the renewal commission 50.
    addIntake(45, 5);
    // Here the numbers differ the other way round: the commission of intake 45 is stored as 50/1
    // and can be found only through its UDno.
    addLine(u"Jutaku"_s, 50, 1, 45, 5);

    const auto results = create(LineKind::Commission, 44, {{1, TransferDate}, {2, TransferDate}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].result, Result::KeyHeld);
    EXPECT_EQ(results[0].message, u"受託No 44 は既に使われています。"_s);
    // A skipped line does not stop the call; the second line is still created under its free key
    // 44/2.
    EXPECT_EQ(results[1].result, Result::Created);
    // The row that held the key still belongs to intake 99, so it was not overwritten.
    EXPECT_EQ(value(u"SELECT UDno FROM Jutaku WHERE Dno = 44 AND DEda = 1"_s).toLong(), 99);
    EXPECT_EQ(value(u"SELECT Hosyuu FROM Jutaku WHERE Dno = 44 AND DEda = 2"_s).toCurrency(),
              yen(20000));

    const auto again = create(LineKind::Commission, 45, {{1, TransferDate}});
    EXPECT_EQ(again[0].result, Result::AlreadyThere);
    // The result carries the number of the existing line, 50/1, not the 45/1 a new one would have
    // had.
    EXPECT_EQ(again[0].number, (DnoDEda{50, 1}));
    EXPECT_EQ(count(u"Jutaku"_s, 45), 0);

    // A line whose intake line is gone writes nothing.
    EXPECT_EQ(create(LineKind::Estimate, 46, {{1, TransferDate}})[0].result, Result::NoIntake);
    EXPECT_EQ(count(u"Mitumori"_s, 46), 0);
}

TEST_F(LineCreationTest, FailureRollsBackTheWholeCall) {
    addIntake(47, 5);
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Sikaku, BCode, Code, Kubun) "
                 u"VALUES (47, 2, 5, 7, 1, 1, 0)"_s);
    // Without default advances no row would go into JTatekae and the trigger below would never
    // fire.
    addDefaultAdvances();
    db().executeScript(u"CREATE TEMP TRIGGER fail_second BEFORE INSERT ON JTatekae "
                       u"WHEN NEW.DEda = 2 BEGIN SELECT RAISE(ABORT, 'injected'); END;"_s);
    const std::vector<ChosenLine> chosen{{1, TransferDate}, {2, TransferDate}};
    EXPECT_THROW(create(LineKind::Commission, 47, chosen), db::DbError);
    EXPECT_EQ(count(u"Jutaku"_s, 47), 0);
    EXPECT_EQ(count(u"JTatekae"_s, 47), 0);
}

TEST_F(LineCreationTest, ChosenLinesComeFromTheTransferPicker) {
    // TempDno is a scratch table and has to be created before the insert below.
    schema::createScratchTables(db());
    db().execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) "
                 u"VALUES (48, 2, NULL), (48, 1, '2024-04-20')"_s);
    const std::vector<ChosenLine> chosen = chosenLinesFromTempDno(db());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].line, 1);
    EXPECT_EQ(chosen[0].date, TransferDate);
    EXPECT_EQ(chosen[1].line, 2);
    // A NULL date becomes an invalid QDate, the same value that makes create fall back to today.
    EXPECT_FALSE(chosen[1].date.isValid());
}
