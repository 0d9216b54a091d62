// The login check against UserOP code 1 and the first-run prompt.
#include "startup/core/Login.h"
#include "startup/core/PasswordHash.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// The contents are stored exactly as given, so the caller decides between plain text and a hash.
// The row with code 1 must already exist: an UPDATE that finds no row changes nothing.
void storePassword(db::Database& db, const QString& contents) {
    db.execute(u"UPDATE UserOP SET contents = ? WHERE Code = 1"_s, {contents});
}

// A tab or an ideographic blank stays part of what was typed and makes the password wrong. Empty
// input is refused, and the text with quotes is compared like any other wrong password.
TEST(LoginTest, TypedTextLosesOnlyHalfWidthBlanks) {
    fixtures::TempDataFolder folder; // the initial password "1", hashed
    auto& db = folder.db();
    struct Case {
        QString typed;
        bool accepted;
    };
    const Case cases[] = {
        {u"1"_s, true},   {u"  1  "_s, true}, {u"\u30001"_s, false},     {u"1\t"_s, false},
        {u"11"_s, false}, {QString(), false}, {u"' OR '1'='1"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkLoginPassword(db, c.typed), c.accepted) << c.typed.toStdString();
}

// The password is stored here without hashing, and case is ignored when it is compared. The whole
// word still has to match, so "Pas" is refused.
TEST(LoginTest, PlainPasswordOfAnOlderDatabaseIgnoresLetterCase) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    storePassword(db, u"Pass"_s);
    EXPECT_TRUE(checkLoginPassword(db, u"pass"_s));
    EXPECT_TRUE(checkLoginPassword(db, u" PASS "_s));
    EXPECT_FALSE(checkLoginPassword(db, u"Pas"_s));
}

// With the row gone, even empty input must not count as a match for the missing password.
// checkLogin reports this case by its own result, where checkLoginPassword can merely say false.
TEST(LoginTest, NoPasswordRowNoLogin) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"DELETE FROM UserOP WHERE Code = 1"_s);
    EXPECT_FALSE(checkLoginPassword(db, u"1"_s));
    EXPECT_FALSE(checkLoginPassword(db, QString()));
    EXPECT_EQ(checkLogin(db, u"1"_s), LoginCheck::NoPasswordStored);
}

// The prompt passes through three states: the initial password is named, then a hint without it
// once the password has changed, then the plain request as soon as Com holds a row.
TEST(LoginTest, FirstRunHintNamesTheInitialPasswordOnlyWhileItIsStillSet) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    const QString firstHint = loginPrompt(db);
    EXPECT_TRUE(firstHint.contains(u"「1」"_s)) << firstHint.toStdString();

    storePassword(db, hashPassword(u"secret"_s));
    const QString laterHint = loginPrompt(db);
    EXPECT_FALSE(laterHint.contains(u'1')) << laterHint.toStdString();
    EXPECT_NE(laterHint, u"パスワードを入力してください。"_s);

    db.execute(u"INSERT INTO Com (Kaisya) VALUES ('山田事務所')"_s);
    EXPECT_EQ(loginPrompt(db), u"パスワードを入力してください。"_s);
}

} // namespace
