/*
 * Watches the focus events of the fields that have a rule and turns them into entering, leaving,
 * holding back and passing on. An accepted arrival makes a field `m_current` and stores its text;
 * its departure compares that text and runs the handlers. Moves of the guard's own set
 * `m_passing`, which silences the event filter until a queued call has finished the move. The
 * group hold is separate: it has its own state and is fed by the window through `holds`.
 */
#include "platform/ui/FocusGuard.h"

#include "platform/ui/ClickCancel.h"
#include "platform/ui/Navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace kadrelo::ui {

namespace {

// Another window or a popup taking the focus does not move it between fields.
bool isWindowSystemReason(const QEvent& event) {
    // The cast is unchecked, so callers pass focus events only; both of them test the type first.
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Wider than the test above: while a popup is open, focus events with other reasons are ignored
// too. The group hold uses the narrower test.
bool isWindowSystemMove(const QEvent& event) {
    return isWindowSystemReason(event) || QApplication::activePopupWidget() != nullptr;
}

} // namespace

FocusGuard::FocusGuard(QWidget& window) : QObject(&window), m_window(window) {}

// A second rule for the same field replaces the first. Only fields entered here are filtered, so
// `m_rules.at` in the focus handlers finds its rule.
void FocusGuard::setRule(QWidget& field, FieldRule rule) {
    m_rules[&field] = std::move(rule);
    field.installEventFilter(this);
}

// The former flag is restored rather than cleared, so a step run inside another step, or during a
// pending move, does not switch the checks back on early. A step that throws restores it too, but
// then the current field is not worked out anew.
void FocusGuard::withoutChecks(const std::function<void()>& step) {
    const bool passing = m_passing;
    m_passing = true;
    try {
        step();
    } catch (...) {
        m_passing = passing;
        throw;
    }
    m_passing = passing;
    // The field the step left the focus in counts as entered with its text
    // as it stands now.
    QWidget* focused = QApplication::focusWidget();
    // The field's `redirect` and `entered` do not run here; only the text to compare with is taken
    // afresh.
    if (focused && m_rules.contains(focused)) {
        m_current = focused;
        m_enteredText = textOf(*focused);
    } else {
        m_current = nullptr;
    }
}

// Leaves `m_passing` alone, so both the field being left and the one arrived at run their rules. A
// field destroyed before the queued call comes is skipped.
void FocusGuard::moveTo(QWidget& field) {
    QPointer<QWidget> target(&field);
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target)
                FocusSelect(*target);
        },
        Qt::QueuedConnection);
}

