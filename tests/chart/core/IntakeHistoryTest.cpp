// The history list of a client's intakes and what a click on it opens.
#include "chart/core/IntakeHistory.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

class IntakeHistoryTest : public ::testing::Test, public ChartFixture {};

} // namespace

TEST_F(IntakeHistoryTest, IntakesComeNewestFirstWithWhatWasMadeOfThem) {
    // Added out of order, 43 before 42 on the same date, so that the expected order cannot be that
    // of insertion.
    addIntake(41, Client, u"2024-03-01"_s);
    addIntake(43, Client, u"2024-04-01"_s);
    addIntake(42, Client, u"2024-04-01"_s);
    addIntake(44, OtherClient, u"2024-05-01"_s);
    addLine(u"Mitumori"_s, 42, 42);
    addLine(u"Jutaku"_s, 42, 42);
    db().execute(u"UPDATE Jutaku SET SinseiHizuke = '2024-04-20', NinkaNo = 'A-1', "
                 u"SeikyuHizuke = '2024-06-30' WHERE Dno = 42"_s);
    // Two retainer slips for one intake, the later one added first: the row shows 501, which has
    // the lower number and the earlier date, and 502 makes no second row.
    addSlipLine(502, 42, u"建設業許可 新規　着手金"_s, u"2024-04-05"_s);
    addSlipLine(501, 42, u"建設業許可 新規　着手金"_s, u"2024-04-03"_s);

    const std::vector<QStringList> rows = intakeHistory(db(), Client);
    ASSERT_EQ(rows.size(), 3u);
    // Dates appear with a two-digit year, and a column without a value keeps its place as an empty
    // text.
    EXPECT_EQ(rows[0].join(u'|'),
              u"42|24/04/01|建設業|建設業許可 新規|42|24/04/10|42|24/04/10|24/04/20|||24/06/30|"
              u"501|24/04/03|1"_s);
    // Same date: by number. Nothing made of it: columns 4 to 13 stay empty.
    EXPECT_EQ(rows[1].join(u'|'), u"43|24/04/01|建設業|建設業許可 新規|||||||||||1"_s);
    // The oldest intake comes last; 44 has the newest date but belongs to the other client.
    EXPECT_EQ(rows[2][IntakeNoColumn], u"41"_s);

    // Clients 0 and 9 have no intakes, which gives an empty list.
    EXPECT_TRUE(intakeHistory(db(), 0).empty());
    EXPECT_TRUE(intakeHistory(db(), 9).empty());
}

TEST(IntakeHistoryClickTest, NumberColumnsOpenWhatTheyName) {
    using Kind = HistoryTarget::Kind;
    // The cells start empty and the estimate's is left so, which is why a click on that column
    // opens nothing.
    QStringList row(HistoryColumnCount);
    row[IntakeNoColumn] = u"42"_s;
    row[CommissionNoColumn] = u"42"_s;
    row[RetainerNoColumn] = u"501"_s;
    const struct {
        int column;
        Kind kind;
    } cases[] = {
        {IntakeNoColumn, Kind::Intake},
        {EstimateNoColumn, Kind::None},
        {CommissionNoColumn, Kind::Commission},
        {RetainerNoColumn, Kind::RetainerSlip},
        {ContentColumn, Kind::None},
        {IntakeDateColumn, Kind::None},
    };
    for (const auto& c : cases) {
        const HistoryTarget target = historyTarget(row, c.column);
        EXPECT_EQ(target.kind, c.kind) << c.column;
        // The numbers are the clicked row's, whatever the list shows later.
        EXPECT_EQ(target.intake, 42);
        // An empty number cell is read as 0; the filled ones are handed over whichever column was
        // clicked.
        EXPECT_EQ(target.estimate, 0);
        EXPECT_EQ(target.commission, 42);
        EXPECT_EQ(target.slip, 501);
    }
}
