// Sending clients to the label run: TempDM refilled in one unit of work with
// each chosen client's address, texts trimmed, blanks stored as " " and cut
// to their fields; the run then reads each distinct row once, by code.
#include "output/core/LabelOpener.h"
#include "output/core/DMPublish.h"

#include "startup/core/SchemaSetup.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::output;

namespace {

class LabelOpenerTest : public fixtures::SessionOnFolder, public ::testing::Test {
protected:
    LabelOpenerTest() {
        schema::createScratchTables(session.db());
        db().execute(u"INSERT INTO Tor (Code, Namae, Yubin, Addr1, Addr2, Addr3) VALUES "
                     u"(15, '山田 太郎', '123-4567', ' 東京都 ', '千代田区丸の内1-1', ' '), "
                     u"(20, '鈴木', ' ', ' ', ' ', ' ')"_s);
    }

    db::Database& db() { return session.db(); }
};

TEST_F(LabelOpenerTest, ChosenClientsReplaceTheRowsWithTheirAddresses) {
    ASSERT_TRUE(FillTempDM(db(), {{u"99"_s, u"前の行"_s}}));
    const QString longName = QString(50, u'長');
    ASSERT_TRUE(FillTempDM(
        db(), {{u" 15 "_s, u"  山田 太郎  "_s}, {u"20"_s, QString()}, {u"コード7"_s, longName}}));
    EXPECT_EQ(
        fixtures::tableRows(db(), u"TempDM"_s),
        (QStringList{u"15||山田 太郎|123-4567|東京都|千代田区丸の内1-1| |"_s, u"20|| | | | | |"_s,
                     // No client 7: a blank address; the name cut to 80 bytes.
                     u"7||"_s + QString(40, u'長') + u"| | | | |"_s}));
}

TEST_F(LabelOpenerTest, NothingChosenLeavesTheRowsAsTheyWere) {
    ASSERT_TRUE(FillTempDM(db(), {{u"15"_s, u"山田 太郎"_s}}));
    EXPECT_FALSE(FillTempDM(db(), {}));
    EXPECT_EQ(fixtures::tableRows(db(), u"TempDM"_s).size(), 1);
}

TEST_F(LabelOpenerTest, IdenticalRowsGiveOneLabelAndLabelsFollowTheCode) {
    ASSERT_TRUE(FillTempDM(db(), {{u"20"_s, u"鈴木"_s},
                                  {u"15"_s, u"山田 太郎"_s},
                                  {u"20"_s, u"鈴木"_s},
                                  {u"15"_s, u"山田 太郎 "_s}}));
    const std::vector<DMLabelRow> rows = DMLabelRows(db());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, 15);
    EXPECT_EQ(rows[0].namae, u"山田 太郎"_s);
    EXPECT_EQ(rows[0].addr2, u"千代田区丸の内1-1"_s);
    EXPECT_TRUE(rows[0].addr3.isEmpty());
    EXPECT_EQ(rows[1].code, 20);
}

} // namespace
