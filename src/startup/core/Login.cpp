#include "startup/core/Login.h"

#include "platform/text/Blanks.h"
#include "startup/core/DataFolder.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/PasswordHash.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int LoginPasswordCode = 1;

std::optional<QString> storedPassword(const db::Database& db) {
    db::Recordset rs =
        db.query(u"SELECT contents FROM UserOP WHERE Code = ?"_s, {LoginPasswordCode});
    if (rs.eof())
        return std::nullopt;
    return NzStr(rs.field(0));
}

bool isFirstRun(const db::Database& db) {
    return db.query(u"SELECT 1 FROM Com LIMIT 1"_s).isEmpty();
}

} // namespace

LoginCheck checkLogin(const db::Database& db, const QString& typed) {
    const std::optional<QString> stored = storedPassword(db);
    if (!stored)
        return LoginCheck::NoPasswordStored;
    return passwordMatches(*stored, trimBlanks(typed)) ? LoginCheck::Match : LoginCheck::Mismatch;
}

bool checkLoginPassword(const db::Database& db, const QString& typed) {
    return checkLogin(db, typed) == LoginCheck::Match;
}

QString loginPrompt(const db::Database& db) {
    if (!isFirstRun(db))
        return u"パスワードを入力してください。"_s;
    if (checkLoginPassword(db, QString::fromUtf16(DefaultLoginPassword)))
        return u"初期パスワードは「%1」です。詳しくは右のヘルプをご覧ください。"_s.arg(
            QString::fromUtf16(DefaultLoginPassword));
    return u"パスワードを入力してください。詳しくは右のヘルプをご覧ください。"_s;
}

} // namespace kadrelo
