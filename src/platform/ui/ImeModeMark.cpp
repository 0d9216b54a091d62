/*
 * Keeps a box's mode as a dynamic property on the widget, so any widget can carry one without a
 * class of its own.
 */
#include "platform/ui/ImeModeMark.h"

#include <QVariant>
#include <QWidget>

namespace kadrelo::ui {

namespace {

constexpr char ImeModeProperty[] = "kadreloImeMode";

} // namespace

void setImeMode(QWidget& box, ImeMode mode) {
    box.setProperty(ImeModeProperty, static_cast<int>(mode));
    box.setAttribute(Qt::WA_InputMethodEnabled, mode != ImeMode::Off);
}

ImeMode imeModeOf(const QWidget& box) {
    const QVariant mark = box.property(ImeModeProperty);
    // The mark goes first: the attribute only tells off from the rest.
    if (mark.isValid())
        return static_cast<ImeMode>(mark.toInt());
    return box.testAttribute(Qt::WA_InputMethodEnabled) ? ImeMode::NoControl : ImeMode::Off;
}

} // namespace kadrelo::ui
