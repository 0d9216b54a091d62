// The bounded repetition of a unit of work on a locked database: only lock
// errors repeat, only a bounded number of times, and only at the outermost
// level; a unit that met a real lock held by another connection succeeds
// once the lock is let go.
#include "platform/db/LockRetry.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::db;

namespace {

class LockRetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"Zurizu.MDB"_s);
        Database::create(path)->executeScript(u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY);"_s);
        db = Database::open(path);
        // A lock is reported at once instead of after the usual wait.
        db->executeScript(u"PRAGMA busy_timeout = 20"_s);
    }

    long long rows() const { return db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

TEST_F(LockRetryTest, RepeatsOnlyLockedStepsAndOnlyABoundedNumberOfTimes) {
    struct Case {
        ErrorNo error;
        int failures;
        int expectedCalls;
        bool succeeds;
    };
    const Case cases[] = {
        {ErrorNo::Locked, 2, 3, true},  {ErrorNo::RowChanged, 1, 2, true},
        {ErrorNo::Locked, 5, 3, false}, {ErrorNo::KeyExists, 1, 1, false},
        {ErrorNo::Other, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        int calls = 0;
        const auto step = [&] {
            if (++calls <= c.failures)
                throw DbError(c.error, u"test"_s);
            return 7;
        };
        if (c.succeeds) {
            EXPECT_EQ(retryWhileLocked(*db, step), 7);
        } else {
            EXPECT_THROW(retryWhileLocked(*db, step), DbError);
        }
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(LockRetryTest, ALockHeldByAnotherConnectionIsRetriedAndTheUnitThenSucceeds) {
    const std::unique_ptr<Database> other = Database::open(path);
    other->execute(u"BEGIN IMMEDIATE"_s);
    int calls = 0;
    retryWhileLocked(*db, [&] {
        // The other copy finishes its work between the first and second try.
        if (++calls == 2)
            other->execute(u"COMMIT"_s);
        Transaction tx(*db);
        db->execute(u"INSERT INTO Tor (Code) VALUES (1)"_s);
        tx.commit();
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rows(), 1);
}

TEST_F(LockRetryTest, InsideATransactionTheStepRunsOnceAndTheErrorRises) {
    // Only the one who opened the transaction can begin it anew.
    Transaction outer(*db);
    int calls = 0;
    EXPECT_THROW(retryWhileLocked(*db,
                                  [&] {
                                      ++calls;
                                      throw DbError(ErrorNo::Locked, u"test"_s);
                                  }),
                 DbError);
    EXPECT_EQ(calls, 1);
}

} // namespace
