// Whether no read of the file is held open: a write made through `writer`
// is then checkpointed into the file to its end. A passive checkpoint
// waits for no one: it copies the frames no reader still needs and says
// how many of the log's it copied.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace kadrelo::testing {

// `write` changes nothing a test looks at, but adds to the log.
inline bool fileFree(db::Database& writer, const QString& write) {
    writer.execute(write);
    const db::Recordset done = writer.query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    return done.field(1).toLong() == done.field(2).toLong();
}

} // namespace kadrelo::testing
