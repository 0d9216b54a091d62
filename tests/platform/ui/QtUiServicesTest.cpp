// The running program's UI services beyond the program's own dialog windows
// (those are tested through the dialog procedures): message boxes, the wait
// window's single instance, accessories and help.
#include "platform/ui/QtUiServices.h"

#include "platform/ui/HelpWindow.h"
#include "support/ModalDriver.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using kadrelo::testing::whenModalOpens;

namespace kadrelo::ui {
namespace {

// The temporary folder stays empty, so no help page exists in it. It is a fixture member and
// therefore outlives the services each test creates locally.
class QtUiServicesTest : public ::testing::Test {
protected:
    QtUiServicesTest() { testing::widgetTestApp(); }

    QTemporaryDir m_folder;
};

// The cast to a reference throws if some other window opened. The title is copied before the
// click, since the click closes the box, and the box must contain the button asked for.
void pressBoxButton(QWidget& window, QMessageBox::StandardButton which, QString* title) {
    auto& box = dynamic_cast<QMessageBox&>(window);
    *title = box.windowTitle();
    box.button(which)->click();
}

TEST_F(QtUiServicesTest, MessageBoxesCarryTheApplicationTitleUnlessGivenOne) {
    QtUiServices ui(m_folder.path());
    QString title;
    // Set up before the call, because messageBox does not return until the box has been closed.
    whenModalOpens([&](QWidget& box) { pressBoxButton(box, QMessageBox::Ok, &title); });
    ui.messageBox(u"パスワードが異なります。"_s, QString(), BoxIcon::Critical);
    EXPECT_EQ(title, u"Kadrelo"_s);

    whenModalOpens([&](QWidget& box) { pressBoxButton(box, QMessageBox::Ok, &title); });
    EXPECT_TRUE(ui.confirmBox(u"削除してよろしいですか。"_s, u"削除"_s, BoxIcon::Question));
    EXPECT_EQ(title, u"削除"_s);

    whenModalOpens([&](QWidget& box) { pressBoxButton(box, QMessageBox::Cancel, &title); });
    EXPECT_FALSE(ui.confirmBox(u"削除してよろしいですか。"_s, u"削除"_s, BoxIcon::Question));
}

TEST_F(QtUiServicesTest, WindowsTakenAlongByTheMainWindowAreNotClosedTwice) {
    QtUiServices ui(m_folder.path());
    auto mainWindow = std::make_unique<QWidget>();
    ui.setDialogParent(mainWindow.get());
    ui.showWait(u"ＤＭ発行中です。"_s);
    ui.showHelp(10000);
    // Destroying the main window deletes its child windows, so the hideWait that follows finds its
    // window already gone. The next showWait must then work without that parent. Nothing is
    // compared here: the test passes by reaching its end without touching a deleted window.
    mainWindow.reset();
    ui.hideWait();
    ui.showWait(u"エクセルファイルを作成しています。"_s);
    ui.hideWait();
}

TEST_F(QtUiServicesTest, MissingAccessoryIsFalse) {
    // The launcher gets a single candidate program, under a name not expected to be installed, so
    // there is nothing to start.
    QtUiServices ui(m_folder.path(),
                    os::AccessoryLauncher({{Accessory::Magnifier, {{u"kadrelo-no-kmag"_s, {}}}}}));
    EXPECT_FALSE(ui.startAccessory(Accessory::Magnifier));
}

TEST_F(QtUiServicesTest, HelpOpensOneWindowAtTheAskedPage) {
    QtUiServices ui(m_folder.path());
    ui.showHelp(10000);
    ui.showHelp(10061);
    QList<HelpWindow*> shown;
    // The application's list also holds hidden windows, so only visible help windows are counted.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(window); help && help->isVisible()) {
            shown.append(help);
        }
    }
    ASSERT_EQ(shown.size(), 1);
    // The notice names 10061, not 10000, which shows that the second call changed the page in the
    // window already open.
    EXPECT_EQ(shown.front()->browser().toPlainText(),
              u"このヘルプページはまだありません。(No. 10061)"_s);
}

} // namespace
} // namespace kadrelo::ui

namespace kadrelo::ui {
namespace {

// The progress window counts on until Esc or 中止; each stop ends the step
// it was pressed in, and hideProgress takes the window away.
TEST_F(QtUiServicesTest, TheProgressWindowStopsOnEscOrItsButton) {
    QWidget parent;
    QtUiServices services(m_folder.path());
    services.setDialogParent(&parent);
    // Both ways of stopping run through the same checks. The button is looked up by its text
    // because QProgressDialog has no getter for its cancel button.
    const std::function<void(QProgressDialog&)> stops[] = {
        [](QProgressDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](QProgressDialog& dialog) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == u"中止"_s)
                    button->click();
        },
    };
    // The second round also checks that a stop does not carry over: after hideProgress, the first
    // step must return true again.
    for (const auto& stop : stops) {
        EXPECT_TRUE(services.showProgress(u"受付一覧"_s, 1, 40));
        // Found as a child of the dialog parent, which is why setDialogParent is called before the
        // first step.
        auto* dialog = parent.findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), u"1/40"_s);
        EXPECT_TRUE(services.showProgress(u"受付一覧"_s, 2, 40));
        // The stop falls between two steps, so it is the next showProgress call that reports it by
        // returning false.
        stop(*dialog);
        EXPECT_FALSE(services.showProgress(u"受付一覧"_s, 3, 40));
        services.hideProgress();
        // Pending events run before the search. A dialog left over here could be the one findChild
        // returns in the next round.
        QApplication::processEvents();
        EXPECT_EQ(parent.findChild<QProgressDialog*>(), nullptr);
    }
}

} // namespace
} // namespace kadrelo::ui
