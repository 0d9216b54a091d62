/*
 * Decides, for each event a window hands to `holds`, whether the focus must return to the group. A
 * focus leaving the group sets `m_held` from the check; later arrivals and clicks outside the
 * group and the free controls are answered by it, until the check finds nothing wrong.
 */
#include "platform/ui/FocusHold.h"

#include "platform/ui/Navigation.h"

#include <QFocusEvent>
#include <QWidget>

namespace kadrelo::ui {

FocusHold::FocusHold(QList<QWidget*> group, QList<QWidget*> free, WrongField wrongField)
    : m_group(std::move(group)), m_free(std::move(free)), m_wrongField(std::move(wrongField)) {}

bool FocusHold::inGroup(const QObject* object) const {
    for (const QWidget* field : m_group) {
        if (object == field)
            return true;
    }
    return false;
}

bool FocusHold::isFree(const QObject* object) const {
    for (const QWidget* control : m_free) {
        if (object == control || control->isAncestorOf(qobject_cast<const QWidget*>(object)))
            return true;
    }
    return false;
}

bool FocusHold::holds(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Another window or a popup taking the focus does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The group test comes first: a default-built hold has an empty group, so its unset
        // `m_wrongField` is never called.
        if (inGroup(watched) && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            m_held = m_wrongField() != nullptr;
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (!m_held || inGroup(watched) || isFree(watched))
        return false;
    // The check runs afresh, so a value corrected in the meantime frees the focus without another
    // departure from the group.
    QWidget* wrong = m_wrongField();
    if (!wrong) {
        m_held = false;
        return false;
    }
    FocusSelect(*wrong);
    // A focus arriving cannot be refused; a click can.
    return event->type() != QEvent::FocusIn;
}

} // namespace kadrelo::ui
