#include "platform/ui/FontFitting.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kadrelo::ui {

namespace {

constexpr double SmallestPoints = 6;
constexpr double Step = 0.25;

double pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pixelSize() * 72.0 / dpi;
}

} // namespace

QFont fontFitting(const QFont& font, const QString& text, int width) {
    if (width <= 0 || QFontMetrics(font).horizontalAdvance(text) <= width)
        return font;
    QFont smaller = font;
    const auto fits = [&](double points) {
        smaller.setPointSizeF(points);
        return QFontMetrics(smaller).horizontalAdvance(text) <= width;
    };
    // From the proportional guess, up while a quarter more still fits, then
    // down until it surely fits: glyph widths round, so the guess is near.
    const double original = pointsOf(font);
    double points = std::max(
        SmallestPoints,
        std::floor(original * width / QFontMetrics(font).horizontalAdvance(text) / Step) * Step);
    while (points + Step < original && fits(points + Step))
        points += Step;
    while (points > SmallestPoints && !fits(points))
        points -= Step;
    smaller.setPointSizeF(std::max(SmallestPoints, points));
    return smaller;
}

} // namespace kadrelo::ui
