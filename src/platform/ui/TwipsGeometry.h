// Geometry in twips, the unit the ledger's windows are designed in: 1440 to
// the inch, so 15 twips make one pixel at 96 dots per inch. Windows declare
// their sizes and their controls' places in twips; these helpers turn them
// into pixels at a given scale.
#pragma once

#include <QRect>
#include <QSize>

namespace kadrelo::ui {

inline constexpr double TwipsPerPixel = 15.0;

// Twips to whole pixels at a factor, to the nearest pixel.
int twipsToPixels(double twips, double factor = 1.0);
double pixelsToTwips(int pixels);

struct TwipsSize {
    double width = 0;
    double height = 0;

    QSize toPixels(double widthFactor, double heightFactor) const;
};

// A control's place in its container: left, top, width and height.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRect toPixels(double widthFactor, double heightFactor) const;
};

// A place in twips at the design size, for windows that are never scaled.
inline QRect designRect(int left, int top, int width, int height) {
    return TwipsRect{double(left), double(top), double(width), double(height)}.toPixels(1, 1);
}

} // namespace kadrelo::ui