bool FocusGuard::eventFilter(QObject* watched, QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn;
    if ((focusIn || event->type() == QEvent::FocusOut) && !m_passing &&
        !isWindowSystemMove(*event)) {
        auto* field = static_cast<QWidget*>(watched);
        if (focusIn) {
            gotFocus(*field);
        } else {
            // The focus going to another window (a work window beside this
            // one, or none while the window closes) leaves no field.
            QWidget* now = QApplication::focusWidget();
            if (now && m_window.isAncestorOf(now))
                lostFocus(*field);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Compares texts, not keystrokes: a field entered with "12" is changed at "123" and unchanged
// again once it is back at "12".
bool FocusGuard::currentFieldChanged() const {
    if (!m_current)
        return false;
    const auto rule = m_rules.find(m_current.data());
    return rule != m_rules.end() && rule->second.tracksChanges &&
           textOf(*m_current) != m_enteredText;
}

void FocusGuard::gotFocus(QWidget& field) {
    // Back from another window into the field that was never left.
    if (&field == m_current)
        return;
    const FieldRule& rule = m_rules.at(&field);
    if (rule.redirect) {
        // A redirect that names no field, or the field itself, lets the field be entered.
        // Otherwise the field never becomes current, so losing the focus again runs none of its
        // leaving rules.
        if (QWidget* target = rule.redirect(); target && target != &field) {
            m_current = nullptr;
            passTo(*target);
            return;
        }
    }
    m_current = &field;
    if (rule.entered)
        rule.entered();
    m_enteredText = textOf(field);
}

void FocusGuard::lostFocus(QWidget& field) {
    // A field the focus only passed through was not accepted and has nothing to check.
    if (&field != m_current)
        return;
    const FieldRule& rule = m_rules.at(&field);
    if (rule.mayLeave && !rule.mayLeave()) {
        holdBack(field);
        return;
    }
    // Cleared before the handlers run, so that during them `current()` is null and
    // `currentFieldChanged()` is false.
    m_current = nullptr;
    if (rule.tracksChanges && textOf(field) != m_enteredText && m_changed)
        m_changed();
    if (rule.left)
        rule.left();
    // The focus is already on its way to another field; `passTo` sets `m_passing`, so that field's
    // arrival runs nothing before the target gets the focus.
    if (rule.leaveTo)
        passTo(*rule.leaveTo);
}

// The focus has gone on to another field already; that field's arrival
// runs nothing, and the question comes once this focus event has ended.
void FocusGuard::holdBack(QWidget& field) {
    m_passing = true;
    cancelClickUnderWay();
    QPointer<QWidget> held(&field);
    QMetaObject::invokeMethod(
        this,
        [this, held] {
            // A window closing takes the focus from its fields too.
            if (!held || !held->isVisible()) {
                m_passing = false;
                return;
            }
            const FieldRule& rule = m_rules.at(held.data());
            // Without a question the field simply keeps the focus.
            if (!rule.askToStay || rule.askToStay()) {
                // The focus returns while `m_passing` is still set, so `gotFocus` does not run and
                // the entry text stays: a field entered with "100", held back and then corrected
                // to "200" is still compared with "100".
                FocusSelect(*held);
                m_current = held;
                m_passing = false;
                return;
            }
            // Must be off before `withoutChecks`, which restores the flag it finds; left on, it
            // would keep every rule silent afterwards.
            m_passing = false;
            m_current = nullptr;
            if (rule.abandoned)
                withoutChecks(rule.abandoned);
        },
        Qt::QueuedConnection);
}

void FocusGuard::passTo(QWidget& target) {
    m_passing = true;
    QPointer<QWidget> to(&target);
    QMetaObject::invokeMethod(
        this,
        [this, to] {
            // Switched off before the focus moves, so the target's own redirect and entry step
            // run, and one redirect can lead on to another.
            m_passing = false;
            if (!to)
                return;
            // A field that has the focus already gets no focus event.
            if (to->hasFocus() && m_rules.contains(to.data()))
                gotFocus(*to);
            else
                FocusSelect(*to);
        },
        Qt::QueuedConnection);
}

// Replaces any earlier group and starts released; an empty `wrongField` turns the hold off.
void FocusGuard::holdGroup(QList<QWidget*> group, QList<QWidget*> free,
                           std::function<QWidget*()> wrongField) {
    m_heldGroup = std::move(group);
    m_free = std::move(free);
    m_wrongField = std::move(wrongField);
    m_groupHeld = false;
}

bool FocusGuard::inHeldGroup(const QObject* object) const {
    return std::any_of(m_heldGroup.begin(), m_heldGroup.end(),
                       [object](const QWidget* field) { return object == field; });
}

bool FocusGuard::isFree(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return std::any_of(m_free.begin(), m_free.end(), [object, widget](const QWidget* control) {
        return object == control || control->isAncestorOf(widget);
    });
}

bool FocusGuard::holds(QObject* watched, QEvent* event) {
    if (!m_wrongField)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        // Judged each time the focus leaves a field of the group. A move within the group may set
        // the flag too, but the test below lets events of the group's own fields through.
        if (inHeldGroup(watched) && !isWindowSystemReason(*event))
            m_groupHeld = m_wrongField() != nullptr;
        return false;
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (!m_groupHeld || inHeldGroup(watched) || isFree(watched))
        return false;
    // Asked again because the fields may have been put right since the focus left, which releases
    // the hold.
    QWidget* wrong = m_wrongField();
    if (!wrong) {
        m_groupHeld = false;
        return false;
    }
    FocusSelect(*wrong);
    // A focus arriving cannot be refused; a click can.
    return event->type() != QEvent::FocusIn;
}

// Controls of other kinds give an empty text at both ends, so leaving them never counts as a
// change.
QString FocusGuard::textOf(const QWidget& field) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&field))
        return box->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&field))
        return combo->currentText();
    return {};
}

} // namespace kadrelo::ui
