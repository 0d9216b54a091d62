// The colour and scale settings: what the colour window shows for missing
// and odd stored values, the seventeen codes stored together with the
// session following, and the scale's range and its full-width digits.
#include "platform/db/Database.h"
#include "setup/core/ColorSettings.h"
#include "setup/core/ScaleSetting.h"
#include "startup/core/SettingsStore.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

class SetupSettingsTest : public ::testing::Test {
protected:
    db::Database& db() { return f.folder.db(); }

    fixtures::SessionOnFolder f;
};

TEST_F(SetupSettingsTest, AnEmptyTableShowsWhiteFocusAndGreyEverywhereElse) {
    // Clears stored colours first, so the rows can only be filled from the defaults.
    db().execute(u"DELETE FROM zSysFunc"_s);
    const std::vector<ColorRow> rows = readColorRows(db());
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0].name, u"入力部"_s);
    EXPECT_EQ(rows[0].number, u"16777215"_s);
    EXPECT_EQ(rows[10].name, u"受託背景"_s);
    EXPECT_EQ(rows[16].name, u"ボタン"_s);
    // Row 0 has its own default, so the grey is expected from index 1 on; 14737632 is 0xE0E0E0,
    // equal parts of red, green and blue.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, u"14737632"_s);
        EXPECT_EQ(rows[i].colour, 14737632u);
    }
}

TEST_F(SetupSettingsTest, AStoredTextIsReadByItsNumber) {
    // Code 16 is read into row 0 and code 160 into row 1. The text "12a3" is kept as it is, while
    // its colour comes from the digits 1, 2 and 3, the letter between them being passed over.
    writeSettings(db(), SettingsTable::System, {{16, u"49152"_s}, {160, u"12a3"_s}});
    const std::vector<ColorRow> rows = readColorRows(db());
    EXPECT_EQ(rows[0].colour, 49152u);
    EXPECT_EQ(rows[1].number, u"12a3"_s);
    EXPECT_EQ(rows[1].colour, 123u);
}

TEST_F(SetupSettingsTest, SavingStoresTheSeventeenCodesAndSetsTheSession) {
    db().execute(u"DELETE FROM zSysFunc"_s);
    std::vector<QString> numbers(17, u"14737632"_s);
    // Rows 0 and 10 differ from the others so that a shift in the order would show: row 0 is
    // stored under code 16, row 10 under 169 and row 16 under 175.
    numbers[0] = u"16777215"_s;
    numbers[10] = u"12648384"_s;
    saveColorRows(f.session, numbers);
    const QStringList rows = fixtures::tableRows(db(), u"zSysFunc"_s);
    // The table was emptied before, so the count shows that the save writes these codes and
    // nothing more.
    ASSERT_EQ(rows.size(), 17);
    EXPECT_TRUE(rows.contains(u"16|16777215"_s));
    EXPECT_TRUE(rows.contains(u"169|12648384"_s));
    EXPECT_TRUE(rows.contains(u"175|14737632"_s));
    EXPECT_EQ(f.session.gColorJutaku, 12648384u);
    EXPECT_EQ(f.session.gColorInput, 16777215u);
    EXPECT_EQ(f.session.gColorButtonFocus, 14737632u);
}

// The lower end belongs to the range: 0.8 is accepted and 0.79 is not; above, 1 is accepted and
// 1.2 is not. "0.9cm" passes by its leading number.
TEST_F(SetupSettingsTest, TheScaleRange) {
    const struct {
        QString typed;
        QString shown;
        bool accepted;
    } cases[] = {
        {u"0.85"_s, u"0.85"_s, true},   {u"1"_s, u"1"_s, true},
        {u"0.9cm"_s, u"0.9cm"_s, true}, {u"０．８５"_s, u"0.85"_s, true},
        {u"1.2"_s, u"1.2"_s, false},    {u"0"_s, u"0"_s, false},
        {u"-1"_s, u"-1"_s, false},      {u"abc"_s, u"abc"_s, false},
        {u"画面"_s, u"画面"_s, false},  {u"0.8"_s, u"0.8"_s, true},
        {u"0.79"_s, u"0.79"_s, false},  {u"0.1"_s, u"0.1"_s, false},
    };
    for (const auto& c : cases) {
        // The range is checked on the converted text, so full-width digits have become plain ones
        // by then.
        const QString shown = scaleTextAsTyped(c.typed);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(isScaleInRange(shown), c.accepted) << c.typed.toStdString();
    }
}

TEST_F(SetupSettingsTest, TheScaleIsStoredAsTypedAndSetForTheRun) {
    // With no row for code 1 the scale reads as 1.
    db().execute(u"DELETE FROM zSysFunc WHERE Code = 1"_s);
    EXPECT_EQ(storedScaleText(db()), u"1"_s);
    saveScale(f.session, u"0.9cm"_s);
    EXPECT_EQ(storedScaleText(db()), u"0.9cm"_s);
    // Currency counts in ten-thousandths, so 0.9 is 9000 raw; the unit stays in the stored text
    // only.
    EXPECT_EQ(f.session.gScale, Currency::fromRaw(9000));
}

} // namespace
