/*
 * Runs one command-line program to its end and turns what happened into an Outcome. A missing
 * program, a failed start, a timeout, a crash and a non-zero exit code all come back as a failure
 * text for the user; otherwise the standard output is returned. The calling thread is blocked
 * meanwhile.
 */
#include "platform/print/CupsCommands.h"

#include <QProcess>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

CupsCommands::Outcome failed(const QString& why) {
    return {false, {}, why};
}

} // namespace

CupsCommands::CupsCommands(QString folder, std::chrono::milliseconds timeout)
    : m_folder(std::move(folder)), m_timeout(timeout) {}

CupsCommands::Outcome CupsCommands::run(const QString& program,
                                        const QStringList& arguments) const {
    const QString path = m_folder.isEmpty() ? QStandardPaths::findExecutable(program)
                                            : QStandardPaths::findExecutable(program, {m_folder});
    if (path.isEmpty())
        return failed(
            u"印刷に使うプログラム %1 が見つかりません（CUPS のコマンドが入っていません）。"_s.arg(
                program));
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.start();
    // Applies to the start and to the finish separately, so a run can take up to about twice this.
    const int limit = static_cast<int>(m_timeout.count());
    if (!process.waitForStarted(limit))
        return failed(u"%1 を起動できません: %2"_s.arg(program, process.errorString()));
    // Nothing is read from its input: a program that asks for it ends.
    process.closeWriteChannel();
    if (!process.waitForFinished(limit)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return failed(u"%1 が %2 秒以内に終わらないため止めました。"_s.arg(program).arg(
            std::chrono::duration_cast<std::chrono::seconds>(m_timeout).count()));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // Both texts go in with one arg call, so a "%2" inside the first is not replaced.
        return failed(u"%1: %2"_s.arg(
            program, errors.isEmpty() ? u"終了コード %1"_s.arg(process.exitCode()) : errors));
    }
    return {true, QString::fromLocal8Bit(process.readAllStandardOutput()), {}};
}

} // namespace kadrelo::print
