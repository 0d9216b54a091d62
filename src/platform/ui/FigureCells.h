// How a grid paints a cell: an amount, a date, a number or a code wider
// than its column is drawn smaller until it shows whole, since a cut figure
// reads as another figure ("1,250,000" cut to "250,000"). Free texts stay in
// the grid's font and are cut where the column ends.
#pragma once

#include <QStyledItemDelegate>

namespace kadrelo::ui {

class FigureCells : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Digits and the signs written with them, nothing else.
    static bool isFigure(const QString& text);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace kadrelo::ui
