/*
 * Keeps a window's field numbers as dynamic properties on the widgets themselves, and sorts
 * widgets into kinds by Qt class and focus policy. The setters write the numbers and the lookups
 * read them back through intProperty, so no list has to be kept in step when a widget is
 * destroyed.
 */
#include "platform/ui/WindowControls.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVariant>

namespace kadrelo::ui {

namespace {

constexpr const char* TabIndexProperty = "kadreloTabIndex";
constexpr const char* ArrayIndexProperty = "kadreloArrayIndex";

std::optional<int> intProperty(const QWidget& control, const char* name) {
    const QVariant value = control.property(name);
    // A property never set reads as invalid, which keeps an unnumbered control apart from one
    // numbered 0.
    if (!value.isValid())
        return std::nullopt;
    return value.toInt();
}

} // namespace

void setTabIndexes(const QList<QWidget*>& controls) {
    QWidget* previousFocusable = nullptr;
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        control->setProperty(TabIndexProperty, i);
        // A control that takes no Tab focus still uses up a number: for field, label, field the
        // numbers are 0, 1, 2 and Qt links 0 straight to 2.
        if (isTabStop(*control)) {
            if (previousFocusable)
                QWidget::setTabOrder(previousFocusable, control);
            previousFocusable = control;
        }
    }
}

std::optional<int> tabIndexOf(const QWidget& control) {
    return intProperty(control, TabIndexProperty);
}

void setControlArray(const QString& name, const QList<QWidget*>& elements) {
    for (int i = 0; i < elements.size(); ++i) {
        elements[i]->setObjectName(name);
        elements[i]->setProperty(ArrayIndexProperty, i);
    }
}

std::optional<int> controlArrayIndex(const QWidget& control) {
    return intProperty(control, ArrayIndexProperty);
}

QList<QWidget*> windowControls(const QWidget& window) {
    return window.findChildren<QWidget*>();
}

bool isTextBox(const QWidget& control) {
    if (qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control))
        return true;
    if (!qobject_cast<const QLineEdit*>(&control))
        return false;
    // Editable combo boxes and spin boxes hold a QLineEdit as their child, so only the parent
    // tells it from a box of its own.
    const QWidget* owner = control.parentWidget();
    return !qobject_cast<const QComboBox*>(owner) && !qobject_cast<const QAbstractSpinBox*>(owner);
}

bool isComboBox(const QWidget& control) {
    return qobject_cast<const QComboBox*>(&control) != nullptr;
}

bool isCommandButton(const QWidget& control) {
    return qobject_cast<const QPushButton*>(&control) != nullptr;
}

bool isTabStop(const QWidget& control) {
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace kadrelo::ui
