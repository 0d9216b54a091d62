/*
 * Runs the reliability-child program as a separate process and turns what it prints into a
 * ChildResult. Every run goes through start, which builds the command line, then some form of
 * waiting, and last finish, which reads both output streams and hands standard output to
 * readLines. The four public functions differ in what happens between start and finish: a plain
 * wait, a handshake, a kill at a chosen moment, or several children side by side.
 */
#include "ChildRun.h"

#include <QDir>
#include <QProcess>

#include <memory>
#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

constexpr char Ready[] = "READY\n";

// A preparation run of the tests has from 1 and rounds 0, which gives "--from 1 --rounds 0
// --prepare".
QStringList argumentsOf(const ChildRequest& request) {
    QStringList arguments{u"--db"_s,     QDir(request.dataFolder).filePath(u"Zurizu.MDB"_s),
                          u"--path"_s,   request.path,
                          u"--from"_s,   QString::number(request.from),
                          u"--rounds"_s, QString::number(request.rounds)};
    if (request.prepare)
        arguments << u"--prepare"_s;
    return arguments;
}

std::unique_ptr<QProcess> start(const ChildRequest& request, const QStringList& more = {}) {
    auto child = std::make_unique<QProcess>();
    child->setProgram(QStringLiteral(KADRELO_RELIABILITY_CHILD));
    child->setArguments(argumentsOf(request) + more);
    child->start();
    // Without this wait a missing or unstartable program would only show later, as a child with no
    // output.
    if (!child->waitForStarted(10'000))
        throw std::runtime_error("reliability-child did not start");
    return child;
}

// The complete lines of the child's output: "ROUND<TAB>receipt" or
// "ROUND<TAB>LOCKED<TAB>number message".
void readLines(QByteArray output, ChildResult& result) {
    // Present when the child announced itself; it has no tab, so the loop below would throw on it.
    if (output.startsWith(Ready))
        output.remove(0, qstrlen(Ready));
    // A killed child can leave half a line behind, and that must not count as a receipt. From
    // "1\t1 57\n2\t2 5" only the receipt "1 57" is taken.
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0)
        return;
    for (const QString& line : QString::fromUtf8(output.left(end)).split(u'\n')) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() == 3 && parts[1] == u"LOCKED"_s)
            result.locked << parts[2];
        else if (parts.size() == 2)
            result.receipts << parts[1];
        else
            throw std::runtime_error("reliability-child printed: " + line.toStdString());
    }
}

// Waits for the child's end; kills it and throws when it does not end.
void waitForEnd(QProcess& child, std::chrono::milliseconds limit) {
    if (child.waitForFinished(static_cast<int>(limit.count())))
        return;
    child.kill();
    // Collects the killed process before the exception destroys its QProcess.
    child.waitForFinished();
    throw std::runtime_error("reliability-child did not end in time");
}

ChildResult finish(QProcess& child, bool killed) {
    ChildResult result;
    result.killed = killed;
    // An exit code means something only after a normal exit, so a child ended by SIGKILL gets -1.
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.errorOutput = QString::fromUtf8(child.readAllStandardError());
    readLines(child.readAllStandardOutput(), result);
    return result;
}

} // namespace

ChildResult runChild(const ChildRequest& request, std::chrono::milliseconds limit) {
    const std::unique_ptr<QProcess> child = start(request);
    waitForEnd(*child, limit);
    return finish(*child, false);
}

ChildResult runAfter(const ChildRequest& request, const std::function<void()>& whenReady) {
    const std::unique_ptr<QProcess> child = start(request, {u"--wait"_s});
    // Peeking leaves the marker in the buffer, where readLines later removes it. Fewer than six
    // bytes compare unequal, so a marker arriving in pieces just goes round again.
    while (child->peek(qstrlen(Ready)) != Ready) {
        if (!child->waitForReadyRead(30'000))
            throw std::runtime_error("reliability-child never got ready: " +
                                     child->readAllStandardError().toStdString());
    }
    whenReady();
    // The newline releases the child, so whenReady must have finished its work before this.
    child->write("\n");
    waitForEnd(*child, std::chrono::seconds(60));
    return finish(*child, false);
}

ChildResult runAndKill(const ChildRequest& request, KillMoment moment) {
    const std::unique_ptr<QProcess> child = start(request);
    // Receipts are counted as they arrive; the output stays unread in the
    // process object until the end.
    while (moment.receipts > 0 && child->state() == QProcess::Running) {
        // False on a timeout or when the child has ended; either way the code goes on to the delay
        // and the state check.
        if (!child->waitForReadyRead(30'000))
            break;
        // A receipt counts once its line is complete.
        if (child->peek(child->bytesAvailable()).count('\n') >= moment.receipts)
            break;
    }
    std::this_thread::sleep_for(moment.delay);
    // Noted before the kill, since afterwards the state no longer tells whether the child was
    // still running.
    const bool killed = child->state() == QProcess::Running;
    if (killed)
        child->kill(); // SIGKILL
    child->waitForFinished(30'000);
    return finish(*child, killed);
}

std::vector<ChildResult> runTogether(const std::vector<ChildRequest>& requests,
                                     std::chrono::milliseconds limit) {
    std::vector<std::unique_ptr<QProcess>> children;
    // All children are started before the first wait, otherwise they would run one after another.
    for (const ChildRequest& request : requests)
        children.push_back(start(request));
    std::vector<ChildResult> results;
    // A child that does not end is killed; the others end with their
    // process objects.
    for (const auto& child : children) {
        // The limit counts afresh for each child. Results keep the order of the requests, which
        // callers use to match them by index.
        waitForEnd(*child, limit);
        results.push_back(finish(*child, false));
    }
    return results;
}

} // namespace kadrelo::reliability
