// The bare queries beside each figure: what a call issued on a connection
// is recorded with its bound values written in, nothing outside the call
// is, and the replay steps through the same rows again, each statement in
// the kind of thread that ran it.
#include "bench/QueryTrace.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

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

    // What another thread ran during the call (a read beside a window) is
    // recorded as such, and replayed in its turn, failures and all.
    RecordedQueries mixed = trace.record([&] {
        db->query(u"SELECT V FROM T"_s);
        std::thread([&] { db->query(u"SELECT S FROM T WHERE V = ?"_s, {1}); }).join();
    });
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_FALSE(mixed[0].beside);
    EXPECT_TRUE(mixed[1].beside);
    EXPECT_EQ(replay(mixed), 2 + 1);
    mixed[1].sql = "SELECT Nothing FROM T";
    EXPECT_THROW(replay(mixed), db::DbError);
}

} // namespace
