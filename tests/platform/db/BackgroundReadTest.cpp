// A read beside the event loop: what it read arrives from the loop, its
// failure is thrown there, each read sees what was committed when it began
// (on the file now under the path), and a stopped read, even one that
// would never end, leaves nothing running and no snapshot of the file held.
#include "platform/db/BackgroundRead.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;

namespace {

// Counts for ever: only a stop ends it.
const QString EndlessQuery =
    u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT COUNT(*) FROM n"_s;

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Turns the event loop until `reached`, for five seconds at most.
bool turnUntil(const std::function<bool()>& reached) {
    QDeadlineTimer deadline(5000);
    while (!reached()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        sleepMs(1);
    }
    return true;
}

// Turns the event loop for a while.
void turn() {
    turnUntil([deadline = QDeadlineTimer(20)] { return deadline.hasExpired(); });
}

class BackgroundReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"Zurizu.MDB"_s);
        makeOffice(path, 2);
        db = Database::open(path);
    }

    static void makeOffice(const QString& file, int clients) {
        const auto made = Database::create(file);
        made->executeScript(u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY);"_s);
        for (int code = 1; code <= clients; ++code)
            made->execute(u"INSERT INTO Tor (Code) VALUES (?)"_s, {code});
    }

    // The clients a read counts, once it has arrived.
    qint64 countRead(BackgroundRead& read) {
        qint64 count = -1;
        read.start(
            *db,
            [&](const Database& reader) {
                count = reader.scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong();
            },
            [] {});
        EXPECT_TRUE(turnUntil([&] { return !read.running(); }));
        return count;
    }

    // Starts a read that never ends and returns once its query runs.
    void startEndless(BackgroundRead& read, int& doneRuns) {
        std::atomic<bool> started = false;
        read.start(
            *db,
            [&started](const Database& reader) {
                started = true;
                reader.scalar(EndlessQuery);
            },
            [&doneRuns] { ++doneRuns; });
        while (!started)
            sleepMs(1);
        sleepMs(20);
    }

    // True when no connection holds a snapshot that keeps the log from
    // being emptied.
    bool logEmptied() {
        const Recordset rs = db->query(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        return rs.field(0).toLong() == 0;
    }

    int argc = 1;
    char name[8] = "test";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

TEST_F(BackgroundReadTest, WhatItReadArrivesFromTheEventLoopAndAFailureIsThrownThere) {
    BackgroundRead read;
    qint64 count = 0;
    int doneRuns = 0;
    bool refusedWriting = false;
    read.start(
        *db,
        [&](const Database& reader) {
            count = reader.scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong();
            try {
                const_cast<Database&>(reader).execute(u"DELETE FROM Tor"_s);
            } catch (const DbError&) {
                refusedWriting = true;
            }
        },
        [&] { ++doneRuns; });
    EXPECT_EQ(doneRuns, 0) << "not before the event loop turns";
    ASSERT_TRUE(turnUntil([&] { return doneRuns == 1; }));
    EXPECT_FALSE(read.running());
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(refusedWriting) << "a reading connection writes nothing";
    EXPECT_NO_THROW(read.throwIfFailed());

    bool thrown = false;
    read.start(
        *db, [](const Database& reader) { reader.query(u"SELECT Nothing FROM Tor"_s); },
        [&] {
            try {
                read.throwIfFailed();
            } catch (const DbError&) {
                thrown = true;
            }
        });
    ASSERT_TRUE(turnUntil([&] { return !read.running(); }));
    EXPECT_TRUE(thrown);
}

TEST_F(BackgroundReadTest, EachReadSeesWhatWasCommittedOnTheFileNowUnderThePath) {
    BackgroundRead read;
    EXPECT_EQ(countRead(read), 2);
    db->execute(u"INSERT INTO Tor (Code) VALUES (3)"_s);
    EXPECT_EQ(countRead(read), 3);
    {
        Transaction uncommitted(*db);
        db->execute(u"INSERT INTO Tor (Code) VALUES (4)"_s);
        EXPECT_EQ(countRead(read), 3);
    }

    // A copy put in the office's place, as a takeover does, and the office
    // opened again.
    db.reset();
    const QString restored = dir.filePath(u"restored.MDB"_s);
    makeOffice(restored, 7);
    removeDatabaseFiles(path);
    ASSERT_TRUE(QFile::rename(restored, path));
    db = Database::open(path);
    EXPECT_EQ(countRead(read), 7);
}

TEST_F(BackgroundReadTest, AStoppedReadEndsAtOnceAndLeavesTheFileFree) {
    int doneRuns = 0;
    {
        BackgroundRead read;
        startEndless(read, doneRuns);
        read.stop();
        EXPECT_FALSE(read.running());
        EXPECT_TRUE(logEmptied());

        // Another start stops the read before it, and so does the end of
        // the read's owner.
        int secondRuns = 0;
        startEndless(read, doneRuns);
        read.start(
            *db, [](const Database&) {}, [&] { ++secondRuns; });
        ASSERT_TRUE(turnUntil([&] { return secondRuns == 1; }));
        startEndless(read, doneRuns);
    }
    turn();
    EXPECT_EQ(doneRuns, 0);
    db->execute(u"INSERT INTO Tor (Code) VALUES (3)"_s);
    EXPECT_TRUE(logEmptied());
}

TEST_F(BackgroundReadTest, FinishingWaitsForTheReadAndRunsItsDoneOnce) {
    BackgroundRead read;
    int doneRuns = 0;
    read.start(
        *db, [](const Database& reader) { reader.scalar(u"SELECT COUNT(*) FROM Tor"_s); },
        [&] { ++doneRuns; });
    read.finish();
    EXPECT_EQ(doneRuns, 1);
    EXPECT_FALSE(read.running());
    turn();
    EXPECT_EQ(doneRuns, 1) << "the word the thread sent is not taken twice";
}

} // namespace
