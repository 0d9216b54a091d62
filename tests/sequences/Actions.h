// A user's actions on one window, taken from the window's own controls:
// typing a value of a class into a box, a key, a click on a button, on a
// grid cell or on a tab, a choice in a list, closing the window and
// opening it again; with two windows open, in one of them. An action names its control by its path
// of object names (with the place among same-named brothers), so a recorded sequence plays again on
// a fresh copy of the window; an action whose control is not there is skipped.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace kadrelo::sequences {

enum class ActionKind { Type, Key, Click, Cell, Tab, Choice, Reopen };

struct Action {
    ActionKind kind = ActionKind::Key;
    QString control;          // path of the control; empty: the focused one
    QString text;             // what is typed
    int key = 0;              // Qt::Key
    int modifiers = 0;        // Qt::KeyboardModifiers
    int row = 0;              // grid row, tab or list index
    int column = 0;           // grid column
    bool thenEnter = false;   // typing ends with Enter
    int window = 0;           // which of the windows open it goes to
    std::vector<int> answers; // the answers drawn while it ran
    QStringList told;         // the failures told while it ran, for the report

    QString describe() const;

private:
    QString describeInWindow() const;
};

// Draws a number below `count` from the run's seed.
using Draw = std::function<int(int count)>;

// The next action on the window as it stands.
Action nextAction(QWidget& window, const Draw& draw);

// Plays the action; returns false when its control is not there (then
// nothing happened). Reopen is left to the caller.
bool play(QWidget& window, const Action& action);

} // namespace kadrelo::sequences
