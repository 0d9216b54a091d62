// Opening the session's database at start-up: "Zurizu.MDB" in the data
// folder, refused as it is when it does not hold the program's tables,
// repaired once when the engine finds damaged pages, brought up to the
// program's schema version, with the connection's scratch tables made.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Repair.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kadrelo {

QString databasePath(const QString& dataFolder);

struct OpenedDatabase {
    std::unique_ptr<db::Database> db;
    std::optional<db::RepairReport> repair; // set when the file had to be repaired
};

// Throws db::DbError when the file cannot be opened, also after one repair.
// repairing is called before a repair starts, which may take a while.
OpenedDatabase OpenDB(const QString& dataFolder, const std::function<void()>& repairing = {});

// The text of the fatal "エラー" box for an open that failed.
QString openFailureText(int number, const QString& description);

// What the user is told after a repair: what was kept, what was lost, and
// where the damaged file was put.
QString repairNotice(const db::RepairReport& report);

} // namespace kadrelo
