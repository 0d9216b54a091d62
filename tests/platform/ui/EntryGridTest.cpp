// The entry grid's keys and clicks: Enter writes and moves on (a new line
// after the last), Up and Down move without writing, the mark toggles, the
// box takes each column's input method and limit, and the three ways a
// line's entry can end.
#include "platform/ui/EntryGrid.h"

#include "platform/ui/ImeModeMark.h"
#include "support/WidgetTestApp.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using kadrelo::Currency;
using kadrelo::ui::EntryGrid;
using kadrelo::ui::GridAlignment;
using kadrelo::ui::GridColumn;
using kadrelo::ui::ImeMode;

namespace {

// Drives the grid through real key and mouse events and checks the cells, the place of the one
// editing box and the signals sent. Row 0 holds the headings, so lines count from 1 and two lines
// make rows() 3. These values index the plan given in SetUp and must keep its order; the enum is
// unscoped so that they pass as plain int columns. Each test starts from a fresh window with the
// same two lines.
enum Column { Mark = 0, Item = 1, Text = 2, Key = 3 };

// A notes-like grid: the mark, an item and a text typed in Japanese, and a
// hidden key; two lines.
class EntryGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // Made without a parent: adding it to the layout hands it to the window, which deletes it,
        // so the fixture keeps only a plain pointer.
        grid = new EntryGrid;
        otherBox = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(otherBox);
        grid->setPlan({{500, GridAlignment::Centre, u"削除"_s},
                       GridColumn(1000, GridAlignment::Left, u"項目"_s).typed(ImeMode::Hiragana, 4),
                       GridColumn(3000, GridAlignment::Right, u"内容"_s).typed(ImeMode::Off),
                       {1, GridAlignment::Left, u"Eda"_s}},
                      Currency::fromYen(1));
        // The mark's column, the column that must hold text before a click toggles the mark, and
        // whether the box stays over the mark after a toggle.
        grid->setMarkRule({Mark, Text, false});
        // The column where the box lands after Up, Down, or Enter at a line's end.
        grid->setStepColumn(Item);
        grid->setAddsLines(true);
        showLines();
        window->resize(500, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Without an active window the box would not get the focus, and the key tests would prove
        // nothing. A failed assertion here also skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Replaces all lines, so it also removes a line that an earlier case added.
    void showLines() {
        grid->setLines(
            {{QString(), u"a1"_s, u"b1"_s, u"1"_s}, {QString(), u"a2"_s, u"b2"_s, u"2"_s}});
    }
    // Leaves out the hidden key, which no key press is expected to change.
    QStringList line(int row) const {
        return {grid->textMatrix(row, Mark), grid->textMatrix(row, Item),
                grid->textMatrix(row, Text)};
    }
    // The box over the cell, the text typed over its selected text, the key.
    void press(int row, int col, const QString& typed, Qt::Key key) {
        // A failed assertion in a helper only leaves the helper; the calling test records the
        // failure and runs on.
        ASSERT_TRUE(grid->place(row, col));
        // insert() first deletes the selected text, so typing replaces the cell's text rather than
        // adding to it, and an empty string clears the box.
        grid->editor().insert(typed);
        QTest::keyClick(&grid->editor(), key);
    }
    void click(int row, int col) {
        // A scroll area gets its mouse events through its viewport, and the cell's rectangle is in
        // the viewport's coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
    }

    std::unique_ptr<QWidget> window;
    EntryGrid* grid = nullptr;
    QLineEdit* otherBox = nullptr;
};

TEST_F(EntryGridTest, KeysWriteAndMoveByThePlan) {
    struct Case {
        const char* what;
        int row;
        int col;
        Qt::Key key;
        QStringList line1; // line 1 afterwards
        QStringList line2;
        int rows;
        int boxRow;
        int boxCol;
    };
    const QStringList first{QString(), u"a1"_s, u"b1"_s};
    const QStringList second{QString(), u"a2"_s, u"b2"_s};
    const std::vector<Case> cases = {
        {"Enter in the item writes and goes to the text",
         1,
         Item,
         Qt::Key_Return,
         {QString(), u"新"_s, u"b1"_s},
         second,
         3,
         1,
         Text},
        {"Enter in the text goes to the next line's item",
         1,
         Text,
         Qt::Key_Enter,
         {QString(), u"a1"_s, u"新"_s},
         second,
         3,
         2,
         Item},
        {"Enter at the end of the last line opens a new line",
         2,
         Text,
         Qt::Key_Return,
         first,
         {QString(), u"a2"_s, u"新"_s},
         4,
         3,
         Item},
        {"Enter in the mark writes nothing and stays", 1, Mark, Qt::Key_Return, first, second, 3, 1,
         Mark},
        {"Down moves to the item below without writing", 1, Text, Qt::Key_Down, first, second, 3, 2,
         Item},
        {"Up moves to the item above without writing", 2, Text, Qt::Key_Up, first, second, 3, 1,
         Item},
        {"Up on the first line stays", 1, Text, Qt::Key_Up, first, second, 3, 1, Text},
        {"Down on the last line stays", 2, Item, Qt::Key_Down, first, second, 3, 2, Item},
    };
    for (const Case& c : cases) {
        // The cases share one grid, so each starts from the two lines again. After the third case,
        // for example, rows() is 4 and must be back at 3 for the fourth.
        showLines();
        // The same text is typed in every case, so one that must not write shows it by the cells
        // keeping their old text. In the third case it replaces b2, rows() goes from 3 to 4 and
        // the box moves to row 3, column Item.
        press(c.row, c.col, u"新"_s, c.key);
        EXPECT_EQ(line(1), c.line1) << c.what;
        EXPECT_EQ(line(2), c.line2) << c.what;
        EXPECT_EQ(grid->rows(), c.rows) << c.what;
        EXPECT_TRUE(grid->editor().isVisible()) << c.what;
        EXPECT_EQ(grid->editor().row(), c.boxRow) << c.what;
        EXPECT_EQ(grid->editor().col(), c.boxCol) << c.what;
    }
    EXPECT_EQ(line(3), (QStringList{QString(), QString(), QString()}));
}

TEST_F(EntryGridTest, EnterAndUpDownAreReported) {
    QSignalSpy entered(grid, &EntryGrid::entered);
    QSignalSpy stepped(grid, &EntryGrid::stepped);
    press(1, Item, u"x"_s, Qt::Key_Return);
    press(1, Mark, u"x"_s, Qt::Key_Return);
    press(2, Text, u"y"_s, Qt::Key_Up);
    press(1, Text, u"y"_s, Qt::Key_Up);

    ASSERT_EQ(entered.count(), 1) << "Enter in a column without input is not reported";
    // Row, column and the text typed.
    EXPECT_EQ(entered.at(0), (QVariantList{1, Item, u"x"_s}));
    ASSERT_EQ(stepped.count(), 2) << "Up is reported also where the box cannot move";
    EXPECT_EQ(stepped.at(1), (QVariantList{1, Text}));
}

TEST_F(EntryGridTest, TheBoxTakesTheColumnsInputMethodAndLimit) {
    ASSERT_TRUE(grid->place(1, Item));
    EXPECT_EQ(kadrelo::ui::imeModeOf(grid->editor()), ImeMode::Hiragana);
    EXPECT_TRUE(grid->editor().testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(grid->editor().maxBytes(), 4);
    // The same box moves on to the next column, so the first column's input method and limit must
    // be replaced, not just added to. The text column sets no limit, which the box shows as 0.
    QTest::keyClick(&grid->editor(), Qt::Key_Return);
    EXPECT_EQ(grid->editor().col(), Text);
    EXPECT_EQ(kadrelo::ui::imeModeOf(grid->editor()), ImeMode::Off);
    EXPECT_FALSE(grid->editor().testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(grid->editor().maxBytes(), 0);

    // Three characters of two bytes each make 6 bytes; the limit of 4 keeps the first two.
    press(2, Item, u"あいう"_s, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(2, Item), u"あい"_s) << "cut to 4 Shift-JIS bytes";
}

TEST_F(EntryGridTest, AClickOnTheMarkTogglesItOnALineWithText) {
    QSignalSpy toggled(grid, &EntryGrid::markToggled);
    click(1, Mark);
    EXPECT_EQ(grid->textMatrix(1, Mark), u"×"_s);
    // The third value of the mark rule is false here, so toggling leaves no box open.
    EXPECT_TRUE(grid->editor().isHidden());
    click(1, Mark);
    EXPECT_EQ(grid->textMatrix(1, Mark), QString());
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled.at(0), (QVariantList{1, true}));
    EXPECT_EQ(toggled.at(1), (QVariantList{1, false}));

    // Without text the click opens the box over the mark instead.
    grid->setTextMatrix(2, Text, QString());
    click(2, Mark);
    EXPECT_EQ(grid->textMatrix(2, Mark), QString());
    EXPECT_TRUE(grid->editor().isVisible());
    EXPECT_EQ(grid->editor().col(), Mark);

    // A click elsewhere lays the box over the cell.
    click(1, Text);
    EXPECT_EQ(grid->editor().row(), 1);
    EXPECT_EQ(grid->editor().col(), Text);
    EXPECT_EQ(grid->editor().text(), u"b1"_s);
    EXPECT_EQ(toggled.count(), 2);
}

TEST_F(EntryGridTest, AMarkRuleWithoutTextTogglesEveryLineAndMayKeepTheBox) {
    grid->setMarkRule({Mark, -1, true});
    grid->setTextMatrix(1, Text, QString());
    click(1, Mark);
    EXPECT_EQ(grid->textMatrix(1, Mark), u"×"_s);
    EXPECT_TRUE(grid->editor().isVisible()) << "the box follows the click";
    EXPECT_EQ(grid->editor().col(), Mark);

    grid->setOwnerHandlesClicks(true);
    // If the grid still toggled by itself, this second click would clear the mark again.
    click(1, Mark);
    EXPECT_EQ(grid->textMatrix(1, Mark), u"×"_s) << "the owner decides";
}

TEST_F(EntryGridTest, TheWaysALinesEntryEnds) {
    // A grid that ends on a blank line: Enter leaving a blank line hides
    // the box and hands the focus back to the grid.
    grid->setEndsOnBlankLine(true);
    QSignalSpy done(grid, &EntryGrid::entryDone);
    // A single space counts as blank, so this line ends the entry once its text is gone as well.
    grid->setTextMatrix(2, Item, u" "_s);
    press(2, Text, QString(), Qt::Key_Return);
    EXPECT_TRUE(grid->editor().isHidden());
    EXPECT_EQ(grid->rows(), 3);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0), (QVariantList{2}));
    press(1, Text, QString(), Qt::Key_Return);
    EXPECT_EQ(grid->editor().row(), 2) << "a line with an item is not blank";

