// Reads the primary screen at every call, so a changed resolution is seen by
// the next window that asks. Sizes are Qt's device-independent pixels, the
// pixels every window geometry of the program is given in.
#include "platform/os/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace kadrelo::os {

QSize QtScreenMetrics::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize();
}

} // namespace kadrelo::os
