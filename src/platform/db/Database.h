// One open database file over SQLite's C API: queries and action queries
// with bound parameters, nested transactions, and an online copy to another
// file. The connection is opened on an existing file only; a missing file is
// an error, never a new empty database.
#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QString>

#include <atomic>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace kadrelo::db {

using Params = std::vector<Value>;

class Database {
public:
    // Looks at an opened file before anything is written to it; throws
    // DbError to refuse the file.
    using OpeningCheck = std::function<void(const Database&)>;

    // Opens an existing, writable file in a writable folder and checks its
    // pages and then `check`, all before anything is written; only then
    // switches it to WAL mode. Throws DbError FileNotFound, Damaged, Locked
    // (another program held the file past the busy timeout) or Other (a
    // read-only file or folder, or a file the check refused); a refused file
    // is left as it was.
    static std::unique_ptr<Database> open(const QString& path, const OpeningCheck& check = {});
    // Opens an existing file only to read it: no lock, no WAL switch, no
    // file written beside it; the file must not change while it is open, nor
    // be open with locks elsewhere in this process. Throws DbError
    // FileNotFound, Damaged or Locked (another process is writing it).
    static std::unique_ptr<Database> openReadOnly(const QString& path);
    // Opens one more connection to a file this program has open, only to
    // read it: the file is in WAL mode, so each read sees what was committed
    // when it began and holds no save back. Throws DbError.
    static std::unique_ptr<Database> openReader(const QString& path);
    // Makes a new file; throws when the file exists already.
    static std::unique_ptr<Database> create(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return m_path; }

    Recordset query(const QString& sql, const Params& params = {}) const;
    // First column of the first row; Null when there is no row.
    Value scalar(const QString& sql, const Params& params = {}) const;
    // Runs one action query; returns the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    std::int64_t lastInsertRowId() const;

    bool inTransaction() const { return m_transactionDepth > 0; }

    // Every statement of this connection, the one running included, fails
    // with an interrupt once `stop` is true; it may be set from another
    // thread, and must outlive the connection.
    void stopWhen(const std::atomic<bool>& stop);

    // Copies the open database into another file while it stays open.
    void backupTo(const QString& targetPath) const;

    int userVersion() const;
    void setUserVersion(int version);

private:
    friend class Transaction;
    friend class PreparedStatement;
    friend class Cursor;
    Database(sqlite3* handle, QString path);
    void configure();
    void useWriteAheadLog();
    void registerFunctions();
    void checkPages() const;

    sqlite3* m_handle;
    QString m_path;
    int m_transactionDepth = 0;
    bool m_rollbackOnly = false;
};

// One unit of work: BEGIN IMMEDIATE on construction, ROLLBACK on
// destruction unless commit() was called. A transaction opened inside
// another joins it; if the inner one is left without commit, the outer one
// can no longer commit.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_outermost;
    bool m_done = false;
};

} // namespace kadrelo::db
