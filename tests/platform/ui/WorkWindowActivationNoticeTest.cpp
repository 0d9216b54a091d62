// The registry's word to a work window that it has become the active one
// after another: a change from one work window to another (the earlier one
// closed meanwhile included) counts; the same window again, the first
// window ever, menu screens and pickers do not.
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/WorkWindow.h"

#include "support/WidgetTestApp.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {
namespace {

class CountingWindow : public WorkWindow {
public:
    explicit CountingWindow(UiServices& ui) : WorkWindow(ui) {}
    int notices = 0;

protected:
    void onActivatedAfterAnother() override { ++notices; }
};

class ActivationNoticeTest : public ::testing::Test {
protected:
    ActivationNoticeTest() { testing::widgetTestApp(); }
    ~ActivationNoticeTest() override {
        for (QWidget* window : registry.loadedWindows())
            delete window;
    }

    CountingWindow* work(const QString& className) {
        auto* window = new CountingWindow(services);
        registry.addShared(window, className, WindowKind::Work);
        return window;
    }

    ScriptedUiServices services;
    WindowRegistry registry;
};

TEST_F(ActivationNoticeTest, OnlyAChangeBetweenWorkWindowsCounts) {
    CountingWindow* chart = work(u"Carte_frm"_s);
    CountingWindow* list = work(u"UketukeList_frm"_s);
    auto* menu = new QWidget;
    registry.addShared(menu, u"newMenu_frm"_s, WindowKind::Menu);
    auto* picker = new QWidget;
    registry.addShared(picker, u"HelpTor_frm"_s, WindowKind::Picker);

    registry.noteActivated(chart);
    EXPECT_EQ(chart->notices, 0) << "the first window ever";
    registry.noteActivated(chart);
    registry.noteActivated(nullptr);
    registry.noteActivated(picker);
    registry.noteActivated(menu);
    registry.noteActivated(chart);
    EXPECT_EQ(chart->notices, 0) << "the same work window throughout";

    registry.noteActivated(list);
    registry.noteActivated(chart);
    EXPECT_EQ(list->notices, 1);
    EXPECT_EQ(chart->notices, 1);

    // The window before closes; the one that takes over hears it.
    delete chart;
    registry.noteActivated(list);
    EXPECT_EQ(list->notices, 2);
}

} // namespace
} // namespace kadrelo::ui
