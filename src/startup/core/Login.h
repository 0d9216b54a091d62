// The login check of the start-up window and the prompt it shows. The
// login password is the contents of UserOP code 1 (a hash, or plain text
// in an older database); a missing row means no password can match.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace kadrelo {

enum class LoginCheck {
    Match,
    Mismatch,
    NoPasswordStored, // the login row is gone (a repair could not keep it)
};

// The typed text, without the half-width blanks around it, against the
// stored login password. Never places the typed text into a query. A
// matching password still stored in plain text is replaced by its hash.
LoginCheck checkLogin(db::Database& db, const QString& typed);
// The same comparison, writing nothing.
bool checkLoginPassword(const db::Database& db, const QString& typed);

// "パスワードを入力してください。", or on a first run (Com has no row) a hint
// that points to the help; the hint names the initial password only while
// the stored password is still that initial one.
QString loginPrompt(const db::Database& db);

} // namespace kadrelo
