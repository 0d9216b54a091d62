#include "startup/core/BackupTakeover.h"

#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SchemaCheck.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

bool copyIntoPlace(const QString& from, const QString& to) {
    try {
        db::buildDatabaseUnderPartialName(to, [&](const QString& partial) {
            if (!QFile::copy(from, partial) ||
                !QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner))
                throw db::DbError(db::ErrorNo::Other, u"コピーできません: "_s + from);
        });
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// Why the offered copy is not taken over.
struct Refusal {
    QString reason;
    bool inUse = false; // another program is writing it: to be offered again later
};

std::optional<Refusal> refusalOf(const QString& offered) {
    std::unique_ptr<db::Database> copy;
    try {
        copy = db::Database::openReadOnly(offered);
    } catch (const db::DbError& error) {
        if (error.number() == db::ErrorNo::Locked)
            return Refusal{u"バックアップのファイルは他のプログラムが使用中です。"
                           u"次の起動のときにもう一度お尋ねします。"_s,
                           true};
        return Refusal{u"バックアップのファイルを読めません（%1）。"_s.arg(error.description())};
    }
    try {
        schema::requireProgramTables(*copy);
        return std::nullopt;
    } catch (const db::DbError& error) {
        return Refusal{error.description()};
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
    if (const std::optional<Refusal> refusal = refusalOf(offered)) {
        if (refusal->inUse)
            return failed(TakeoverResult::CopyInUse, refusal->reason);
        QString reason = refusal->reason;
        if (retireOffered())
            reason +=
                u"\nファイルは「%1」に名前を変えました。"_s.arg(QFileInfo(retired).fileName());
        return failed(TakeoverResult::CopyUnreadable, reason);
    }

    // Nothing is moved unless the working file can be kept beside the new one.
    if (!QFileInfo(places.dataFolder).isWritable())
        return failed(
            TakeoverResult::Failed,
            u"作業中のデータベースの名前を変えられません（フォルダに書き込めません）。"_s);
    // The copy is renamed first: one that keeps its name would be offered
    // again at the next start, and "はい" then would put it over the work
    // done since.
    if (!retireOffered())
        return failed(
            TakeoverResult::Failed,
            u"バックアップのファイルの名前を変えられません（フォルダに書き込めません）。"_s);
    const auto offerAgain = [&] { QFile::rename(retired, offered); };
    const QString working = databasePath(places.dataFolder);
    const QString keptWorking = stampedBackupPath(places.dataFolder, stamp);
    db.reset();
    if (!moveWorkingFile(working, keptWorking)) {
        offerAgain();
        db = OpenDB(places.dataFolder).db;
        return failed(TakeoverResult::Failed, u"作業中のデータベースの名前を変えられません。"_s);
    }
    // A copy that was read-only in the backup folder becomes the working
    // file; it takes the working name only once complete, so a run stopped
    // mid-copy never leaves half a database where the next start looks.
    if (!copyIntoPlace(retired, working)) {
        moveBack(keptWorking, working);
        offerAgain();
        db = OpenDB(places.dataFolder).db;
        return failed(TakeoverResult::Failed, u"バックアップを作業フォルダにコピーできません。"_s);
    }
    OpenedDatabase opened = OpenDB(places.dataFolder);
    db = std::move(opened.db);
    return {TakeoverResult::TakenOver, {}, std::move(opened.repair)};
}

QString takeoverFailureText(const TakeoverOutcome& outcome) {
    return u"バックアップを取り込みませんでした。\n"_s + outcome.reason;
}

} // namespace kadrelo
