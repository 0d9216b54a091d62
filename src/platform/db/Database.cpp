#include "platform/db/Database.h"

#include "platform/db/DbError.h"
#include "platform/db/EngineError.h"
#include "platform/db/JetLike.h"
#include "platform/db/ReadingCollation.h"
#include "platform/db/Statement.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

constexpr int BusyTimeoutMs = 5000;

sqlite3* openHandle(const QString& path, int flags) {
    sqlite3* handle = nullptr;
    // A connection is used by one thread at a time, so the engine need not
    // lock it on every call: a list reads a dozen values a row, and each
    // call locked and unlocked it.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                   flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DbError error = engineError(handle, rc);
        sqlite3_close(handle);
        throw error;
    }
    sqlite3_extended_result_codes(handle, 1);
    return handle;
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw DbError(ErrorNo::FileNotFound,
                      u"ファイル '%1' が見つかりません。"_s.arg(QFileInfo(path).fileName()));
}

// The engine keeps its log beside the file; in a folder it may not write,
// the first read or save would fail with the engine's own words.
void requireWritableFolder(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isWritable())
        throw DbError(
            ErrorNo::Other,
            u"フォルダ '%1' に書き込めません。書き込めるようにしてから起動して下さい。"_s.arg(
                folder.filePath()));
}

DbError inUseError(const QString& path, int engineCode = 0) {
    return DbError(
        ErrorNo::Locked,
        u"ファイル '%1' は他のプログラムが使用中です。"_s.arg(QFileInfo(path).fileName()),
        engineCode);
}

// The engine's lock bytes (from the pending byte over the shared range, as
// its file format places them): a process that writes the file holds a
// write lock there. Only another process's lock shows. The probe's own
// descriptor is closed at once; the file must not be open with locks in this
// process, as closing it would drop them.
constexpr off_t EngineLockStart = 0x40000000;
constexpr off_t EngineLockLength = 2 + 510;

bool lockedForWriting(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = EngineLockStart;
    probe.l_len = EngineLockLength;
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

} // namespace

std::unique_ptr<Database> Database::open(const QString& path, const OpeningCheck& check) {
    requireFile(path);
    requireWritableFolder(path);
    std::unique_ptr<Database> db(new Database(openHandle(path, SQLITE_OPEN_READWRITE), path));
    // The engine opens a file it may not write read-only without a word;
    // the first save would fail. Say so now.
    if (sqlite3_db_readonly(db->m_handle, "main") == 1)
        throw DbError(
            ErrorNo::Other,
            u"ファイル '%1' は読み取り専用です。書き込めるようにしてから起動して下さい。"_s.arg(
                QFileInfo(path).fileName()));
    sqlite3_busy_timeout(db->m_handle, BusyTimeoutMs);
    db->registerFunctions();
    try {
        db->checkPages();
        if (check)
            check(*db);
        db->useWriteAheadLog();
    } catch (const DbError& error) {
        // Still locked after the busy timeout: another program holds the file.
        if (error.isLocked())
            throw inUseError(path, error.engineCode());
        throw;
    }
    return db;
}

std::unique_ptr<Database> Database::openReadOnly(const QString& path) {
    requireFile(path);
    if (lockedForWriting(path))
        throw inUseError(path);
    // "immutable": SQLite neither locks the file nor makes its journal files.
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
    sqlite3* handle = nullptr;
    const int rc =
        sqlite3_open_v2(uri.constData(), &handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DbError error = engineError(handle, rc);
        sqlite3_close(handle);
        throw error;
    }
    sqlite3_extended_result_codes(handle, 1);
    std::unique_ptr<Database> db(new Database(handle, path));
    db->registerFunctions();
    db->checkPages();
    return db;
}

std::unique_ptr<Database> Database::openReader(const QString& path) {
    requireFile(path);
    std::unique_ptr<Database> db(new Database(openHandle(path, SQLITE_OPEN_READONLY), path));
    sqlite3_busy_timeout(db->m_handle, BusyTimeoutMs);
    db->registerFunctions();
    return db;
}

