// The message, question and wait windows as windows: their design, the room
// they make for a long text, the keys they take and the keys they leave
// alone. The dialog procedures that open
// them are tested with the startup procedures.
#include "platform/ui/Alert_frm.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/Confirm_frm.h"
#include "platform/ui/Message_frm.h"
#include "platform/ui/WindowScaling.h"
#include "support/WidgetTestApp.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {
namespace {

// Builds each window directly and reads its geometry, focus and palette, without the procedures
// that normally open it. Qt needs the application object before the first widget, so the fixture's
// constructor sets it up ahead of every test body. Sizes are read before the window is shown where
// the plain design is meant, and after showing where the text may have made the window grow.
class DialogWindowsTest : public ::testing::Test {
protected:
    DialogWindowsTest() { testing::widgetTestApp(); }
};

TEST_F(DialogWindowsTest, CaptionsAndDesignSizesAt96Dpi) {
    struct Row {
        std::unique_ptr<QWidget> window;
        QString caption;
        QSize size;
    };
    // The windows are not shown here, so these are the sizes their constructors leave. The array
    // is not const in its elements' making: each row takes over a window through its unique_ptr
    // and deletes it at the end of the test.
    Row rows[] = {
        {std::make_unique<Alert_frm>(u"x"_s), u"メッセージ"_s, {398, 102}},
        {std::make_unique<Confirm_frm>(u"q"_s, u"はい"_s, u"いいえ"_s), u"選択"_s, {440, 147}},
        {std::make_unique<Message_frm>(), u"Zuq Computer"_s, {442, 52}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.window->windowTitle(), row.caption);
        EXPECT_EQ(row.window->size(), row.size) << row.caption.toStdString();
        const Qt::WindowFlags flags = row.window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << row.caption.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << row.caption.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << row.caption.toStdString();
    }
}

TEST_F(DialogWindowsTest, QuestionIsDarkBlueAndItsChoicesAreNot) {
    Confirm_frm question(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
    const QColor darkBlue(0x00, 0x00, 0xC0);
    EXPECT_EQ(question.frame().palette().color(QPalette::WindowText), darkBlue);
    // In Qt a colour set on a group box passes down to the widgets inside it, so a choice placed
    // in the frame turns blue too unless it has a colour of its own.
    for (const QRadioButton* choice : {&question.firstChoice(), &question.secondChoice()}) {
        EXPECT_NE(choice->palette().color(QPalette::WindowText), darkBlue);
    }
}

TEST_F(DialogWindowsTest, EscapeClosesNeitherTheMessageNorTheQuestion) {
    Alert_frm alert(u"登録しました。"_s);
    Confirm_frm question(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
    // QDialog by itself rejects and hides on Escape. The key goes to the focused child because an
    // unhandled key travels up from there to the dialog, as it does for a user. The list type is
    // spelled out since the two addresses have different pointer types.
    for (QDialog* window : std::initializer_list<QDialog*>{&alert, &question}) {
        window->show();
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        window->hide();
    }
    // Escape must not change the answer either: the first choice, selected from the start, still
    // is.
    EXPECT_TRUE(question.firstChoiceSelected());
}

TEST_F(DialogWindowsTest, MessageGrowsToShowItsWholeText) {
    const QString texts[] = {
        u"コードは 1 から 32767 までの数で入力して下さい。"_s,
        u"この案件は既に請求済みのため、削除できません。"_s.repeated(8),
        u"画面を開けませんでした。\n3022 既に存在します。\n(Jutaku)"_s,
    };
    for (const double scale : {1.0, 0.9}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(scale));
            Alert_frm alert(text);
            // Scaling comes before showing, so the room for the text has to be worked out with the
            // scaled font and width.
            scaleOnce(alert, scale);
            // Taken after the scaling and before show(), so that only the growth for the text can
            // move it. The window has to grow evenly around this point; the 2 pixels allowed
            // below, across and down together, cover the rounding of whole-pixel centres.
            const QPoint centre = alert.geometry().center();
            alert.show();
            const QLabel& label = alert.messageLabel();
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width, so a smaller label would cut off lines.
            EXPECT_GE(label.height(), label.heightForWidth(label.width()));
            EXPECT_GE(alert.okButton().y(), label.geometry().bottom());
            EXPECT_TRUE(alert.rect().contains(alert.okButton().geometry()));
            EXPECT_LE((alert.geometry().center() - centre).manhattanLength(), 2);
        }
    }
}

TEST_F(DialogWindowsTest, ShortMessageKeepsTheDesignSize) {
    Alert_frm alert(u"登録しました。"_s);
    alert.show();
    EXPECT_EQ(alert.size(), QSize(398, 102));
}

TEST_F(DialogWindowsTest, QuestionWidensForALongQuestionOrChoice) {
    struct Row {
        QString question;
        QString choice;
    };
    const QString longText = u"バックアップファイル「Zurizu.MDB」が見つかりました。取込みますか"_s;
    // One long text at a time: first the question alone must widen the frame, then a choice alone,
    // with a question of one letter.
    for (const Row& row : {Row{longText, u"はい"_s}, Row{u"q"_s, longText}}) {
        SCOPED_TRACE(row.question.toStdString());
        Confirm_frm question(row.question, row.choice, u"いいえ"_s);
        question.show();
        const QFontMetrics frameText(question.frame().font());
        // Strictly wider than the text, since the frame's title also needs room for the frame's
        // own edges.
        EXPECT_GT(question.frame().width(), frameText.horizontalAdvance(row.question));
        const QRadioButton& first = question.firstChoice();
        // The size hint counts the round indicator as well as the text, which the text's width
        // alone would miss.
        EXPECT_GE(first.width(), first.sizeHint().width());
        // The button's right edge has to keep up with the widened frame, and the window with the
        // button.
        EXPECT_LE(question.frame().geometry().right(), question.okButton().geometry().right());
        EXPECT_TRUE(question.rect().contains(question.okButton().geometry()));
    }
    Confirm_frm plain(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
    plain.show();
    EXPECT_EQ(plain.size(), QSize(440, 147));
}

TEST_F(DialogWindowsTest, QuestionFocusesOkAndMovesBetweenChoicesByKeys) {
    Confirm_frm question(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
    question.show();
    // Focus is only settled once the window is active, so everything below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    EXPECT_EQ(question.focusWidget(), &question.okButton());

    // Tab from OK leads to the first choice. From there Down both moves to and checks the second
    // one, as Qt does within a group of radio buttons.
    QTest::keyClick(&question.okButton(), Qt::Key_Tab);
    ASSERT_EQ(question.focusWidget(), &question.firstChoice());
    QTest::keyClick(&question.firstChoice(), Qt::Key_Down);
    EXPECT_TRUE(question.secondChoice().isChecked());
    EXPECT_FALSE(question.firstChoiceSelected());

    // Enter on a choice presses no button: only the focused button reacts.
    QTest::keyClick(question.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(question.isVisible());
}

TEST_F(DialogWindowsTest, QuestionTakesBackTheFocusOnEveryActivation) {
    Confirm_frm question(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
    QWidget other;
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    // On its own Qt gives a reactivated window back the widget that last had the focus, here the
    // second choice. Moving the focus off OK first is what shows that the window itself puts it
    // back.
    question.secondChoice().setFocus();

    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    question.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    EXPECT_EQ(question.focusWidget(), &question.okButton());
}

TEST_F(DialogWindowsTest, WaitWindowStandsAtItsPlaceWithoutBlocking) {
    Message_frm wait;
    wait.showMessage(u"エクセルファイルを作成しています。"_s);
    EXPECT_TRUE(wait.isVisible());
    EXPECT_FALSE(wait.isModal());
    EXPECT_EQ(wait.messageLabel().text(), u"エクセルファイルを作成しています。"_s);
    EXPECT_EQ(wait.messageLabel().alignment(), Qt::AlignCenter);
    // The place is counted from the primary screen's corner, which need not be (0, 0) when several
    // screens are joined.
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    EXPECT_EQ(wait.pos(), screenOrigin + QPoint(150, 360));
}

} // namespace
} // namespace kadrelo::ui
