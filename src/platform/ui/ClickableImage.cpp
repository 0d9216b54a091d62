/*
 * Draws a help disc or a picker triangle into the label's pixmap and emits clicked on a left
 * release. Drawing happens only in resizeEvent, so the picture is rendered anew for each size
 * instead of being scaled.
 */
#include "platform/ui/ClickableImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

ClickableImage::ClickableImage(Picture picture, const QString& toolTip, QWidget* parent)
    : QLabel(parent), m_picture(picture) {
    setToolTip(toolTip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    // The press grabs the mouse, so a release outside the picture arrives here too; dragging off
    // it before letting go gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableImage::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    draw();
}

void ClickableImage::draw() {
    // The largest square that fits: 24 by 18 gives 18, and a question sign of 12 pixels. At least
    // 1, as a painter can't work on an empty pixmap.
    const int side = std::max(1, std::min(width(), height()));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_picture == Picture::Help) {
        // A blue disc with a question sign.
        painter.setBrush(QColor(0x30, 0x60, 0xC0));
        painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(1, side * 2 / 3));
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, u"?"_s);
    } else {
        // A downward triangle: the list that opens under the box.
        painter.setBrush(QColor(0x40, 0x40, 0x40));
        painter.drawPolygon(QPolygonF{
            {side * 0.15, side * 0.3}, {side * 0.85, side * 0.3}, {side * 0.5, side * 0.8}});
    }
    painter.end();
    setPixmap(pixmap);
}

} // namespace kadrelo::ui
