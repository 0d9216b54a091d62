/*
 * Picks a font for each column heading to suit its section's width, then leaves the drawing to
 * QHeaderView, which paints the text with the painter's font.
 */
#include "platform/ui/GridHeader.h"

#include "platform/ui/FontFitting.h"

#include <QPainter>
#include <QStyle>

namespace kadrelo::ui {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setTextElideMode(Qt::ElideNone);
}

QFont GridHeader::fontFitting(const QString& heading, int sectionWidth) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // With a header margin of 1, a 40 pixel section leaves 38 for the text.
    return ui::fontFitting(font(), heading, sectionWidth - 2 * margin);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QString heading =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->save();
    painter->setFont(fontFitting(heading, rect.width()));
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
}

} // namespace kadrelo::ui
