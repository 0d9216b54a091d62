// The office program as a child process: started in a process group of its
// own, so that ending it also ends anything it started, and marked to die
// with the thread that started it, so that a crash of ours never leaves an
// office running. Its output goes nowhere; its temporary files go to a
// folder of the caller's choice, so that they go with it even when the
// process had to be killed.
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <optional>

namespace kadrelo::sheet {

class OfficeProcess {
public:
    // Throws SheetError when the process cannot be made.
    OfficeProcess(const QString& program, const QStringList& arguments,
                  const QString& temporaryFolder);
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    pid_t id() const { return m_pid; }
    // The exit code once the process has ended (-1 when a signal ended it).
    std::optional<int> exitCode();
    bool waitForExit(std::chrono::milliseconds timeout);
    // Ends the process group at once. Safe from any thread.
    void kill();

private:
    pid_t m_pid = -1;
    std::atomic<bool> m_reaped = false;
    std::optional<int> m_exitCode;
};

} // namespace kadrelo::sheet
