// A new data folder: every table with its key, the shipped rows, the login
// password, and the guards the schema puts on stored values.
#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"
#include "startup/core/DataFolder.h"
#include "startup/core/PasswordHash.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Reads the key as SQLite sees it. The pk column is 0 for a field outside the key and otherwise
// its position in the key, counted from 1. Sorting by it gives key order, which can differ from
// field order: for a key (B, A) the result is B, A.
QStringList keyColumns(db::Database& db, const QString& table) {
    QStringList key;
    db::Recordset rs =
        db.query(u"SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"_s, {table});
    for (; !rs.eof(); rs.moveNext())
        key << rs.field(0).toText();
    return key;
}

TEST(SchemaTest, EveryTableExistsWithItsFieldsAndKey) {
    fixtures::TempDataFolder folder;
    // The loop below walks the catalogue itself and would pass just as well if a table were
    // dropped from it. The fixed count catches that, and has to be changed along with the
    // catalogue.
    ASSERT_EQ(schema::tables().size(), 44u);
    for (const schema::TableDef& table : schema::tables()) {
        // SQLite lists temporary tables in a catalogue of their own, so a scratch table would not
        // be found in the ordinary one.
        const QString master = table.scratch ? u"sqlite_temp_master"_s : u"sqlite_master"_s;
        EXPECT_EQ(
            folder.db()
                .scalar(u"SELECT COUNT(*) FROM %1 WHERE type='table' AND name=?"_s.arg(master),
                        {table.name})
                .toLong(),
            1)
            << table.name.toStdString();
        EXPECT_EQ(keyColumns(folder.db(), table.name), table.key) << table.name.toStdString();
        for (const schema::FieldDef& field : table.fields) {
            // WHERE 0 yields no rows, yet SQLite must still resolve the field name to prepare the
            // statement. A missing field therefore throws even on an empty table.
            EXPECT_NO_THROW(
                folder.db().query(u"SELECT %1 FROM %2 WHERE 0"_s.arg(field.name, table.name)))
                << table.name.toStdString() << "." << field.name.toStdString();
        }
    }
    EXPECT_EQ(folder.db().userVersion(), schema::SchemaVersion);
}

TEST(SchemaTest, NewFolderHoldsTheLookupRowsFoldersAndHashedPassword) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_EQ(db.scalar(u"SELECT Namae FROM Kaisya WHERE Code=1"_s).toText(), u"株式会社"_s);
    EXPECT_EQ(db.scalar(u"SELECT Namae FROM Kaisya WHERE Code=2"_s).toText(), u"有限会社"_s);
    EXPECT_EQ(db.scalar(u"SELECT Namae FROM Syubetu WHERE Code=3"_s).toText(), u"郵便局"_s);
    EXPECT_EQ(db.scalar(u"SELECT Namae FROM SiyouKubun WHERE Code=1"_s).toText(), u"使用する"_s);
    const char16_t* kinds[] = {u"新規", u"更新", u"追加", u"移転", u"抹消"};
    // These codes start at 0, unlike the ones looked up above, so the position in the array is the
    // code itself.
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(db.scalar(u"SELECT Namae FROM BNaiyoKubun WHERE Code=?"_s, {code}).toText(),
                  QString::fromUtf16(kinds[code]));
    for (const char16_t* table : {u"Kubun", u"Keisyou", u"NyukinKubun"})
        EXPECT_GT(db.scalar(u"SELECT COUNT(*) FROM %1"_s.arg(QString::fromUtf16(table))).toLong(),
                  0);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Com"_s).toLong(), 0); // first run: no office yet

    const QString stored = db.scalar(u"SELECT contents FROM UserOP WHERE Code=1"_s).toText();
    EXPECT_NE(stored, u"1"_s);
    // The stored text is not the password, so it can be checked only through passwordMatches. The
    // second check makes sure that a wrong password does not match as well.
    EXPECT_TRUE(passwordMatches(stored, u"1"_s));
    EXPECT_FALSE(passwordMatches(stored, u"2"_s));
    EXPECT_TRUE(QDir(folder.path()).exists(u"Prt/Excel"_s));
    EXPECT_TRUE(QDir(folder.path()).exists(u"Help/10061.html"_s)); // the login's help page
}

