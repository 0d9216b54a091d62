// The work window's shared keys and focus behaviour, played by key presses
// on a shown window: function keys wherever the focus is, the grid copy and
// accessory hot keys, Enter/Up/Tab navigation with the Shift-JIS cut, the
// focus colours and text selection, and the closing notice.
#include "platform/ui/WorkWindow.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "support/WidgetTestApp.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;
using CallKind = ScriptedUiServices::CallKind;

namespace {

// Notes each function key handler instead of acting on it. F12 has no override here, so it keeps
// the behaviour of WorkWindow.
class KeyRecordingWindow : public WorkWindow {
public:
    using WorkWindow::WorkWindow;

    QStringList keys;

protected:
    void onF1() override { keys << u"F1"_s; }
    void onF2() override { keys << u"F2"_s; }
    void onF6() override { keys << u"F6"_s; }
    void onF7() override { keys << u"F7"_s; }
    void onF8() override { keys << u"F8"_s; }
    void onF9() override { keys << u"F9"_s; }
    void onF10() override { keys << u"F10"_s; }
};

// Tab order: 0 box, 1 box, 2 label, 3 box limited to 4 bytes, 4 combo,
// 5 button; one grid outside the tab order.
class WorkWindowTest : public ::testing::Test {
protected:
    // Work done here rather than in a constructor can use ASSERT_TRUE, and a fatal failure in
    // SetUp() keeps the test body from running.
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<KeyRecordingWindow>(ui);
        window->setHelpContextId(10017);
        first = new ShiftJisLineEdit(window.get());
        second = new ShiftJisLineEdit(window.get());
        label = new QLabel(u"名称"_s, window.get());
        limited = new ShiftJisLineEdit(window.get());
        // Four bytes in Shift-JIS are four ASCII letters or two full-width characters.
        limited->setMaxBytes(4);
        combo = new QComboBox(window.get());
        combo->addItems({u"甲"_s, u"乙"_s});
        button = new QPushButton(u"登録"_s, window.get());
        grid = new Grid(window.get());
        grid->setCols(2);
        // Row 0 holds the headings, and the data rows go below it, which gives the order of lines
        // in the clipboard test.
        grid->setTextMatrix(0, 0, u"コード"_s);
        grid->setTextMatrix(0, 1, u"名称"_s);
        grid->setDataRows({{u"1"_s, u"山田"_s}});
        setTabIndexes({first, second, label, limited, combo, button});

        window->resize(600, 400);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Only an active window gives its children the keyboard focus. Without the wait, focused()
        // could be null and press() would have no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // Sends the key to the focused child and not to the window, so the window has to pick it up on
    // the way. Some widget must have the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }

    // Declared before the window, which is built with a reference to it, so it is destroyed after
    // the window.
    ScriptedUiServices ui;
    std::unique_ptr<KeyRecordingWindow> window;
    // The controls are children of the window and are deleted with it. These pointers only refer
    // to them.
    ShiftJisLineEdit* first = nullptr;
    ShiftJisLineEdit* second = nullptr;
    QLabel* label = nullptr;
    ShiftJisLineEdit* limited = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
    Grid* grid = nullptr;
};

TEST_F(WorkWindowTest, FunctionKeysWhereverTheFocusIs) {
    const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F6, Qt::Key_F7,
                            Qt::Key_F8, Qt::Key_F9, Qt::Key_F10};
    // The combo box has key handling of its own and the grid is outside the tab order, yet all
    // seven keys must reach the window from each. The casts give the list one element type.
    for (QWidget* field : {static_cast<QWidget*>(first), static_cast<QWidget*>(combo),
                           static_cast<QWidget*>(grid)}) {
        window->keys.clear();
        field->setFocus();
        for (const Qt::Key key : keys)
            press(key);
        EXPECT_EQ(window->keys,
                  QStringList({u"F1"_s, u"F2"_s, u"F6"_s, u"F7"_s, u"F8"_s, u"F9"_s, u"F10"_s}));
    }
    // Pressed with the focus still in the grid. The help context id set in SetUp() arrives as the
    // text "10017".
    press(Qt::Key_F12);
    ASSERT_EQ(ui.callsOf(CallKind::ShowHelp).size(), 1u);
    EXPECT_EQ(ui.callsOf(CallKind::ShowHelp)[0].texts, QStringList{u"10017"_s});
}

