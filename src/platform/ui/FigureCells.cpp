/*
 * Gives a grid cell whose text is a figure a font small enough for its column. The base delegate
 * fills the option first, so the text, font and cell rectangle it chose are what gets tested and
 * measured.
 */
#include "platform/ui/FigureCells.h"

#include "platform/ui/FontFitting.h"

#include <QStyle>

namespace kadrelo::ui {

bool FigureCells::isFigure(const QString& text) {
    static const QString signs = QStringLiteral(",./:-+()%¥\\ ");
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!signs.contains(c))
            return false;
    }
    // Signs alone, such as "-", or an empty text make no figure.
    return digit;
}

void FigureCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!isFigure(option->text))
        return;
    const QStyle* style = option->widget ? option->widget->style() : nullptr;
    // The room the style leaves between a cell's edge and its text.
    const int margin =
        style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, option->widget) + 1 : 3;
    // A cell 60 wide with a margin of 3 leaves 54 for the text.
    option->font = fontFitting(option->font, option->text, option->rect.width() - 2 * margin);
    option->fontMetrics = QFontMetrics(option->font);
}

} // namespace kadrelo::ui
