/*
 * Draws random user actions for a window and plays them through simulated input. nextAction looks
 * at the controls usable at that moment, picks one and stores its path as text rather than a
 * pointer; play searches for that path again, so an action can be replayed on a newly built
 * window. Choices come from the Draw function alone, so the same draws on the same window state
 * give the same action. Reopen passes through play unplayed, for the caller to carry out.
 */
#include "Actions.h"

#include "platform/ui/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

// The classes of value typed into a box.
const QStringList& typedValues() {
    // Drawn by index, so adding or moving an entry changes what a given run of draws types.
    // 2024/2/30 is a date that does not exist, and the empty text clears the box in play.
    static const QStringList values{
        u"123"_s,        u"99999999999"_s, u"-500"_s, u"abc"_s, u"あいう"_s,
        u"2024/04/01"_s, u"2024/2/30"_s,   u""_s,     u"7"_s,   u"1,000"_s,
    };
    return values;
}

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::vector<KeyStroke>& keyStrokes() {
    static const std::vector<KeyStroke> keys{
        {Qt::Key_Return, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_F2, {}},
        {Qt::Key_F6, {}},
        {Qt::Key_F7, {}},
        {Qt::Key_F8, {}},
        {Qt::Key_F9, {}},
        {Qt::Key_F10, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier},
    };
    return keys;
}

bool usable(const QWidget& control, const QWidget& window) {
    // isVisibleTo ignores whether the window itself is shown; the window() test leaves out
    // controls of dialogs that are children of this window.
    return control.isVisibleTo(&window) && control.isEnabled() && control.window() == &window;
}

// Steps run from the window's child down to the control. The place counts earlier brothers with
// the same name and class: two unnamed line edits in one parent end in QLineEdit:#0 and
// QLineEdit:#1. The window itself gets an empty path.
QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList steps;
    for (const QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
        int place = 0;
        if (const QWidget* parent = w->parentWidget()) {
            for (const QObject* brother : parent->children()) {
                if (brother == w)
                    break;
                if (brother->isWidgetType() && brother->objectName() == w->objectName() &&
                    brother->metaObject() == w->metaObject())
                    ++place;
            }
        }
        steps.prepend(
            u"%1:%2#%3"_s.arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                .arg(place));
    }
    return steps.join(u'/');
}

// Rebuilds each control's path until one is equal, as no pointer is kept. An empty path stands for
// the focused widget, which can be null.
QWidget* controlAt(QWidget& window, const QString& path) {
    if (path.isEmpty())
        return QApplication::focusWidget();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (pathOf(*control, window) == path)
            return control;
    }
    return nullptr;
}

template <typename Control>
std::vector<Control*> usableOf(QWidget& window, const std::function<bool(Control&)>& more = {}) {
    std::vector<Control*> found;
    for (Control* control : window.findChildren<Control*>()) {
        if (usable(*control, window) && (!more || more(*control)))
            found.push_back(control);
    }
    return found;
}

template <typename Control>
Control* pick(const std::vector<Control*>& controls, const Draw& draw) {
    return controls.empty() ? nullptr
                            : controls[static_cast<std::size_t>(draw(int(controls.size())))];
}

Action keyAction(const Draw& draw) {
    const KeyStroke& stroke =
        keyStrokes()[static_cast<std::size_t>(draw(int(keyStrokes().size())))];
    // The control stays empty, so the key goes to whatever has the focus when it is played.
    Action action;
    action.kind = ActionKind::Key;
    action.key = stroke.key;
    action.modifiers = static_cast<int>(stroke.modifiers);
    return action;
}

} // namespace

QString Action::describe() const {
    // Windows count from 0 here but from 1 in the text; the first one gets no prefix, and window 1
    // reads as [window 2].
    const QString in = window > 0 ? u"[window %1] "_s.arg(window + 1) : QString();
    return in + describeInWindow();
}

QString Action::describeInWindow() const {
    switch (kind) {
    case ActionKind::Type:
        return u"type \"%1\"%2 into %3"_s.arg(text, thenEnter ? u" and Enter"_s : QString(),
                                              control);
    case ActionKind::Key:
        return u"key %1%2"_s.arg(QKeySequence(key | modifiers).toString())
            .arg(answers.empty() ? QString() : u" answers %1"_s.arg(answers.size()));
    case ActionKind::Click:
        return u"click \"%1\" %2"_s.arg(text, control);
    case ActionKind::Cell:
        return u"click cell %1,%2 of %3"_s.arg(row).arg(column).arg(control);
    case ActionKind::Tab:
        return u"choose tab %1 of %2"_s.arg(row).arg(control);
    case ActionKind::Choice:
        return u"choose item %1 of %2"_s.arg(row).arg(control);
    case ActionKind::Reopen:
        return u"close the window and open it again"_s;
    }
    return {};
}

