#include "platform/ui/WindowFrame.h"

#include <QLayout>
#include <QMdiSubWindow>

namespace kadrelo::ui {

QWidget& windowFrame(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return *sub;
    return window;
}

const QWidget& windowFrame(const QWidget& window) {
    return windowFrame(const_cast<QWidget&>(window));
}

bool isMinimised(const QWidget& window) {
    return windowFrame(window).isMinimized();
}

bool isMaximised(const QWidget& window) {
    return windowFrame(window).isMaximized();
}

void resizeClient(QWidget& window, QSize size) {
    QWidget& frame = windowFrame(window);
    if (&frame != &window) {
        // The sub-window's title bar and borders are its contents margins;
        // its layout may add margins of its own around the client.
        QMargins margins = frame.contentsMargins();
        if (frame.layout())
            margins += frame.layout()->contentsMargins();
        frame.resize(size.grownBy(margins));
    }
    window.resize(size);
}

} // namespace kadrelo::ui
