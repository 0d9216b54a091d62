// Changing the login password: the old one compared exactly as typed, the
// new one stored only as its hash and accepted by the next login, and a
// password still stored in plain text hashed at its first login.
#include "setup/core/PasswordChange.h"

#include "platform/db/Database.h"
#include "startup/core/Login.h"
#include "startup/core/PasswordHash.h"
#include "startup/core/SettingsStore.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

class PasswordChangeTest : public ::testing::Test {
protected:
    PasswordChangeTest() { replaceLoginPassword(db(), u"secret"_s); }

    db::Database& db() { return f.folder.db(); }
    QString stored() { return readSettingOr(db(), SettingsTable::User, LoginPasswordCode, {}); }
    PasswordChange change(const QString& oldTyped, const QString& newTyped) {
        return changeLoginPassword(db(), storedLoginPassword(db()), oldTyped, newTyped);
    }

    fixtures::SessionOnFolder f;
};

TEST_F(PasswordChangeTest, TheNewPasswordIsStoredAsAHashTheLoginAccepts) {
    EXPECT_EQ(change(u"secret"_s, u" new1 "_s), PasswordChange::Changed);
    EXPECT_TRUE(stored().startsWith(u"$argon2id$"_s)) << stored().toStdString();
    EXPECT_EQ(checkLogin(db(), u"new1"_s), LoginCheck::Match);
    EXPECT_EQ(checkLogin(db(), u" new1 "_s), LoginCheck::Match);
    EXPECT_EQ(checkLogin(db(), u"secret"_s), LoginCheck::Mismatch);
    // The hash is compared exactly too.
    EXPECT_EQ(change(u"new1"_s, u"new2"_s), PasswordChange::Changed);
}

TEST_F(PasswordChangeTest, RefusalsLeaveThePasswordAlone) {
    const struct {
        QString oldTyped;
        QString newTyped;
        PasswordChange outcome;
    } cases[] = {
        {u"secret "_s, u"new1"_s, PasswordChange::WrongOldPassword},
        {u"SECRET"_s, u"new1"_s, PasswordChange::WrongOldPassword},
        {u"other"_s, u"new1"_s, PasswordChange::WrongOldPassword},
        {u"secret"_s, QString(), PasswordChange::Unchanged},
        {u"secret"_s, u"   "_s, PasswordChange::Unchanged},
        {u"  "_s, u"new1"_s, PasswordChange::Unchanged},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(change(c.oldTyped, c.newTyped), c.outcome) << c.oldTyped.toStdString();
        EXPECT_EQ(stored(), u"secret"_s);
    }
}

TEST_F(PasswordChangeTest, AMissingPasswordRowIsNotMade) {
    db().execute(u"DELETE FROM UserOP WHERE Code = 1"_s);
    EXPECT_EQ(storedLoginPassword(db()), QString());
    EXPECT_EQ(changeLoginPassword(db(), u"secret"_s, u"secret"_s, u"new1"_s),
              PasswordChange::Unchanged);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UserOP WHERE Code = 1"_s).toLong(), 0);
}

// A plain password carried over ignores letter case, and keeps doing so
// once its login has stored it hashed; the password window's own hash is
// exact, and replaces the folded one.
TEST_F(PasswordChangeTest, ALoginOnAPlainPasswordLeavesAHashThatStillIgnoresCase) {
    replaceLoginPassword(db(), u"Pass"_s);
    EXPECT_EQ(checkLogin(db(), u" pass "_s), LoginCheck::Match);
    EXPECT_TRUE(isPasswordHash(stored())) << stored().toStdString();
    EXPECT_FALSE(stored().contains(u"pass"_s, Qt::CaseInsensitive));
    for (const QString& typed : {u"Pass"_s, u"PASS"_s, u"pass"_s})
        EXPECT_EQ(checkLogin(db(), typed), LoginCheck::Match) << typed.toStdString();
    EXPECT_EQ(checkLogin(db(), u"Pas"_s), LoginCheck::Mismatch);

    EXPECT_EQ(change(u"PASS"_s, u"Secret"_s), PasswordChange::Changed);
    EXPECT_EQ(checkLogin(db(), u"Secret"_s), LoginCheck::Match);
    EXPECT_EQ(checkLogin(db(), u"secret"_s), LoginCheck::Mismatch);
    // A wrong login writes nothing.
    replaceLoginPassword(db(), u"Pass"_s);
    EXPECT_EQ(checkLogin(db(), u"Other"_s), LoginCheck::Mismatch);
    EXPECT_EQ(stored(), u"Pass"_s);
}

} // namespace
