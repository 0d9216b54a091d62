// A database file of the previous schema version brought up to date at
// opening: the label layouts' values, stored as numbers there, become the
// texts they were typed as, once, in one unit of work.
#include "startup/core/Catalog.h"
#include "startup/core/OpenDatabase.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// The label layouts as version 1 kept them, with numbers in their values.
void makeVersionOne(db::Database& db) {
    // The folder starts out with the current table, so it is dropped and built again with REAL
    // columns. SQLite turns the 3 and the quoted '3' into 3.0 in such a column, but keeps '12mm'
    // as text because it is no number. Row 2 thus mixes nulls, numbers and text in columns of one
    // type.
    db.executeScript(
        u"DROP TABLE DMinf;"
        u"CREATE TABLE DMinf (Code INTEGER NOT NULL, size TEXT, Biko TEXT, "
        u"Retu REAL, Gyou REAL, spX REAL, spY REAL, x REAL, y REAL, xx REAL, "
        u"yy REAL, flag INTEGER, PRIMARY KEY (Code));"
        u"INSERT INTO DMinf VALUES (1, 'A4', 'テスト', 3, 7, 10, 10, 70, 40.5, 0, 0, 1);"
        u"INSERT INTO DMinf VALUES (2, NULL, NULL, NULL, '3', '12mm', 2.25, "
        u"-1, 1e20, 0, 0, 0);"_s);
    // A new folder carries the current version number. It has to be set back, or opening would
    // have no sign that the layouts are old.
    db.setUserVersion(1);
}

// Covers the values, their storage type and the column's declared type separately, because each
// could be right while another is wrong.
TEST(SchemaMigrationTest, LayoutValuesBecomeTheTextsTheyWereTypedAs) {
    fixtures::TempDataFolder folder;
    makeVersionOne(folder.db());

    const OpenedDatabase opened = OpenDB(folder.path());

    EXPECT_EQ(opened.db->userVersion(), schema::SchemaVersion);
    // Whole numbers lose their fraction, so 3.0 reads 3, while 40.5 and -1 stay as they are and
    // nulls stay empty. 1.0e+20 is SQLite's own way of writing 1e20 as text.
    EXPECT_EQ(fixtures::tableRows(*opened.db, u"DMinf"_s),
              (QStringList{u"1|A4|テスト|3|7|10|10|70|40.5|0|0|1"_s,
                           u"2||||3|12mm|2.25|-1|1.0e+20|0|0|0"_s}));
    // The listing above is text in either case, so it cannot tell a stored number from a stored
    // text. typeof asks SQLite for the storage class itself.
    EXPECT_EQ(opened.db
                  ->scalar(u"SELECT count(*) FROM DMinf WHERE typeof(Retu) = 'real' OR "
                           u"typeof(spX) = 'real' OR typeof(y) = 'real'"_s)
                  .toLong(),
              0);
    // The declared type decides what happens to later writes. A REAL column would turn the '10.0'
    // saved below into a number and lose its spelling, even if the old rows had been converted.
    EXPECT_EQ(opened.db->scalar(u"SELECT type FROM pragma_table_info('DMinf') WHERE name = 'spX'"_s)
                  .toText(),
              u"TEXT"_s);
    // A saved value keeps what was typed from now on.
    opened.db->execute(u"UPDATE DMinf SET spX = '10.0' WHERE Code = 1"_s);
    EXPECT_EQ(opened.db->scalar(u"SELECT spX FROM DMinf WHERE Code = 1"_s).toText(), u"10.0"_s);
}

// The text 3.0 is the probe. A conversion like the one above yields 3 for that number, so finding
// 3.0 after two openings shows that neither of them rewrote the row.
TEST(SchemaMigrationTest, AFileAtTheCurrentVersionIsLeftAlone) {
    fixtures::TempDataFolder folder;
    folder.db().execute(u"INSERT INTO DMinf (Code, Retu, flag) VALUES (1, '3.0', 1)"_s);
    const OpenedDatabase first = OpenDB(folder.path());
    const OpenedDatabase second = OpenDB(folder.path());
    EXPECT_EQ(fixtures::tableRows(*second.db, u"DMinf"_s), QStringList{u"1|||3.0||||||||1"_s});
}

} // namespace

