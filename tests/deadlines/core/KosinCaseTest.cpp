// The renewal case on a small office: the rows it writes with their
// amounts and term, the number it takes and the one it refuses, the tax
// rate of the renewal date, and that a failure or the caller's rollback
// leaves no row.
#include "deadlines/core/KosinCase.h"

#include "commission/core/LineRecompute.h"
#include "platform/db/DbError.h"
#include "startup/core/SeedMasters.h"
#include "support/SessionFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

// Creates renewal cases through CreateKosinCase and compares the rows written to the intake,
// commission, advances and Carte tables with expected values. The constructor seeds the numbers
// already taken and the fee and advances templates, and sets the session's tax rates, which a test
// may change before it makes its request. Rows are read back by SQL as texts joined with "|".
// Where nothing may be written, a snapshot of the four tables is taken before the call and
// compared afterwards.
class KosinCaseTest : public ::testing::Test {
protected:
    // The highest intake is 120 and the highest commission 117, so the next number, 121, can only
    // come from the intakes. Each template also has a Kubun 0 row with another amount, which would
    // show up in the results if Kubun were not matched.
    KosinCaseTest() {
        // Both rates are equal, so the renewal date has no effect on the tax unless a test sets
        // them apart.
        session.session.gZeiritu = Rate::fromPercent(8);
        session.session.gZenZeiritu = Rate::fromPercent(8);
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode) VALUES (120, 1, 7)"_s);
        db().execute(
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode) VALUES (117, 1, 117, 1, 7)"_s);
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku) VALUES"
                     u" (3, 4, 1, '更新', ?), (3, 4, 0, '新規', ?)"_s,
                     {Currency::fromYen(12345), Currency::fromYen(50000)});
        db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku)"
                     u" VALUES (3, 4, 1, 1, 11, '証紙', ?), (3, 4, 1, 2, 12, '手数料', ?),"
                     u" (3, 4, 1, 4, 14, '郵送', ?), (3, 4, 0, 1, 11, '新規', ?)"_s,
                     {Currency::fromYen(1000), Currency::fromYen(2000), Currency::fromYen(400),
                      Currency::fromYen(9)});
    }

    db::Database& db() { return session.session.db(); }

    // The values are filled in by position: client 7, BCode 3 and Code 4 come first, and Sikaku 2
    // follows the date. As most of them are plain numbers, a change in the order of the struct's
    // members could still compile here.
    static KosinCaseRequest request(QDate date, std::int16_t years = 3, std::int16_t months = 0) {
        return {7, 3, 4, 1, date, 2, years, months};
    }

    QStringList rowsOf(const QString& table, const QString& columns, const QString& where) {
        return fixtures::queryRows(db(),
                                   u"SELECT %1 FROM %2 WHERE %3"_s.arg(columns, table, where));
    }

    // Covers the four tables a new case writes to, so comparing two results shows a row left
    // behind in any of them.
    QStringList everything() {
        QStringList all;
        for (const QString& table : {u"Carte"_s, u"Uketuke"_s, u"Jutaku"_s, u"JTatekae"_s})
            all << fixtures::tableRows(db(), table);
        return all;
    }

    fixtures::SessionOnFolder session;
};

