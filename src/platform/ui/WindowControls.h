// A window's controls as the field procedures see them: in the window's own
// order (creation order, depth first), each with an optional tab index, and
// sorted into the kinds the procedures tell apart. Qt has no tab index of
// its own, so a window numbers its controls once with setTabIndexes; labels
// may be numbered too, as they were in the window's design.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace kadrelo::ui {

// Numbers the controls 0, 1, 2, … in the given order and makes Qt's own
// Tab order follow the focusable ones.
void setTabIndexes(const QList<QWidget*>& controls);
std::optional<int> tabIndexOf(const QWidget& control);

// Gives the elements one name and their array indexes 0, 1, 2, ….
void setControlArray(const QString& name, const QList<QWidget*>& elements);
std::optional<int> controlArrayIndex(const QWidget& control);

// Every control of the window, in the window's order.
QList<QWidget*> windowControls(const QWidget& window);

// A one-line or multi-line entry box; not the edit part of a combo box or
// spin box.
bool isTextBox(const QWidget& control);
bool isComboBox(const QWidget& control);
bool isCommandButton(const QWidget& control);
// Takes the focus from Tab (its tab stop is on).
bool isTabStop(const QWidget& control);

} // namespace kadrelo::ui
