// A fresh data folder for one test, made by the same code as kadrelo-initdb,
// with its database open and the connection's scratch tables made.
#pragma once

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <memory>

namespace kadrelo::fixtures {

// A new data folder as kadrelo-initdb makes it, login password "1".
void createTestDataFolder(const QString& folder);

class TempDataFolder {
public:
    TempDataFolder();

    QString path() const { return m_dir.path(); }
    QString databasePath() const;
    db::Database& db() { return *m_db; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

} // namespace kadrelo::fixtures
