// A cursor's rows read one at a time: each value as the engine holds it,
// whichever columns are asked for and in whatever order; a copy of a row
// keeps its values after the cursor has moved on; a name is found by what
// it spells, also in a recordset given another's rows; the end finalises.
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::db;

namespace {

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(dir.filePath(u"Zurizu.MDB"_s));
        db->executeScript(u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY, Namae TEXT, Hizuke TEXT);"
                          u"INSERT INTO Tor VALUES (1, '山田', '2016-02-29');"
                          u"INSERT INTO Tor VALUES (2, NULL, NULL);"
                          u"INSERT INTO Tor VALUES (3, '佐藤', '2015-04-01');"
                          u"INSERT INTO Tor VALUES (4, '佐藤', '2015-04-02');"_s);
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(CursorTest, EachRowReadsItsOwnValuesWhicheverAreAskedFor) {
    Cursor cursor(*db, u"SELECT Code, Namae, Hizuke FROM Tor WHERE Code >= ? ORDER BY Code"_s, {1});
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.row().field(u"Hizuke").toDate(), QDate(2016, 2, 29));
    EXPECT_EQ(cursor.row().field(0).toLong(), 1);
    const Recordset first = cursor.row();

    ASSERT_TRUE(cursor.next());
    EXPECT_TRUE(cursor.row().field(u"namae").isNull()) << "not the last row's name";
    EXPECT_FALSE(cursor.row().field(2).toDate().isValid());

    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.row().field(1).toText(), u"佐藤"_s);
    EXPECT_EQ(cursor.row().field(0).toLong(), 3);
    EXPECT_EQ(cursor.row().field(2).toDate(), QDate(2015, 4, 1));

    EXPECT_EQ(first.field(u"Namae").toText(), u"山田"_s) << "the copy kept its row";
    EXPECT_EQ(first.field(0).toLong(), 1);
    EXPECT_THROW(cursor.row().field(u"Nothing"), DbError);

    // A name asked for again from the same place, spelt differently now,
    // is the new name's column.
    char16_t spelling[] = u"Code\0";
    EXPECT_EQ(cursor.row().field(QStringView(spelling, 4)).toLong(), 3);
    std::copy_n(u"Namae", 5, spelling);
    EXPECT_EQ(cursor.row().field(QStringView(spelling, 5)).toText(), u"佐藤"_s);

    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.row().field(1).toText(), u"佐藤"_s);
    EXPECT_EQ(cursor.row().field(2).toDate(), QDate(2015, 4, 2));

    EXPECT_FALSE(cursor.next());
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_TRUE(cursor.row().eof());
    EXPECT_EQ(first.field(2).toDate(), QDate(2016, 2, 29));
}

} // namespace

// A recordset given another's rows finds names among the new columns only,
// though it looked the same spelling up among its old ones before.
TEST_F(CursorTest, ARecordsetGivenAnothersRowsFindsNamesAmongItsNewColumns) {
    const auto hizuke = [](const Recordset& rs) { return rs.field(u"Hizuke"); };
    Recordset shown = db->query(u"SELECT Code, Namae, Hizuke FROM Tor WHERE Code = 1"_s);
    EXPECT_EQ(hizuke(shown).toDate(), QDate(2016, 2, 29));

    Cursor cursor(*db, u"SELECT Namae FROM Tor WHERE Code = 3"_s);
    ASSERT_TRUE(cursor.next());
    shown = cursor.row();
    EXPECT_EQ(shown.field(0).toText(), u"佐藤"_s);
    EXPECT_THROW(hizuke(shown), DbError) << "the row has no date column now";

    shown = db->query(u"SELECT Hizuke, Code FROM Tor WHERE Code = 4"_s);
    EXPECT_EQ(hizuke(shown).toDate(), QDate(2015, 4, 2));
}
