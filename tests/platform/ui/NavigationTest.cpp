// Enter and Up on a real window: labels, hidden and disabled boxes in the
// tab order, the wrap past the last field, Up stopping at the first, text
// selection on arrival, and the screen-clear command.
#include "platform/ui/Navigation.h"

#include "platform/ui/WindowControls.h"
#include "support/WidgetTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

// Tab order: 0 box, 1 box, 2 label, 3 box, 4 hidden box, 5 combo,
// 6 disabled box, 7 button.
class NavigationTest : public ::testing::Test {
protected:
    // The application object must exist before the first widget is built. The fixture is made anew
    // for each test, so focus and text changes do not carry over.
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        // Index 2 belongs to the label, so boxes[2] stays null and a loop over boxes has to check
        // for it.
        for (int i = 0; i < 7; ++i) {
            if (i == 2) {
                label = new QLabel(u"名称"_s, window.get());
                continue;
            }
            // Each text carries its index (boxes[3] holds テキスト3), so a check on selected text also
            // shows which box was selected.
            boxes[i] = new QLineEdit(u"テキスト%1"_s.arg(i), window.get());
        }
        combo = new QComboBox(window.get());
        combo->addItems({u"甲"_s, u"乙"_s});
        button = new QPushButton(u"登録"_s, window.get());
        // Hidden explicitly before the window is shown, because showing a parent does not reveal
        // such a child.
        boxes[4]->hide();
        boxes[6]->setEnabled(false);
        setTabIndexes({boxes[0], boxes[1], label, boxes[3], boxes[4], combo, boxes[6], button});

