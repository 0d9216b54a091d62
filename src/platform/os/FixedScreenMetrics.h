// A screen size chosen by a test.
#pragma once

#include "platform/os/ScreenMetrics.h"

namespace kadrelo::os {

class FixedScreenMetrics : public ScreenMetrics {
public:
    explicit FixedScreenMetrics(QSize size) : m_size(size) {}

    void setScreenSize(QSize size) { m_size = size; }
    QSize screenSize() const override { return m_size; }

private:
    QSize m_size;
};

} // namespace kadrelo::os
