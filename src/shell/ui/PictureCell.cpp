/*
 * Paints one artwork over the widget's whole rectangle and turns mouse events into the clicked and
 * pointerMoved signals.
 */
#include "shell/ui/PictureCell.h"

#include <QMouseEvent>
#include <QPainter>

namespace kadrelo::shell {

PictureCell::PictureCell(MenuStyle style, const Art& art, QWidget* parent)
    : QWidget(parent), m_style(style), m_art(art) {
    // Without tracking, Qt sends move events only while a button is held, so plain hovering would
    // emit no pointerMoved.
    setMouseTracking(true);
}

void PictureCell::setArt(const Art& art) {
    if (art == m_art)
        return;
    m_art = art;
    update();
}

void PictureCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintArt(painter, QRectF(rect()), m_style, m_art);
}

void PictureCell::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureCell::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the same picture.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, so the next click needs a fresh press whatever the slot does.
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

void PictureCell::mouseMoveEvent(QMouseEvent*) {
    Q_EMIT pointerMoved();
}

} // namespace kadrelo::shell
