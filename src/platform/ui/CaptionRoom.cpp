/*
 * Works out how wide a control must be for its text and returns a place widened to that; the
 * control itself is not touched. placeShowingCaption picks the measure by the control's type, and
 * grown applies it while holding the side the text is aligned to. A need of 0 means that the place
 * stays as it is.
 */
#include "platform/ui/CaptionRoom.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace kadrelo::ui {

namespace {

// The pixels a push button's frame takes from its text, each side.
constexpr int ButtonFramePixels = 2;

int textWidth(const QWidget& control, const QString& text) {
    int widest = 0;
    // Lines stand below each other, so the widest one counts, not their sum.
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, control.fontMetrics().horizontalAdvance(line));
    return widest;
}

int labelNeeds(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap() || label.frameShape() != QFrame::NoFrame ||
        label.textFormat() == Qt::RichText)
        return 0;
    // An indent is negative until one is set, and must not shorten the need.
    return textWidth(label, label.text()) + 2 * label.margin() + std::max(0, label.indent());
}

int indicatorNeeds(const QAbstractButton& button, bool check) {
    const QStyle* style = button.style();
    return style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                    : QStyle::PM_ExclusiveIndicatorWidth,
                              nullptr, &button) +
           style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                    : QStyle::PM_RadioButtonLabelSpacing,
                              nullptr, &button);
}

QRect grown(const QRect& placed, int needed, Qt::Alignment alignment) {
    const int extra = needed - placed.width();
    if (extra <= 0)
        return placed;
    QRect place = placed;
    // setLeft keeps the right edge. With 7 pixels extra, the left edge moves out by 7; centred
    // text gets 3 on the left and 4 on the right, the odd pixel going right.
    if (alignment & Qt::AlignRight)
        place.setLeft(placed.left() - extra);
    else if (alignment & Qt::AlignHCenter)
        place.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        place.setWidth(needed);
    return place;
}

} // namespace

QRect placeShowingCaption(const QWidget& control, const QRect& placed) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return grown(placed, labelNeeds(*label), label->alignment());
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return placed;
    // The & before a shortcut letter takes no room in the drawn text.
    const int text = textWidth(*button, QString(button->text()).remove(u'&'));
    if (qobject_cast<const QCheckBox*>(button))
        return grown(placed, indicatorNeeds(*button, true) + text, Qt::AlignLeft);
    if (qobject_cast<const QRadioButton*>(button))
        return grown(placed, indicatorNeeds(*button, false) + text, Qt::AlignLeft);
    if (qobject_cast<const QPushButton*>(button))
        return grown(placed, text + 2 * ButtonFramePixels, Qt::AlignHCenter);
    return placed;
}

} // namespace kadrelo::ui
