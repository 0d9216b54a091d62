// The windows were designed with a proportional Mincho face; on Linux the
// Noto CJK faces stand in for it.
#include "platform/ui/DialogLook.h"

#include "platform/ui/FormLayout.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr int IconPixels = 32;

// Twips that give at least the pixels at the factor, whatever the rounding.
double twipsCovering(int pixels, double factor) {
    // One pixel more than asked absorbs the rounding: 10 pixels at factor 2 become the twips of 11
    // / 2 pixels, which scale back to 11. Zero or less gives 0, so an axis that has room enough
    // does not change.
    return pixels <= 0 ? 0.0 : (pixels + 1) * TwipsPerPixel / factor;
}

} // namespace

QFont designFont(qreal points) {
    QFont font;
    font.setFamilies({u"ＭＳ Ｐ明朝"_s, u"Noto Serif CJK JP"_s, u"Noto Sans CJK JP"_s});
    font.setPointSizeF(points);
    return font;
}

QLabel* addIconImage(QWidget& window, const QIcon& icon, QRect place) {
    auto* image = new QLabel(&window);
    image->setObjectName(u"Image"_s);
    image->setGeometry(place);
    image->setPixmap(icon.pixmap(IconPixels, IconPixels));
    return image;
}

// Call this before the window is shown: changing the flags of a visible window hides it. With the
// customise hint set, the title bar has only the parts named here.
void useCloseOnlyFrame(QWidget& window) {
    window.setWindowFlags(window.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void growDesign(QWidget& window, QSize extraPixels, const QList<QWidget*>& growing,
                const QList<QWidget*>& moving) {
    FormLayout* layout = FormLayout::of(window);
    // Callers pass a negative size when the text already fits. One positive axis is enough to go
    // on.
    if (!layout || (extraPixels.width() <= 0 && extraPixels.height() <= 0))
        return;
    const double extraWidth = twipsCovering(extraPixels.width(), layout->widthFactor());
    const double extraHeight = twipsCovering(extraPixels.height(), layout->heightFactor());
    const QSize before = window.size();
    for (QWidget* control : growing) {
        // The design is changed, not the geometry, because the layout computes the geometry from
        // it.
        TwipsRect design = layout->designOf(*control);
        design.width += extraWidth;
        design.height += extraHeight;
        layout->setDesign(*control, design);
    }
    for (QWidget* control : moving) {
        TwipsRect design = layout->designOf(*control);
        design.left += extraWidth;
        design.top += extraHeight;
        layout->setDesign(*control, design);
    }
    const TwipsSize size = layout->designSize();
    layout->setDesignSize({size.width + extraWidth, size.height + extraHeight});
    // Measured rather than taken from extraPixels, since the twips are rounded up. A growth of 21
    // pixels moves the window back by 10.
    const QSize grown = window.size() - before;
    window.move(window.pos() - QPoint(grown.width() / 2, grown.height() / 2));
}

} // namespace kadrelo::ui
