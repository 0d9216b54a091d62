// Builds a window's controls from its design: each control is made on the
// window and placed through the window's FormLayout at its design place in
// twips, so every later scaling lays it out again from there. Forms made of
// equally spaced rows give their places by row number; an entry box comes
// with its input-method mark and its limit in Shift-JIS bytes (cut when
// the box is left, never while typing), and buttons, lists, images and
// option buttons with the focus rules the ledger's windows use.
//
// A control's font is part of its design: the layout records the font a
// control has when it is added, so the builder sets a designed font first.
#pragma once

#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ImeModeMark.h"

#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kadrelo::ui {

class ShiftJisLineEdit;

// Equally spaced rows: the first row's top, the step from one row to the
// next and the height of a control in a row.
struct FormRows {
    double top = 0;
    double step = 0;
    double height = 0;
};

struct BoxDesign {
    TwipsRect place;
    int maxBytes = 0; // Shift-JIS bytes, cut when the box is left; 0: none
    ImeMode inputMethod = ImeMode::NoControl;
    QString toolTip = {};
    bool rightAligned = false;
    int maxTyped = 0; // characters the box takes while typing; 0: no limit
};

struct LabelDesign {
    QString text;
    TwipsRect place;
};

enum class ListEntry { ListOnly, TypedToo };
enum class TabStop { No, Yes };

class FormBuilder {
public:
    // Gives the window its layout at the design size.
    FormBuilder(QWidget& window, TwipsSize design, FormRows rows = {});

    // The place of a control in a row of the form.
    TwipsRect at(int row, double left, double width) const;

    ShiftJisLineEdit* box(const BoxDesign& design);
    QComboBox* list(const TwipsRect& place, ListEntry entry);
    // A caption; points 0 keeps the window's font.
    QLabel* label(const QString& text, const TwipsRect& place, qreal points = 0);
    void labels(std::initializer_list<LabelDesign> designs);
    // The window's heading "Title", in blue.
    QLabel* title(const QString& text, const TwipsRect& place, qreal points);
    // A grey bordered label that shows a value.
    QLabel* valueLabel(const TwipsRect& place, Qt::Alignment alignment, qreal points = 0);
    QPushButton* button(const QString& caption, const TwipsRect& place, TabStop tabStop,
                        qreal points = 0);
    ClickableImage* image(ClickableImage::Picture picture, const QString& toolTip,
                          const TwipsRect& place, ScaleRule rule = ScaleRule::Full);
    // Option buttons are chosen with the mouse: no tab stop.
    QRadioButton* option(const QString& text, const TwipsRect& place);
    // The first-show scaling only moves a check box; later resizes size it.
    QCheckBox* check(const QString& text, const TwipsRect& place, qreal points);

    // Any other control made on the window (a grid, tabs, a frame).
    template <typename Control>
    Control* add(Control* control, const TwipsRect& place, ScaleRule rule = ScaleRule::Full) {
        m_layout->add(*control, place, rule);
        return control;
    }

private:
    QWidget& m_window;
    FormLayout* m_layout = nullptr;
    FormRows m_rows;
};

} // namespace kadrelo::ui
