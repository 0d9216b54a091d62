/*
 * Catches the keys and focus changes of the widgets inside a work window before the widgets handle
 * them, and turns them into window actions, moves between fields and background colours.
 * ChildAdded events put the event filter on widgets as they arrive. Keys pass from event or
 * eventFilter to previewKey, which takes them only at the focused control, and on to handleKey,
 * which tries window keys first, then field navigation, then button presses. Per-field choices are
 * dynamic properties read when the event comes, so they can be set after the widget is added.
 */
#include "platform/ui/WorkWindow.h"

#include "platform/ui/HotKeys.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowControls.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr const char* EnterNavigationProperty = "kadreloEnterNavigation";

// A key added here needs its own case in runWindowKey; without one it would still be swallowed and
// at most be looked up as an accessory key.
bool isFunctionKey(int key) {
    switch (key) {
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F10:
    case Qt::Key_F12:
        return true;
    default:
        return false;
    }
}

// The key as the field procedures number it; 0 for keys they do not know.
int navigationKeyCode(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. Both become KeyTab, and the Shift state passed to
    // TabToEnter keeps them apart.
    case Qt::Key_Backtab:
        return KeyTab;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? AltMask : 0);
}

void setBackground(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                   const QColor& color) {
    // Starts from the widget's current palette, so the roles not listed keep their colours.
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    widget.setPalette(palette);
}

constexpr const char* FocusColouredProperty = "kadreloFocusColoured";

bool isEditableTextBox(const QWidget& widget) {
    if (!isTextBox(widget) || !isTabStop(widget))
        return false;
    const auto* line = qobject_cast<const QLineEdit*>(&widget);
    return !line || !line->isReadOnly();
}

} // namespace

WorkWindow::WorkWindow(UiServices& ui, QWidget* parent) : QWidget(parent), m_ui(ui) {}

void WorkWindow::setEnterNavigation(QWidget& field, bool on) {
    field.setProperty(EnterNavigationProperty, on);
}

// A field without a tab index gives the search no starting point, so the answer is no whatever
// setEnterNavigation said. Otherwise its word wins, and a field never told follows its kind: yes
// for a one-line text box, no for a multi-line box, combo box or button.
bool WorkWindow::hasEnterNavigation(const QWidget& field) const {
    if (!tabIndexOf(field))
        return false;
    const QVariant told = field.property(EnterNavigationProperty);
    if (told.isValid())
        return told.toBool();
    return isTextBox(field) && qobject_cast<const QLineEdit*>(&field);
}

void WorkWindow::copyGridsToClipboard() {
    completeGrids();
    // Gathered only after completeGrids has run. With no grids the method leaves before the wait
    // window opens, and the clipboard keeps its content.
    const QList<Grid*> grids = gridsToCopy();
    if (grids.isEmpty())
        return;
    m_ui.showWait(u"エクセルファイルを作成しています。"_s);
    QStringList texts;
    for (const Grid* grid : grids)
        texts << grid->clipText();
    // Set once with all the texts joined, because each setText replaces what the clipboard held.
    QGuiApplication::clipboard()->setText(texts.join(u"\r\n"_s));
    m_ui.hideWait();
}

QSize WorkWindow::sizeHint() const {
    if (const FormLayout* layout = FormLayout::of(*this))
        return layout->clientSize();
    return QWidget::sizeHint();
}

void WorkWindow::onF12() {
    m_ui.showHelp(m_helpContextId);
}

void WorkWindow::onEnter(QWidget& field) {
    // Cut here and not left to the loss of the focus, since the focus stays in the box when the
    // search finds no next field.
    CutMaxLen(field);
    if (const std::optional<int> tabIndex = tabIndexOf(field))
        FocusNext(*this, *tabIndex);
}

void WorkWindow::onUp(QWidget& field) {
    CutMaxLen(field);
    if (const std::optional<int> tabIndex = tabIndexOf(field))
        FocusPrev(*this, *tabIndex);
}

QList<Grid*> WorkWindow::gridsToCopy() const {
    return findChildren<Grid*>();
}

