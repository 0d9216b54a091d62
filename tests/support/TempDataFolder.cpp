#include "TempDataFolder.h"

#include "startup/core/DataFolder.h"
#include "startup/core/SchemaSetup.h"

#include <QDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::fixtures {

namespace {

// The initial password "1" hashed at libsodium's lowest cost: the program's
// own cost takes about a second per folder, and every test case makes one.
// The login checks it as it checks any stored hash.
constexpr auto FastLoginHash = u"$argon2id$v=19$m=8,t=1,p=1$0bsG3Ho9EMgTQtooLZcTXQ$"
                               u"ukERXqeOOC6cFtJzxHRkjyXLScEG1X+U2cslNUH6N24";

} // namespace

void createTestDataFolder(const QString& folder) {
    createDataFolderWithStoredPassword(folder, QString::fromUtf16(FastLoginHash));
}

TempDataFolder::TempDataFolder() {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    createTestDataFolder(m_dir.path());
    m_db = db::Database::open(databasePath());
    schema::createScratchTables(*m_db);
}

QString TempDataFolder::databasePath() const {
    return QDir(m_dir.path()).filePath(QString::fromUtf16(DatabaseFileName));
}

} // namespace kadrelo::fixtures
