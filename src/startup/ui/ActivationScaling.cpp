/*
 * Hangs on a window's MDI frame an object that watches the frame become active and watches the
 * user resize it with the mouse. An activation measures the frame against the main window and may
 * reset the main window, then queue the centring; a resize is noticed between button press and
 * release and ends in FormResize. The object is the frame's child, so Qt deletes it with the
 * frame.
 */
#include "startup/ui/ActivationScaling.h"

#include "startup/ui/FormScaling.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace kadrelo {

namespace {

class ActivationFollower : public QObject {
public:
    ActivationFollower(Session& session, QWidget& window, QMdiSubWindow& frame)
        : QObject(&frame), m_session(session), m_window(window), m_frame(frame) {
        frame.installEventFilter(this);
        connect(&frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // The signal also comes for other state changes, such as maximising a window
                    // that is already active; only the step from inactive to active counts.
                    if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                        activated();
                });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // The press position and m_window.geometry() are both in the frame's coordinates, since
        // m_window is the frame's child, so they compare without mapping.
        case QEvent::MouseButtonPress:
            // A press on the title bar or the border, not one passed on by
            // a control of the window.
            m_heldOnFrame = !m_window.geometry().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint());
            m_resizedByUser = false;
            break;
        case QEvent::Resize:
            if (m_heldOnFrame)
                m_resizedByUser = true;
            break;
        case QEvent::MouseButtonRelease:
            // A drag of the title bar that only moves the frame brings no Resize event, so the
            // controls are not laid out again for it.
            if (m_heldOnFrame && m_resizedByUser)
                FormResize(m_session, m_window);
            m_heldOnFrame = false;
            m_resizedByUser = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void activated() {
        const QMdiArea* area = m_frame.mdiArea();
        auto* mainWindow = area ? qobject_cast<QMainWindow*>(area->window()) : nullptr;
        if (!mainWindow)
            return;
        // One side is enough: a frame 900 wide in a main window 800 wide resets it even when the
        // height fits.
        if (m_frame.width() > mainWindow->width() || m_frame.height() > mainWindow->height()) {
            ResetMainSize(m_session, *mainWindow);
            // Once the area has followed the main window and put away the
            // scroll bars the larger window needed.
            QMetaObject::invokeMethod(
                this, [this] { FormCenter(m_session, m_window); }, Qt::QueuedConnection);
        }
    }

    Session& m_session;
    QWidget& m_window;
    QMdiSubWindow& m_frame;
    bool m_heldOnFrame = false;
    bool m_resizedByUser = false;
};

} // namespace

void followActivation(Session& session, QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        new ActivationFollower(session, window, *frame);
}

} // namespace kadrelo