    // A grid of fixed lines reports Enter past its last line.
    grid->setEndsOnBlankLine(false);
    grid->setAddsLines(false);
    QSignalSpy last(grid, &EntryGrid::lastLineEntered);
    press(2, Text, u"z"_s, Qt::Key_Return);
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(2, Text), u"z"_s);
    EXPECT_EQ(last.count(), 1);
}

TEST_F(EntryGridTest, ARefusedWriteKeepsTheCellAndStillMovesOn) {
    // Refuses writes to the item column and lets all others through.
    grid->setWriteCheck([](int, int col, const QString&) { return col != Item; });
    QSignalSpy entered(grid, &EntryGrid::entered);
    press(1, Item, u"x"_s, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(1, Item), u"a1"_s);
    EXPECT_EQ(grid->editor().col(), Text);
    ASSERT_EQ(entered.count(), 1);
    // The signal carries the refused text x, not the a1 that stays in the cell, so a listener
    // cannot take it for the cell's content.
    EXPECT_EQ(entered.at(0), (QVariantList{1, Item, u"x"_s}));
}

TEST_F(EntryGridTest, LinesReadBackAndRefillsDropTheBox) {
    grid->addEmptyLine();
    // The lines come back without the heading row but with the hidden key, so index 0 here is row
    // 1 of the grid.
    const std::vector<QStringList> lines = grid->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (QStringList{QString(), u"a1"_s, u"b1"_s, u"1"_s}));
    EXPECT_EQ(lines[2], (QStringList{QString(), QString(), QString(), QString()}));

    // Starts at the first line in the step column, and fails below once clearLines() has left only
    // the headings.
    ASSERT_TRUE(grid->startEdit());
    EXPECT_EQ(grid->editor().row(), 1);
    EXPECT_EQ(grid->editor().col(), Item);
    grid->clearLines();
    EXPECT_TRUE(grid->editor().isHidden());
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(grid->textMatrix(0, Text), u"内容"_s);
    EXPECT_FALSE(grid->startEdit());
}

} // namespace
