// The size both menu screens take when they load, in twips; their pictures
// and controls are placed within it.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QRectF>

namespace kadrelo::shell {

inline constexpr ui::TwipsSize MenuScreenSize{12750, 9000};

// A place given in twips of the screen's design, within the area the
// screen's background is drawn in at its present size.
inline QRectF designPlace(const QRectF& area, double left, double top, double width,
                          double height) {
    const double x = area.width() / MenuScreenSize.width;
    const double y = area.height() / MenuScreenSize.height;
    return {area.left() + left * x, area.top() + top * y, width * x, height * y};
}

} // namespace kadrelo::shell
