/*
 * Keeps the design place and font of each control and lays the window out from them at a width and
 * a height factor. The factors come from `scaleFirstShow` or `rescale`, which resize the window,
 * or from the window's own size when a resize event arrives. `place` always computes from the
 * design, never from the present geometry, so rounding does not build up over repeated resizes.
 */
#include "platform/ui/FormLayout.h"

#include "platform/ui/CaptionRoom.h"
#include "platform/ui/WindowFrame.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kadrelo::ui {

FormLayout::FormLayout(QWidget& window, TwipsSize design)
    : QObject(&window), m_window(window), m_design(design) {
    window.installEventFilter(this);
    resizeClient(window, clientSize());
}

FormLayout* FormLayout::of(const QWidget& window) {
    // Direct children only, so the layout of a window nested inside this one is not taken for its
    // own.
    return window.findChild<FormLayout*>(QString(), Qt::FindDirectChildrenOnly);
}

void FormLayout::add(QWidget& control, const TwipsRect& design, ScaleRule rule) {
    const QFont font = control.font();
    // A font has its size in points or in pixels and reports -1 for the other; `place` scales
    // whichever is positive.
    m_controls.push_back({&control, design, rule, font.pointSizeF(), font.pixelSize()});
    place(m_controls.back());
}

TwipsRect FormLayout::designOf(const QWidget& control) const {
    for (const Control& held : m_controls) {
        if (held.widget == &control)
            return held.design;
    }
    return {};
}

// Places no control itself; they follow when the window's resize event comes.
void FormLayout::setDesignSize(TwipsSize design) {
    m_design = design;
    resizeClient(m_window, clientSize());
}

void FormLayout::setDesign(const QWidget& control, const TwipsRect& design) {
    for (Control& held : m_controls) {
        if (held.widget == &control) {
            held.design = design;
            place(held);
        }
    }
}

bool FormLayout::scaleFirstShow(double scale) {
    if (m_scaled)
        return false;
    m_scaled = true;
    // Set before the factors are applied, because `place` divides by it for position-only
    // controls.
    m_firstShowScale = scale;
    applyFactors(scale, scale);
    return true;
}

// Multiplies the present factors: 1.5 rescaled by 1.2 gives 1.8.
void FormLayout::rescale(double widthFactor, double heightFactor) {
    applyFactors(m_widthFactor * widthFactor, m_heightFactor * heightFactor);
}

void FormLayout::relayout() {
    followClientSize();
    for (const Control& control : m_controls)
        place(control);
}

bool FormLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Resize && !isMinimised(m_window))
        relayout();
    return QObject::eventFilter(watched, event);
}

void FormLayout::applyFactors(double widthFactor, double heightFactor) {
    // Stored before the window is resized, so that the resize event finds the present factor
    // matching and keeps it. The loop below is still needed when the size stays the same and no
    // event comes.
    m_widthFactor = widthFactor;
    m_heightFactor = heightFactor;
    resizeClient(m_window, clientSize());
    for (const Control& control : m_controls)
        place(control);
}

void FormLayout::followClientSize() {
    const QSize size = m_window.size();
    m_widthFactor = factorFor(size.width(), m_design.width, m_widthFactor);
    m_heightFactor = factorFor(size.height(), m_design.height, m_heightFactor);
}

double FormLayout::factorFor(int pixels, double designTwips, double present) const {
    if (designTwips <= 0)
        return present;
    // The present factor, the first-show scale and the design itself give
    // their exact layout back whenever the window has their size again;
    // any other size (the user's, or one the window system imposed) sets
    // the factor from that size.
    for (const double factor : {present, m_firstShowScale, 1.0}) {
        if (twipsToPixels(designTwips, factor) == pixels)
            return factor;
    }
    // A width worth 12000 twips in a design 9600 wide gives 1.25.
    return pixelsToTwips(pixels) / designTwips;
}

void FormLayout::place(const Control& control) const {
    if (!control.widget)
        return;
    const TwipsRect& design = control.design;
    // Takes the first-show scale out of the size and font, not the position. With a first-show
    // scale of 1.5, a check box is moved by 1.5 but keeps its design size; once the window's
    // factor reaches 3, its size factor is 2.
    const double sizeDivisor = control.rule == ScaleRule::PositionOnly ? m_firstShowScale : 1.0;
    const double widthFactor = m_widthFactor / sizeDivisor;
    const double heightFactor = m_heightFactor / sizeDivisor;
    QFont font = control.widget->font();
    // Fonts follow the height factor alone, so a window made only wider keeps its text size. The
    // floor of 1 keeps the size valid in a very low window.
    if (control.fontPoints > 0)
        font.setPointSizeF(std::max(1.0, control.fontPoints * heightFactor));
    else if (control.fontPixels > 0)
        font.setPixelSize(std::max(1, int(std::lround(control.fontPixels * heightFactor))));
    control.widget->setFont(font);

    // Measured in the font just set.
    const QRect placed(
        twipsToPixels(design.left, m_widthFactor), twipsToPixels(design.top, m_heightFactor),
        twipsToPixels(design.width, widthFactor), twipsToPixels(design.height, heightFactor));
    control.widget->setGeometry(placeShowingCaption(*control.widget, placed));
}

} // namespace kadrelo::ui
