// The scaling procedures with a session: the small-screen rule that lowers
// gScale for the rest of the run, scaling once per window, relayouts that
// come back to the design exactly, centring, the child list, the menu
// screen following the main window and the main window's standard size.
#include "startup/ui/FormScaling.h"

#include "platform/ui/FormLayout.h"
#include "startup/core/Session.h"
#include "support/WidgetTestApp.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo {
namespace {

// Drives the scaling procedures with made-up screen sizes and compares the resulting pixels.
// FormScale first settles session.gScale from its old value and the screen, then scales the
// window's FormLayout once and centres the window; FormResize later lays the content out for the
// window's present size. The factor stays in the session, so one window's call affects the next
// window. Factors are written in ten-thousandths, so 9000 means 0.9. MainWindowTest adds a main
// window with an MDI area for what depends on frames and child windows.
Currency scaleOf(std::int64_t tenThousandths) {
    return Currency::fromRaw(tenThousandths);
}

// A work window of 15060 × 9810 twips with one box.
struct DesignedWindow {
    DesignedWindow() : widget(std::make_unique<QWidget>()) {
        // At 15 twips to the pixel this is 1004 × 654, and the box below lies at 80, 20 with a
        // size of 100 × 21.
        layout = new ui::FormLayout(*widget, {15060, 9810});
        box = new QLineEdit(widget.get());
        layout->add(*box, {1200, 300, 1500, 315});
    }

    std::unique_ptr<QWidget> widget;
    ui::FormLayout* layout = nullptr;
    QLineEdit* box = nullptr;
};

// Starts with a factor of 1 on a screen large enough to keep it, so a test sets only what it
// varies. Each test gets a new session, and a factor lowered in one does not reach another.
class FormScalingTest : public ::testing::Test {
protected:
    FormScalingTest() {
        testing::widgetTestApp();
        session.gScale = scaleOf(10000);
        session.gScreenX = 1920;
        session.gScreenY = 1200;
    }

    Session session;
};

TEST_F(FormScalingTest, ScaleFactorRules) {
    struct Row {
        std::int64_t scale;
        QSize screen;
        std::int64_t settled;
    };
    // Either side alone can make a screen small: 1279 × 1024 is too narrow and 1280 × 800 too low,
    // while 1280 × 1024 keeps the factor. Zero, negative factors and those above 1 become 1. A
    // factor already below 1, such as 0.8, is not lowered again.
    const Row rows[] = {
        {10000, {1024, 768}, 9000},
        {10000, {1280, 800}, 9000},
        {10000, {1279, 1024}, 9000},
        {10000, {1280, 1024}, 10000},
        {10000, {1920, 1080}, 10000},
        {0, {1920, 1200}, 10000},
        {12000, {1920, 1200}, 10000},
        {8000, {1024, 768}, 8000},
        {-5000, {1920, 1200}, 10000},
        // A factor of 0 on a small screen becomes 1 now and 0.9 at the next window.
        {0, {1024, 768}, 10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.scale));
        session.gScale = scaleOf(row.scale);
        session.gScreenX = row.screen.width();
        session.gScreenY = row.screen.height();
        // Each row needs a new window, because a window is scaled only once.
        DesignedWindow window;
        FormScale(session, *window.widget);
        EXPECT_EQ(session.gScale, scaleOf(row.settled));
    }
}

TEST_F(FormScalingTest, SmallScreenScalesEveryWindowByPointNine) {
    session.gScreenX = 1024;
    session.gScreenY = 768;
    DesignedWindow first;
    FormScale(session, *first.widget);
    EXPECT_EQ(session.gScale, scaleOf(9000));
    // 1004 × 0.9 = 903.6 and 654 × 0.9 = 588.6, both rounded to the nearest pixel. The box's
    // height goes from 21 to 18.9, so 19.
    EXPECT_EQ(first.widget->size(), QSize(904, 589));
    EXPECT_EQ(first.box->geometry(), QRect(72, 18, 90, 19));

    // The lowered factor lasts: a window opened later is scaled by it.
    session.gScreenX = 1920;
    session.gScreenY = 1200;
    DesignedWindow later;
    FormScale(session, *later.widget);
    EXPECT_EQ(session.gScale, scaleOf(9000));
    EXPECT_EQ(later.widget->size(), QSize(904, 589));

    // A second call on a scaled window scales nothing again.
    FormScale(session, *first.widget);
    EXPECT_EQ(first.widget->size(), QSize(904, 589));
}

TEST_F(FormScalingTest, ScaleOfOneStillCentres) {
    DesignedWindow window;
    FormScale(session, *window.widget);
    EXPECT_EQ(window.widget->size(), QSize(1004, 654));
    EXPECT_EQ(window.widget->pos(), QPoint((1920 - 1004) / 2, (1200 - 654) / 2));
}