TEST_F(KosinCaseTest, WritesTheNextTermUnderTheNewIntakesOwnNumber) {
    const KosinCaseResult result = CreateKosinCase(session.session, request(QDate(2015, 4, 1)));
    ASSERT_TRUE(result.created()) << result.refusal.toStdString();
    EXPECT_EQ(result.intakeDno, 121);
    EXPECT_EQ(result.commissionDno, 121);

    // Money is stored in ten-thousandths of a yen, so dividing by 10000 gives whole yen. Both
    // tables are read with the same column list because the intake and its commission must agree
    // on these values.
    const QString amounts = u"Kubun, Hosyuu / 10000, Zei / 10000, Tatekae / 10000, IraiGaku,"
                            u" KosinN, KosinT, KosinYoteiBi, EKosinYoteiBi"_s;
    // The tax is 8 % of 12,345 = 987.6, cut to 987, and the advances are 1,000 + 2,000 + 400 =
    // 3,400. Three years from 2015-04-01 end on 2018-03-31.
    EXPECT_EQ(
        rowsOf(u"Uketuke"_s, u"Eda, TorCode, Sikaku, BCode, Code, "_s + amounts, u"Dno = 121"_s),
        QStringList{u"1|7|2|3|4|1|12345|987|3400|0|3|0|2015-04-01|2018-03-31"_s});
    EXPECT_EQ(
        rowsOf(u"Jutaku"_s,
               u"DEda, UDno, UEda, MDno, Hizuke, SeikyuHizuke, NinkaHizuke, "_s + amounts,
               u"Dno = 121"_s),
        QStringList{u"1|121|1|0|2015-04-01|||1|12345|987|3400|0|3|0|2015-04-01|2018-03-31"_s});
    // The advances keep the Eda of their template, gap at 3 included, and are not numbered afresh.
    EXPECT_EQ(
        rowsOf(u"JTatekae"_s, u"DEda, Kubun, Eda, TatekaeCode, Namae, Gaku / 10000"_s,
               u"Dno = 121 ORDER BY Eda"_s),
        (QStringList{u"1|1|1|11|証紙|1000"_s, u"1|1|2|12|手数料|2000"_s, u"1|1|4|14|郵送|400"_s}));
    // The condition "1" selects the whole table, so this also shows that exactly one row was
    // written.
    EXPECT_EQ(rowsOf(u"Carte"_s, u"Dno, TorCode, Hizuke"_s, u"1"_s),
              QStringList{u"121|7|2015-04-01"_s});
}

// Under a qualification that withholds, the new commission stores the
// withholding and the totals the line calculator gives.
TEST_F(KosinCaseTest, TheNewCommissionStoresWhatItsRecomputeGives) {
    SeedMasters(db());
    KosinCaseRequest withholding = request(QDate(2015, 4, 1));
    withholding.sikaku = 7;
    const KosinCaseResult result = CreateKosinCase(session.session, withholding);
    ASSERT_TRUE(result.created());
    // The totals are read before the recompute runs, since it may write the same columns. Equal
    // texts afterwards mean that creating the case already stored the final amounts.
    const QString totals = u"SELECT Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, "
                           u"NebikiZei, Gensen FROM Jutaku WHERE Dno = 121"_s;
    const QStringList created = fixtures::queryRows(db(), totals);
    ASSERT_TRUE(
        commission::recomputeLine(session.session, commission::LineKind::Commission, 121, 1));
    EXPECT_EQ(fixtures::queryRows(db(), totals), created);
    // Without this check the comparison above would also pass if both sides stored no withholding
    // at all.
    EXPECT_EQ(db().scalar(u"SELECT Gensen FROM Jutaku WHERE Dno = 121"_s).toCurrency(),
              Currency::fromYen(1260)); // 10.21 % of 12,345, cut to whole yen
}

TEST_F(KosinCaseTest, ACommissionAlreadyUnderTheNumberRefusesAndWritesNothing) {
    // Commission 121 belongs to intake 90, so the intakes still lead to 121 as the next number.
    // The case is refused rather than moved on to 122.
    db().execute(
        u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode) VALUES (121, 1, 90, 1, 7)"_s);
    const QStringList before = everything();
    const KosinCaseResult result = CreateKosinCase(session.session, request(QDate(2015, 4, 1)));
    EXPECT_FALSE(result.created());
    EXPECT_EQ(result.refusal, u"受託No 121 は既に使われています。"_s);
    EXPECT_EQ(everything(), before);
}

