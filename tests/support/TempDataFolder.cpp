#include "TempDataFolder.h"

#include "startup/core/DataFolder.h"
#include "startup/core/SchemaSetup.h"

#include <QDir>

#include <stdexcept>

namespace kadrelo::fixtures {

TempDataFolder::TempDataFolder() {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    createDataFolder(m_dir.path(), QString::fromUtf16(DefaultLoginPassword));
    m_db = db::Database::open(databasePath());
    schema::createScratchTables(*m_db);
}

QString TempDataFolder::databasePath() const {
    return QDir(m_dir.path()).filePath(QString::fromUtf16(DatabaseFileName));
}

} // namespace kadrelo::fixtures
