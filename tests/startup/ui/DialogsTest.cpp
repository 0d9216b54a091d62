// The dialog procedures on the real windows: a user is played by key presses
// and the close box inside each window's own modal loop.
#include "startup/ui/Dialogs.h"

#include "platform/ui/Alert_frm.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/Confirm_frm.h"
#include "platform/ui/Message_frm.h"
#include "platform/ui/QtUiServices.h"
#include "support/ModalDriver.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::testing::whenModalOpens;

namespace kadrelo {
namespace {

// Opens the real dialog windows and plays the user inside them. A modal call returns only when its
// window closes, so each test first hands its key presses and checks to whenModalOpens and then
// makes the call, whose result it compares afterwards. The wait window works differently: ShowWait
// returns with the window still open, so that test looks for it among the application's top-level
// windows.
class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() { testing::widgetTestApp(); }

    QTemporaryDir m_folder;
    ui::QtUiServices m_ui{m_folder.path()};
};

// Sends Return to whatever has the focus, so the result depends on where the window itself put it.
// The function must return void, because ASSERT_NE leaves it with a plain return.
void pressEnterOnFocus(QWidget& window) {
    QWidget* focused = window.focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Return);
}

TEST_F(DialogsTest, AskYesNoEnterAtOnceTakesTheFirstChoice) {
    bool okHadFocus = false;
    whenModalOpens([&](QWidget& window) {
        auto& question = dynamic_cast<ui::Confirm_frm&>(window);
        // Noted while the question is open, and before the key press that closes it.
        okHadFocus = question.focusWidget() == &question.okButton();
        pressEnterOnFocus(window);
    });
    EXPECT_TRUE(AskYesNo(m_ui, u"削除しますか。"_s, u"はい"_s, u"いいえ"_s));
    EXPECT_TRUE(okHadFocus);
}

TEST_F(DialogsTest, AskYesNoWithTheSecondChoiceSelectedAndOkIsFalse) {
    whenModalOpens([](QWidget& window) {
        auto& question = dynamic_cast<ui::Confirm_frm&>(window);
        question.secondChoice().click();
        // The key goes straight to the OK button, wherever the click on the second choice left the
        // focus.
        QTest::keyClick(&question.okButton(), Qt::Key_Space);
    });
    EXPECT_FALSE(AskYesNo(m_ui, u"削除しますか。"_s, u"はい"_s, u"いいえ"_s));
}

TEST_F(DialogsTest, AskYesNoClosedByTheCloseBoxIsFalseWhateverWasSelected) {
    // The pass with the first choice selected is the telling one: the same selection confirmed by
    // OK would give true.
    for (const bool firstSelected : {true, false}) {
        whenModalOpens([firstSelected](QWidget& window) {
            auto& question = dynamic_cast<ui::Confirm_frm&>(window);
            (firstSelected ? question.firstChoice() : question.secondChoice()).click();
            window.close();
        });
        EXPECT_FALSE(AskYesNo(m_ui, u"バックアップを取込みますか"_s, u"はい"_s, u"いいえ"_s))
            << "first choice selected: " << firstSelected;
    }
}

TEST_F(DialogsTest, EveryAskYesNoStartsWithTheFirstChoiceAndItsOwnTexts) {
    struct Question {
        QString text, first, second;
    };
    const Question questions[] = {{u"削除しますか。"_s, u"はい"_s, u"いいえ"_s},
                                  {u"続けますか。"_s, u"OK"_s, u"終了"_s}};
    for (const Question& asked : questions) {
        whenModalOpens([&asked](QWidget& window) {
            auto& question = dynamic_cast<ui::Confirm_frm&>(window);
            EXPECT_EQ(question.windowTitle(), u"選択"_s);
            // The question's text appears as the title of the frame around the two choices; the
            // window title is the same for both questions.
            EXPECT_EQ(question.frame().title(), asked.text);
            EXPECT_EQ(question.firstChoice().text(), asked.first);
            EXPECT_EQ(question.secondChoice().text(), asked.second);
            EXPECT_TRUE(question.firstChoice().isChecked());
            // The user moves to the second choice; the next question must
            // not remember it.
            question.secondChoice().click();
            window.close();
        });
        // The window was closed without OK, so the answer is false for both questions.
        EXPECT_FALSE(AskYesNo(m_ui, asked.text, asked.first, asked.second));
    }
}

TEST_F(DialogsTest, ShowAlertReturnsWhenEnterOrSpaceClosesIt) {
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them as different
    // keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QString shown;
        whenModalOpens([&](QWidget& window) {
            auto& alert = dynamic_cast<ui::Alert_frm&>(window);
            // Copied while the alert is open and compared once ShowAlert has returned.
            shown = alert.messageLabel().text();
            ASSERT_EQ(alert.focusWidget(), &alert.okButton());
            QTest::keyClick(alert.focusWidget(), key);
        });
        ShowAlert(m_ui, u"登録しました。"_s);
        EXPECT_EQ(shown, u"登録しました。"_s) << "key " << key;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(DialogsTest, WaitWindowShowsReplacesAndHides) {
    HideWait(m_ui); // nothing open: nothing happens

    ShowWait(m_ui, u"エクセルファイルを作成しています。"_s);
    ShowWait(m_ui, u"ＤＭ発行中です。"_s);
    // The second ShowWait must reuse or replace the first window: exactly one may be visible, with
    // the later text. The list of top-level widgets also holds hidden ones, hence the test for
    // visibility.
    const QList<ui::Message_frm*> open = [] {
        QList<ui::Message_frm*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* wait = qobject_cast<ui::Message_frm*>(window); wait && wait->isVisible()) {
                shown.append(wait);
            }
        }
        return shown;
    }();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.front()->messageLabel().text(), u"ＤＭ発行中です。"_s);
    // The wait window must not be modal, since the caller goes on working while it shows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    HideWait(m_ui);
    // Visibility is not asked here: the window must be gone altogether, not just hidden.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<ui::Message_frm*>(window), nullptr);
    }
    HideWait(m_ui);
}

} // namespace
} // namespace kadrelo
