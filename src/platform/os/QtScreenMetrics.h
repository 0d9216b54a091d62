// The primary screen's size as the window system reports it.
#pragma once

#include "platform/os/ScreenMetrics.h"

namespace kadrelo::os {

class QtScreenMetrics : public ScreenMetrics {
public:
    QSize screenSize() const override;
};

} // namespace kadrelo::os
