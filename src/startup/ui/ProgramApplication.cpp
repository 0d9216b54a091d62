/*
 * Wraps the delivery of every Qt event so that an exception from a handler ends only that event.
 * The failure is worded with the caption of the receiver's window, logged, and shown when UI
 * services are set.
 */
#include "startup/ui/ProgramApplication.h"

#include "startup/ui/Dialogs.h"
#include "startup/ui/FailureReport.h"

#include <QDebug>
#include <QMdiSubWindow>
#include <QWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// The window the receiver belongs to: a work window in the main window, or
// a window of its own.
const QWidget* windowOf(const QObject* receiver) {
    // The receiver may be no widget, such as a timer, so its parents are climbed until a widget is
    // met, and then that widget's parents. A button in a work window gives the work window, not
    // its MDI frame or the main window.
    for (const QObject* object = receiver; object; object = object->parent()) {
        for (auto* widget = qobject_cast<const QWidget*>(object); widget;
             widget = widget->parentWidget()) {
            if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget->parentWidget()))
                return widget;
        }
    }
    return nullptr;
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(receiver, event, std::current_exception());
    }
    return false;
}

void ProgramApplication::report(QObject* receiver, QEvent* event, const std::exception_ptr& error) {
    const QWidget* window = windowOf(receiver);
    const QString text = failureText(window ? window->windowTitle() : QString(), error);
    qWarning().noquote() << "Kadrelo: an exception ended the handling of" << event << "by"
                         << receiver->metaObject()->className() << receiver->objectName() << ":"
                         << text;
    // Events go on being delivered while the message is open; a failure among them is logged only,
    // so messages do not pile up.
    if (!m_ui || m_reporting)
        return;
    m_reporting = true;
    // An exception leaving here would escape notify(), and m_reporting would stay set and silence
    // later reports.
    try {
        ShowAlert(*m_ui, text);
    } catch (...) {
        qWarning() << "Kadrelo: the failure could not be shown";
    }
    m_reporting = false;
}

} // namespace kadrelo