// The event filter sits on the widgets below, not on the window, so the window's own new children
// and the keys delivered to it are picked up here.
bool WorkWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchAdded(*static_cast<QChildEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (previewKey(*this, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool WorkWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchAdded(*static_cast<QChildEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // True ends the event, so the control never sees the key; false lets the control handle it
        // as usual.
        return previewKey(*watched, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showFocus(*static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WorkWindow::closeEvent(QCloseEvent* event) {
    // The base class accepts the event, so a derived window that wants to refuse must do so before
    // calling this method; afterwards closed has already been sent.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void WorkWindow::watchAdded(const QChildEvent& event) {
    // The child may still be under construction when this event arrives, so only its being a
    // widget can be relied on. Its kind is tested later, when keys and focus events come.
    if (event.child()->isWidgetType())
        watch(*static_cast<QWidget*>(event.child()));
}

void WorkWindow::watch(QWidget& widget) {
    widget.installEventFilter(this);
    // A widget that arrives with children already in it announces only itself, so its descendants
    // are added here. Installing the same filter twice does not make it run twice.
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->installEventFilter(this);
}

QWidget& WorkWindow::keyTarget() {
    QWidget* focused = focusWidget();
    return focused ? *focused : *this;
}

bool WorkWindow::previewKey(const QObject& receiver, QKeyEvent& event) {
    // A key is handled where it is first delivered: at the focused control,
    // or at the window when none has the focus. A key the control passes
    // on comes by its containers too and is left alone there.
    if (&receiver != &keyTarget())
        return false;
    if (event.type() == QEvent::ShortcutOverride) {
        // The window's keys win over the menu bar's shortcuts.
        if (!isWindowKey(event))
            return false;
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of a
        // shortcut. The action runs on that second event; running it here as well would do it
        // twice.
        event.accept();
        return true;
    }
    return handleKey(keyTarget(), event);
}

bool WorkWindow::isWindowKey(const QKeyEvent& event) const {
    // Modifiers are not looked at for these keys, so Shift+F2 acts as F2.
    if (isFunctionKey(event.key()))
        return true;
    return isCtrlShift(event.modifiers()) &&
           (event.key() == Qt::Key_E || accessoryOfKey(event.key()).has_value());
}

void WorkWindow::runWindowKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_F1:
        return onF1();
    case Qt::Key_F2:
        return onF2();
    case Qt::Key_F6:
        return onF6();
    case Qt::Key_F7:
        return onF7();
    case Qt::Key_F8:
        return onF8();
    case Qt::Key_F9:
        return onF9();
    case Qt::Key_F10:
        return onF10();
    case Qt::Key_F12:
        return onF12();
    // Modifiers are not checked again: isWindowKey lets E through only with Ctrl+Shift, so it must
    // be asked before this method is called.
    case Qt::Key_E:
        return copyGridsToClipboard();
    default:
        if (const std::optional<Accessory> accessory = accessoryOfKey(event.key()))
            m_ui.startAccessory(*accessory);
    }
}

bool WorkWindow::handleKey(QWidget& target, const QKeyEvent& event) {
    if (isWindowKey(event)) {
        runWindowKey(event);
        return true;
    }
    int code = navigationKeyCode(event.key());
    if (code != 0 && hasEnterNavigation(target)) {
        if (code == KeyTab) {
            // With the switch off, Tab is left to Qt and its own Tab order.
            if (!m_tabToEnter)
                return false;
            // The tests below act on the code that comes back: KeyReturn runs onEnter, KeyUp runs
            // onUp, and anything else goes unhandled.
            code = TabToEnter(code, shiftState(event.modifiers()));
        }
        if (code == KeyReturn) {
            onEnter(target);
            return true;
        }
        if (code == KeyUp) {
            onUp(target);
            return true;
        }
    }
    // Enter on a command button presses it, as on the ledger's windows.
    if (code == KeyReturn) {
        // A button given Enter navigation and a tab index does not get this far, as the branch
        // above has already run onEnter.
        if (auto* button = qobject_cast<QPushButton*>(&target)) {
            button->click();
            return true;
        }
    }
    return false;
}

void WorkWindow::colourFocusOutsideTabOrder(QWidget& box) {
    box.setProperty(FocusColouredProperty, true);
}

void WorkWindow::showFocus(QWidget& widget, bool focused) {
    const bool colouredOutsideTabOrder =
        isTextBox(widget) && widget.property(FocusColouredProperty).toBool();
    if (isEditableTextBox(widget) || colouredOutsideTabOrder) {
        // A box marked by colourFocusOutsideTabOrder is only coloured; its text is not selected.
        // Selecting does not depend on the colours being set.
        if (focused && !colouredOutsideTabOrder)
            SelectAll(widget);
        if (m_focusColours)
            setBackground(widget, {QPalette::Base},
                          focused ? m_focusColours->input : m_focusColours->white);
    } else if (isComboBox(widget)) {
        // Combos and buttons show the focus however they got it: several
        // windows take their buttons out of the Tab order.
        if (m_focusColours)
            setBackground(widget, {QPalette::Base, QPalette::Button},
                          focused ? m_focusColours->input : m_focusColours->white);
    } else if (isCommandButton(widget)) {
        if (m_focusColours)
            setBackground(widget, {QPalette::Button},
                          focused ? m_focusColours->buttonFocus : m_focusColours->button);
    }
}

} // namespace kadrelo::ui
