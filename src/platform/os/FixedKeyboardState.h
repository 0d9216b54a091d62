// A keyboard state chosen by a test: the keys it says are held, nothing else.
#pragma once

#include "platform/os/KeyboardState.h"

namespace kadrelo::os {

class FixedKeyboardState : public KeyboardState {
public:
    explicit FixedKeyboardState(bool shift = false, bool ctrl = false)
        : m_shift(shift), m_ctrl(ctrl) {}

    void setHeld(bool shift, bool ctrl) {
        m_shift = shift;
        m_ctrl = ctrl;
    }

    bool shiftHeld() const override { return m_shift; }
    bool ctrlHeld() const override { return m_ctrl; }

private:
    bool m_shift;
    bool m_ctrl;
};

} // namespace kadrelo::os
