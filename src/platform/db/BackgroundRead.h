// A read run on a connection of its own, in a thread of its own, so that a
// query which sorts or totals every row before giving the first holds no
// window while it runs. The connection sees what was committed when the
// read began and holds no save back. It is kept for the reads that follow,
// so they find the pages it read still in its cache, and opened anew when
// the file under the path is another.
#pragma once

#include "platform/db/Database.h"

#include <QObject>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace kadrelo::db {

class BackgroundRead {
public:
    // Reads on the connection it is given; what it builds it keeps itself.
    using Work = std::function<void(const Database&)>;

    BackgroundRead() = default;
    ~BackgroundRead();
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    // Stops a read still running, then runs `work` on the reading
    // connection to `db`'s file. `done` runs afterwards in this thread,
    // from its event loop.
    void start(const Database& db, Work work, std::function<void()> done);
    // Stops the read where it stands and waits for its thread: nothing is
    // left running, the file is no longer read, and `done` does not run.
    void stop();
    // Waits for the read to end and runs `done` now.
    void finish();
    bool running() const { return m_run != nullptr; }
    // In the work: true once the read is being stopped.
    bool stopping() const { return m_stopping; }
    // In `done`: throws what the work threw (a DbError), if anything.
    void throwIfFailed() const;

private:
    struct Run {
        std::exception_ptr error;
        std::function<void()> done;
    };
    // The connection for a read of `path`, opened when there is none yet
    // or the file under the path has changed. In the read's thread.
    const Database& reader(const QString& path);
    // The run's thread ended: its `done`, unless it was stopped or already
    // delivered.
    void deliver(std::shared_ptr<Run> run);

    // Set to stop the read running; the connection's statements ask it.
    std::atomic<bool> m_stopping = false;
    std::unique_ptr<Database> m_reader;
    QByteArray m_readerFile; // the file the connection opened, as fileIdentity gives it
    std::shared_ptr<Run> m_run;
    std::exception_ptr m_error;
    std::thread m_thread;
    // Receives the word that a thread ended; events still posted to it go
    // with it.
    QObject m_receiver;
};

} // namespace kadrelo::db
