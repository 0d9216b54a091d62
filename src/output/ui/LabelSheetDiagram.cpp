#include "output/ui/LabelSheetDiagram.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The drawing in its own units, fitted into the widget with its shape kept.
constexpr QSizeF Canvas{640, 130};
constexpr QPointF SheetCorner{100, 8};
constexpr double LeftMargin = 60;
constexpr double TopMargin = 30;
constexpr double LabelWidth = 140;
constexpr double LabelHeight = 34;
constexpr double GapX = 40;
constexpr double GapY = 16;
constexpr double Head = 5;

QRectF labelAt(int col, int row) {
    return {SheetCorner.x() + LeftMargin + col * (LabelWidth + GapX),
            SheetCorner.y() + TopMargin + row * (LabelHeight + GapY), LabelWidth, LabelHeight};
}

// A dimension arrow with a head at both ends.
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF along = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF across(-along.y(), along.x());
    for (const auto& [tip, back] : {std::pair{from, along}, std::pair{to, -along}}) {
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + back * Head + across * Head / 2);
        head.lineTo(tip + back * Head - across * Head / 2);
        head.closeSubpath();
        p.fillPath(head, p.pen().color());
    }
}

} // namespace

LabelSheetDiagram::LabelSheetDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName(u"LabelDiagram"_s);
}

void LabelSheetDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF fitted = Canvas.scaled(size(), Qt::KeepAspectRatio);
    p.setViewport(
        QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted)
            .toRect());
    p.setWindow(QRectF(QPointF(0, 0), Canvas).toRect());
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    const QColor ink = palette().color(QPalette::WindowText);
    // The sheet's top and left edges, running on out of the picture.
    p.setPen(QPen(ink, 1.5));
    p.drawLine(SheetCorner, {Canvas.width(), SheetCorner.y()});
    p.drawLine(SheetCorner, {SheetCorner.x(), Canvas.height()});
    p.setPen(QPen(ink, 1));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            p.fillRect(labelAt(col, row), palette().color(QPalette::Base));
            p.drawRect(labelAt(col, row));
        }
    }

    const QRectF first = labelAt(0, 0);
    const QRectF right = labelAt(1, 0);
    const QRectF below = labelAt(1, 1);
    const double strip = SheetCorner.y() + TopMargin / 2;
    // Top margin: from the sheet's edge down to the first label.
    arrow(p, {first.left() + 20, SheetCorner.y()}, {first.left() + 20, first.top()});
    p.drawText(QRectF(first.left() + 28, SheetCorner.y(), 120, TopMargin),
               Qt::AlignLeft | Qt::AlignVCenter, u"余白（縦方向）"_s);
    // Left margin: from the sheet's edge across to the first label.
    arrow(p, {SheetCorner.x(), first.center().y()}, {first.left(), first.center().y()});
    p.drawText(QRectF(0, first.top(), SheetCorner.x() - 6, LabelHeight),
               Qt::AlignRight | Qt::AlignVCenter, u"余白（横方向）"_s);
    // Gap across: between the two columns, measured above them.
    p.setPen(QPen(ink, 0.5, Qt::DotLine));
    p.drawLine(QPointF(first.right(), first.top()), QPointF(first.right(), strip - 6));
    p.drawLine(QPointF(right.left(), right.top()), QPointF(right.left(), strip - 6));
    p.setPen(QPen(ink, 1));
    arrow(p, {first.right(), strip}, {right.left(), strip});
    p.drawText(QRectF(right.left() + 8, SheetCorner.y(), LabelWidth, TopMargin),
               Qt::AlignLeft | Qt::AlignVCenter, u"ラベルの間隔（横方向）"_s);
    // Gap down: between the two rows, measured to their right.
    const double side = right.right() + 24;
    p.setPen(QPen(ink, 0.5, Qt::DotLine));
    p.drawLine(QPointF(right.right(), right.bottom()), QPointF(side + 6, right.bottom()));
    p.drawLine(QPointF(below.right(), below.top()), QPointF(side + 6, below.top()));
    p.setPen(QPen(ink, 1));
    arrow(p, {side, right.bottom()}, {side, below.top()});
    p.drawText(QRectF(side + 8, right.bottom() - LabelHeight, Canvas.width() - side - 8,
                      GapY + 2 * LabelHeight),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, u"ラベルの間隔（縦方向）"_s);
}

} // namespace kadrelo::output
