// The login password is stored as a salted Argon2id hash. A database from
// before hashing holds the password in plain text; it still matches.
#pragma once

#include <QString>

namespace kadrelo {

QString hashPassword(const QString& password);
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace kadrelo
