// The focus choreography of an entry window, in one place: per field, where
// the focus goes instead when the field may not be entered yet, what runs
// when it is entered, whether it may be left (and what is asked when not),
// what runs once it is left, and where leaving it in any way sends the
// focus. The guard remembers each accepted field's text on entry and tells
// the window when a field is left with another text.
//
// Focus changes made by the window system (another window or a modal
// question taking the activation, a drop-down list opening) and the focus
// leaving for another work window are not the user moving between fields
// and run nothing; coming back into the field that was never left runs
// nothing either. Every move the guard makes
// itself is queued to the event loop, and the moves in between (the focus
// passing through a field on its way, the question's own focus changes)
// run no checks. A field held back is returned to with its entry text kept.
//
// A click that takes the focus from a field that may not be left does not
// act (see ClickCancel.h).
//
// The guard can also hold the focus in a group of fields (see `holdGroup`),
// as a field's validation does on the ledger's windows. That hold asks
// nothing, so it acts at once: a click elsewhere must not get to act
// before the focus is back.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace kadrelo::ui {

struct FieldRule {
    // On getting the focus: the field to send it to instead, or nullptr.
    std::function<QWidget*()> redirect;
    // The field got the focus past its redirect; its text is remembered
    // after this runs (a field that proposes a value on entry sets it here).
    std::function<void()> entered;
    // Whether the field may be left now; unset: always.
    std::function<bool()> mayLeave;
    // Asked, once the focus event has ended, when the field may not be
    // left: true brings the focus back into the field, false lets it go and
    // runs `abandoned`.
    std::function<bool()> askToStay;
    std::function<void()> abandoned;
    // The field was left past its check.
    std::function<void()> left;
    // Leaving the field in any way sends the focus here.
    QPointer<QWidget> leaveTo;
    // Whether leaving the field with another text counts as a change.
    bool tracksChanges = true;
};

class FocusGuard : public QObject {
    Q_OBJECT

public:
    // The guard lives as long as the window whose fields it keeps.
    explicit FocusGuard(QWidget& window);

    void setRule(QWidget& field, FieldRule rule);
    // Told when an accepted field is left with a text other than on entry.
    void setChangeHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    // Runs a step of the window's own (a clear, a load, a question) with the
    // checks off: the focus changes it makes run no rule, and no field
    // counts as entered afterwards.
    void withoutChecks(const std::function<void()>& step);
    // The field takes the focus with its text selected, from the event loop,
    // running its rules as a user's move does.
    void moveTo(QWidget& field);

    // The accepted field that has the focus, or nullptr.
    QWidget* current() const { return m_current; }
    // Whether that field's text differs from the text it had on entry and
    // counts as a change: an edit the field has not been left with yet.
    bool currentFieldChanged() const;

    // Keeps the focus in `group` while what it holds is wrong: once the focus
    // has left the group with `wrongField` naming one of its fields, the
    // focus arriving elsewhere goes straight back there, and a click on any
    // other control of the window is swallowed, so its action does not run.
    // Keys are not held (the window's function keys still act), nor are the
    // controls in `free` (the window's close button).
    void holdGroup(QList<QWidget*> group, QList<QWidget*> free,
                   std::function<QWidget*()> wrongField);
    // The window passes every event of its controls through here: true when
    // the event is to be swallowed.
    bool holds(QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gotFocus(QWidget& field);
    void lostFocus(QWidget& field);
    void holdBack(QWidget& field);
    void passTo(QWidget& target);
    static QString textOf(const QWidget& field);
    bool inHeldGroup(const QObject* object) const;
    bool isFree(const QObject* object) const;

    QWidget& m_window;
    std::map<const QWidget*, FieldRule> m_rules;
    std::function<void()> m_changed;
    QPointer<QWidget> m_current;
    QString m_enteredText;
    // A move of the guard's own is under way: focus events run nothing.
    bool m_passing = false;

    QList<QWidget*> m_heldGroup;
    QList<QWidget*> m_free;
    std::function<QWidget*()> m_wrongField;
    // The focus left the held group with a field wrong.
    bool m_groupHeld = false;
};

} // namespace kadrelo::ui