TEST_F(WorkWindowTest, CtrlShiftECopiesEveryGrid) {
    // Added after the window was shown, so it stays hidden, and it is still expected in the copy.
    auto* notes = new Grid(window.get());
    notes->setCols(1);
    notes->setTextMatrix(0, 0, u"備考"_s);
    notes->setDataRows({{u"急ぎ"_s}});
    first->setFocus();
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

    // Cells are parted by tabs, each row ends in CR LF, and an empty line stands between two
    // grids. The headings come first in each.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"コード\t名称\r\n1\t山田\r\n\r\n備考\r\n急ぎ\r\n"_s);
    // Exactly two calls: the wait notice goes up before the copy and is taken down after it.
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[0].kind, CallKind::ShowWait);
    EXPECT_EQ(ui.calls()[0].texts, QStringList{u"エクセルファイルを作成しています。"_s});
    EXPECT_EQ(ui.calls()[1].kind, CallKind::HideWait);
    // The hot key is used up by the window, so no letter lands in the focused box.
    EXPECT_EQ(first->text(), QString());
}

TEST_F(WorkWindowTest, CtrlShiftLettersStartTheAccessories) {
    first->setFocus();
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_N, Qt::Key_K, Qt::Key_M})
        press(key, Qt::ControlModifier | Qt::ShiftModifier);
    // Without Shift the letter is only typed.
    press(Qt::Key_D, Qt::ControlModifier);
    // Gathers the texts in call order. Five keys were pressed but four names are expected, so
    // Ctrl+D alone started nothing.
    QStringList started;
    for (const auto& call : ui.callsOf(CallKind::StartAccessory))
        started << call.texts;
    EXPECT_EQ(started,
              QStringList({u"calculator"_s, u"text editor"_s, u"character map"_s, u"magnifier"_s}));
}

TEST_F(WorkWindowTest, EnterAndUpMoveByTabIndexAndCutTheBox) {
    first->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), second);
    // The label at tab index 2 sends Enter back to the first field.
    press(Qt::Key_Enter);
    EXPECT_EQ(focused(), first);

    limited->setFocus();
    // Typing may run past the limit. The box is cut only when a navigation key leaves it.
    QTest::keyClicks(limited, u"abcdef"_s);
    EXPECT_EQ(limited->text(), u"abcdef"_s);
    // From tab index 3, Up meets the label at index 2 and goes to index 0, not to the box at index
    // 1. The six typed bytes are cut to four.
    press(Qt::Key_Up);
    EXPECT_EQ(limited->text(), u"abcd"_s);
    EXPECT_EQ(focused(), first);

    // Three full-width characters take six bytes, so the cut keeps two of them and never splits
    // one.
    limited->setText(u"全角字"_s);
    limited->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(limited->text(), u"全角"_s);
    EXPECT_EQ(focused(), combo);

    // A combo box moves on Enter only where the window asks for it.
    const int index = combo->currentIndex();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), combo);
    window->setEnterNavigation(*combo, true);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), button);
    EXPECT_EQ(combo->currentIndex(), index);
}

TEST_F(WorkWindowTest, TabAsEnterWhereTheWindowAsks) {
    second->setFocus();
    press(Qt::Key_Tab);
    // Plain Qt tabbing passes over the label, which takes no focus, and so goes from index 1 to
    // index 3.
    EXPECT_EQ(focused(), limited);

    // As Enter, Tab meets the label at tab index 2 and goes to tab index 0.
    window->setTabToEnter(true);
    second->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), first);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), second);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the test sends that key and not
    // Key_Tab.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), first);
    // Shift+Tab in the first field stays there, as Up does; with Ctrl held
    // it is Enter.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), first);
    press(Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(focused(), second);
}

