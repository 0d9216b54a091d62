/*
 * Checks a typed password against the stored one and chooses the login prompt. Each check reads
 * the stored password from the settings again. checkLogin may also rewrite it, while
 * checkLoginPassword only answers.
 */
#include "startup/core/Login.h"

#include "platform/text/Blanks.h"
#include "startup/core/DataFolder.h"
#include "startup/core/PasswordHash.h"
#include "startup/core/SettingsStore.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

std::optional<QString> storedPassword(const db::Database& db) {
    return readSetting(db, SettingsTable::User, LoginPasswordCode);
}

bool isFirstRun(const db::Database& db) {
    return db.query(u"SELECT 1 FROM Com LIMIT 1"_s).isEmpty();
}

} // namespace

LoginCheck checkLogin(db::Database& db, const QString& typed) {
    const std::optional<QString> stored = storedPassword(db);
    if (!stored)
        return LoginCheck::NoPasswordStored;
    // The trimmed text is used for both the comparison and the new hash, so later entries, trimmed
    // the same way, go on matching.
    const QString password = trimBlanks(typed);
    if (!passwordMatches(*stored, password))
        return LoginCheck::Mismatch;
    // A password still stored in plain text is hashed at its first use,
    // case-folded, so it goes on matching whatever the letter case.
    if (!isPasswordHash(*stored))
        replaceLoginPassword(db, hashFoldedPassword(password));
    return LoginCheck::Match;
}

bool checkLoginPassword(const db::Database& db, const QString& typed) {
    const std::optional<QString> stored = storedPassword(db);
    // A missing stored password gives false, just like a wrong one; only checkLogin tells the two
    // apart.
    return stored && passwordMatches(*stored, trimBlanks(typed));
}

QString loginPrompt(const db::Database& db) {
    if (!isFirstRun(db))
        return u"パスワードを入力してください。"_s;
    // The default password is shown only while it still matches; once another one is stored, a
    // first run gets the prompt below.
    if (checkLoginPassword(db, QString::fromUtf16(DefaultLoginPassword)))
        return u"初期パスワードは「%1」です。詳しくは右のヘルプをご覧ください。"_s.arg(
            QString::fromUtf16(DefaultLoginPassword));
    return u"パスワードを入力してください。詳しくは右のヘルプをご覧ください。"_s;
}

} // namespace kadrelo
