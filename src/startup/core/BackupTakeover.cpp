#include "startup/core/BackupTakeover.h"

#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// "Zurizu" + stamp + ".MDB" in the folder; a name already taken (two
// takeovers in one second) gets a suffix instead of being overwritten.
QString stampedName(const QString& folder, const QString& stamp) {
    const QDir dir(folder);
    QString path = dir.filePath(u"Zurizu%1.MDB"_s.arg(stamp));
    for (int suffix = 2; QFileInfo::exists(path); ++suffix)
        path = dir.filePath(u"Zurizu%1_%2.MDB"_s.arg(stamp).arg(suffix));
    return path;
}

bool isReadableDatabase(const QString& path) {
    try {
        db::Database::open(path);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace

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

TakeoverResult ImportBackup(std::unique_ptr<db::Database>& db, const TakeoverPlaces& places,
                            const QDateTime& now, const std::function<bool()>& ask) {
    const QString fileName = QString::fromUtf16(DatabaseFileName);
    // The listing compares names with regard to case, as the office expects.
    if (!QDir(places.backupFolder).entryList(QDir::Files).contains(fileName))
        return TakeoverResult::NothingOffered;
    const QString offered = QDir(places.backupFolder).filePath(fileName);
    const QString stamp = takeoverStamp(now);
    const auto retireOffered = [&] {
        QFile::rename(offered, stampedName(places.backupFolder, stamp));
    };

    if (!ask()) {
        retireOffered();
        return TakeoverResult::Declined;
    }
    if (!isReadableDatabase(offered)) {
        retireOffered();
        return TakeoverResult::CopyUnreadable;
    }

    const QString working = databasePath(places.dataFolder);
    const QString keptWorking = stampedName(places.dataFolder, stamp);
    db.reset();
    if (!QFile::rename(working, keptWorking)) {
        db = OpenDB(places.dataFolder);
        return TakeoverResult::Failed;
    }
    if (!QFile::copy(offered, working)) {
        QFile::remove(working);
        QFile::rename(keptWorking, working);
        db = OpenDB(places.dataFolder);
        return TakeoverResult::Failed;
    }
    retireOffered();
    db = OpenDB(places.dataFolder);
    return TakeoverResult::TakenOver;
}

} // namespace kadrelo
