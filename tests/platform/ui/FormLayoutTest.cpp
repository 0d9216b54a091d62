// A window laid out from its design in twips: first-show scaling, resizes
// that always start again from the design (so a window resized many times
// and brought back to a size is exactly as it was at that size), the
// controls that keep their size at the first scaling, and the MDI frame.
#include "platform/ui/FormLayout.h"

#include "support/WidgetTestApp.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace kadrelo::ui;

namespace {

// The layout state of a window's controls, to compare whole layouts.
struct Snapshot {
    QSize window;
    QList<QRect> geometries;
    QList<double> fontPoints;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class FormLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        QFont font = window->font();
        font.setPointSizeF(9);
        window->setFont(font);
        layout = new FormLayout(*window, {15060, 9810});
        box = new QLineEdit(window.get());
        layout->add(*box, {1200, 300, 1500, 315});
        check = new QCheckBox(window.get());
        layout->add(*check, {165, 900, 1200, 255}, ScaleRule::PositionOnly);
        frame = new QFrame(window.get());
        layout->add(*frame, {300, 1500, 6000, 3000});
        inFrame = new QLineEdit(frame);
        layout->add(*inFrame, {150, 150, 3000, 315});
    }

    Snapshot snapshot() const {
        Snapshot shot{window->size(), {}, {}};
        for (const QWidget* control :
             {static_cast<QWidget*>(box), static_cast<QWidget*>(check),
              static_cast<QWidget*>(frame), static_cast<QWidget*>(inFrame)}) {
            shot.geometries << control->geometry();
            shot.fontPoints << control->font().pointSizeF();
        }
        return shot;
    }

    std::unique_ptr<QWidget> window;
    FormLayout* layout = nullptr;
    QLineEdit* box = nullptr;
    QCheckBox* check = nullptr;
    QFrame* frame = nullptr;
    QLineEdit* inFrame = nullptr;
};

TEST_F(FormLayoutTest, DesignSizeInPixels) {
    EXPECT_EQ(FormLayout::of(*window), layout);
    EXPECT_EQ(window->size(), QSize(1004, 654));
    EXPECT_EQ(box->geometry(), QRect(80, 20, 100, 21));
    EXPECT_EQ(check->geometry(), QRect(11, 60, 80, 17));
    EXPECT_EQ(inFrame->geometry(), QRect(10, 10, 200, 21));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.0);
}

TEST_F(FormLayoutTest, FirstShowScalesOnce) {
    ASSERT_TRUE(layout->scaleFirstShow(0.9));
    EXPECT_EQ(window->size(), QSize(904, 589));
    EXPECT_EQ(box->geometry(), QRect(72, 18, 90, 19));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.1);
    // A check box is moved but keeps its size and font at the first scaling.
    EXPECT_EQ(check->geometry(), QRect(10, 54, 80, 17));
    EXPECT_DOUBLE_EQ(check->font().pointSizeF(), 9.0);

    const Snapshot scaled = snapshot();
    EXPECT_FALSE(layout->scaleFirstShow(0.5));
    EXPECT_EQ(snapshot(), scaled);
}

TEST_F(FormLayoutTest, ResizesStartFromTheDesign) {
    window->show();
    layout->scaleFirstShow(0.9);
    const Snapshot scaled = snapshot();

    window->resize(1004, 654);
    // At the design size the check box is laid out as designed, scaled up
    // from its first-show size.
    EXPECT_EQ(box->geometry(), QRect(80, 20, 100, 21));
    EXPECT_EQ(check->geometry(), QRect(11, 60, 89, 19));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(check->font().pointSizeF(), 10.0);

    window->resize(1200, 700);
    EXPECT_EQ(box->geometry(), QRect(96, 21, 120, 22));

    for (int i = 0; i < 200; ++i)
        window->resize(500 + (i * 37) % 900, 300 + (i * 53) % 500);
    window->resize(904, 589);
    EXPECT_EQ(snapshot(), scaled);

    for (int i = 0; i < 200; ++i)
        window->resize(700 + i % 7, 500 + i % 11);
    window->resize(904, 589);
    EXPECT_EQ(snapshot(), scaled);
}

TEST_F(FormLayoutTest, RescaleMultipliesTheSize) {
    layout->scaleFirstShow(0.9);
    const Snapshot scaled = snapshot();
    layout->rescale(1.25, 1.5);
    EXPECT_EQ(window->size(), QSize(1130, 883));
    layout->rescale(0.8, 1 / 1.5);
    EXPECT_EQ(window->size(), scaled.window);
    EXPECT_EQ(box->geometry(), scaled.geometries[0]);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.1);
}

TEST_F(FormLayoutTest, SizesTheClientOfAnMdiFrame) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1200, 900);
    main.show();
    QWidget* inner = window.release();
    QMdiSubWindow* sub = area->addSubWindow(inner);
    layout->scaleFirstShow(0.9);
    sub->show();
    EXPECT_EQ(inner->size(), QSize(904, 589));
    EXPECT_EQ(box->geometry(), QRect(72, 18, 90, 19));
}

} // namespace
