/*
 * Replaces the group box's own painting with a two-line etched frame and a caption over it.
 * captionRect is the single measure: paintEvent derives the height of the top line, the patch that
 * interrupts it and the baseline from it, so a change there moves all three.
 */
#include "platform/ui/CaptionFrame.h"

#include <QPainter>

#include <cmath>

namespace kadrelo::ui {

namespace {

constexpr int CaptionIndentPixels = 8;
constexpr int CaptionPaddingPixels = 2;
constexpr double IdeographicAscent = 0.88;

} // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect CaptionFrame::captionRect() const {
    const QFontInfo info(font());
    const int em = info.pixelSize();
    const int width = fontMetrics().horizontalAdvance(title()) + 2 * CaptionPaddingPixels;
    // An em of 15 gives a height of 16, so the line runs at 8 and the baseline lies at 14.
    return {CaptionIndentPixels, 0, title().isEmpty() ? 0 : width, em + 1};
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    const int lineTop = caption.height() / 2;
    // drawRect's outline reaches one pixel past the width: at 100 pixels wide, the light line's
    // right side falls on pixel 99.
    const QRect frame(0, lineTop, width() - 1, height() - lineTop - 1);
    // An etched line: dark, with a light one inside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Japanese characters fill the em from 0.88 of it above the baseline.
    const int baseline = caption.top() + int(std::lround(caption.height() * IdeographicAscent));
    painter.drawText(caption.left() + CaptionPaddingPixels, baseline, title());
}

} // namespace kadrelo::ui
