// Keeps the focus in a group of fields while what they hold is wrong, as a
// field's validation does on the ledger's windows: once the focus has left
// the group with the check failing, the focus goes back, and a click on any
// other control of the window is swallowed, so its action does not run.
// Keys are not held (the window's function keys still act), nor are the
// controls named free (the window's close button).
//
// The window passes every event of its controls through `holds`, which
// says whether to swallow it.
#pragma once

#include <QList>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace kadrelo::ui {

class FocusHold {
public:
    // `wrongField` names the field of the group to go back to, or none
    // when the group holds nothing wrong.
    using WrongField = std::function<QWidget*()>;

    FocusHold() = default; // holds nothing
    FocusHold(QList<QWidget*> group, QList<QWidget*> free, WrongField wrongField);

    // True when the event is to be swallowed.
    bool holds(QObject* watched, QEvent* event);

private:
    bool inGroup(const QObject* object) const;
    bool isFree(const QObject* object) const;

    QList<QWidget*> m_group;
    QList<QWidget*> m_free;
    WrongField m_wrongField;
    bool m_held = false;
};

} // namespace kadrelo::ui
