// The overlay cell editor: Enter writes, Up and Down only ask to move, focus
// loss and scrolling drop the text, date typing adds "/", Enter cuts to the
// Shift-JIS limit.
#include "platform/ui/GridCellEditor.h"

#include "platform/ui/Grid.h"
#include "support/WidgetTestApp.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using kadrelo::ui::Grid;
using kadrelo::ui::GridCellEditor;

namespace {

// Types the text key by key, as an input method commits it: QTest's own
// typing knows only Latin-1 characters.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// A window with a grid of 200 lines, its editor and one more box to take
// the focus.
class GridCellEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new Grid;
        otherBox = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(otherBox);

        grid->setCols(4);
        const QStringList headers = {u"削除"_s, u"項目"_s, u"内容"_s, u"Eda"_s};
        const int widths[] = {500, 1000, 3000, 1};
        for (int col = 0; col < 4; ++col) {
            grid->setTextMatrix(0, col, headers[col]);
            grid->setColWidthTwips(col, widths[col]);
        }
        std::vector<QStringList> rows;
        for (int i = 1; i <= 200; ++i) {
            rows.push_back({QString(), u"項目%1"_s.arg(i), u"内容%1"_s.arg(i), QString::number(i)});
        }
        grid->setDataRows(std::move(rows));
        editor = new GridCellEditor(*grid);

        window->resize(500, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void placeAndType(int row, int col, const QString& typed) {
        ASSERT_TRUE(editor->place(row, col));
        typeText(editor, typed);
    }

    std::unique_ptr<QWidget> window;
    Grid* grid = nullptr;
    QLineEdit* otherBox = nullptr;
    GridCellEditor* editor = nullptr;
};

TEST_F(GridCellEditorTest, PlacingLaysTheBoxOverTheCellWithItsTextSelected) {
    ASSERT_TRUE(editor->place(2, 2));

    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->geometry(), grid->cellRect(2, 2));
    EXPECT_EQ(editor->text(), u"内容2"_s);
    EXPECT_EQ(editor->selectedText(), u"内容2"_s);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 2);
}

TEST_F(GridCellEditorTest, MovingFarDownScrollsTheCellIntoViewAndKeepsTheBox) {
    QSignalSpy dismissed(editor, &GridCellEditor::dismissed);
    ASSERT_TRUE(editor->place(2, 1));
    ASSERT_TRUE(editor->place(150, 1));

    EXPECT_GT(grid->topRow(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(grid->viewport()->rect().contains(editor->geometry()));
    EXPECT_EQ(editor->text(), u"項目150"_s);
    EXPECT_EQ(dismissed.count(), 0) << "the scroll of a move is not a scroll by the user";
}

TEST_F(GridCellEditorTest, ALineJustAddedTakesTheBox) {
    // Enter on the last line adds a line and moves the box to it at once.
    ASSERT_TRUE(editor->place(200, 2));
    for (int i = 0; i < 20; ++i) {
        grid->addRow({});
    }
    ASSERT_TRUE(editor->place(220, 1));

    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(grid->viewport()->rect().contains(editor->geometry()));
    EXPECT_EQ(editor->geometry(), grid->cellRect(220, 1));
}

TEST_F(GridCellEditorTest, PlacingOnTheCurrentCellScrollsItBackIntoView) {
    // The current cell stays where it is while the user scrolls away from
    // it; placing the box there brings it back.
    ASSERT_TRUE(editor->place(5, 1));
    grid->setTopRow(100);
    ASSERT_TRUE(editor->isHidden());
    for (int i = 0; i < 20; ++i) {
        grid->addRow({});
    }
    grid->setCurrentCell(215, 1);
    grid->setTopRow(1);
    ASSERT_TRUE(editor->place(215, 1));

    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(grid->viewport()->rect().contains(editor->geometry()));
}

TEST_F(GridCellEditorTest, CellsTheBoxCannotLieOverAreRefused) {
    EXPECT_FALSE(editor->place(0, 1)) << "header row";
    EXPECT_FALSE(editor->place(1, 3)) << "hidden column";
    EXPECT_FALSE(editor->place(201, 1)) << "below the last row";
    EXPECT_TRUE(editor->isHidden());

    grid->clear();
    EXPECT_FALSE(editor->place(1, 1)) << "grid holding only its header row";
}

TEST_F(GridCellEditorTest, EnterWritesTheTextAndReportsIt) {
    QSignalSpy committed(editor, &GridCellEditor::committed);
    QSignalSpy gridEnter(grid, &Grid::enterPressed);
    placeAndType(3, 1, u"連絡先"_s);
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(grid->textMatrix(3, 1), u"連絡先"_s);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0), (QVariantList{3, 1, u"連絡先"_s}));
    // The window moves the box; Enter alone leaves it where it was.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->row(), 3);
    EXPECT_EQ(gridEnter.count(), 0) << "the editor's Enter never reaches the grid";
}

TEST_F(GridCellEditorTest, ARefusingCheckKeepsTheCell) {
    editor->setCommitCheck(
        [](int, int col, const QString& text) { return col != 2 || !text.trimmed().isEmpty(); });
    QSignalSpy committed(editor, &GridCellEditor::committed);
    QSignalSpy declined(editor, &GridCellEditor::commitDeclined);

    placeAndType(4, 2, u"  "_s);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(grid->textMatrix(4, 2), u"内容4"_s);
    EXPECT_EQ(committed.count(), 0);
    ASSERT_EQ(declined.count(), 1);
    EXPECT_EQ(declined.at(0), (QVariantList{4, 2, u"  "_s}));

    placeAndType(4, 2, u"新しい内容"_s);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(grid->textMatrix(4, 2), u"新しい内容"_s);
    EXPECT_EQ(committed.count(), 1);
}

