// The single-copy lock in a data folder: a second copy is refused while the
// first runs, and a lock left by a copy that has ended is taken over.
#include "platform/os/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::os {
namespace {

TEST(SingleInstanceGuardTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir folder;
    auto first = std::make_unique<SingleInstanceGuard>(folder.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the lock";

    SingleInstanceGuard second(folder.path());
    EXPECT_FALSE(second.acquire());

    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceGuardTest, CopiesInOtherFoldersDoNotMeet) {
    QTemporaryDir oneFolder;
    QTemporaryDir otherFolder;
    SingleInstanceGuard one(oneFolder.path());
    SingleInstanceGuard other(otherFolder.path());
    EXPECT_TRUE(one.acquire());
    EXPECT_TRUE(other.acquire());
}

TEST(SingleInstanceGuardTest, LockOfAnEndedCopyIsTakenOver) {
    QTemporaryDir folder;
    // The id of a process that has ended, written as a copy that crashed
    // would have left it.
    QProcess ended;
    ended.start(QStandardPaths::findExecutable(u"sleep"_s), {u"0.2"_s});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());

    QFile lock(QDir(folder.path()).filePath(QString::fromUtf16(InstanceLockFileName)));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(endedId) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
    lock.close();

    SingleInstanceGuard guard(folder.path());
    EXPECT_TRUE(guard.acquire());
}

} // namespace
} // namespace kadrelo::os