TEST_F(KosinCaseTest, TheFeeIsTaxedAtTheRateOfTheRenewalDate) {
    session.session.gZeiritu = Rate::fromPercent(10);
    session.session.gZenZeiritu = Rate::fromPercent(8);
    // This is the day the rate changes: 30 September is taxed at the earlier 8 %, giving 987, and
    // 2 October at 10 %, where 1,234.5 is cut to 1,234.
    session.session.gZeiHizuke = QDate(2019, 10, 1);
    struct Case {
        QDate date;
        int zei;
    };
    for (const Case c : {Case{QDate(2019, 9, 30), 987}, Case{QDate(2019, 10, 2), 1234}}) {
        const KosinCaseResult result = CreateKosinCase(session.session, request(c.date));
        // The number is taken from the result because each pass creates another case under the
        // next free number.
        const QString where = u"Dno = %1"_s.arg(result.intakeDno);
        EXPECT_EQ(rowsOf(u"Uketuke"_s, u"Zei / 10000"_s, where),
                  QStringList{QString::number(c.zei)});
        EXPECT_EQ(rowsOf(u"Jutaku"_s, u"Zei / 10000"_s, where),
                  QStringList{QString::number(c.zei)});
    }
}

TEST_F(KosinCaseTest, TheTermEndsADayBeforeTheSameDayOfTheLaterYearOrMonth) {
    struct Case {
        QDate start;
        std::int16_t years;
        std::int16_t months;
        std::optional<QDate> end;
    };
    // A day the target month lacks falls back to its last day before one day is taken off:
    // 2016-02-29 plus a year is 2017-02-28, so the term ends on the 27th. When years are given the
    // months are ignored, so 1 year and 6 months from 2015-08-31 end on 2016-08-30. With neither
    // there is no end.
    const std::vector<Case> cases{
        {QDate(2015, 4, 1), 3, 0, QDate(2018, 3, 31)},
        {QDate(2016, 2, 29), 1, 0, QDate(2017, 2, 27)},
        {QDate(2015, 8, 31), 0, 6, QDate(2016, 2, 28)},
        {QDate(2015, 8, 31), 1, 6, QDate(2016, 8, 30)},
        {QDate(2015, 4, 1), 0, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(termEnd(c.start, c.years, c.months), c.end) << c.start.toString().toStdString();

    // A request without a term still creates the case; its end date is stored as NULL in both
    // tables.
    const KosinCaseResult none = CreateKosinCase(session.session, request(QDate(2015, 4, 1), 0, 0));
    const QString where = u"Dno = %1"_s.arg(none.intakeDno);
    EXPECT_EQ(rowsOf(u"Uketuke"_s, u"KosinN, KosinT, EKosinYoteiBi IS NULL"_s, where),
              QStringList{u"0|0|1"_s});
    EXPECT_EQ(rowsOf(u"Jutaku"_s, u"KosinN, KosinT, EKosinYoteiBi IS NULL"_s, where),
              QStringList{u"0|0|1"_s});
}

TEST_F(KosinCaseTest, AFailureOrTheCallersRollbackLeavesNoRow) {
    const QStringList before = everything();
    // The failure comes at the commission insert, so rows of the same case already written to
    // other tables have to be undone as well.
    db().execute(u"CREATE TEMP TRIGGER failing BEFORE INSERT ON Jutaku"
                 u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    EXPECT_THROW(CreateKosinCase(session.session, request(QDate(2015, 4, 1))), db::DbError);
    EXPECT_EQ(everything(), before);
    // The trigger has to go first, or the creation below would fail too and never reach the
    // caller's rollback.
    db().execute(u"DROP TRIGGER failing"_s);

    {
        // The caller's transaction is left without a commit, so it rolls back at the end of the
        // block. The case reports success inside it, yet its rows must vanish, which means
        // CreateKosinCase may not commit past an outer transaction.
        db::Transaction callers(db());
        EXPECT_TRUE(CreateKosinCase(session.session, request(QDate(2015, 4, 1))).created());
    }
    EXPECT_EQ(everything(), before);
}

} // namespace
