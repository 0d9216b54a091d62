/*
 * Proposes a backup folder and copies the open database into it in stages. The copy is written
 * under a passing name, checked, restricted to its owner and renamed last, so a file under the
 * final name has been through each stage. A failure at any stage ends in an empty result, and the
 * passing file is removed on the way out.
 */
#include "setup/core/DatabaseBackup.h"

#include "platform/db/DbError.h"
#include "startup/core/BackupTakeover.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

bool isDrivePath(const QString& path) {
    static const QRegularExpression drive(u"^[A-Za-z]:"_s);
    return drive.match(path).hasMatch();
}

void removeWithJournals(const QString& path) {
    // The empty suffix stands for the database file itself.
    for (const QString& suffix : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
}

// A copy that a stopped backup left under its passing name, and its
// journals; nothing else in the folder is touched.
void removeLeftoverParts(const QString& folder) {
    const QDir dir(folder);
    const QStringList patterns{u"Zurizu*.MDB.part"_s, u"Zurizu*.MDB.part-journal"_s,
                               u"Zurizu*.MDB.part-wal"_s, u"Zurizu*.MDB.part-shm"_s};
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

bool passesIntegrityCheck(const QString& path) {
    // A copy that cannot even be opened or queried counts as failed. The connection is closed on
    // return, before the caller renames the file.
    try {
        const std::unique_ptr<db::Database> copy = db::Database::openReadOnly(path);
        return copy->scalar(u"PRAGMA integrity_check"_s).toText() == u"ok"_s;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace

QString backupFolderOf(const QString& typed) {
    // An empty text stays empty instead of becoming "/", the root folder; backupDatabase refuses
    // an empty folder.
    return typed.isEmpty() || typed.endsWith(u'/') ? typed : typed + u'/';
}

QString proposedBackupFolder(const QString& backupPath, const QString& dataFolder,
                             const QString& homeFolder) {
    if (backupPath.isEmpty())
        return backupFolderOf(dataFolder) + u"BackUp/"_s;
    if (isDrivePath(backupPath))
        return backupFolderOf(homeFolder) + u"Backup/"_s;
    return backupFolderOf(backupPath);
}

std::optional<QString> backupDatabase(const db::Database& db, const QString& folder,
                                      const QDateTime& now) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    // Must come before the copy starts, since the patterns would match the new passing file too.
    removeLeftoverParts(folder);
    const QString target = stampedBackupPath(folder, takeoverStamp(now));
    const QString part = target + u".part"_s;
    try {
        db.backupTo(part);
    } catch (const db::DbError&) {
        removeWithJournals(part);
        return std::nullopt;
    }
    // The order matters: each step runs only if the one before it succeeded, the permissions are
    // narrowed before the file gets its final name, and QFile::rename fails if the target already
    // exists.
    const bool ready =
        passesIntegrityCheck(part) &&
        QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        QFile::rename(part, target);
    // After a successful rename the passing name is gone and this only clears journals; after a
    // failure it removes the copy too.
    removeWithJournals(part);
    if (!ready)
        return std::nullopt;
    return target;
}

QString backupDoneText(const QString& folder) {
    return u"システムを一旦終了します。(%1へコピーしました。"_s.arg(folder);
}

QString noBackupFolderText() {
    return u"バックアップ先のフォルダを入れて下さい。"_s;
}

QString backupFailedText() {
    return u"バックアップ機器の電源が入っていないか,\nパスの設定が異なります。"_s;
}

} // namespace kadrelo::setup