TEST_F(GridCellEditorTest, UpAndDownAskToMoveWithoutWriting) {
    struct Case {
        Qt::Key key;
        const char* signal;
    };
    const std::vector<Case> cases = {{Qt::Key_Up, "up"}, {Qt::Key_Down, "down"}};
    for (const Case& c : cases) {
        QSignalSpy up(editor, &GridCellEditor::moveUpRequested);
        QSignalSpy down(editor, &GridCellEditor::moveDownRequested);
        placeAndType(5, 2, u"打ちかけ"_s);
        QTest::keyClick(editor, c.key);

        EXPECT_EQ(grid->textMatrix(5, 2), u"内容5"_s) << c.signal;
        QSignalSpy& asked = c.key == Qt::Key_Up ? up : down;
        QSignalSpy& notAsked = c.key == Qt::Key_Up ? down : up;
        ASSERT_EQ(asked.count(), 1) << c.signal;
        EXPECT_EQ(asked.at(0), (QVariantList{5, 2})) << c.signal;
        EXPECT_EQ(notAsked.count(), 0) << c.signal;
        EXPECT_EQ(grid->row(), 5) << "the grid does not move by itself";
    }
}

TEST_F(GridCellEditorTest, LosingTheFocusHidesTheBoxAndDropsTheText) {
    QSignalSpy dismissed(editor, &GridCellEditor::dismissed);
    placeAndType(6, 1, u"入れかけ"_s);
    otherBox->setFocus(Qt::MouseFocusReason);

    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(otherBox->hasFocus());
    EXPECT_EQ(grid->textMatrix(6, 1), u"項目6"_s);
    EXPECT_TRUE(editor->text().isEmpty());
    ASSERT_EQ(dismissed.count(), 1);
    EXPECT_EQ(dismissed.at(0), (QVariantList{6, 1}));

    // Placed again, the box shows the cell, not the dropped text.
    ASSERT_TRUE(editor->place(6, 1));
    EXPECT_EQ(editor->text(), u"項目6"_s);
}

TEST_F(GridCellEditorTest, AnotherWindowTakingTheActivationKeepsTheBox) {
    // A picker opened from the box (F6) takes the activation; the box is
    // still there, with its text, when the user comes back.
    QSignalSpy dismissed(editor, &GridCellEditor::dismissed);
    placeAndType(6, 2, u"入れかけ"_s);
    QWidget picker;
    picker.show();
    QApplication::setActiveWindow(&picker);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));

    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->text(), u"入れかけ"_s);
    EXPECT_EQ(dismissed.count(), 0);
}

TEST_F(GridCellEditorTest, ScrollingTheGridHidesTheBoxAndDropsTheText) {
    QSignalSpy dismissed(editor, &GridCellEditor::dismissed);
    placeAndType(2, 2, u"入れかけ"_s);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 20);

    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(grid->textMatrix(2, 2), u"内容2"_s);
    EXPECT_TRUE(editor->text().isEmpty());
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(grid->hasFocus()) << "the focus stays with the grid";
}

TEST_F(GridCellEditorTest, DateTypingAddsSlashes) {
    struct Case {
        QString typed;
        QString shown;
    };
    const std::vector<Case> cases = {
        {u"20150401"_s, u"2015/04/01"_s},
        // The "/" comes at 4 and 7 characters only.
        {u"150401"_s, u"1504/01/"_s},
        {u"19990131"_s, u"1999/01/31"_s},
        // A "/" typed after the aid's is not doubled.
        {u"2015/04/01"_s, u"2015/04/01"_s},
        {u"2015/4/1"_s, u"2015/4/1"_s},
        {u"h27"_s, u"h27"_s},
    };
    editor->setDateTyping(true);
    for (const Case& c : cases) {
        // The cell's text is selected after placing and typing replaces it.
        placeAndType(7, 2, c.typed);
        EXPECT_EQ(editor->text(), c.shown) << c.typed.toStdString();
    }

    // Backspace on a trailing "/" takes the character before it too.
    placeAndType(7, 2, u"2015"_s);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), u"201"_s);

    // Typing inside the text leaves it alone.
    placeAndType(7, 2, u"2015"_s);
    editor->setCursorPosition(0);
    typeText(editor, u"1"_s);
    EXPECT_EQ(editor->text(), u"12015/"_s);
}

TEST_F(GridCellEditorTest, EnterWritesTextCutToTheShiftJisLimit) {
    struct Case {
        QString typed;
        QString written;
    };
    const std::vector<Case> cases = {{u"あいう"_s, u"あい"_s},
                                     {u"abcde"_s, u"abcd"_s},
                                     {u"aあい"_s, u"aあ"_s},
                                     {u"ｱｲｳｴｵ"_s, u"ｱｲｳｴ"_s},
                                     {u"あい"_s, u"あい"_s}};
    editor->setMaxBytes(4);
    QSignalSpy committed(editor, &GridCellEditor::committed);
    for (const Case& c : cases) {
        placeAndType(8, 2, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(8, 2), c.written) << c.typed.toStdString();
        EXPECT_EQ(committed.last().at(2).toString(), c.written) << c.typed.toStdString();
    }
}

} // namespace