        window->show();
        QApplication::setActiveWindow(window.get());
        // Focus reaches a widget only in the active window. A failed assertion here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Puts the focus on the field without selecting anything in it.
    void focusOn(QWidget* field) {
        // Taking the focus may select text, so any selection is removed afterwards. What the tests
        // then find selected was selected by the call under test.
        field->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(field))
            box->deselect();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // Owns all the widgets below through Qt's parent link; the plain pointers are valid only as
    // long as this window is.
    std::unique_ptr<QWidget> window;
    QLineEdit* boxes[7] = {};
    QLabel* label = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(NavigationTest, EnterMovesByTabIndex) {
    struct Row {
        const char* what;
        QWidget* from;
        QWidget* to;
    };
    // A label and a box that cannot take the focus are treated differently. From box 3, index 4 is
    // hidden and the search goes on to the combo at 5. From box 1, index 2 is a label, which ends
    // the search and sends the focus to index 0 instead of on to box 3.
    const Row rows[] = {
        {"next box", boxes[0], boxes[1]},
        {"a label next: back to tab index 0", boxes[1], boxes[0]},
        {"a hidden box next is passed over", boxes[3], combo},
        {"a disabled box next is passed over", combo, button},
        {"past the last field: tab index 0", button, boxes[0]},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        focusOn(row.from);
        // The dereference needs a field that was given a tab index, as every starting field in the
        // rows was.
        FocusNext(*window, *tabIndexOf(*row.from));
        EXPECT_EQ(focused(), row.to);
        if (auto* box = qobject_cast<QLineEdit*>(row.to)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

TEST_F(NavigationTest, UpMovesBackAndNeverWraps) {
    struct Row {
        const char* what;
        QWidget* from;
        QWidget* to;
    };
    // The label rule holds backwards too: from box 3, index 2 is the label, so the focus goes to
    // index 0 and not to box 1. From the button at 7, the disabled box at 6 is passed over and the
    // combo at 5 is reached.
    const Row rows[] = {
        {"previous box", boxes[1], boxes[0]},
        {"a label before: tab index 0", boxes[3], boxes[0]},
        {"a disabled box before is passed over", button, combo},
        {"a hidden box before is passed over", combo, boxes[3]},
        {"the first field keeps the focus", boxes[0], boxes[0]},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        focusOn(row.from);
        FocusPrev(*window, *tabIndexOf(*row.from));
        EXPECT_EQ(focused(), row.to);
        // In the last row the focus stays on box 0, which focusOn left without a selection, so Up
        // must select the text even when it does not move.
        if (auto* box = qobject_cast<QLineEdit*>(row.to)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

TEST_F(NavigationTest, NothingEligibleLeavesTheFocus) {
    // Tab index 0 is a label: every search falls back to it and must end
    // there instead of going round for ever.
    QWidget other;
    auto* first = new QLabel(u"名称"_s, &other);
    auto* box = new QLineEdit(&other);
    auto* hiddenBox = new QLineEdit(&other);
    hiddenBox->hide();
    setTabIndexes({first, box, hiddenBox});
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box->setFocus();

    // Forward from 1, the hidden box at 2 is passed over and the search wraps to the label at 0.
    // Backwards it meets that label at once.
    FocusNext(other, 1);
    EXPECT_EQ(focused(), box);
    FocusPrev(other, 1);
    EXPECT_EQ(focused(), box);
}

TEST_F(NavigationTest, FocusSelectAndSelectAll) {
    focusOn(boxes[0]);
    // SelectAll marks the text without moving the focus, while FocusSelect below does both.
    SelectAll(*boxes[3]);
    EXPECT_EQ(focused(), boxes[0]);
    EXPECT_EQ(boxes[3]->selectedText(), u"テキスト3"_s);

    FocusSelect(*boxes[1]);
    EXPECT_EQ(focused(), boxes[1]);
    EXPECT_EQ(boxes[1]->selectedText(), u"テキスト1"_s);

    // A hidden box cannot take the focus; its text is still selected.
    FocusSelect(*boxes[4]);
    EXPECT_EQ(focused(), boxes[1]);
    EXPECT_EQ(boxes[4]->selectedText(), u"テキスト4"_s);
}

TEST_F(NavigationTest, FormClearEmptiesBoxesAndCombosOnly) {
    // Children added after the window was shown stay hidden until shown themselves, so the new
    // controls also check that clearing does not depend on visibility.
    auto* check = new QCheckBox(window.get());
    check->setChecked(true);
    auto* notes = new QPlainTextEdit(u"備考"_s, window.get());
    auto* editable = new QComboBox(window.get());
    editable->setEditable(true);
    editable->addItem(u"丙"_s);
    editable->setCurrentIndex(0);
    // Both combos start with an entry chosen, so the index of -1 expected later can only come from
    // FormClear.
    combo->setCurrentIndex(1);

    FormClear(*window);

    // This takes in the hidden box 4 and the disabled box 6, which are emptied like the others.
    for (QLineEdit* box : boxes) {
        if (box) {
            EXPECT_TRUE(box->text().isEmpty());
        }
    }
    EXPECT_TRUE(notes->toPlainText().isEmpty());
    EXPECT_EQ(combo->currentIndex(), -1);
    // Only the choice is cleared; the two entries stay in the list.
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(editable->currentIndex(), -1);
    EXPECT_TRUE(editable->currentText().isEmpty());
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(label->text(), u"名称"_s);
    EXPECT_EQ(button->text(), u"登録"_s);
}

TEST(TabToEnterTest, TabBecomesEnterOrUp) {
    struct Row {
        int key;
        int shift;
        int result;
    };
    // Shift has to be the only modifier for Tab to become Up: with Ctrl or Alt added, the result
    // is Return again. Keys other than Tab come back unchanged, even with Shift held.
    const Row rows[] = {
        {KeyTab, 0, KeyReturn},
        {KeyTab, ShiftMask, KeyUp},
        {KeyTab, ShiftMask | CtrlMask, KeyReturn},
        {KeyTab, CtrlMask, KeyReturn},
        {KeyTab, ShiftMask | AltMask, KeyReturn},
        {KeyReturn, ShiftMask, KeyReturn},
        {KeyUp, 0, KeyUp},
        {65, ShiftMask, 65},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.key) + "/" + std::to_string(row.shift));
        EXPECT_EQ(TabToEnter(row.key, row.shift), row.result);
    }
}

TEST(ControlArrayTest, ArraysAndPositions) {
    kadrelo::testing::widgetTestApp();
    QWidget window;
    auto* single = new QLineEdit(&window);
    single->setObjectName(u"eCode"_s);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    // Shares the name of the array but is neither a member of it nor given a tab index.
    auto* line = new QWidget(&window);
    line->setObjectName(u"ebox"_s);
    setControlArray(u"ebox"_s, {first, second});
    // Creation order and tab order agree for these three: single is 0, first is 1 and second is 2.
    setTabIndexes({single, first, second});

    EXPECT_FALSE(IsCtlArray(*single));
    EXPECT_TRUE(IsCtlArray(*first));
    EXPECT_TRUE(IsCtlArray(*second));
    EXPECT_EQ(FindCtlIndex(window, u"ebox"_s, 2), 2);
    EXPECT_EQ(FindCtlIndex(window, u"ebox"_s, 1), 1);
    EXPECT_EQ(FindCtlIndex(window, u"eCode"_s, 0), 0);
    // A control without a tab index never matches.
    EXPECT_EQ(FindCtlIndex(window, u"ebox"_s, 3), -1);
    // Name and number must both match: number 1 belongs to first, which is part of ebox, so
    // looking for eCode there finds nothing.
    EXPECT_EQ(FindCtlIndex(window, u"eCode"_s, 1), -1);
}

} // namespace
