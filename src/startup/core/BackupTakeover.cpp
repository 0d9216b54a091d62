#include "startup/core/BackupTakeover.h"

#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SchemaCheck.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Empty when the offered copy is one of the program's databases; else why not.
QString refusalOf(const QString& offered) {
    std::unique_ptr<db::Database> copy;
    try {
        copy = db::Database::openReadOnly(offered);
    } catch (const db::DbError& error) {
        return u"バックアップのファイルを読めません（%1）。"_s.arg(error.description());
    }
    try {
        schema::requireProgramTables(*copy);
        return {};
    } catch (const db::DbError& error) {
        return error.description();
    }
}

// The working file steps aside with its write-ahead log, so no log of the
// old file is ever read into the copy that takes its name.
bool moveWorkingFile(const QString& working, const QString& kept) {
    if (!QFile::rename(working, kept))
        return false;
    if (QFile::exists(working + u"-wal"_s))
        QFile::rename(working + u"-wal"_s, kept + u"-wal"_s);
    QFile::remove(working + u"-shm"_s);
    return true;
}

void moveBack(const QString& kept, const QString& working) {
    QFile::rename(kept, working);
    if (QFile::exists(kept + u"-wal"_s))
        QFile::rename(kept + u"-wal"_s, working + u"-wal"_s);
}

TakeoverOutcome failed(TakeoverResult result, const QString& reason) {
    return {result, reason, std::nullopt};
}

} // namespace

QString stampedBackupPath(const QString& folder, const QString& stamp) {
    const QDir dir(folder);
    QString path = dir.filePath(u"Zurizu%1.MDB"_s.arg(stamp));
    for (int suffix = 2; QFileInfo::exists(path); ++suffix)
        path = dir.filePath(u"Zurizu%1_%2.MDB"_s.arg(stamp).arg(suffix));
    return path;
}

QString takeoverStamp(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    return u"%1%2%3%4%5%6"_s.arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

TakeoverOutcome ImportBackup(std::unique_ptr<db::Database>& db, const TakeoverPlaces& places,
                             const QDateTime& now, const std::function<bool()>& ask) {
    const QString fileName = QString::fromUtf16(DatabaseFileName);
    // The listing compares names with regard to case, as the office expects.
    if (!QDir(places.backupFolder).entryList(QDir::Files).contains(fileName))
        return {};
    const QString offered = QDir(places.backupFolder).filePath(fileName);
    const QString stamp = takeoverStamp(now);
    const QString retired = stampedBackupPath(places.backupFolder, stamp);
    const auto retireOffered = [&] { return QFile::rename(offered, retired); };

    if (!ask()) {
        retireOffered();
        return {TakeoverResult::Declined, {}, std::nullopt};
    }
    if (const QString refusal = refusalOf(offered); !refusal.isEmpty()) {
        QString reason = refusal;
        if (retireOffered())
            reason +=
                u"\nファイルは「%1」に名前を変えました。"_s.arg(QFileInfo(retired).fileName());
        return failed(TakeoverResult::CopyUnreadable, reason);
    }

    const QString working = databasePath(places.dataFolder);
    const QString keptWorking = stampedBackupPath(places.dataFolder, stamp);
    db.reset();
    if (!moveWorkingFile(working, keptWorking)) {
        db = OpenDB(places.dataFolder).db;
        return failed(TakeoverResult::Failed, u"作業中のデータベースの名前を変えられません。"_s);
    }
    // A copy that was read-only in the backup folder becomes the working file.
    if (!QFile::copy(offered, working) ||
        !QFile::setPermissions(working, QFile::ReadOwner | QFile::WriteOwner)) {
        QFile::remove(working);
        moveBack(keptWorking, working);
        db = OpenDB(places.dataFolder).db;
        return failed(TakeoverResult::Failed, u"バックアップを作業フォルダにコピーできません。"_s);
    }
    retireOffered();
    OpenedDatabase opened = OpenDB(places.dataFolder);
    db = std::move(opened.db);
    return {TakeoverResult::TakenOver, {}, std::move(opened.repair)};
}

QString takeoverFailureText(const TakeoverOutcome& outcome) {
    return u"バックアップを取り込みませんでした。\n"_s + outcome.reason;
}

} // namespace kadrelo
