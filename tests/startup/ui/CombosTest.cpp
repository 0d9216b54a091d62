// Combo boxes filled from the database: items carry their numbers, nothing
// is selected after a fill, and an empty query leaves an empty list.
#include "startup/ui/Combos.h"

#include "platform/db/DbError.h"
#include "platform/ui/ComboData.h"
#include "support/TempDataFolder.h"
#include "support/WidgetTestApp.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo {
namespace {

// Fills a combo box from small tables and checks the texts, the number behind each item and the
// selection. The numbers matter most, since ui::CboData and ui::CboSetData read and select items
// by them. Every test starts with an old item selected, so a fill that failed to clear the list or
// the selection would show.
class CombosTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::widgetTestApp();
        db().execute(u"CREATE TEMP TABLE Contents (Code INTEGER, Kubun INTEGER, Namae TEXT)"_s);
        db().execute(u"INSERT INTO Contents VALUES (7, 0, '登記'), (7, 4, '登記 変更'), "
                     u"(12, 3, '相続 遺産分割')"_s);
        combo = std::make_unique<QComboBox>();
        combo->addItem(u"前の項目"_s, 1);
        combo->setCurrentIndex(0);
    }

    db::Database& db() { return folder.db(); }

    fixtures::TempDataFolder folder;
    std::unique_ptr<QComboBox> combo;
};

TEST_F(CombosTest, ComboFillKubunNumbersByCodeAndKind) {
    ComboFillKubun(db(), u"SELECT Code, Kubun, Namae FROM Contents WHERE Code = ? ORDER BY Kubun"_s,
                   *combo, {7});
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), u"登記 変更"_s);
    // The number is code times 100 plus kind: 7 and 0 give 700, 7 and 4 give 704.
    EXPECT_EQ(combo->itemData(0).toInt(), 700);
    EXPECT_EQ(combo->itemData(1).toInt(), 704);
    EXPECT_EQ(combo->currentIndex(), -1);
    // With nothing selected the number reads as 0.
    EXPECT_EQ(ui::CboData(*combo), 0);
    ui::CboSetData(*combo, 704);
    EXPECT_EQ(ui::CboData(*combo), 704);
}

TEST_F(CombosTest, ComboFillNumbersByCode) {
    // Here the number is the code alone, so both rows of code 7 carry the same number.
    ComboFill(db(), u"SELECT Code, Namae FROM Contents ORDER BY Code DESC, Kubun"_s, *combo);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), u"相続 遺産分割"_s);
    EXPECT_EQ(combo->itemData(0).toInt(), 12);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(ui::CboData(*combo), 0);
}

TEST_F(CombosTest, NoRowsLeaveAnEmptyList) {
    ComboFill(db(), u"SELECT Code, Namae FROM Contents WHERE Code = ?"_s, *combo, {99});
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(ui::CboData(*combo), 0);
}

TEST_F(CombosTest, ComboFillCodesTakesOnlyCodeTablesOfTheCatalog) {
    db().execute(u"DELETE FROM Katagaki"_s);
    db().execute(u"INSERT INTO Katagaki (Code, Namae) VALUES (3, '部長'), (1, '課長')"_s);
    // The table is found whatever the case of its name, and the items come in order of code: 3 was
    // inserted first but is listed second.
    ComboFillCodes(db(), u"katagaki", *combo);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), u"課長"_s);
    EXPECT_EQ(combo->itemData(1).toInt(), 3);
    EXPECT_EQ(combo->currentIndex(), -1);

    // SQL cannot bind a table name as a parameter, so the name must match a code table as a whole.
    // A refused name also empties the list, which still holds two items at the first pass.
    for (const QString& table : {u"Katagaki ORDER BY Namae; --"_s, u"Contents"_s, u"Uketuke"_s}) {
        EXPECT_THROW(ComboFillCodes(db(), table, *combo), db::DbError) << table.toStdString();
        EXPECT_EQ(combo->count(), 0) << table.toStdString();
    }
}

} // namespace
} // namespace kadrelo
