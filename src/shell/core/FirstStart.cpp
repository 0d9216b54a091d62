/*
 * Asks table Com for the constant 1, so a null result can only come from there being no row.
 */
#include "shell/core/FirstStart.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

bool officeRecordMissing(const db::Database& db) {
    try {
        return db.scalar(u"SELECT 1 FROM Com LIMIT 1"_s).isNull();
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace kadrelo::shell
