// A window's design in twips and its layout at the present scale. A window
// declares its own size and each control's place once; from then on every
// size the window takes (the first-show scaling, a resize by the user, a
// menu screen following the main window) lays the controls out again from
// those design values, fonts included, so rounding never piles up however
// often the window is resized.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace kadrelo::ui {

enum class ScaleRule {
    // Place, size and font follow every scaling.
    Full,
    // Check boxes, option buttons, pictures: the first-show scaling only
    // moves them; later resizes size them and their font as well.
    PositionOnly,
};

class FormLayout : public QObject {
    Q_OBJECT

public:
    // Records the window's design size (its client area) and gives the
    // window that size. The layout belongs to the window.
    FormLayout(QWidget& window, TwipsSize design);

    // The layout a window declared, or nullptr.
    static FormLayout* of(const QWidget& window);

    // Records a control's place in its container and its present font size
    // as its design, and places it at the window's present scale.
    void add(QWidget& control, const TwipsRect& design, ScaleRule rule = ScaleRule::Full);

    TwipsSize designSize() const { return m_design; }
    TwipsRect designOf(const QWidget& control) const;
    // A window that fits its contents changes its design: the window or the
    // control takes the new design at the present factors.
    void setDesignSize(TwipsSize design);
    void setDesign(const QWidget& control, const TwipsRect& design);

    // The present layout against the design.
    double widthFactor() const { return m_widthFactor; }
    double heightFactor() const { return m_heightFactor; }
    // The client size the present factors give.
    QSize clientSize() const { return m_design.toPixels(m_widthFactor, m_heightFactor); }

    // A window is scaled once while it lives; later calls do nothing and
    // return false.
    bool isScaled() const { return m_scaled; }
    bool scaleFirstShow(double scale);
    // Multiplies the window's size by the factors and lays it out again.
    void rescale(double widthFactor, double heightFactor);
    // Lays the controls out again for the window's present size.
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        TwipsRect design;
        ScaleRule rule;
        double fontPoints;
        int fontPixels;
    };

    void applyFactors(double widthFactor, double heightFactor);
    void followClientSize();
    double factorFor(int pixels, double designTwips, double present) const;
    void place(const Control& control) const;

    QWidget& m_window;
    TwipsSize m_design;
    double m_widthFactor = 1.0;
    double m_heightFactor = 1.0;
    double m_firstShowScale = 1.0;
    bool m_scaled = false;
    std::vector<Control> m_controls;
};

} // namespace kadrelo::ui
