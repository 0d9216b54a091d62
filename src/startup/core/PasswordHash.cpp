/*
 * Makes and checks stored passwords in three forms: plain text, an Argon2 hash of the exact text,
 * and a prefixed hash of the case-folded text. The form is read from the start of the stored
 * value, and both comparisons branch on it, differing only for plain text.
 */
#include "startup/core/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Marks a hash of the case-folded password.
const QString FoldedPrefix = u"casefold:"_s;

void initSodium() {
    // A repeated call returns 1, which is no failure, so each function can call this first.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

bool hashMatches(const QString& stored, const QString& typed) {
    initSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    // The verifier takes salt and cost from the hash itself. The typed text must be UTF-8, as in
    // hashPassword, or non-ASCII passwords would stop matching.
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

bool isFoldedHash(const QString& stored) {
    return stored.startsWith(FoldedPrefix);
}

} // namespace

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(u"$argon2"_s) || isFoldedHash(stored);
}

QString hashPassword(const QString& password) {
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // A random salt is drawn on each call, so equal passwords give different strings; compare
    // through hashMatches, not with ==.
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing the password");
    return QString::fromLatin1(hash);
}

QString hashFoldedPassword(const QString& password) {
    // "Abc" is hashed as "abc", so the typed text must be folded in the same way before it is
    // verified.
    return FoldedPrefix + hashPassword(password.toCaseFolded());
}

// An empty stored value matches nothing, not even empty typed text.
bool passwordMatches(const QString& stored, const QString& typed) {
    // An older database keeps the password in plain text, matched without
    // regard to letter case as it always was.
    if (!isPasswordHash(stored))
        return !stored.isEmpty() && stored.compare(typed, Qt::CaseInsensitive) == 0;
    if (isFoldedHash(stored))
        return hashMatches(stored.mid(FoldedPrefix.size()), typed.toCaseFolded());
    return hashMatches(stored, typed);
}

bool passwordMatchesExactly(const QString& stored, const QString& typed) {
    if (!isPasswordHash(stored))
        return !stored.isEmpty() && stored == typed;
    // The prefix is not part of the hash and must be cut off before verifying.
    if (isFoldedHash(stored))
        return hashMatches(stored.mid(FoldedPrefix.size()), typed.toCaseFolded());
    return hashMatches(stored, typed);
}

} // namespace kadrelo
