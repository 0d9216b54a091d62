// The window registry: shared and numbered further instances, which windows
// count as open, the menu-return signal, and closing everything.
#include "platform/ui/WindowRegistry.h"

#include "support/WidgetTestApp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {
namespace {

// Runs the deletions that closing a window has scheduled, and what the
// registry has left for the event loop after them.
void unloadClosedWindows() {
    // Nothing runs an event loop here, so deleteLater() deletions would stay pending without this.
    // Deletions go first, because a window that goes away may leave queued calls for the next line
    // to deliver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A window whose own closing steps refuse to let it go.
class StubbornWindow : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window undeleted.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class WindowRegistryTest : public ::testing::Test {
protected:
    WindowRegistryTest() { testing::widgetTestApp(); }

    // Gives a parentless top-level window, registered before it is shown. No parent frees it, so
    // each test must close or delete what it opens.
    QWidget* open(const QString& className, WindowKind kind) {
        auto* window = new QWidget;
        m_registry.addShared(window, className, kind);
        window->show();
        return window;
    }

    WindowRegistry m_registry;
    // Must stay declared after m_registry: members are initialised in order, and the spy connects
    // to the registry at once.
    QSignalSpy m_menuReturns{&m_registry, &WindowRegistry::menuReturnDue};
};

TEST_F(WindowRegistryTest, FurtherInstancesAreNumberedPerClassAndNeverReused) {
    QWidget* shared = open(u"newJutaku_frm"_s, WindowKind::Work);
    shared->setWindowTitle(u"受託入力"_s);

    struct Row {
        QString className, title, caption;
        int number;
    };
    // The estimate row sits between commission rows to show separate counts per class: 1, 2, then
    // 1 for the other class, then 3. Each title ends in a space because the number is appended
    // directly, "受託入力 " giving "受託入力 1".
    const Row rows[] = {
        {u"newJutaku_frm"_s, u"受託入力 "_s, u"受託入力 1"_s, 1},
        {u"newJutaku_frm"_s, u"受託入力 "_s, u"受託入力 2"_s, 2},
        {u"newMitumori_frm"_s, u"見積入力 "_s, u"見積入力 1"_s, 1},
        {u"newJutaku_frm"_s, u"受託入力 "_s, u"受託入力 3"_s, 3},
    };
    std::vector<QWidget*> further;
    for (const Row& row : rows) {
        auto* window = new QWidget;
        EXPECT_EQ(m_registry.addFurther(window, row.className, WindowKind::Work, row.title),
                  row.number);
        EXPECT_EQ(window->windowTitle(), row.caption);
        further.push_back(window);
    }
    // Further instances never take the shared place, and the shared window keeps its unnumbered
    // title. A class that has only further instances, as newMitumori_frm here, has no shared one.
    EXPECT_EQ(m_registry.sharedInstance(u"newJutaku_frm"_s), shared);
    EXPECT_EQ(shared->windowTitle(), u"受託入力"_s);
    EXPECT_EQ(m_registry.sharedInstance(u"newMitumori_frm"_s), nullptr);

    // The last window holds number 3 of newJutaku_frm. Once it is gone the next one gets 4, so
    // numbers come from a running count and not from the windows still loaded.
    further.back()->close();
    unloadClosedWindows();
    auto* next = new QWidget;
    EXPECT_EQ(m_registry.addFurther(next, u"newJutaku_frm"_s, WindowKind::Work, u"受託入力 "_s), 4);
    m_registry.closeAll();
    unloadClosedWindows();
}

TEST_F(WindowRegistryTest, SharedInstanceIsOnePerClassWhileLoaded) {
    QWidget* chart = open(u"Carte_frm"_s, WindowKind::Work);
    QWidget second;
    // A second shared window of a loaded class is an error, not a replacement. The name is free
    // again only after the first window has been closed and unloaded, as the steps below show.
    EXPECT_THROW(m_registry.addShared(&second, u"Carte_frm"_s, WindowKind::Work), std::logic_error);

    chart->close();
    unloadClosedWindows();
    EXPECT_EQ(m_registry.sharedInstance(u"Carte_frm"_s), nullptr);
    QWidget* again = open(u"Carte_frm"_s, WindowKind::Work);
    EXPECT_EQ(m_registry.sharedInstance(u"Carte_frm"_s), again);
    m_registry.closeAll();
    unloadClosedWindows();
}

TEST_F(WindowRegistryTest, MenuReturnsWhenTheLastWorkWindowClosesPickersAside) {
    QWidget* chart = open(u"Carte_frm"_s, WindowKind::Work);
    QWidget* list = open(u"TorList_frm"_s, WindowKind::Work);
    QWidget* picker = open(u"HelpTor_frm"_s, WindowKind::Picker);
    QWidget* keyboard = open(u"SoftKeyboad_frm"_s, WindowKind::Picker);
    // One picker is hidden and the other stays visible, so neither state may hold back the menu or
    // drop a picker from loadedWindows().
    picker->hide();

    chart->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 0) << "another work window is still open";
    EXPECT_TRUE(m_registry.anyWorkWindowOpen());

    list->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 1);
    EXPECT_FALSE(m_registry.anyWorkWindowOpen());
    // The list keeps registration order and includes the hidden picker.
    EXPECT_EQ(m_registry.loadedWindows(), (std::vector<QWidget*>{picker, keyboard}));
    delete picker;
    delete keyboard;
    EXPECT_EQ(m_menuReturns.count(), 1) << "pickers never bring the menu back";
}

