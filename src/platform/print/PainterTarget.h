// The drawing of the print script on a painter whose unit is one twip: the
// printer's page and the preview's page picture both draw through it, and
// both measure text in the print font table's face at 1440 units an inch
// (a point being 20 twips), so a line that fits in the preview fits on
// paper.
#pragma once

#include "platform/print/DrawingTarget.h"

#include <QFont>

class QPainter;

namespace kadrelo::print {

class PainterTarget : public DrawingTarget {
public:
    QSize textSize(const TargetFont& font, const QString& text) const override;
    void drawText(const TargetFont& font, QPoint topLeft, const QString& text) override;
    void drawLine(QPoint from, QPoint to) override;
    std::optional<QSize> pictureSize(const QString& file) const override;
    void drawPicture(const QString& file, const QRect& area) override;

protected:
    // The painter of the page begun, in twips from the drawable area's
    // top-left corner.
    virtual QPainter& painter() = 0;

private:
    static QFont fontOf(const TargetFont& font);
};

} // namespace kadrelo::print
