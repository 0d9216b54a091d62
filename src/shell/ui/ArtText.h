// Text inside the menu pictures: the Mincho face for the Edo style and the
// Gothic face for the modern one, fitted to the room it has, horizontally
// or in vertical columns read right to left.
#pragma once

#include "shell/core/MenuPageState.h"

#include <QColor>
#include <QFont>
#include <QStringList>

class QPainter;
class QRectF;

namespace kadrelo::shell {

QFont artFont(MenuStyle style, qreal pixelSize, bool bold);

struct TextLook {
    MenuStyle style;
    QColor colour;
    bool bold = false;
    // The largest size the text may take, in pixels.
    qreal maxPixels = 16;
    // Where fitted lines stand across their area.
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Lines one under the other, at the largest size that fits, centred
// vertically.
void drawFittedLines(QPainter& painter, const QRectF& area, const QStringList& lines,
                     const TextLook& look);
// Columns of vertical writing, the first on the right, centred in the area
// at the largest size that fits. A column of Latin letters is turned on
// its side, as vertical writing sets it.
void drawVerticalColumns(QPainter& painter, const QRectF& area, const QStringList& columns,
                         const TextLook& look);

} // namespace kadrelo::shell
