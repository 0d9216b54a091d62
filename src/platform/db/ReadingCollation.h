// The collation KANA_READING: readings in Japanese dictionary order (see
// compareReadings), so a list sorts clients with
// "ORDER BY Kana COLLATE KANA_READING, Code". Columns keep NOCASE as their
// own collation; only the orders that show readings to the user ask for this.
#pragma once

struct sqlite3;

namespace kadrelo::db {

// Throws DbError when the connection refuses the collation.
void registerReadingCollation(sqlite3* handle);

} // namespace kadrelo::db
