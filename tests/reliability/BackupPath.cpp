// The backup window's copy. It is written as "<name>.part" and renamed only
// once checked, so whatever a kill leaves, every file under a backup's
// final name is a whole copy that opens and passes the integrity check,
// and every receipted copy is there. A ".part" left behind is allowed: it
// is never taken for a backup.
#include "OfficePathParts.h"
#include "PathRounds.h"

#include "platform/db/DbError.h"
#include "setup/core/DatabaseBackup.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

QString backupFolder(const db::Database& db) {
    return QFileInfo(db.path()).absolutePath() + u"/BackUp/"_s;
}

QString backupRound(Session& session, int round) {
    const QDateTime now = QDateTime(QDate(2024, 4, 1), QTime(12, 0)).addSecs(round);
    const std::optional<QString> copy =
        setup::backupDatabase(session.db(), backupFolder(session.db()), now);
    if (!copy)
        throw std::runtime_error("the backup was not written");
    return receiptOf(round, {QFileInfo(*copy).fileName()});
}

QString copyProblem(const QString& path) {
    try {
        const std::unique_ptr<db::Database> copy = db::Database::openReadOnly(path);
        if (copy->scalar(u"PRAGMA integrity_check"_s).toText() != u"ok"_s)
            return u"バックアップ %1 が整合性検査を通りません"_s.arg(path);
        copy->scalar(u"SELECT COUNT(*) FROM Tor"_s);
    } catch (const db::DbError& error) {
        return u"バックアップ %1 が開けません: %2"_s.arg(path, error.description());
    }
    return {};
}

QStringList checkBackups(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    const QDir folder(backupFolder(db));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(u".part"_s))
            continue;
        if (!name.startsWith(u"Zurizu"_s) || !name.endsWith(u".MDB"_s))
            problems << u"バックアップの名前でないファイル %1 があります"_s.arg(name);
        else if (const QString problem = copyProblem(folder.filePath(name)); !problem.isEmpty())
            problems << problem;
    }
    for (const auto& [round, file] : receiptsByRound(receipts)) {
        if (!folder.exists(file.value(0)))
            problems << u"回 %1 のバックアップ %2 がありません"_s.arg(round).arg(file.value(0));
    }
    return problems;
}

} // namespace

SavePath backupPath() {
    return {.name = u"backup"_s, .prepare = {}, .saveRound = backupRound, .check = checkBackups};
}

} // namespace kadrelo::reliability
