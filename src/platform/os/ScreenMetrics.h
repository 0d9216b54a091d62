// The size of the screen in pixels, read by the start-up, the window scaling
// and the menu screens. Tests give a fixed size so the small-screen rules
// can be checked on any machine.
#pragma once

#include <QSize>

namespace kadrelo::os {

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;

    virtual QSize screenSize() const = 0;
};

} // namespace kadrelo::os
