/*
 * Forks and executes the program, then tracks it by process id until it is reaped. exitCode()
 * polls without blocking, waitForExit() repeats that poll, and the destructor kills the group and
 * waits, so no zombie stays behind. Once m_reaped is set, the id is no longer used for waiting or
 * killing.
 */
#include "platform/sheet/OfficeProcess.h"

#include "platform/sheet/SheetError.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

OfficeProcess::OfficeProcess(const QString& program, const QStringList& arguments,
                             const QString& temporaryFolder) {
    // Everything the child needs is made before fork: after it, only calls
    // that are safe in a child of a threaded process are allowed.
    std::vector<std::string> texts{program.toStdString()};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    // Pointers are taken only once the strings are complete, as a growing vector would move them.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        // Our own TMPDIR is left out so that the child sees a single one.
        if (std::strncmp(*variable, "TMPDIR=", 7) != 0)
            variables.emplace_back(*variable);
    }
    variables.push_back("TMPDIR=" + temporaryFolder.toStdString());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t parent = getpid();

    m_pid = fork();
    if (m_pid < 0)
        throw SheetError(u"LibreOffice を起動できません: fork に失敗しました"_s);
    if (m_pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come, so the child
        // leaves by itself.
        if (getppid() != parent)
            _exit(127);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        close_range(3, ~0U, 0);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails; the parent then sees exit code 127.
        _exit(127);
    }
    // Set it from this side too, so the group exists before anyone kills it.
    setpgid(m_pid, m_pid);
}

OfficeProcess::~OfficeProcess() {
    kill();
    if (!m_reaped) {
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

std::optional<int> OfficeProcess::exitCode() {
    if (!m_reaped) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            m_reaped = true;
        }
    }
    return m_exitCode;
}

bool OfficeProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exitCode()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void OfficeProcess::kill() {
    // The negative id addresses the whole group. After reaping, the system may reuse the number,
    // hence the check.
    if (!m_reaped)
        ::kill(-m_pid, SIGKILL);
}

} // namespace kadrelo::sheet
