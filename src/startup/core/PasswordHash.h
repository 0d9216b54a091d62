// The login password is stored as a salted Argon2id hash. A database from
// before hashing holds the password in plain text; it still matches.
#pragma once

#include <QString>

namespace kadrelo {

QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
// The login's comparison: a plain stored value ignores letter case.
bool passwordMatches(const QString& stored, const QString& typed);
// The password window's comparison: the typed text exactly, letter case
// and blanks counting, against a hash or a plain stored value.
bool passwordMatchesExactly(const QString& stored, const QString& typed);

} // namespace kadrelo
