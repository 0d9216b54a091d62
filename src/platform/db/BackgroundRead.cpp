#include "platform/db/BackgroundRead.h"

#include <QFile>

#include <sys/stat.h>

namespace kadrelo::db {

namespace {

// The device and inode under `path`: a file put in its place (a restored
// copy) reads as another; empty when there is no file.
QByteArray fileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(static_cast<qulonglong>(info.st_dev)) + ':' +
           QByteArray::number(static_cast<qulonglong>(info.st_ino));
}

} // namespace

BackgroundRead::~BackgroundRead() {
    stop();
}

void BackgroundRead::start(const Database& db, Work work, std::function<void()> done) {
    stop();
    auto run = std::make_shared<Run>();
    run->done = std::move(done);
    m_run = run;
    m_error = nullptr;
    m_stopping = false;
    m_thread = std::thread([this, run, path = db.path(), work = std::move(work)] {
        try {
            work(reader(path));
        } catch (...) {
            run->error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &m_receiver, [this, run] { deliver(run); }, Qt::QueuedConnection);
    });
}

const Database& BackgroundRead::reader(const QString& path) {
    const QByteArray file = fileIdentity(path);
    if (!m_reader || m_reader->path() != path || file != m_readerFile) {
        m_reader.reset();
        m_reader = Database::openReader(path);
        m_reader->stopWhen(m_stopping);
        m_readerFile = file;
    }
    return *m_reader;
}

void BackgroundRead::stop() {
    if (!m_run)
        return;
    m_stopping = true;
    m_thread.join();
    // The kept connection answers its next statements again.
    m_stopping = false;
    m_run.reset();
}

void BackgroundRead::finish() {
    if (!m_run)
        return;
    m_thread.join();
    deliver(m_run);
}

void BackgroundRead::deliver(std::shared_ptr<Run> run) {
    if (run != m_run)
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_run.reset();
    m_error = run->error;
    // `done` may start another read.
    run->done();
}

void BackgroundRead::throwIfFailed() const {
    if (m_error)
        std::rethrow_exception(m_error);
}

} // namespace kadrelo::db
