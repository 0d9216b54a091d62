// The program's application object and the one boundary between the
// windows' handlers and Qt's event loop, which must never see an exception:
// an exception that an event handler, a timer or a queued call lets
// through is logged with what received it, shown in the message window
// under the caption of the window it happened in, and the event counts as
// not handled; the program goes on.
#pragma once

#include <QApplication>

namespace kadrelo {

namespace ui {
class UiServices;
}

class ProgramApplication : public QApplication {
    Q_OBJECT

public:
    ProgramApplication(int& argc, char** argv);

    // Until the services are set, a failure is only logged.
    void setUiServices(ui::UiServices* services) { m_ui = services; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(QObject* receiver, QEvent* event, const std::exception_ptr& error);

    ui::UiServices* m_ui = nullptr;
    // A failure while the message of another is shown is only logged: a
    // timer that keeps failing must not pile up message windows.
    bool m_reporting = false;
};

} // namespace kadrelo