// The folder already holds a database, so creating a data folder there must throw. The row written
// beforehand shows that the refusal came before the old file was touched.
TEST(SchemaTest, ExistingDatabaseIsNeverOverwritten) {
    fixtures::TempDataFolder folder;
    folder.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '残る')"_s);
    EXPECT_THROW(createDataFolder(folder.path(), u"x"_s), db::DbError);
    EXPECT_EQ(folder.db().scalar(u"SELECT Namae FROM Tor"_s).toText(), u"残る"_s);
}

TEST(SchemaTest, StoredValuesAreGuarded) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    // Turns a database error into true, so the refused and the accepted values read alike below.
    // An exception of another type is not caught here and fails the test.
    const auto refused = [&](const QString& sql, const db::Params& params) {
        try {
            db.execute(sql, params);
        } catch (const db::DbError&) {
            return true;
        }
        return false;
    };
    // 40000 does not fit a signed 16-bit number, whose limit is 32767, and the 5000000000 below
    // does not fit a signed 32-bit one. SQLite integers hold both, so the refusal has to come from
    // the schema.
    EXPECT_TRUE(refused(u"INSERT INTO Bunrui (Code) VALUES (?)"_s, {40000}));
    EXPECT_TRUE(refused(u"INSERT INTO Tor (Code) VALUES (?)"_s, {5000000000LL}));
    EXPECT_TRUE(refused(u"INSERT INTO Tor (Code, Sime) VALUES (1, ?)"_s, {u"abc"_s}));
    EXPECT_TRUE(refused(u"INSERT INTO Dny (Dno, Eda, Gaku) VALUES (1, 1, ?)"_s, {1.5}));
    // The same day is refused as a short text and accepted below as a QDate, so it is the form
    // that is refused, not the field or the date.
    EXPECT_TRUE(refused(u"INSERT INTO Dny (Dno, Eda, Hizuke) VALUES (1, 1, ?)"_s, {u"15/4/1"_s}));
    EXPECT_FALSE(
        refused(u"INSERT INTO Dny (Dno, Eda, Hizuke) VALUES (1, 1, ?)"_s, {QDate(2015, 4, 1)}));
    // Fields the balance list counts on default to 0.
    EXPECT_EQ(db.scalar(u"SELECT DelF FROM Dny"_s).toLong(), 0);
}

// A temporary table lives in the connection that made it. A second connection to the same file
// must get an error for it, not an empty result, and so cannot see the first one's working rows.
TEST(SchemaTest, ScratchTablesBelongToOneConnection) {
    fixtures::TempDataFolder folder;
    folder.db().execute(u"INSERT INTO TempDno (Dno, Eda) VALUES (1, 1)"_s);
    auto other = db::Database::open(folder.databasePath());
    EXPECT_THROW(other->query(u"SELECT * FROM TempDno"_s), db::DbError);
}

// Table names cannot be bound as parameters and have to be put into the SQL text. The lookup
// ignores case but returns the catalogue's own spelling, and throws for a text that is no table
// name.
TEST(SchemaTest, TableNamesComeOnlyFromTheCatalog) {
    EXPECT_EQ(schema::tableName(u"bnaiyo"), u"BNaiyo"_s);
    EXPECT_THROW(schema::tableName(u"Tor; DROP TABLE Tor"), db::DbError);
    const schema::FieldDef* kana = schema::findField(u"tor", u"KANA");
    // Stops the test when the field is not found, since the lines below follow the pointer.
    ASSERT_NE(kana, nullptr);
    EXPECT_EQ(kana->type, schema::FieldType::Text);
    EXPECT_EQ(kana->size, 20);
}

} // namespace
