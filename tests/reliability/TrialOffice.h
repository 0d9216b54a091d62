// The office every trial starts from: a small generated office made once
// per test program, copied into a folder of its own for each trial (the
// generated office itself is never written).
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

namespace kadrelo::reliability {

const db::Database& baseOffice();

// A new data folder in `root` holding a copy of the base office's database;
// returns its path.
QString copyOffice(const QTemporaryDir& root);

} // namespace kadrelo::reliability