// One roll of 0 to 99 chooses the kind: 0-29 types, 30-44 clicks a button, 45-59 a cell, 60-64 a
// tab, 65-68 a list item, 69-70 reopens, and 71-99 presses a key. A kind without a usable control
// also ends in a key: roll 62 on a window without tabs falls out of the chain to keyAction.
Action nextAction(QWidget& window, const Draw& draw) {
    // Weights: typing and keys most, then clicks, then the rest.
    const int roll = draw(100);
    Action action;
    if (roll < 30) {
        if (QLineEdit* box = pick(usableOf<QLineEdit>(window,
                                                      [](QLineEdit& b) {
                                                          return !b.isReadOnly() &&
                                                                 b.focusPolicy() != Qt::NoFocus;
                                                      }),
                                  draw)) {
            action.kind = ActionKind::Type;
            action.control = pathOf(*box, window);
            action.text = typedValues()[draw(int(typedValues().size()))];
            action.thenEnter = draw(2) == 0;
            return action;
        }
    } else if (roll < 45) {
        if (QAbstractButton* button = pick(usableOf<QAbstractButton>(window), draw)) {
            action.kind = ActionKind::Click;
            action.control = pathOf(*button, window);
            action.text = button->text();
            return action;
        }
    } else if (roll < 60) {
        if (ui::Grid* grid = pick(usableOf<ui::Grid>(window), draw)) {
            action.kind = ActionKind::Cell;
            action.control = pathOf(*grid, window);
            // One row past the last can be drawn: 5 rows give 0 to 5. If the grid has no valid
            // rectangle for it, play clicks near the bottom instead.
            action.row = draw(std::max(1, grid->rows()) + 1);
            action.column = draw(std::max(1, grid->cols()));
            return action;
        }
    } else if (roll < 65) {
        if (QTabWidget* tabs = pick(usableOf<QTabWidget>(window), draw)) {
            action.kind = ActionKind::Tab;
            action.control = pathOf(*tabs, window);
            action.row = draw(tabs->count());
            return action;
        }
    } else if (roll < 69) {
        if (QComboBox* list = pick(usableOf<QComboBox>(window), draw)) {
            action.kind = ActionKind::Choice;
            action.control = pathOf(*list, window);
            // An empty list still draws from a count of 1; play then chooses nothing.
            action.row = draw(std::max(1, list->count()));
            return action;
        }
    } else if (roll < 71) {
        action.kind = ActionKind::Reopen;
        return action;
    }
    return keyAction(draw);
}

bool play(QWidget& window, const Action& action) {
    if (action.kind == ActionKind::Reopen)
        return false;
    QWidget* control = controlAt(window, action.control);
    // Keys go to the window when nothing has the focus. A path that matches nothing also lands
    // here, and then the casts below turn the window down, since it is not a control of the wanted
    // class.
    if (!control)
        control = &window;
    if (!action.control.isEmpty() && !usable(*control, window))
        return false;
    switch (action.kind) {
    case ActionKind::Type: {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box)
            return false;
        QTest::mouseClick(box, Qt::LeftButton);
        // A user types only once the click's own steps have run.
        QCoreApplication::processEvents();
        if (QApplication::focusWidget() != box)
            return true; // the window kept the focus elsewhere
        // With all selected, the typed text replaces the old one, and for an empty value Delete
        // alone clears the box.
        box->selectAll();
        if (action.text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (std::all_of(action.text.begin(), action.text.end(),
                               [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(box, action.text);
        } else {
            // Japanese arrives from the input method as committed text.
            QInputMethodEvent committed;
            committed.setCommitString(action.text);
            QCoreApplication::sendEvent(box, &committed);
        }
        // Typing can itself move the focus, so Enter is sent only if the box still has it.
        if (action.thenEnter && QApplication::focusWidget() == box)
            QTest::keyClick(box, Qt::Key_Return);
        return true;
    }
    case ActionKind::Key:
        QTest::keyClick(control, static_cast<Qt::Key>(action.key),
                        static_cast<Qt::KeyboardModifiers>(action.modifiers));
        return true;
    case ActionKind::Click:
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        return false;
    case ActionKind::Cell: {
        auto* grid = qobject_cast<ui::Grid*>(control);
        if (!grid)
            return false;
        const QRect cell = grid->cellRect(action.row, action.column);
        // A row past the end or an empty grid can have no rectangle; the click then goes to the
        // middle, 2 pixels above the viewport's bottom edge.
        if (cell.isValid())
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::mouseClick(
                grid->viewport(), Qt::LeftButton, {},
                QPoint(grid->viewport()->width() / 2, grid->viewport()->height() - 2));
        return true;
    }
    case ActionKind::Tab:
        if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            tabs->setCurrentIndex(action.row);
            return true;
        }
        return false;
    case ActionKind::Choice:
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // As the user's pick from the opened list: the item, then the
            // list's word that the user chose it.
            list->setFocus();
            // The list may have become shorter than at the draw; the action then counts as played
            // with only the focus moved.
            if (action.row >= list->count())
                return true;
            list->setCurrentIndex(action.row);
            // setCurrentIndex does not emit these two; Qt sends them only for a choice by the
            // user.
            Q_EMIT list->activated(action.row);
            Q_EMIT list->textActivated(list->itemText(action.row));
            return true;
        }
        return false;
    case ActionKind::Reopen:
        return false;
    }
    return false;
}

} // namespace kadrelo::sequences