TEST_F(FormScalingTest, RepeatedResizesComeBackToTheDesign) {
    session.gScreenX = 1024;
    session.gScreenY = 768;
    DesignedWindow window;
    window.widget->show();
    FormScale(session, *window.widget);
    // Kept from the first scaling at 0.9, to be compared after all the resizing.
    const QRect scaled = window.box->geometry();
    const double scaledFont = window.box->font().pointSizeF();

    // Widths run from 400 to 1399 and heights from 300 to 899. If each relayout started from the
    // last rounded geometry, the errors would add up over 300 rounds; starting from the design
    // values keeps them out.
    for (int i = 0; i < 300; ++i) {
        window.widget->resize(400 + (i * 41) % 1000, 300 + (i * 29) % 600);
        FormResize(session, *window.widget);
    }
    window.widget->resize(1004, 654);
    FormResize(session, *window.widget);
    // At the design size the box has its design geometry although gScale is still 0.9: a relayout
    // follows the window's size, not the session's factor.
    EXPECT_EQ(window.box->geometry(), QRect(80, 20, 100, 21));
    EXPECT_DOUBLE_EQ(window.box->font().pointSizeF(), window.widget->font().pointSizeF());

    window.widget->resize(904, 589);
    FormResize(session, *window.widget);
    EXPECT_EQ(window.box->geometry(), scaled);
    EXPECT_DOUBLE_EQ(window.box->font().pointSizeF(), scaledFont);
}

class MainWindowTest : public FormScalingTest {
protected:
    MainWindowTest() {
        // The main window takes ownership of the area, which is why a plain pointer is enough.
        main.setCentralWidget(area);
        main.resize(1200, 900);
        main.show();
    }

    // Opens a child of 6000 × 4500 twips, which is 400 × 300 pixels at a factor of 1. The object
    // name matters only to RescaleMenu, the caption to ShowChildList.
    QWidget* addChild(const QString& caption, const QString& name = {}) {
        auto* child = new QWidget;
        child->setWindowTitle(caption);
        child->setObjectName(name);
        new ui::FormLayout(*child, {6000, 4500});
        // Loaded, scaled, then shown, as every window is opened.
        QMdiSubWindow* sub = area->addSubWindow(child);
        FormScale(session, *child);
        sub->show();
        return child;
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
};

TEST_F(MainWindowTest, ChildWindowsAreCentredInTheMdiArea) {
    QWidget* child = addChild(u"受託入力"_s);
    const QWidget* frame = child->parentWidget();
    // Child windows are placed within the viewport, so its size counts here and not the session's
    // screen size.
    const QSize room = area->viewport()->size();
    EXPECT_EQ(frame->pos(),
              QPoint((room.width() - frame->width()) / 2, (room.height() - frame->height()) / 2));

    // A maximised window stays as it is.
    auto* sub = static_cast<QMdiSubWindow*>(child->parentWidget());
    sub->showMaximized();
    const QRect maximised = sub->geometry();
    FormCenter(session, *child);
    EXPECT_EQ(sub->geometry(), maximised);
}

TEST_F(MainWindowTest, DialogsAreCentredOverTheMainWindow) {
    // Moves the main window's centre to about 700, 500, away from the 960, 600 of the session's
    // screen, so that centring on the wrong one would show.
    main.move(100, 50);
    QDialog dialog(&main);
    new ui::FormLayout(dialog, {6000, 3000});
    FormScale(session, dialog);
    EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());
}

TEST_F(MainWindowTest, ShowChildListInLoadOrder) {
    ShowChildList(main);
    EXPECT_EQ(main.statusBar()->currentMessage(), QString());
    addChild(u"A"_s);
    addChild(u"B"_s);
    ShowChildList(main);
    EXPECT_TRUE(main.statusBar()->isVisible());
    // Each caption is followed by the separator, the last one too.
    EXPECT_EQ(main.statusBar()->currentMessage(), u"A - B - "_s);
}

TEST_F(MainWindowTest, RescaleMenuResizesTheMenuScreenOnly) {
    // No menu screen is open yet, so this call finds nothing to resize; its factors must not show
    // up in the sizes below.
    RescaleMenu(main, 2, 2);
    QWidget* menu = addChild(u"メニュー"_s, u"newMenu_frm"_s);
    QWidget* work = addChild(u"受託入力"_s);
    RescaleMenu(main, 1.5, 0.5);
    // Lets pending events run before the sizes are read.
    QTest::qWait(0);
    // The factors apply to width and height separately: 400 × 1.5 = 600 and 300 × 0.5 = 150. The
    // other child keeps its size.
    EXPECT_EQ(menu->size(), QSize(600, 150));
    EXPECT_EQ(work->size(), QSize(400, 300));
}

TEST_F(MainWindowTest, ResetMainSizeByScale) {
    session.gScale = scaleOf(9000);
    main.showMaximized();
    // The maximised state has to end as well, or the window would go on filling the screen instead
    // of taking its standard size for a factor of 0.9.
    ResetMainSize(session, main);
    EXPECT_FALSE(main.isMaximized());
    EXPECT_EQ(main.size(), QSize(978, 720));
}

} // namespace
} // namespace kadrelo
