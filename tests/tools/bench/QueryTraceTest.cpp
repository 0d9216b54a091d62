// The bare queries beside each figure: what a call issued on a connection
// is recorded with its bound values written in, nothing outside the call
// is, and the replay steps through the same rows again.
#include "bench/QueryTrace.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::bench;

namespace {

TEST(QueryTraceTest, RecordsTheCallsStatementsWithTheirValuesAndReplaysThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QueryTrace trace; // before the connection, as the harness lays it
    auto db = db::Database::create(folder.filePath(u"t.db"_s));
    db->executeScript(u"CREATE TABLE T (V INTEGER, S TEXT);"
                      u"INSERT INTO T VALUES (1, 'a'), (2, 'b''c'), (3, 'd');"_s);

    qint64 listed = 0;
    const RecordedQueries queries = trace.record([&] {
        listed = db->query(u"SELECT V FROM T WHERE V >= ? OR S = ?"_s, {2, u"b'c"_s}).recordCount();
    });
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].sql, QByteArray("SELECT V FROM T WHERE V >= 2 OR S = 'b''c'"));
    EXPECT_EQ(replay(queries), listed);
    EXPECT_EQ(listed, 2);

    db->execute(u"DELETE FROM T WHERE V = 3"_s);
    EXPECT_EQ(replay(queries), 1) << "the replay runs the statement again, not a copy of rows";
    EXPECT_TRUE(trace.record([] {}).empty()) << "statements outside a call are not recorded";
    EXPECT_THROW(trace.record([] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_TRUE(trace.record([] {}).empty());
}

} // namespace
