// Reading and setting a combo box by its items' numbers.
#include "platform/ui/ComboData.h"

#include "support/WidgetTestApp.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

// The number lives in the items, so setting is a search by number and reading needs a current
// item. No match and no current item are not errors: the first gives index -1, the second reads as
// 0.
TEST(ComboDataTest, ReadsAndSetsByNumber) {
    kadrelo::testing::widgetTestApp();
    QComboBox combo;
    EXPECT_EQ(CboData(combo), 0);
    CboSetData(combo, 5);
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.addItem(u"登記 申請"_s, 1203);
    combo.addItem(u"同番号"_s, 704);
    combo.addItem(u"同番号の二つ目"_s, 704);
    // Qt makes the first item added to an empty combo box current, so the selection is dropped to
    // get a filled list with nothing chosen.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(CboData(combo), 0);

    struct Row {
        std::int32_t number;
        int index;
        std::int32_t read;
    };
    const Row rows[] = {
        {1203, 0, 1203},
        // Two items with the number: the first one.
        {704, 1, 704},
        {99, -1, 0},
        {-1, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        // Starting from index 2 shows that each set really moves: 704 goes back to index 1
        // although the current item has that number too, and 99 clears the selection.
        combo.setCurrentIndex(2);
        CboSetData(combo, row.number);
        EXPECT_EQ(combo.currentIndex(), row.index);
        EXPECT_EQ(CboData(combo), row.read);
    }

    ComboClear(combo);
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
