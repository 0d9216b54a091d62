// Reading an intake by number into the chart's fields, and the number a
// new intake is proposed with.
#include "chart/core/IntakeRecord.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

// Checks the way from a stored Uketuke row to the chart's fields. loadIntake finds the row by
// number and hands back a LoadedIntake, from which entry() makes the texts of the boxes and
// baseline() the typed values a later save is given along with the edited entry. The tests write
// their own rows, since the proposed number and the choice of the retainer slip depend on what
// else is stored.
class IntakeRecordTest : public ::testing::Test, public ChartFixture {};

} // namespace

TEST_F(IntakeRecordTest, NewIntakeIsProposedTheLargestNumberPlusOne) {
    EXPECT_EQ(proposedIntakeNumber(db()), 1);
    for (std::int32_t dno = 1; dno <= 41; ++dno) {
        // The gap at 17 tells the rules apart: counting the 40 rows would propose 41 and filling
        // the gap 17, but the largest number plus one is 42.
        if (dno != 17)
            addIntake(dno);
    }
    EXPECT_EQ(proposedIntakeNumber(db()), 42);

    const IntakeEntry cleared = clearedEntry(QDate(2024, 3, 9));
    EXPECT_EQ(cleared.dateText(), u"2024/3/9"_s);
    EXPECT_EQ(cleared.fee, u""_s);
    EXPECT_EQ(cleared.staff, 0);
}

TEST_F(IntakeRecordTest, NumberWithoutRowLoadsNothing) {
    addIntake(41);
    EXPECT_FALSE(loadIntake(db(), 42).has_value());
    // Line 1 is the intake; another line is no intake.
    db().execute(u"UPDATE Uketuke SET Eda = 2"_s);
    EXPECT_FALSE(loadIntake(db(), 41).has_value());
}

TEST_F(IntakeRecordTest, LoadedIntakeShowsItsFieldsInTheirFormats) {
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
                 u"Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, KosinN, KosinT, KosinYoteiBi) VALUES "
                 u"(42, 1, 7, '2012-05-06', 3, 1, 12, 1, ?, ?, 0, ?, NULL, 0, 6, '2008-01-12')"_s,
                 {yen(1234567), yen(123456), yen(50000)});
    // Slip 500 has the lowest number but a later date than 501, and 502 has the earliest date but
    // another text. Choosing by number would give 500 and by date alone 502.
    addSlipLine(500, 42, u"建設業許可 更新　着手金"_s, u"2024-04-03"_s);
    addSlipLine(501, 42, u"建設業許可 更新　着手金"_s, u"2024-04-02"_s);
    addSlipLine(502, 42, u"入金"_s, u"2024-04-01"_s); // a case payment of the same number

    const std::optional<LoadedIntake> intake = loadIntake(db(), 42);
    ASSERT_TRUE(intake.has_value());
    EXPECT_EQ(intake->torCode, Client);
    EXPECT_EQ(intake->retainerSlip, 501); // the earlier of the two
    EXPECT_EQ(intake->categoryName, u"建設業"_s);
    EXPECT_EQ(intake->contentName, u"建設業許可 更新"_s);

    const IntakeEntry e = intake->entry();
    EXPECT_EQ(e.dateText(), u"2012/5/6"_s);
    EXPECT_EQ(e.staff, 3);
    EXPECT_EQ(e.category, 1);
    EXPECT_EQ(e.contentItem, 1201);
    // A stored 0 leaves the years box empty, while an amount of 0 is shown as 0.
    EXPECT_EQ(e.years, u""_s);
    EXPECT_EQ(e.months, u"6"_s);
    EXPECT_EQ(e.validFrom, u"2008/01/12"_s);
    EXPECT_EQ(e.validTo, u""_s);
    EXPECT_EQ(e.fee, u"1,234,567"_s);
    EXPECT_EQ(e.tax, u"123,456"_s);
    EXPECT_EQ(e.advances, u"0"_s);
    // 1,234,567 + 123,456 + 0 advances; the contract amount is no part of it.
    EXPECT_EQ(e.total, u"1,358,023"_s);
    EXPECT_EQ(e.retainer, u"0"_s); // Null reads 0
    EXPECT_EQ(e.contract, u"50,000"_s);

    const IntakeBaseline baseline = intake->baseline();
    EXPECT_TRUE(baseline.stored);
    EXPECT_EQ(baseline.sikaku, 3);
    EXPECT_EQ(baseline.content, (ContentKey{1, 12, 1}));
    EXPECT_EQ(baseline.iraiGaku, yen(50000));
}

TEST_F(IntakeRecordTest, IntakeWithoutDateOrRetainerSlipLoadsEmptyBoxes) {
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, BCode, Code, Kubun) "
                 u"VALUES (43, 1, 7, 9, 12, 0)"_s);
    const std::optional<LoadedIntake> intake = loadIntake(db(), 43);
    ASSERT_TRUE(intake.has_value());
    EXPECT_EQ(intake->retainerSlip, 0);
    EXPECT_EQ(intake->categoryName, u""_s); // category 9 is gone
    const IntakeEntry e = intake->entry();
    // Joined, the three parts are empty just when none of them holds text.
    EXPECT_EQ(e.year + e.month + e.day, u""_s);
    EXPECT_EQ(e.fee, u"0"_s);
}
