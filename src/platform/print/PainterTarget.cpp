#include "platform/print/PainterTarget.h"

#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

constexpr int TwipsPerPoint = 20;

int wholeTwips(qreal twips) {
    return static_cast<int>(std::lround(twips));
}

} // namespace

QFont PainterTarget::fontOf(const TargetFont& font) {
    QFont face(printFontFamily(font.name));
    // Sized in the painter's unit, so the size is the same on every device.
    face.setPixelSize(font.points * TwipsPerPoint);
    return face;
}

QSize PainterTarget::textSize(const TargetFont& font, const QString& text) const {
    const QFontMetricsF metrics(fontOf(font));
    return {wholeTwips(metrics.horizontalAdvance(text)), wholeTwips(metrics.height())};
}

void PainterTarget::drawText(const TargetFont& font, QPoint topLeft, const QString& text) {
    const QFont face = fontOf(font);
    QPainter& page = painter();
    page.setFont(face);
    page.setPen(Qt::black);
    page.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(face).ascent()), text);
}

void PainterTarget::drawLine(QPoint from, QPoint to) {
    QPainter& page = painter();
    page.setPen(QPen(Qt::black, 0));
    page.drawLine(from, to);
}

std::optional<QSize> PainterTarget::pictureSize(const QString& file) const {
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return std::nullopt;
    return size;
}

void PainterTarget::drawPicture(const QString& file, const QRect& area) {
    const QImage picture(file);
    if (picture.isNull())
        throw DrawingError(DrawingErrorNo::InvalidPicture, u"ピクチャが不正です: "_s + file);
    painter().drawImage(QRectF(area), picture);
}

} // namespace kadrelo::print
