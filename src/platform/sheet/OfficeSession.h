// The one LibreOffice process of a run and the UNO connection to it. The
// process starts on first use with a private profile in a temporary folder
// and listens on a named pipe of its own; it is reused for every document,
// checked before each one, and started afresh when it has died or stopped
// answering. Every call into it goes through call(), which bounds its time
// with the watchdog and turns UNO exceptions into SheetError. Use it from
// one long-lived thread: the office is tied to the thread that starts it.
#pragma once

#include "platform/sheet/CallWatchdog.h"
#include "platform/sheet/OfficeProcess.h"
#include "platform/sheet/OfficeWarmUp.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace kadrelo::sheet {

struct OfficeOptions {
    QString programFolder;
    std::chrono::milliseconds startTimeout;
    std::chrono::milliseconds callTimeout;
};

class OfficeSession {
public:
    explicit OfficeSession(OfficeOptions options);
    ~OfficeSession();
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;

    // Launches the office without waiting for it to listen; the first
    // desktop() connects to it. Given a book, a warm-up then has the office
    // open and export it beside the user's work. Never throws: a failed
    // launch is left to desktop(), which starts the office afresh.
    void launchEarly(const QString& warmUpBook);
    // A desktop of a running, answering office; starts or restarts it.
    css::uno::Reference<css::frame::XDesktop2> desktop();
    // Runs work under the time limit; step names it in an error.
    void call(const QString& step, const std::function<void()>& work);
    pid_t processId() const { return m_process ? m_process->id() : 0; }

private:
    void bootstrapLocal();
    bool answers();
    void start();
    // A new work folder and pipe name for the next office.
    void prepareLaunch();
    void launchProcess();
    // The office's temporary files: those of the work folder.
    QString temporaryFolder() const;
    // False while the office does not listen yet; the watchdog ends it when
    // it does not answer within the limit.
    bool connect(std::chrono::milliseconds limit);
    // Asks the office to end, then ends it in any case.
    void stop();
    // Forgets the connection and ends the process at once.
    void discard();
    void callWithin(std::chrono::milliseconds limit, const QString& step,
                    const std::function<void()>& work);

    OfficeOptions m_options;
    css::uno::Reference<css::uno::XComponentContext> m_local;
    // The private profile and the temporary files of the office.
    std::unique_ptr<QTemporaryDir> m_workFolder;
    QString m_pipeName;
    std::unique_ptr<OfficeProcess> m_process;
    css::uno::Reference<css::uno::XComponentContext> m_remote;
    css::uno::Reference<css::frame::XDesktop2> m_desktop;
    int m_launches = 0;
    // Starts an office launched early again when it asks to be.
    std::unique_ptr<QTimer> m_earlyWatch;
    std::unique_ptr<OfficeWarmUp> m_warmUp;
    CallWatchdog m_watchdog;
};

} // namespace kadrelo::sheet
