// One statement run many times: each run takes its own values, and a run
// that fails leaves the statement usable for the next.
#include "platform/db/PreparedStatement.h"
#include "platform/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;

namespace {

TEST(PreparedStatementTest, RunsAgainWithNewValuesAfterAFailedRun) {
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath(u"t.db"_s));
    db->executeScript(u"CREATE TABLE T (Code INTEGER PRIMARY KEY, Namae TEXT, Gaku INTEGER);"_s);
    PreparedStatement insert(*db, u"INSERT INTO T (Code, Namae, Gaku) VALUES (?, ?, ?)"_s);

    EXPECT_EQ(insert.execute({1, u"一"_s, Value()}), 1);
    EXPECT_EQ(insert.execute({2, u"二"_s, 20}), 1);
    try {
        insert.execute({1, u"again"_s, 10});
        ADD_FAILURE() << "a taken key was written";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isKeyExists());
    }
    EXPECT_THROW(insert.execute({3, u"三"_s}), DbError); // one value missing
    EXPECT_EQ(insert.execute({3, u"三"_s, 30}), 1);

    const Recordset rows = db->query(u"SELECT Code, Namae, Gaku FROM T ORDER BY Code"_s);
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_TRUE(db->scalar(u"SELECT Gaku FROM T WHERE Code = 1"_s).isNull());
    EXPECT_EQ(db->scalar(u"SELECT Namae FROM T WHERE Code = 3"_s).toText(), u"三"_s);
    EXPECT_EQ(db->scalar(u"SELECT SUM(Gaku) FROM T"_s).toLong(), 50);
}

} // namespace
