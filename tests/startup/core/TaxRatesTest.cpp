// Tax rates from the office record, and the choice between the current and
// the previous rate by the date of the work.
#include "startup/core/TaxRates.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Checks how LoadZei turns the Com row into the session's tax fields, and how taxRateFor then
// chooses between two rates by date. The first two tests load through a data folder and compare
// the session; the last fills a plain Session by hand and needs no database. The previous rate
// counts only together with a valid change date.
TEST(TaxRatesTest, NoOfficeRecordGivesFivePercentAndThePerCaseWindow) {
    fixtures::SessionOnFolder f;
    f.session.gNyukinKubun = 1; // whatever it held before
    LoadZei(f.session);
    EXPECT_EQ(f.session.gZeiritu, Rate::fromPercent(5));
    EXPECT_EQ(f.session.gZenZeiritu, Rate());
    // Day zero of OLE dates. It differs from the 1910-01-01 that an existing record without a
    // usable change date gives.
    EXPECT_EQ(f.session.gZeiHizuke, QDate(1899, 12, 30));
    EXPECT_EQ(f.session.gZeiKubun, 0);
    EXPECT_EQ(f.session.gNyukinKubun, 0);
}

TEST(TaxRatesTest, RatesFromTheOfficeRecord) {
    struct Case {
        db::Value zeiritu, zenZeiritu, zeiHizuke;
        Rate expectedRate, expectedPrevious;
        QDate expectedChange;
    };
    const QDate noChange(1910, 1, 1);
    // A stored rate of 0 or null falls back to 5 percent. The previous rate of 5 in the first two
    // rows is dropped because no change date goes with it.
    const Case cases[] = {
        {8, 5, {}, Rate::fromPercent(8), Rate(), noChange},
        {0, 5, {}, Rate::fromPercent(5), Rate(), noChange},
        {{}, {}, {}, Rate::fromPercent(5), Rate(), noChange},
        {10, 8, QDate(2019, 10, 1), Rate::fromPercent(10), Rate::fromPercent(8),
         QDate(2019, 10, 1)},
        {10, {}, QDate(2019, 10, 1), Rate::fromPercent(10), Rate(), QDate(2019, 10, 1)},
        // A change date that is no calendar day counts as none.
        {10, 8, u"2019-02-30"_s, Rate::fromPercent(10), Rate(), noChange},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the Com row of one case from being read in the next.
        fixtures::SessionOnFolder f;
        f.folder.db().execute(u"INSERT INTO Com (Zeiritu, ZenZeiritu, ZeiHizuke, ZeiKubun, "
                              u"NyukinKubun) VALUES (?, ?, ?, 1, 1)"_s,
                              {c.zeiritu, c.zenZeiritu, c.zeiHizuke});
        LoadZei(f.session);
        const std::string label =
            c.zeiritu.toText().toStdString() + " " + c.zeiHizuke.toText().toStdString();
        EXPECT_EQ(f.session.gZeiritu, c.expectedRate) << label;
        EXPECT_EQ(f.session.gZenZeiritu, c.expectedPrevious) << label;
        EXPECT_EQ(f.session.gZeiHizuke, c.expectedChange) << label;
        EXPECT_EQ(f.session.gZeiKubun, 1) << label;
        EXPECT_EQ(f.session.gNyukinKubun, 1) << label;
    }
}

TEST(TaxRatesTest, WorkAfterTheChangeDateTakesTheCurrentRate) {
    Session session;
    session.gZeiritu = Rate::fromPercent(10);
    session.gZenZeiritu = Rate::fromPercent(8);
    session.gZeiHizuke = QDate(2019, 10, 1);
    EXPECT_EQ(taxRateFor(session, QDate(2019, 9, 30)), Rate::fromPercent(8));
    // The change day itself still takes the previous rate; the current one starts the day after.
    EXPECT_EQ(taxRateFor(session, QDate(2019, 10, 1)), Rate::fromPercent(8));
    EXPECT_EQ(taxRateFor(session, QDate(2019, 10, 2)), Rate::fromPercent(10));
}

} // namespace