namespace {

// Lists a table's own indexes by name. The name pattern leaves out the indexes SQLite makes by
// itself for keys, which start with sqlite_autoindex. The names come in byte order, so a capital R
// sorts before an underscore and ix_Tor_KanaReading_Code precedes ix_Tor_Kana_Code in the expected
// list.
QStringList indexesOf(const db::Database& db, const QString& table) {
    QStringList names;
    db::Recordset rs = db.query(
        u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND name LIKE 'ix_%'"
        u" ORDER BY name"_s,
        {table});
    for (; !rs.eof(); rs.moveNext())
        names << rs.field(0).toText();
    return names;
}

TEST(SchemaMigrationTest, AnOlderFileGetsTheListIndexesAndLosesTheOnesTheyReplace) {
    fixtures::TempDataFolder folder;
    // Takes the indexes back to an older state: the longer ones go and shorter ones return, such
    // as Hizuke alone in place of Hizuke, Dno, Eda. The version number is not set back, so opening
    // has to put the indexes right even in a file whose number is current.
    folder.db().executeScript(
        u"DROP INDEX ix_Uketuke_Hizuke_Dno_Eda; DROP INDEX ix_Dny_UDno_DEda_Hizuke;"
        u"DROP INDEX ix_Jutaku_UDno_DEda_Dno; DROP INDEX ix_Mitumori_UDno_DEda_Dno;"
        u"DROP INDEX ix_Dny_UDno_TorCode_DelF_Gaku; DROP INDEX ix_Tor_KanaReading_Code;"
        u"DROP INDEX ix_Jutaku_TorCode_Hizuke_BCode_Code_Kubun_Dno_DEda;"
        u"DROP INDEX ix_Jutaku_Hizuke_BCode_Code_Kubun_TorCode_Dno_DEda;"
        u"CREATE INDEX ix_Uketuke_Hizuke ON Uketuke (Hizuke);"
        u"CREATE INDEX ix_Dny_UDno_DEda ON Dny (UDno, DEda);"
        u"CREATE INDEX ix_Jutaku_UDno_DEda ON Jutaku (UDno, DEda);"
        u"CREATE INDEX ix_Jutaku_TorCode ON Jutaku (TorCode);"
        u"CREATE INDEX ix_Jutaku_Hizuke ON Jutaku (Hizuke);"
        u"CREATE INDEX ix_Mitumori_UDno_DEda ON Mitumori (UDno, DEda);"_s);

    const OpenedDatabase opened = OpenDB(folder.path());

    // These are complete lists compared for equality, so a replaced index that survives fails just
    // like a new one that is missing. An index added to one of these tables has to be added here
    // too.
    const struct {
        QString table;
        QStringList indexes;
    } cases[] = {
        {u"Uketuke"_s, {u"ix_Uketuke_Hizuke_Dno_Eda"_s, u"ix_Uketuke_TorCode"_s}},
        {u"Dny"_s,
         {u"ix_Dny_Hizuke"_s, u"ix_Dny_TorCode"_s, u"ix_Dny_UDno_DEda_Dno_Eda"_s,
          u"ix_Dny_UDno_DEda_Hizuke"_s, u"ix_Dny_UDno_TorCode_DelF_Gaku"_s}},
        {u"Jutaku"_s,
         {u"ix_Jutaku_EKosinYoteiBi"_s, u"ix_Jutaku_Hizuke_BCode_Code_Kubun_TorCode_Dno_DEda"_s,
          u"ix_Jutaku_KosinHizuke"_s, u"ix_Jutaku_MDno_MEda"_s, u"ix_Jutaku_NinkaHizuke"_s,
          u"ix_Jutaku_SeikyuHizuke"_s, u"ix_Jutaku_SinseiHizuke"_s,
          u"ix_Jutaku_TorCode_Hizuke_BCode_Code_Kubun_Dno_DEda"_s, u"ix_Jutaku_UDno_DEda_Dno"_s,
          u"ix_Jutaku_UDno_UEda"_s}},
        {u"Mitumori"_s,
         {u"ix_Mitumori_Hizuke"_s, u"ix_Mitumori_JDno_JEda"_s, u"ix_Mitumori_TorCode"_s,
          u"ix_Mitumori_UDno_DEda_Dno"_s, u"ix_Mitumori_UDno_UEda"_s}},
        {u"Tor"_s, {u"ix_Tor_KanaReading_Code"_s, u"ix_Tor_Kana_Code"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexesOf(*opened.db, c.table), c.indexes) << c.table.toStdString();
    // The lists read their rows in the new indexes' order, no sort after.
    const struct {
        // The sort orders repeat the index columns one by one, including the KANA_READING
        // collation. SQLite can use an index for ordering only if columns, order and collation
        // agree.
        QString query;
        QString index;
    } plans[] = {
        {u"SELECT Dno FROM Uketuke WHERE Hizuke >= '2015-04-01'"_s, u"ix_Uketuke_Hizuke_Dno_Eda"_s},
        {u"SELECT Dno FROM Jutaku WHERE Dno > 0"
         u" ORDER BY Hizuke, BCode, Code, Kubun, TorCode, Dno, DEda"_s,
         u"ix_Jutaku_Hizuke_BCode_Code_Kubun_TorCode_Dno_DEda"_s},
        {u"SELECT Dno FROM Jutaku WHERE TorCode = 5"
         u" ORDER BY Hizuke, BCode, Code, Kubun, TorCode, Dno, DEda"_s,
         u"ix_Jutaku_TorCode_Hizuke_BCode_Code_Kubun_Dno_DEda"_s},
        {u"SELECT Code FROM Tor WHERE Code > 0 ORDER BY Kana COLLATE KANA_READING, Code"_s,
         u"ix_Tor_KanaReading_Code"_s},
        {u"SELECT rowid FROM Dny WHERE UDno = 5 AND DEda = 1 ORDER BY Dno, Eda LIMIT 1"_s,
         u"ix_Dny_UDno_DEda_Dno_Eda"_s},
    };
    for (const auto& p : plans) {
        QString details;
        // EXPLAIN QUERY PLAN returns the steps SQLite would take without running the query. The
        // steps are joined because a plan can have several rows and the index may be named in one
        // of them.
        for (db::Recordset plan = opened.db->query(u"EXPLAIN QUERY PLAN "_s + p.query); !plan.eof();
             plan.moveNext())
            details += plan.field(u"detail").toText() + u'\n';
        EXPECT_TRUE(details.contains(p.index)) << details.toStdString();
        // SQLite reports a separate sort as a temporary B-tree, so this text must be absent even
        // when the right index is used.
        EXPECT_FALSE(details.contains(u"TEMP B-TREE"_s)) << details.toStdString();
    }
}

} // namespace
