// The login password is stored as a salted Argon2id hash. A database from
// before hashing holds the password in plain text, matched without regard
// to letter case; its first login stores a hash of the case-folded text,
// marked as folded, so the password keeps ignoring case until the password
// window sets an exact one.
#pragma once

#include <QString>

namespace kadrelo {

QString hashPassword(const QString& password);
// The hash of the case-folded password, marked as folded.
QString hashFoldedPassword(const QString& password);
// True for both kinds of hash.
bool isPasswordHash(const QString& stored);
// The login's comparison: a plain stored value ignores letter case.
bool passwordMatches(const QString& stored, const QString& typed);
// The password window's comparison: the typed text exactly, letter case
// and blanks counting, against a hash or a plain stored value (a folded
// hash, which keeps no case, compares the folded text).
bool passwordMatchesExactly(const QString& stored, const QString& typed);

} // namespace kadrelo
