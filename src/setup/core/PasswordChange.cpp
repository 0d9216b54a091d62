/*
 * Replaces the login password after checking the old one. Empty boxes are answered first, then a
 * wrong old password, and both leave before a transaction opens, so neither touches the table.
 * Only then is the hash written, read back, verified and committed.
 */
#include "setup/core/PasswordChange.h"

#include "platform/db/DbError.h"
#include "platform/text/Blanks.h"
#include "startup/core/PasswordHash.h"
#include "startup/core/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

QString storedLoginPassword(const db::Database& db) {
    return readSettingOr(db, SettingsTable::User, LoginPasswordCode, {});
}

bool oldPasswordMatches(const QString& stored, const QString& typed) {
    return passwordMatchesExactly(stored, typed);
}

PasswordChange changeLoginPassword(db::Database& db, const QString& stored, const QString& oldTyped,
                                   const QString& newTyped) {
    const QString newPassword = trimBlanks(newTyped);
    if (trimBlanks(oldTyped).isEmpty() || newPassword.isEmpty())
        return PasswordChange::Unchanged;
    if (!oldPasswordMatches(stored, oldTyped))
        return PasswordChange::WrongOldPassword;
    // Any exit before the commit, by return or by exception, leaves the former password in force.
    db::Transaction tx(db);
    if (!replaceLoginPassword(db, hashPassword(newPassword)))
        return PasswordChange::Unchanged;
    // A value the column cut or mangled would lock everyone out.
    const std::optional<QString> written = readSetting(db, SettingsTable::User, LoginPasswordCode);
    if (!written || !isPasswordHash(*written) || !passwordMatchesExactly(*written, newPassword))
        throw db::DbError(db::ErrorNo::Other, u"新しいパスワードを保存できませんでした。"_s);
    tx.commit();
    return PasswordChange::Changed;
}

} // namespace kadrelo::setup
