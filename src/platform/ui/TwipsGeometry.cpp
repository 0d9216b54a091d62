/*
 * Converts twips to pixels and back; sizes and rectangles convert each number separately through
 * twipsToPixels, widths by one factor, heights by the other.
 */
#include "platform/ui/TwipsGeometry.h"

#include <cmath>

namespace kadrelo::ui {

int twipsToPixels(double twips, double factor) {
    // Rounded once, after scaling: 100 twips give 7 pixels at 1, 6 at 0.9.
    return static_cast<int>(std::lround(twips * factor / TwipsPerPixel));
}

double pixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

QSize TwipsSize::toPixels(double widthFactor, double heightFactor) const {
    return {twipsToPixels(width, widthFactor), twipsToPixels(height, heightFactor)};
}

QRect TwipsRect::toPixels(double widthFactor, double heightFactor) const {
    return {twipsToPixels(left, widthFactor), twipsToPixels(top, heightFactor),
            twipsToPixels(width, widthFactor), twipsToPixels(height, heightFactor)};
}

} // namespace kadrelo::ui