void Database::stopWhen(const std::atomic<bool>& stop) {
    // Asked every thousand steps of the engine: far below a millisecond.
    constexpr int StepsBetweenChecks = 1000;
    sqlite3_progress_handler(
        m_handle, StepsBetweenChecks,
        [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(&stop));
}

// The engine reads the file lazily; check the pages at opening, so a
// damaged file is found before anything is written and left as it was.
void Database::checkPages() const {
    const Value check = scalar(u"PRAGMA quick_check(1)"_s);
    if (check.toText() != u"ok"_s)
        throw DbError(ErrorNo::Damaged, u"データベースが破損しています: "_s + check.toText());
}

std::unique_ptr<Database> Database::create(const QString& path) {
    if (QFileInfo::exists(path))
        throw DbError(ErrorNo::Other, u"ファイル '%1' は既に存在します。"_s.arg(path));
    std::unique_ptr<Database> db(
        new Database(openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), path));
    db->configure();
    return db;
}

Database::Database(sqlite3* handle, QString path) : m_handle(handle), m_path(std::move(path)) {}

Database::~Database() {
    sqlite3_close_v2(m_handle);
}

void Database::configure() {
    sqlite3_busy_timeout(m_handle, BusyTimeoutMs);
    useWriteAheadLog();
    registerFunctions();
}

void Database::useWriteAheadLog() {
    executeScript(u"PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"_s);
}

void Database::registerFunctions() {
    registerJetLike(m_handle);
    registerReadingCollation(m_handle);
}

Recordset Database::query(const QString& sql, const Params& params) const {
    Statement statement(m_handle, sql, params);
    QStringList columns;
    for (int i = 0; i < statement.columnCount(); ++i)
        columns << statement.columnName(i);
    std::vector<std::vector<Value>> rows;
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns.size()));
        for (int i = 0; i < columns.size(); ++i)
            row.push_back(statement.column(i));
        rows.push_back(std::move(row));
    }
    return Recordset(std::move(columns), std::move(rows));
}

Value Database::scalar(const QString& sql, const Params& params) const {
    Statement statement(m_handle, sql, params);
    if (!statement.step() || statement.columnCount() == 0)
        return {};
    return statement.column(0);
}

int Database::execute(const QString& sql, const Params& params) {
    Statement statement(m_handle, sql, params);
    while (statement.step()) {
    }
    return sqlite3_changes(m_handle);
}

void Database::executeScript(const QString& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        throw DbError(errorNumberFor(sqlite3_extended_errcode(m_handle)), text,
                      sqlite3_extended_errcode(m_handle));
    }
}

std::int64_t Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(m_handle);
}

void Database::backupTo(const QString& targetPath) const {
    sqlite3* target = openHandle(targetPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_handle, "main");
    if (!backup) {
        DbError error = engineError(target, sqlite3_errcode(target));
        sqlite3_close(target);
        throw error;
    }
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        DbError error = engineError(target, rc);
        sqlite3_close(target);
        throw error;
    }
    // A copy is one self-contained file, not a file plus its write-ahead log.
    sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(target);
}

int Database::userVersion() const {
    return static_cast<int>(scalar(u"PRAGMA user_version"_s).toLong());
}

void Database::setUserVersion(int version) {
    executeScript(u"PRAGMA user_version=%1"_s.arg(version));
}

Transaction::Transaction(Database& db) : m_db(db), m_outermost(db.m_transactionDepth == 0) {
    if (m_outermost) {
        m_db.execute(u"BEGIN IMMEDIATE"_s);
        m_db.m_rollbackOnly = false;
    }
    ++m_db.m_transactionDepth;
}

Transaction::~Transaction() {
    if (m_done)
        return;
    --m_db.m_transactionDepth;
    if (!m_outermost) {
        m_db.m_rollbackOnly = true;
        return;
    }
    sqlite3_exec(m_db.m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    if (m_done)
        return;
    if (!m_outermost) {
        m_done = true;
        --m_db.m_transactionDepth;
        return;
    }
    if (m_db.m_rollbackOnly)
        throw DbError(ErrorNo::Other, u"内側の処理が失敗したため、変更を取り消しました。"_s);
    m_db.execute(u"COMMIT"_s);
    m_done = true;
    --m_db.m_transactionDepth;
}

} // namespace kadrelo::db
