// Which modifier keys are held down at this moment. The start-up reads it to
// let a second copy run, the menu commands to open a further instance of a
// window; tests give a fixed state instead of the real keyboard.
#pragma once

namespace kadrelo::os {

class KeyboardState {
public:
    virtual ~KeyboardState() = default;

    virtual bool shiftHeld() const = 0;
    virtual bool ctrlHeld() const = 0;
};

} // namespace kadrelo::os
