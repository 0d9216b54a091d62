// A query read beside the caller and handed over in batches: every value
// reads back as the cursor on the same query reads it (dates too, the
// plain ISO ones straight from the engine's text), the rows come in their
// order across many batches, a statement that fails is thrown from the
// stream, and a stream dropped while its read waits for room ends the read
// at once with no snapshot of the file held.
#include "platform/db/RowStream.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "support/FileFree.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::db;

namespace {

constexpr std::chrono::milliseconds Wait{5000};

class RowStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(dir.filePath(u"Zurizu.MDB"_s));
        db->executeScript(u"CREATE TABLE Kinds (Id INTEGER PRIMARY KEY, V);"_s);
        const Value values[] = {
            Value(42),
            Value(-7.25),
            Value(),
            Value(u"山田 太郎"_s),
            Value(u""_s),
            Value(u"2016-02-29"_s),
            Value(u"2016-02-29 10:30:00"_s),
            Value(u"2015-02-29"_s),
            Value(u"2015/04/01"_s),
            Value(u"２０１５-04-01"_s),
            Value(u"2015-04"_s),
            Value(20150401),
        };
        for (const Value& value : values)
            db->execute(u"INSERT INTO Kinds (V) VALUES (?)"_s, {value});
        db->execute(u"INSERT INTO Kinds (V) VALUES (x'e5b1b1')"_s);
        db->executeScript(u"CREATE TABLE Lines (Dno INTEGER PRIMARY KEY);"
                          u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                          u" WHERE i < 100000) INSERT INTO Lines SELECT i FROM n;"_s);
    }

    bool fileFree() {
        return kadrelo::testing::fileFree(*db, u"UPDATE Lines SET Dno = Dno WHERE Dno = 1"_s);
    }

    int argc = 1;
    char name[8] = "test";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    BackgroundRead reading;
};

TEST_F(RowStreamTest, EveryValueReadsBackAsTheCursorReadsIt) {
    const QString sql = u"SELECT Id, V FROM Kinds ORDER BY Id"_s;
    Cursor cursor(*db, sql);
    RowStream stream(reading, *db, sql, {});
    int rows = 0;
    while (cursor.next()) {
        ASSERT_EQ(stream.next(Wait), RowStream::Next::Row);
        const Recordset& streamed = stream.row();
        SCOPED_TRACE(cursor.row().field(1).toText().toStdString());
        EXPECT_EQ(streamed.columns(), cursor.row().columns());
        EXPECT_EQ(streamed.field(u"V"), cursor.row().field(u"V"));
        EXPECT_EQ(streamed.date(1), cursor.row().field(1).toDate());
        ++rows;
    }
    EXPECT_EQ(stream.next(Wait), RowStream::Next::End);
    EXPECT_EQ(rows, 13);

    // A cursor's row read straight as a date, before and after its value.
    Cursor dates(*db, sql);
    while (dates.next()) {
        const QDate straight = dates.row().date(1);
        EXPECT_EQ(straight, dates.row().field(1).toDate());
        EXPECT_EQ(dates.row().date(1), straight);
    }
}

TEST_F(RowStreamTest, RowsComeInTheirOrderAcrossBatches) {
    RowStream stream(reading, *db, u"SELECT Dno FROM Lines WHERE Dno > ? ORDER BY Dno DESC"_s,
                     {10});
    qint64 expected = 100000;
    while (stream.next(Wait) == RowStream::Next::Row) {
        ASSERT_EQ(stream.row().field(0).toLong(), expected);
        --expected;
    }
    EXPECT_EQ(expected, 10);
    EXPECT_EQ(stream.next(Wait), RowStream::Next::End);
}

TEST_F(RowStreamTest, AFailingStatementIsThrownFromTheStream) {
    // Refused when prepared; failing half-way, after many batches.
    for (const QString& sql :
         {u"SELECT Nothing FROM Lines"_s,
          u"SELECT Dno, CASE WHEN Dno = 50000 THEN abs(-9223372036854775807 - 1) END"
          u" FROM Lines ORDER BY Dno"_s}) {
        SCOPED_TRACE(sql.toStdString());
        RowStream stream(reading, *db, sql, {});
        EXPECT_THROW(
            {
                while (stream.next(Wait) != RowStream::Next::End) {
                }
            },
            DbError);
        EXPECT_EQ(stream.next(Wait), RowStream::Next::End) << "ended by its failure";
    }
}

TEST_F(RowStreamTest, AStreamDroppedWhileItsReadWaitsForRoomEndsTheReadAtOnce) {
    {
        RowStream stream(reading, *db, u"SELECT Dno FROM Lines ORDER BY Dno"_s, {});
        ASSERT_EQ(stream.next(Wait), RowStream::Next::Row);
        // The read fills what may wait and then waits for room.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(fileFree()) << "the read holds its snapshot meanwhile";
    }
    EXPECT_FALSE(reading.running());
    EXPECT_TRUE(fileFree());
}

} // namespace
