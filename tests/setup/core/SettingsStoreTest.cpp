// The settings tables: one row per code however often it is written, the
// password row only ever rewritten, and the login load reading what the
// writers stored.
#include "startup/core/SettingsStore.h"
#include "platform/db/Database.h"
#include "startup/core/SettingsLoader.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    db::Database& db() { return f.folder.db(); }
    long long rowsOf(const QString& table, int code) {
        return db().scalar(u"SELECT COUNT(*) FROM %1 WHERE Code = ?"_s.arg(table), {code}).toLong();
    }

    fixtures::SessionOnFolder f;
};

TEST_F(SettingsStoreTest, ACodeWrittenTwiceKeepsOneRowWithTheLastText) {
    writeSetting(db(), SettingsTable::System, 1, u"0.9"_s);
    writeSetting(db(), SettingsTable::System, 1, u"0.85"_s);
    writeSettings(db(), SettingsTable::User, {{3, u"/tmp/a"_s}, {3, u"/tmp/b"_s}});
    EXPECT_EQ(rowsOf(u"zSysFunc"_s, 1), 1);
    EXPECT_EQ(rowsOf(u"UserOP"_s, 3), 1);
    EXPECT_EQ(readSetting(db(), SettingsTable::System, 1), u"0.85"_s);
    EXPECT_EQ(readSetting(db(), SettingsTable::User, 3), u"/tmp/b"_s);
    EXPECT_EQ(readSetting(db(), SettingsTable::System, 2), std::nullopt);
    EXPECT_EQ(readSettingOr(db(), SettingsTable::System, 2, u"x"_s), u"x"_s);
}

TEST_F(SettingsStoreTest, SeveralCodesAreOneUnitOfWork) {
    // The password cannot go through the general writer; the codes before
    // it in the same call are rolled back with it.
    EXPECT_THROW(writeSettings(db(), SettingsTable::User, {{3, u"/tmp/a"_s}, {1, u"x"_s}}),
                 std::logic_error);
    EXPECT_EQ(rowsOf(u"UserOP"_s, 3), 0);
    EXPECT_NE(readSetting(db(), SettingsTable::User, 1), u"x"_s);
}

TEST_F(SettingsStoreTest, ThePasswordRowIsOnlyRewritten) {
    EXPECT_TRUE(replaceLoginPassword(db(), u"new"_s));
    EXPECT_EQ(readSetting(db(), SettingsTable::User, LoginPasswordCode), u"new"_s);
    db().execute(u"DELETE FROM UserOP WHERE Code = 1"_s);
    EXPECT_FALSE(replaceLoginPassword(db(), u"again"_s));
    EXPECT_EQ(rowsOf(u"UserOP"_s, 1), 0);
}

TEST_F(SettingsStoreTest, TheLoginLoadReadsWhatWasWritten) {
    writeSettings(db(), SettingsTable::System, {{1, u"0.9cm"_s}, {169, u"12648384"_s}});
    writeSetting(db(), SettingsTable::User, 3, u" /home/a/Backup/ "_s);
    LoadSettings(f.session, QSize(1280, 1024));
    EXPECT_EQ(f.session.gScale, Currency::fromRaw(9000));
    EXPECT_EQ(f.session.gColorJutaku, 12648384u);
    EXPECT_EQ(f.session.gBackupPath, u"/home/a/Backup/"_s);
}

} // namespace
