// The figures the entry rules fill in: the content fill with its tax, the
// tax on entering the tax box, the total on Enter and the validity end.
#include "chart/core/IntakeEntryRules.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

class IntakeEntryRulesTest : public ::testing::Test, public ChartFixture {
protected:
    // A new intake of that date with content 12 kind 0 just chosen.
    IntakeEntry chosen(const QString& year, const QString& month, const QString& day) {
        IntakeEntry e = clearedEntry(QDate(2024, 4, 1));
        e.year = year;
        e.month = month;
        e.day = day;
        e.staff = Staff;
        e.category = 1;
        e.contentItem = 1200;
        return afterContentChosen(session, e, ContentKey{}, false);
    }
};

} // namespace

TEST_F(IntakeEntryRulesTest, ContentFillsFeeTaxAndTotalOfANewIntake) {
    IntakeEntry e = chosen(u"2024"_s, u"4"_s, u"1"_s);
    EXPECT_EQ(e.fee, u"1,005"_s);
    EXPECT_EQ(e.tax, u"101"_s); // 100.5 rounded half away from zero
    EXPECT_EQ(e.advances, u"0"_s);
    EXPECT_EQ(e.total, u"1,106"_s);
    EXPECT_EQ(e.years, u"5"_s);
    EXPECT_EQ(e.months, u""_s);

    // Entering the tax box cuts the tax toward zero; Enter there totals.
    e.tax = *taxOnEntering(session, e);
    EXPECT_EQ(e.tax, u"100"_s);
    EXPECT_EQ(totalOnEnter(e), u"1105"_s);

    // The rate changed on 2019/10/01: that day still takes the old one.
    EXPECT_EQ(chosen(u"2019"_s, u"10"_s, u"1"_s).tax, u"80"_s);
    EXPECT_EQ(chosen(u"2019"_s, u"10"_s, u"2"_s).tax, u"101"_s);
    // A two-digit year is its full year.
    EXPECT_EQ(chosen(u"19"_s, u"10"_s, u"1"_s).tax, u"80"_s);
    // Boxes that form no date take today's rate.
    EXPECT_EQ(chosen(u"2019"_s, u"2"_s, u"30"_s).tax, u"101"_s);
}

TEST_F(IntakeEntryRulesTest, ContentFillKeepsWhatItMustKeep) {
    db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, Gaku) VALUES "
                 u"(1, 13, 0, 1, ?), (1, 13, 0, 2, ?)"_s,
                 {yen(2400), yen(600)});
    // A loaded intake with 着手金 and 請負額 passed through on its own content.
    IntakeEntry loaded = entry();
    loaded.retainer = u"10,000"_s;
    loaded.contract = u"50,000"_s;
    loaded.validFrom = u"2024/04/01"_s;
    const ContentKey shown{1, 12, 0};
    EXPECT_EQ(afterContentChosen(session, loaded, shown, true), loaded);

    // Another content: fee, tax, renewal, 着手金 and 請負額 stay (the retainer
    // slip and the contracts change only by typing); advances and total
    // follow it.
    IntakeEntry changed = loaded;
    changed.contentItem = 1300;
    const IntakeEntry e = afterContentChosen(session, changed, shown, true);
    EXPECT_EQ(e.fee, u"1,005"_s);
    EXPECT_EQ(e.tax, u"101"_s);
    EXPECT_EQ(e.years, u"5"_s);
    EXPECT_EQ(e.validFrom, u"2024/04/01"_s);
    EXPECT_EQ(e.advances, u"3,000"_s);
    EXPECT_EQ(e.total, u"4,106"_s);
    EXPECT_EQ(e.retainer, u"10,000"_s);
    EXPECT_EQ(e.contract, u"50,000"_s);
    // A new intake takes the content's figures and starts without them.
    const IntakeEntry fresh = afterContentChosen(session, changed, shown, false);
    EXPECT_EQ(fresh.retainer, u""_s);
    EXPECT_EQ(fresh.contract, u""_s);

    // The same item number under another category is another content.
    db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (2, '運送業', 1)"_s);
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp) "
                 u"VALUES (2, 12, 0, '運送業許可', ?, 1)"_s,
                 {yen(2000)});
    IntakeEntry otherCategory = entry();
    otherCategory.category = 2;
    EXPECT_EQ(afterContentChosen(session, otherCategory, shown, false).fee, u"2,000"_s);
}

TEST_F(IntakeEntryRulesTest, TaxAndTotalLeaveBoxesAloneWhenTheyCannot) {
    IntakeEntry e = entry();
    for (const QString& fee : {u"0"_s, u"-100"_s, u""_s, u"99999999999999999"_s}) {
        e.fee = fee;
        EXPECT_EQ(taxOnEntering(session, e), std::nullopt) << fee.toStdString();
    }
    e.fee = u"922337203685477"_s; // the largest amount in whole yen
    e.tax = u"1"_s;
    EXPECT_EQ(totalOnEnter(e), std::nullopt);
    e.fee = u"1,000.5"_s;
    e.tax = u"100"_s;
    e.advances = u"0"_s;
    EXPECT_EQ(totalOnEnter(e), u"1100.5"_s);
}

TEST_F(IntakeEntryRulesTest, ValidityEndsTheDayBeforeTheIntervalIsOver) {
    const struct {
        QString start, years, months;
        std::optional<QString> end;
    } cases[] = {
        {u"2008/01/12"_s, u"3"_s, u""_s, u"2011/01/11"_s},
        {u"2024/02/15"_s, u""_s, u"6"_s, u"2024/08/14"_s},
        // Years win over months.
        {u"2024/02/15"_s, u"1"_s, u"6"_s, u"2025/02/14"_s},
        // A day past the end of the month reached is its last day.
        {u"2020/02/29"_s, u"1"_s, u""_s, u"2021/02/27"_s},
        {u"2024/08/31"_s, u"0"_s, u"6"_s, u"2025/02/27"_s},
        {u"2024/02/15"_s, u""_s, u""_s, std::nullopt},
        {u"2024/02/30"_s, u"1"_s, u""_s, std::nullopt},
        {u""_s, u"1"_s, u""_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validityEnd(c.start, c.years, c.months), c.end) << c.start.toStdString();
}
