/*
 * Takes the password as one plain line when the input is not a terminal, or as two hidden typings
 * when it is. Each typing goes through promptHidden, which holds an EchoOff while readLine runs.
 * The typings are compared exactly as entered, and only an agreed one reaches asLoginPassword for
 * trimming and the default.
 */
#include "PasswordInput.h"

#include "platform/text/Blanks.h"
#include "startup/core/DataFolder.h"

#include <termios.h>
#include <unistd.h>

#include <string>

namespace kadrelo::initdb {

namespace {

// Turns the terminal's echo off for its lifetime.
class EchoOff {
public:
    explicit EchoOff(int fd) : m_fd(fd) {
        // When the settings can't be read, m_active stays false and the destructor leaves the
        // terminal alone.
        if (tcgetattr(m_fd, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops unread input, so keys struck before echo went off don't become part
        // of the password.
        m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};

// One line without its line end ("\n" or "\r\n"); the rest at the end of
// the input.
QString readLine(std::FILE* in) {
    std::string line;
    // c is an int so that EOF stays distinct from a 0xFF byte.
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
        line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

QString promptHidden(std::FILE* in, std::FILE* prompts, const char* text) {
    std::fputs(text, prompts);
    // The prompt has no line end, so without the flush it could stay in the buffer while the user
    // waits.
    std::fflush(prompts);
    const EchoOff quiet(fileno(in));
    const QString line = readLine(in);
    std::fputc('\n', prompts);
    return line;
}

QString asLoginPassword(const QString& typed) {
    const QString password = trimBlanks(typed);
    return password.isEmpty() ? QString::fromUtf16(DefaultLoginPassword) : password;
}

} // namespace

std::optional<QString> readInitialPassword(std::FILE* in, std::FILE* prompts) {
    if (!isatty(fileno(in)))
        return asLoginPassword(readLine(in));
    const QString first = promptHidden(in, prompts, "Initial login password (Enter for \"1\"): ");
    const QString second = promptHidden(in, prompts, "The same again: ");
    // Compared before trimming: "abc" and "abc " count as different.
    if (first != second)
        return std::nullopt;
    return asLoginPassword(first);
}

} // namespace kadrelo::initdb
