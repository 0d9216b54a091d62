// QLockFile writes the holder's process id into the lock and takes over a
// lock whose process has ended. Its default also treats any lock older than
// 30 seconds as stale, which would let a second copy in beside a first one
// that has simply been running a while; only a dead holder may lose it here.
#include "platform/os/SingleInstanceGuard.h"

#include <QDir>

namespace kadrelo::os {

SingleInstanceGuard::SingleInstanceGuard(const QString& dataFolder)
    : m_lock(QDir(dataFolder).filePath(QString::fromUtf16(InstanceLockFileName))) {
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() {
    if (m_lock.isLocked() || m_lock.tryLock(0)) {
        return true;
    }
    return m_lock.error() != QLockFile::LockFailedError;
}

} // namespace kadrelo::os
