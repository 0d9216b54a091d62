#include "platform/db/ReadingCollation.h"

#include "platform/db/EngineError.h"
#include "platform/text/ReadingOrder.h"

#include <sqlite3.h>

namespace kadrelo::db {

namespace {

// SQLite hands both texts over as aligned UTF-16 with their lengths in bytes.
int compareReadingTexts(void*, int leftBytes, const void* left, int rightBytes, const void* right) {
    return compareReadings(QStringView(static_cast<const char16_t*>(left), leftBytes / 2),
                           QStringView(static_cast<const char16_t*>(right), rightBytes / 2));
}

} // namespace

void registerReadingCollation(sqlite3* handle) {
    const int rc = sqlite3_create_collation_v2(handle, "KANA_READING", SQLITE_UTF16_ALIGNED,
                                               nullptr, compareReadingTexts, nullptr);
    if (rc != SQLITE_OK)
        throw engineError(handle, rc);
}

} // namespace kadrelo::db