TEST_F(WorkWindowTest, EnterOnAButtonPressesIt) {
    QSignalSpy clicks(button, &QPushButton::clicked);
    button->setFocus();
    // A QPushButton outside a dialog has auto-default off and does not rely on Return by itself,
    // so the window has to bring about the click, and only once.
    press(Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WorkWindowTest, FocusColoursAndSelectionOnEntry) {
    // Four different colours, so that a mix-up between two roles shows.
    const FocusColours colours{Qt::yellow, Qt::white, Qt::cyan, Qt::gray};
    window->setFocusColours(colours);
    first->setText(u"山田太郎"_s);
    // Puts the focus elsewhere first, since setFocus() on the widget that already has it brings no
    // focus event.
    second->setFocus();

    // A line edit selects its text by itself when tabbed into, but not on a mouse focus, so the
    // selection checked here has to come from the window.
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(first->palette().color(QPalette::Base), colours.input);
    EXPECT_EQ(first->selectedText(), u"山田太郎"_s);

    button->setFocus();
    // Leaving sets the configured colour of the control's kind: white for a box, the button colour
    // for a button.
    EXPECT_EQ(first->palette().color(QPalette::Base), colours.white);
    EXPECT_EQ(button->palette().color(QPalette::Button), colours.buttonFocus);

    combo->setFocus();
    EXPECT_EQ(button->palette().color(QPalette::Button), colours.button);
    EXPECT_EQ(combo->palette().color(QPalette::Base), colours.input);

    // A button or combo out of the Tab order, focused by a click.
    auto* walk = new QPushButton(u"次へ"_s, window.get());
    auto* kind = new QComboBox(window.get());
    for (QWidget* control : {static_cast<QWidget*>(walk), static_cast<QWidget*>(kind)}) {
        control->setFocusPolicy(Qt::ClickFocus);
        // Children added to a window already shown stay hidden until shown themselves, and a
        // hidden widget cannot take the focus.
        control->show();
    }
    walk->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(walk->palette().color(QPalette::Button), colours.buttonFocus);
    kind->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(walk->palette().color(QPalette::Button), colours.button);
    EXPECT_EQ(kind->palette().color(QPalette::Button), colours.input);

    // A read-only box is no entry field: no colour, no selection.
    first->setReadOnly(true);
    // Read after the switch to read-only, so only a change caused by the focus would fail the
    // check.
    const QColor before = first->palette().color(QPalette::Base);
    first->setFocus();
    EXPECT_EQ(first->palette().color(QPalette::Base), before);
}

TEST_F(WorkWindowTest, ClosingTellsTheShell) {
    QSignalSpy closed(window.get(), &WorkWindow::closed);
    window->close();
    // Counted straight after close(), with no event processing between, so the notice must be sent
    // during the call.
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(WorkWindowTest, ControlsAddedLaterAreWatched) {
    auto* frame = new QWidget(window.get());
    // Sits two levels down, in a container added after the window was built, so watching only the
    // direct children would miss it.
    auto* late = new ShiftJisLineEdit(frame);
    frame->show();
    setTabIndexes({first, late});
    late->setFocus();
    press(Qt::Key_F9);
    EXPECT_EQ(window->keys, QStringList{u"F9"_s});
    // Navigation as well as the function keys must work from the nested box.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), first);
}

} // namespace

namespace {

TEST(WorkWindowFrameTest, MdiFrameFitsTheDesignSize) {
    kadrelo::testing::widgetTestApp();
    // Declared before the main window, so it outlives the work window that is destroyed along with
    // the area.
    ScriptedUiServices ui;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    // Larger than the design size, so the area has room for the whole frame.
    main.resize(1200, 900);
    main.show();
    auto* window = new WorkWindow(ui);
    new FormLayout(*window, {9000, 6000});
    area->addSubWindow(window)->show();
    // Fifteen design units make one pixel: 9000 / 15 = 600 and 6000 / 15 = 400. The inner window
    // is measured, so the frame's borders and title bar come on top.
    EXPECT_EQ(window->size(), QSize(600, 400));
}

} // namespace
