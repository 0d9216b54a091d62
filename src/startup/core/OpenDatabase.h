// Opening the session's database at start-up: "Zurizu.MDB" in the data
// folder, repaired once when the engine finds it damaged, with the
// connection's scratch tables made.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <memory>

namespace kadrelo {

QString databasePath(const QString& dataFolder);

// Throws db::DbError when the file cannot be opened, also after one repair.
std::unique_ptr<db::Database> OpenDB(const QString& dataFolder);

// The text of the fatal "エラー" box for an open that failed.
QString openFailureText(int number, const QString& description);

} // namespace kadrelo
