// Repair in files: the damaged file is only read until the repaired file
// is complete; then the two swap names in two renames.
#include "platform/db/Repair.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "platform/db/RepairPageReader.h"
#include "platform/db/RepairSalvage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

// The file as the engine last committed it. Rows of the last session may
// still wait in the write-ahead log beside the file; they are folded into a
// copy, so the damaged file itself stays as it was.
class CommittedImage {
public:
    explicit CommittedImage(const QString& path) : m_path(path) {
        const QString log = path + u"-wal"_s;
        if (QFileInfo(log).size() == 0)
            return;
        m_copy = path + u".salvage"_s;
        removeDatabaseFiles(m_copy);
        if (!QFile::copy(path, m_copy) || !QFile::copy(log, m_copy + u"-wal"_s)) {
            removeDatabaseFiles(m_copy);
            m_copy.clear();
            return;
        }
        // The engine opens the log at its first read, which needs only the
        // file header. A log that cannot be folded in leaves the file's own
        // pages to read.
        sqlite3* handle = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_copy).constData(), &handle, SQLITE_OPEN_READWRITE,
                            nullptr) == SQLITE_OK &&
            sqlite3_exec(handle, "PRAGMA user_version", nullptr, nullptr, nullptr) == SQLITE_OK)
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
        sqlite3_close(handle);
    }
    ~CommittedImage() {
        if (!m_copy.isEmpty())
            removeDatabaseFiles(m_copy);
    }
    CommittedImage(const CommittedImage&) = delete;
    CommittedImage& operator=(const CommittedImage&) = delete;

    QString path() const { return m_copy.isEmpty() ? m_path : m_copy; }

private:
    QString m_path;
    QString m_copy;
};

// Builds the repaired file at freshPath; the damaged file is only read.
std::vector<TableSalvage> buildRepairedFile(const QString& path, const QString& freshPath,
                                            const QStringList& schema) {
    const CommittedImage image(path);
    RepairPageReader reader(image.path());
    auto fresh = Database::create(freshPath);
    // The statements after the last table (its indexes) run once the rows
    // are in: an index built at once is quicker than one kept up row by row,
    // and every table still gets the root page it got in the original.
    qsizetype lastTable = -1;
    for (qsizetype i = 0; i < schema.size(); ++i) {
        if (schema[i].trimmed().startsWith(u"CREATE TABLE"_s, Qt::CaseInsensitive))
            lastTable = i;
    }
    std::vector<TableSalvage> outcome;
    {
        fresh->executeScript(u"PRAGMA cache_size=-131072"_s);
        Transaction tx(*fresh);
        for (const QString& statement : schema.mid(0, lastTable + 1))
            fresh->executeScript(statement);
        fresh->setUserVersion(reader.userVersion());
        outcome = salvageRows(reader, *fresh);
        for (const QString& statement : schema.mid(lastTable + 1))
            fresh->executeScript(statement);
        tx.commit();
    }
    // The repaired file is one self-contained file, not a file plus its log.
    fresh->executeScript(u"PRAGMA journal_mode=DELETE"_s);
    return outcome;
}

// "<file>.damaged-<time>"; a name taken already (two repairs in one second)
// gets a number, so an earlier damaged copy is never overwritten.
QString keptName(const QString& path) {
    const QString base =
        path + u".damaged-"_s + QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
    QString name = base;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = base + u'-' + QString::number(number);
    return name;
}

// The damaged file (and its log) steps aside under the kept name; the
// repaired file takes its place, or the damaged one comes back.
void swapInRepairedFile(const QString& path, const QString& freshPath, const QString& keptPath) {
    if (!QFile::rename(path, keptPath))
        throw DbError(ErrorNo::Other, u"破損したファイルを控えの名前にできません"_s);
    QFile::rename(path + u"-wal"_s, keptPath + u"-wal"_s);
    QFile::remove(path + u"-shm"_s);
    if (!QFile::rename(freshPath, path)) {
        QFile::rename(keptPath, path);
        QFile::rename(keptPath + u"-wal"_s, path + u"-wal"_s);
        throw DbError(ErrorNo::Other, u"修復したファイルを置けません"_s);
    }
}

} // namespace

int RepairReport::rowsKept() const {
    int rows = 0;
    for (const TableSalvage& table : tables)
        rows += table.rowsKept;
    return rows;
}

std::vector<TableSalvage> RepairReport::tablesWithLoss() const {
    std::vector<TableSalvage> lost;
    for (const TableSalvage& table : tables) {
        if (!table.complete)
            lost.push_back(table);
    }
    return lost;
}

RepairReport repairDatabase(const QString& path, const QStringList& schema) {
    const QString freshPath = path + u".repairing"_s;
    RepairReport report;
    try {
        if (!RepairPageReader::hasDatabaseHeader(path))
            throw DbError(ErrorNo::Damaged, u"データベースのファイルではありません"_s);
        removeDatabaseFiles(freshPath);
        report.tables = buildRepairedFile(path, freshPath, schema);
        report.damagedCopy = keptName(path);
        swapInRepairedFile(path, freshPath, report.damagedCopy);
    } catch (const DbError& error) {
        removeDatabaseFiles(freshPath);
        throw DbError(error.number(),
                      u"'%1' を修復できません（%2）。ファイルはそのまま残しました。"_s.arg(
                          QFileInfo(path).fileName(), error.description()),
                      error.engineCode());
    } catch (...) {
        removeDatabaseFiles(freshPath);
        throw;
    }
    return report;
}

} // namespace kadrelo::db
