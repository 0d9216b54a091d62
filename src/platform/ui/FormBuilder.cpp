/*
 * Turns design descriptions into child controls of one window. Each method creates the control,
 * gives it its font and behaviour, and ends in `add`, which hands it to the window's `FormLayout`
 * for placing and later scaling. The font has to be set before `add`; colours and names may follow
 * it.
 */
#include "platform/ui/FormBuilder.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kadrelo::ui {

namespace {

void setDesignFont(QWidget& control, qreal points) {
    if (points > 0)
        control.setFont(designFont(points));
}

} // namespace

// The layout is a child of the window, which owns it, so scaling goes on after the builder is
// gone. Creating it also resizes the window to the design.
FormBuilder::FormBuilder(QWidget& window, TwipsSize design, FormRows rows)
    : m_window(window), m_layout(new FormLayout(window, design)), m_rows(rows) {}

// Rows count from 0: with a top of 600 and a step of 400, row 2 starts at 1400.
TwipsRect FormBuilder::at(int row, double left, double width) const {
    return {left, m_rows.top + m_rows.step * row, width, m_rows.height};
}

ShiftJisLineEdit* FormBuilder::box(const BoxDesign& design) {
    auto* box = new ShiftJisLineEdit(&m_window);
    box->setMaxBytes(design.maxBytes);
    // Set only when positive, since a maximum length of 0 would let nothing be typed.
    if (design.maxTyped > 0)
        box->setMaxLength(design.maxTyped);
    if (design.inputMethod != ImeMode::NoControl)
        setImeMode(*box, design.inputMethod);
    box->setToolTip(design.toolTip);
    if (design.rightAligned)
        box->setAlignment(Qt::AlignRight);
    return add(box, design.place);
}

QComboBox* FormBuilder::list(const TwipsRect& place, ListEntry entry) {
    auto* combo = new QComboBox(&m_window);
    combo->setEditable(entry == ListEntry::TypedToo);
    // Typed text is stored as the text; it never becomes an item.
    if (entry == ListEntry::TypedToo)
        combo->setInsertPolicy(QComboBox::NoInsert);
    return add(combo, place);
}

QLabel* FormBuilder::label(const QString& text, const TwipsRect& place, qreal points) {
    auto* caption = new QLabel(text, &m_window);
    setDesignFont(*caption, points);
    return add(caption, place);
}

// The palette is changed after the label was added, which loses nothing: the layout records the
// place, rule and font, not colours.
QLabel* FormBuilder::title(const QString& text, const TwipsRect& place, qreal points) {
    QLabel* heading = label(text, place, points);
    heading->setObjectName(QStringLiteral("Title"));
    QPalette blue = heading->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    heading->setPalette(blue);
    return heading;
}

void FormBuilder::labels(std::initializer_list<LabelDesign> designs) {
    for (const LabelDesign& design : designs)
        label(design.text, design.place);
}

QLabel* FormBuilder::valueLabel(const TwipsRect& place, Qt::Alignment alignment, qreal points) {
    auto* value = new QLabel(&m_window);
    value->setFrameShape(QFrame::Box);
    value->setAlignment(alignment);
    // A label does not paint its own background by default; without this the grey would not show.
    value->setAutoFillBackground(true);
    QPalette grey = value->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    value->setPalette(grey);
    setDesignFont(*value, points);
    return add(value, place);
}

QPushButton* FormBuilder::button(const QString& caption, const TwipsRect& place, TabStop tabStop,
                                 qreal points) {
    auto* button = new QPushButton(caption, &m_window);
    // In a dialog, an auto-default button would be pressed by Enter; this one is pressed that way
    // only if made the default explicitly.
    button->setAutoDefault(false);
    button->setFocusPolicy(tabStop == TabStop::Yes ? Qt::StrongFocus : Qt::ClickFocus);
    setDesignFont(*button, points);
    return add(button, place);
}

ClickableImage* FormBuilder::image(ClickableImage::Picture picture, const QString& toolTip,
                                   const TwipsRect& place, ScaleRule rule) {
    return add(new ClickableImage(picture, toolTip, &m_window), place, rule);
}

// Qt makes radio buttons with the same parent exclusive, so all options built on one window form a
// single choice unless the caller puts them in button groups.
QRadioButton* FormBuilder::option(const QString& text, const TwipsRect& place) {
    auto* option = new QRadioButton(text, &m_window);
    option->setFocusPolicy(Qt::ClickFocus);
    return add(option, place);
}

QCheckBox* FormBuilder::check(const QString& text, const TwipsRect& place, qreal points) {
    auto* check = new QCheckBox(text, &m_window);
    setDesignFont(*check, points);
    return add(check, place, ScaleRule::PositionOnly);
}

} // namespace kadrelo::ui
