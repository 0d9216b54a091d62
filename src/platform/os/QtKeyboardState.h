// The keyboard state as the window system reports it right now (not as the
// last key event said), so keys held while the program starts are seen too.
#pragma once

#include "platform/os/KeyboardState.h"

namespace kadrelo::os {

class QtKeyboardState : public KeyboardState {
public:
    bool shiftHeld() const override;
    bool ctrlHeld() const override;
};

} // namespace kadrelo::os
