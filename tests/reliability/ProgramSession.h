// A session on a data folder's database, opened as the program opens it at
// start-up: a write-ahead log left behind by a killed copy is taken in by
// that open, as it would be when the office starts the program again.
#pragma once

#include "startup/core/Session.h"

#include <QString>

namespace kadrelo::reliability {

// The database opened and the tax rates loaded, nothing written: what the
// checks after a kill need. Throws db::DbError when the file cannot be opened.
void openAsProgram(Session& session, const QString& dataFolder);

// As above, then the login's steps: the shipped masters seeded and the
// stored settings loaded, as a copy of the program at work has them.
void logInAsProgram(Session& session, const QString& dataFolder);

} // namespace kadrelo::reliability