TEST_F(WindowRegistryTest, MenuScreenOpenBesideTheWindowCountsAsOpen) {
    QWidget* menu = open(u"newMenu_frm"_s, WindowKind::Menu);
    // With the menu screen open, closing the last work window must not signal, or a second menu
    // would be asked for.
    QWidget* screenSize = open(u"ScreenSize_frm"_s, WindowKind::Work);
    screenSize->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 0);
    menu->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 0) << "closing the menu screen itself returns nothing";
    EXPECT_TRUE(m_registry.loadedWindows().empty());
}

TEST_F(WindowRegistryTest, WorksWithMdiSubWindows) {
    // The area is also the context object of the connection below, so the connection ends with it,
    // before the fixture's registry is destroyed.
    QMdiArea area;
    area.show();
    // The shell's answer to the signal: the menu screen as a new child.
    QObject::connect(&m_registry, &WindowRegistry::menuReturnDue, &area, [&] {
        auto* menu = new QWidget;
        m_registry.addShared(menu, u"menu_frm"_s, WindowKind::Menu);
        area.addSubWindow(menu)->show();
    });

    auto* commission = new QWidget;
    m_registry.addShared(commission, u"newJutaku_frm"_s, WindowKind::Work);
    // The registry knows the inner widget, while the user closes the frame around it. The test
    // checks that closing the frame still counts as closing the window.
    QMdiSubWindow* frame = area.addSubWindow(commission);
    frame->show();
    auto* estimate = new QWidget;
    m_registry.addFurther(estimate, u"newMitumori_frm"_s, WindowKind::Work, u"見積入力 "_s);
    QMdiSubWindow* estimateFrame = area.addSubWindow(estimate);
    estimateFrame->show();
    // addFurther() set the title before the frame existed, so the frame has to take it over from
    // its widget.
    EXPECT_EQ(estimateFrame->windowTitle(), u"見積入力 1"_s);

    frame->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 0);
    EXPECT_EQ(area.subWindowList().size(), 1);

    // The frame is deleted during the unloading below, and a QPointer turns null then, where a
    // plain pointer would dangle.
    QPointer<QMdiSubWindow> lastFrame = estimateFrame;
    estimateFrame->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 1);
    EXPECT_TRUE(lastFrame.isNull()) << "the frame goes with its window";
    // A fatal check, since front() on an empty list is undefined.
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().front()->widget(), m_registry.sharedInstance(u"menu_frm"_s));
    m_registry.closeAll();
    unloadClosedWindows();
}

TEST_F(WindowRegistryTest, CloseAllClosesEverythingWithoutAMenuReturn) {
    QMdiArea area;
    auto* commission = new QWidget;
    m_registry.addShared(commission, u"newJutaku_frm"_s, WindowKind::Work);
    QPointer<QMdiSubWindow> frame = area.addSubWindow(commission);
    open(u"Carte_frm"_s, WindowKind::Work);
    auto* picker = new QWidget;
    // This picker already deletes itself on close and is never shown, so closeAll() has to cope
    // with both.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    m_registry.addShared(picker, u"HelpKanji_frm"_s, WindowKind::Picker);

    EXPECT_TRUE(m_registry.closeAll());
    unloadClosedWindows();
    EXPECT_TRUE(m_registry.loadedWindows().empty());
    EXPECT_TRUE(frame.isNull());
    // Closing the last work window one by one would signal once. Here the count must stay 0 even
    // after the queued calls have run.
    EXPECT_EQ(m_menuReturns.count(), 0);
}

TEST_F(WindowRegistryTest, CloseAllStopsAtAWindowThatRefuses) {
    auto* stubborn = new StubbornWindow;
    m_registry.addShared(stubborn, u"newJutaku_frm"_s, WindowKind::Work);
    stubborn->show();

    EXPECT_FALSE(m_registry.closeAll());
    unloadClosedWindows();
    // Checked after the pending deletions have run, so a refused close must not have scheduled the
    // window's removal either.
    EXPECT_EQ(m_registry.sharedInstance(u"newJutaku_frm"_s), stubborn);

    // The run goes on, and the rule applies again.
    QWidget* chart = open(u"Carte_frm"_s, WindowKind::Work);
    // It can only be deleted, as it ignores close(). The chart is still open at this point, so the
    // single signal belongs to the chart's closing and shows that the failed closeAll() did not
    // leave the signal switched off.
    delete stubborn;
    chart->close();
    unloadClosedWindows();
    EXPECT_EQ(m_menuReturns.count(), 1);
}

} // namespace
} // namespace kadrelo::ui
