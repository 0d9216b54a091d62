// A grid's column headings. A heading wider than its column is drawn in a
// smaller size of the grid's font until it shows whole: the columns keep the
// widths of their design, and a heading is never cut or shortened to "…".
#pragma once

#include <QHeaderView>

namespace kadrelo::ui {

class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent);

    // The font a heading is drawn in within a column of that width.
    QFont fontFitting(const QString& heading, int sectionWidth) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace kadrelo::ui
