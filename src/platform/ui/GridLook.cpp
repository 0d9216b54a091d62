#include "platform/ui/GridLook.h"

#include <QCoreApplication>
#include <QProxyStyle>

namespace kadrelo::ui {

namespace {

// The room beside a heading's text, each side.
constexpr int HeadingMarginPixels = 1;
// A cell's text stands this plus one pixel from the cell's edge.
constexpr int CellFocusMarginPixels = 0;

class CellRoom : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_HeaderMargin:
            return HeadingMarginPixels;
        case PM_FocusFrameHMargin:
            return CellFocusMarginPixels;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

QStyle& gridLook() {
    // The proxy makes its own desktop style, so it never points at a style
    // the application has replaced since.
    static QStyle* const style = [] {
        auto* look = new CellRoom;
        look->setParent(QCoreApplication::instance());
        return look;
    }();
    return *style;
}

} // namespace kadrelo::ui
