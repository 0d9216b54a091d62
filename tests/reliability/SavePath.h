// One multi-row save path, driven by the crash and concurrency tests: a
// child process runs its rounds through the program's own core functions
// and prints each round's receipt after the commit; the parent then checks
// that every receipted round is stored whole.
#pragma once

#include "platform/db/Database.h"
#include "startup/core/Session.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kadrelo::reliability {

struct SavePath {
    QString name; // e.g. "intake", "slip"
    // Optional: rows the rounds need, run once on the fresh office copy.
    std::function<void(Session&)> prepare;
    // One save through the program's own core function(s), committed;
    // returns its receipt (the numbers it reported). Receipts are one line
    // of text without tabs.
    std::function<QString(Session&, int round)> saveRound;
    // Every receipted round present and whole; returns the problems found.
    std::function<QStringList(db::Database&, const QStringList& receipts)> check;
};

std::vector<SavePath> clientAndMasterPaths();
std::vector<SavePath> casePaths();
std::vector<SavePath> paymentAndDeadlinePaths();
std::vector<SavePath> officePaths();
// Every path above, in that order.
std::vector<SavePath> allSavePaths();
// A path that saves in two transactions on purpose, so a kill between them
// leaves a half-written line: the tests run it to show the checks find one.
SavePath halfSavePath();
// The path of that name, the half save included; throws
// std::invalid_argument when there is none.
SavePath savePathNamed(const QString& name);

} // namespace kadrelo::reliability
