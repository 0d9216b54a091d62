// Asks the window system for the modifiers at the moment of the call. Under
// some Wayland compositors this only knows keys pressed while one of our
// windows had the focus; X11 reports the real state.
#include "platform/os/QtKeyboardState.h"

#include <QGuiApplication>

namespace kadrelo::os {

bool QtKeyboardState::shiftHeld() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtKeyboardState::ctrlHeld() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace kadrelo::os
