// Changing the login password (UserOP code 1) from the password window:
// the old password must be typed exactly as set (blanks and letter case
// count), and the new one, without the blanks around it, is stored only as
// its salted hash, never as plain text.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace kadrelo::setup {

enum class PasswordChange {
    Unchanged,        // a box was left empty, or no password row exists
    WrongOldPassword, // "パスワードが異なります。"
    Changed,
};

// The stored password; empty when its row is missing.
QString storedLoginPassword(const db::Database& db);

// The old-password box against the stored password, exactly as typed.
bool oldPasswordMatches(const QString& stored, const QString& typed);

// Stores the hash of the trimmed new password over `stored` (the value the
// window read). The written value is read back and checked against the new
// password before the commit. Throws db::DbError on an engine error or
// when the stored value does not verify.
PasswordChange changeLoginPassword(db::Database& db, const QString& stored, const QString& oldTyped,
                                   const QString& newTyped);

} // namespace kadrelo::setup
