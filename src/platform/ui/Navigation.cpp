/*
 * Keyboard movement between the fields of an entry window, plus whole-window helpers such as
 * clearing. FocusNext and FocusPrev list the window's controls, turn them into parallel tab stop
 * records, let the TabSearch functions choose a position, and focus the control at that position.
 * Nothing is kept between calls, so controls shown, hidden or disabled meanwhile are taken into
 * account on the next key press.
 */
#include "platform/ui/Navigation.h"

#include "platform/ui/TabSearch.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <vector>

namespace kadrelo::ui {

namespace {

// Makes one record per control, ineligible ones included, so that a position in the result is also
// a position in `controls`. Leaving a control out here would make focusAndSelect focus the wrong
// one.
std::vector<TabStop> tabStops(const QList<QWidget*>& controls, const QWidget& window) {
    std::vector<TabStop> stops;
    stops.reserve(static_cast<std::size_t>(controls.size()));
    for (const QWidget* control : controls) {
        const bool eligible = isTabStop(*control) && (isTextBox(*control) || isComboBox(*control) ||
                                                      isCommandButton(*control));
        // A disabled control, or one inside a hidden container, cannot take
        // the focus; it is passed over like a hidden one.
        const bool reachable = control->isVisibleTo(&window) && control->isEnabled();
        stops.push_back({tabIndexOf(*control), eligible, reachable});
    }
    return stops;
}

// The control takes the focus; a text box also has its text selected.
void focusAndSelect(const QList<QWidget*>& controls, std::optional<int> position) {
    if (!position)
        return;
    // value() gives null for a position outside the list, where operator[] would not check.
    QWidget* control = controls.value(*position);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (isTextBox(*control))
        SelectAll(*control);
}

} // namespace

void FocusNext(QWidget& window, int tabIndex) {
    const QList<QWidget*> controls = windowControls(window);
    focusAndSelect(controls, nextTabStop(tabStops(controls, window), tabIndex));
}

void FocusPrev(QWidget& window, int tabIndex) {
    const QList<QWidget*> controls = windowControls(window);
    focusAndSelect(controls, previousTabStop(tabStops(controls, window), tabIndex));
}

// Tab stop rules are not applied here and no text is selected; a position outside the list does
// nothing.
void FocusCtl(QWidget& window, int position) {
    if (QWidget* control = windowControls(window).value(position))
        control->setFocus(Qt::OtherFocusReason);
}

void FocusSelect(QWidget& box) {
    box.setFocus(Qt::OtherFocusReason);
    SelectAll(box);
}

// The three editor classes need separate casts because they share no selectAll; any other widget
// is left alone.
void SelectAll(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(&box))
        rich->selectAll();
}

void FormClear(QWidget& window) {
    for (QWidget* control : windowControls(window)) {
        if (!isTextBox(*control)) {
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->setCurrentIndex(-1);
                // An editable box can hold typed text that matches no item, so its text is emptied
                // too.
                if (combo->isEditable())
                    combo->clearEditText();
            }
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            line->clear();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            plain->clear();
        } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
            rich->clear();
        }
    }
}

int TabToEnter(int keyCode, int shiftState) {
    if (keyCode != KeyTab)
        return keyCode;
    // The whole state is compared, not one bit: Shift alone (1) gives KeyUp, Shift with Ctrl (1 +
    // 2 = 3) gives KeyReturn.
    return shiftState == ShiftMask ? KeyUp : KeyReturn;
}

bool IsCtlArray(const QWidget& control) {
    return controlArrayIndex(control).has_value();
}

int FindCtlIndex(const QWidget& window, const QString& name, int tabIndex) {
    const QList<QWidget*> controls = windowControls(window);
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i]->objectName() == name && tabIndexOf(*controls[i]) == tabIndex)
            return i;
    }
    return -1;
}

} // namespace kadrelo::ui
