// The application window base: a failed step is told once, naming the
// window and what it was doing, and the window goes on; a fault of the
// program passes on to the program's boundary untold; the window closes
// through its frame.
#include "startup/ui/AppWindow.h"

#include "platform/db/DbError.h"
#include "startup/core/Conversions.h"
#include "support/AppFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {
namespace {

// Runs steps that throw inside an application window and checks which exceptions become an alert
// and which leave runStep. ProbeWindow makes runStep and closeWindow callable from the tests, and
// its title is the first line of each alert. The scripted services record alerts, and the fixture
// reads that record back. The last test needs a real MDI area, because closing has to reach the
// frame around the window.
class ProbeWindow : public AppWindow {
public:
    explicit ProbeWindow(AppContext& app) : AppWindow(app, 10026) { setWindowTitle(u"得意先"_s); }
    using AppWindow::closeWindow;
    using AppWindow::runStep;
};

class AppWindowTest : public ::testing::Test {
protected:
    QStringList alerts() const {
        // Joins the texts of every recorded alert, so a failure told twice gives a longer list
        // than expected.
        QStringList texts;
        for (const auto& call : f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }

    // Declared before the window, which is built on f.app and must be destroyed first.
    fixtures::AppOnFolder f;
    ProbeWindow window{f.app};
};

TEST_F(AppWindowTest, FailedStepIsToldOnceWithItsContext) {
    struct Row {
        const char* name;
        std::function<void()> step;
        QString doing;
        bool ran;
        QStringList told;
    };
    // The alert's lines are the title, what was being done, and the error; an empty second part
    // leaves no blank line. An engine error also gets a line with its number.
    const Row rows[] = {
        {"done", [] {}, QString(), true, {}},
        {"engine error",
         [] { throw db::DbError(db::ErrorNo::KeyExists, u"UNIQUE constraint failed"_s); },
         QString(),
         false,
         {u"得意先\nエラー番号 3022\nUNIQUE constraint failed"_s}},
        {"value that does not fit",
         [] { throw ConversionError(u"日付に変換できません。"_s); },
         u"保存できませんでした。"_s,
         false,
         {u"得意先\n保存できませんでした。\n日付に変換できません。"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Calls add up in the services; without this the third row would also see the alert of the
        // second.
        f.services.clearCalls();
        EXPECT_EQ(window.runStep(row.step, row.doing), row.ran);
        EXPECT_EQ(alerts(), row.told);
    }
}

TEST_F(AppWindowTest, FaultOfTheProgramPassesOnUntold) {
    EXPECT_THROW(window.runStep([] { throw std::logic_error("no such entry"); }), std::logic_error);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(AppWindowTest, ClosesThroughItsFrame) {
    QMdiArea area;
    auto* framed = new ProbeWindow(f.app);
    // The frame takes over the window and the area owns the frame, so nothing is deleted here.
    QMdiSubWindow* frame = area.addSubWindow(framed);
    area.show();
    frame->show();
    QSignalSpy closed(framed, &ui::WorkWindow::closed);
    framed->closeWindow();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(frame->isVisible()) << "the frame goes with the window";
}

} // namespace
} // namespace kadrelo
