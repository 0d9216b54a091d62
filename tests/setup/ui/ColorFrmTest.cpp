// The colour window: the rows an empty table shows, a marked row taking a
// palette colour once, the save of all seventeen codes with the session
// following, Esc closing without a save, and a second `init` refilling.
#include "SetupWindowFixture.h"

#include "platform/ui/Grid.h"
#include "platform/ui/OleColor.h"
#include "setup/ui/Color_frm.h"
#include "support/TableRows.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

class ColorFrmTest : public kadrelo::testing::SetupWindowTest<Color_frm> {
protected:
    // Emptied before any test opens the window, so the list shows its defaults and every row found
    // later was stored by the window.
    ColorFrmTest() { f.db().execute(u"DELETE FROM zSysFunc"_s); }

    // Emits the grid's signal directly, so no mouse position or visible cell is needed.
    void mark(int row) { Q_EMIT window->list().cellClicked(row, 0); }
};

TEST_F(ColorFrmTest, AMarkedRowTakesOnePaletteColourAndTheSaveStoresAll) {
    open();
    ui::Grid& list = window->list();
    // One heading row and seventeen colours, which is why the save below must give 17 rows.
    ASSERT_EQ(list.rows(), 18);
    EXPECT_EQ(list.textMatrix(11, 0), u"受託背景"_s);
    mark(11);
    EXPECT_EQ(list.textMatrix(11, 3), u"○"_s);
    window->paletteBox(9).click();
    // The number holds blue in the high byte and red in the low one: 12648384 is 0xC0FFC0, so red
    // 192, green 255, blue 192.
    EXPECT_EQ(list.textMatrix(11, 2), u"12648384"_s);
    EXPECT_EQ(list.cellBackColor(11, 1), QColor(192, 255, 192));
    EXPECT_EQ(list.textMatrix(11, 3), QString());
    // The mark is used up.
    window->paletteBox(2).click();
    EXPECT_EQ(list.textMatrix(11, 2), u"12648384"_s);

    window->saveButton().click();
    EXPECT_TRUE(closed());
    const QStringList rows = fixtures::tableRows(f.db(), u"zSysFunc"_s);
    ASSERT_EQ(rows.size(), 17);
    for (const QString& row : rows) {
        const QString code = row.section(u'|', 0, 0);
        // Row 11 is stored under code 169. The other sixteen codes keep their defaults: white for
        // 16 and 14737632, or 0xE0E0E0, for the rest.
        const QString expected = code == u"169"_s  ? u"12648384"_s
                                 : code == u"16"_s ? u"16777215"_s
                                                   : u"14737632"_s;
        EXPECT_EQ(row.section(u'|', 1), expected) << code.toStdString();
    }
    EXPECT_EQ(ui::colorFromOle(f.session.gColorJutaku), QColor(192, 255, 192));
}

// The palette as it stands on screen, row by row, each box by its index.
TEST_F(ColorFrmTest, ThePaletteStandsInItsRowsAndColumnsUnderABlueHeading) {
    open();
    // The first three columns count downwards in threes, 0 to 8 in the upper half and 9 to 17 in
    // the lower; the last column runs from 18 to 23 over all six rows.
    const int onScreen[6][4] = {{0, 3, 6, 18},   {1, 4, 7, 19},    {2, 5, 8, 20},
                                {9, 12, 15, 21}, {10, 13, 16, 22}, {11, 14, 17, 23}};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Alignment is checked against the first box of the same row and column; the loop
            // after this one checks that rows go down and columns go right.
            const QPushButton& box = window->paletteBox(onScreen[row][column]);
            EXPECT_EQ(box.y(), window->paletteBox(onScreen[row][0]).y()) << row << "," << column;
            EXPECT_EQ(box.x(), window->paletteBox(onScreen[0][column]).x()) << row << "," << column;
        }
    }
    for (int i = 1; i < 6; ++i) {
        EXPECT_GT(window->paletteBox(onScreen[i][0]).y(),
                  window->paletteBox(onScreen[i - 1][0]).y());
        // There are six rows but four columns, so a larger `i` would read past the end of the row.
        if (i < 4) {
            EXPECT_GT(window->paletteBox(onScreen[0][i]).x(),
                      window->paletteBox(onScreen[0][i - 1]).x());
        }
    }
    const auto* heading = window->findChild<QLabel*>(u"iCaption1"_s);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(ColorFrmTest, EscClosesWithoutStoring) {
    open();
    // Leaves a changed colour unsaved, so the empty table shows that Esc dropped it.
    mark(11);
    window->paletteBox(9).click();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(fixtures::tableRows(f.db(), u"zSysFunc"_s).isEmpty());
}

TEST_F(ColorFrmTest, F10StoresAndStaysOpenAndASecondInitRefills) {
    open();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_F10);
    EXPECT_FALSE(closed());
    EXPECT_EQ(fixtures::tableRows(f.db(), u"zSysFunc"_s).size(), 17);
    window->init();
    // Still 18 rows: a refill that appended to the old list would show more.
    EXPECT_EQ(window->list().rows(), 18);
}

} // namespace
