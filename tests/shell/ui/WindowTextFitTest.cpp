// Every window the menu bar opens, at the scales 1.0 and 0.9: each fixed
// text shows whole and no control lies over another. The grabs are saved in
// the test program's folder ("window-pictures/") to be looked at.
#include "ShellFixture.h"
#include "TextFit.h"

#include "chart/ui/TransferPicker.h"
#include "output/ui/HelpDMlist_frm.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/HelpYubin_frm.h"
#include "pickers/ui/SoftKeyboad_frm.h"
#include "shell/ui/TaskWindowTable.h"
#include "startup/core/SettingsLoader.h"

#include <QDir>
#include <QImage>

#include <functional>

namespace kadrelo::shell::testing {
namespace {

class WindowTextFitTest : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    // The colours and settings a fresh office starts with, at the scale.
    WindowTextFitTest() {
        LoadSettings(session(), screenMetrics.screenSize());
        session().gScale = Currency::fromRaw(GetParam() * 100);
    }

    void checkWindow(QWidget& window) {
        const QDir folder(QCoreApplication::applicationDirPath() + u"/window-pictures"_s);
        ASSERT_TRUE(folder.mkpath(u"."_s));
        // A child window with its frame, so its ground is painted.
        QWidget* framed =
            qobject_cast<QMdiSubWindow*>(window.parentWidget()) ? window.parentWidget() : &window;
        framed->grab().save(
            folder.filePath(u"%1-%2.png"_s.arg(window.objectName()).arg(GetParam())));
        EXPECT_EQ(textsCut(window).join(u'\n').toStdString(), "")
            << window.objectName().toStdString();
        EXPECT_EQ(controlsOverlapping(window).join(u'\n').toStdString(), "")
            << window.objectName().toStdString();
    }
};

TEST_P(WindowTextFitTest, EveryMenuWindow) {
    openMainWindow();
    for (const TaskCommand& command : taskCommands()) {
        if (command.windowClass.isEmpty() && command.name != u"Nyukin"_s)
            continue;
        SCOPED_TRACE(command.name.toStdString());
        choose(command.name);
        QMdiSubWindow* frame = main->mdiArea().activeSubWindow();
        if (!frame)
            continue;
        QWidget* window = frame->widget();
        checkWindow(*window);
        closeWindow(window);
    }
}

// The windows other windows open: pickers, the slip window, the commission
// list, the mailing and the postal-code update.
TEST_P(WindowTextFitTest, EveryOtherWindow) {
    openMainWindow();
    const std::vector<std::function<QWidget*()>> makers{
        [&] { return createTaskWindow(app, u"Dny_frm"_s); },
        [&] { return createTaskWindow(app, u"JutakuList_frm"_s); },
        [&] { return createTaskWindow(app, u"DMPublish_frm"_s); },
        [&] { return createTaskWindow(app, u"ZipUpdate_frm"_s); },
        [&] { return new HelpKanji_frm(app); },
        [&] { return new HelpTorList_frm(app); },
        [&] { return new HelpTor_frm(app); },
        [&] { return new HelpYubin_frm(app); },
        [&] { return new SoftKeyboad_frm; },
        [&] { return new output::HelpDMlist_frm(app); },
        [&] { return &HelpNyukin_frm::load(app); },
        [&] { return new chart::TransferPicker(app, chart::estimateTransferSettings()); },
        [&] { return new chart::TransferPicker(app, chart::commissionTransferSettings()); },
    };
    for (const auto& make : makers) {
        // Deleted here, so a registered window is forgotten before the next.
        const std::unique_ptr<QWidget> window(make());
        SCOPED_TRACE(window->objectName().toStdString());
        FormScale(session(), *window);
        window->show();
        settle();
        checkWindow(*window);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowTextFitTest, ::testing::Values(100, 90));

} // namespace
} // namespace kadrelo::shell::testing
