// Test helper: a data folder's database made once per test program and
// copied for each case.
#pragma once

#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrelo::testing {

// The database of a new data folder, login password "1".
inline QString newOfficeDatabase() {
    static const QTemporaryDir folder;
    static const bool made = (fixtures::createTestDataFolder(folder.path()), true);
    Q_UNUSED(made);
    return databasePath(folder.path());
}

// Puts a copy of a new folder's database into the folder, made if needed.
inline void copyNewOffice(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(newOfficeDatabase(), databasePath(folder)));
}

} // namespace kadrelo::testing
