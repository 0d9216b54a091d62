/*
 * Applies the scale factor to windows and places their frames on the screen or in the MDI area.
 * Sizes go through a window's FormLayout where it has one, and scaleOnce makes one where it is
 * missing. Positions are set on what windowFrame returns, so an MDI child moves with its
 * sub-window.
 */
#include "platform/ui/WindowScaling.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/WindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr QSize SmallScreenLimit{1280, 1024};

// The size a window that declared no twips layout was made for: the size it
// was given, else the size it would take when shown.
QSize presentSize(const QWidget& window) {
    const QSize hint = window.sizeHint();
    // Qt sets WA_Resized once a widget has been given a size, so a hidden window sized beforehand
    // keeps that size instead of its hint.
    if (window.isVisible() || window.testAttribute(Qt::WA_Resized) || !hint.isValid())
        return window.size();
    return hint;
}

} // namespace

void settleScale(Currency& scale, QSize screenPixels) {
    const Currency one = Currency::fromYen(1);
    // One short side is enough: 1920 × 1000 turns 1 into 0.9. A factor already below 1 is not
    // lowered again, so a second call changes nothing.
    if (scale == one && (screenPixels.width() < SmallScreenLimit.width() ||
                         screenPixels.height() < SmallScreenLimit.height()))
        scale = Currency::fromRaw(9000);
    // A factor of 0 or less would make windows vanish.
    if (scale <= Currency() || scale > one)
        scale = one;
}

bool scaleOnce(QWidget& window, double scale) {
    QWidget& frame = windowFrame(window);
    if (frame.isMinimized())
        frame.showNormal();
    FormLayout* layout = FormLayout::of(window);
    if (!layout) {
        const QSize size = presentSize(window);
        // The present pixels become the design at factor 1: a width of 400 pixels is declared as
        // 6000 twips.
        layout =
            new FormLayout(window, {pixelsToTwips(size.width()), pixelsToTwips(size.height())});
    }
    return layout->scaleFirstShow(scale);
}

void fitFrameToLayout(QWidget& window) {
    if (const FormLayout* layout = FormLayout::of(window))
        resizeClient(window, layout->clientSize());
}

void centreWindow(QWidget& window, QSize screenPixels) {
    QWidget& frame = windowFrame(window);
    if (frame.isMaximized() || frame.isMinimized())
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&frame)) {
        const QMdiArea* area = sub->mdiArea();
        if (!area)
            return;
        // In a viewport 800 wide, a frame of 600 goes to x = 100; one of 1000 goes to 0, not -100.
        const QSize room = area->viewport()->size();
        // The title bar stays inside the area even when the window is larger.
        frame.move(std::max(0, (room.width() - frame.width()) / 2),
                   std::max(0, (room.height() - frame.height()) / 2));
        return;
    }
    // The positions below are screen coordinates, which an embedded widget's move would take as
    // relative to its parent.
    if (!frame.isWindow())
        return;
    const QWidget* owner = frame.parentWidget();
    const QRect around =
        owner ? owner->window()->frameGeometry() : QRect(QPoint(0, 0), screenPixels);
    if (around.isEmpty())
        return;
    // Measured with title bar and borders, because move places the frame's corner, not the client
    // area's.
    QRect placed(QPoint(0, 0), frame.frameGeometry().size());
    placed.moveCenter(around.center());
    frame.move(placed.topLeft());
}

QString childListText(const QMdiArea& area) {
    QString text;
    for (const QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
        const QWidget* child = sub->widget();
        text += (child ? child->windowTitle() : sub->windowTitle()) + u" - "_s;
    }
    return text;
}

void showChildList(const QMdiArea& area, QStatusBar& statusBar) {
    statusBar.setVisible(true);
    statusBar.showMessage(childListText(area));
}

void rescaleChildren(QMdiArea& area, const QStringList& objectNames, double widthFactor,
                     double heightFactor) {
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
        QWidget* child = sub->widget();
        if (!child || !objectNames.contains(child->objectName()))
            continue;
        sub->show();
        if (FormLayout* layout = FormLayout::of(*child)) {
            layout->rescale(widthFactor, heightFactor);
        } else {
            // Without a layout the factors act on the current size, so calls add up: 400 wide at
            // 1.5 becomes 600, then 900.
            resizeClient(*child, QSize(int(std::lround(child->width() * widthFactor)),
                                       int(std::lround(child->height() * heightFactor))));
        }
        // An MDI child is centred in its area's viewport, so the screen size is not read and may
        // be empty.
        centreWindow(*child, {});
    }
}

void resizeMainWindow(QWidget& mainWindow, QSize size) {
    if (mainWindow.isMaximized() || mainWindow.isMinimized())
        mainWindow.showNormal();
    mainWindow.resize(size);
    mainWindow.show();
}

} // namespace kadrelo::ui
