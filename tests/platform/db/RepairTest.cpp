// A damaged file is found at opening, kept as a copy, and salvaged once.
#include "platform/db/Repair.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;

namespace {

constexpr int PageSize = 4096;

void makeDatabase(const QString& path) {
    auto db = Database::create(path);
    db->executeScript(u"PRAGMA journal_mode=DELETE; PRAGMA page_size=4096; VACUUM;"
                      u"CREATE TABLE Small (Code INTEGER PRIMARY KEY, Namae TEXT);"
                      u"INSERT INTO Small VALUES (1, '一'), (2, '二');"
                      u"CREATE TABLE Big (Code INTEGER PRIMARY KEY, Namae TEXT);"_s);
    Transaction tx(*db);
    for (int i = 1; i <= 2000; ++i)
        db->execute(u"INSERT INTO Big VALUES (?, ?)"_s, {i, QString(u"行"_s).repeated(20)});
    tx.commit();
    db->setUserVersion(7);
}

void damageLastPages(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 8 * PageSize);
    file.seek(size - 3 * PageSize);
    file.write(QByteArray(2 * PageSize, '\xA5'));
}

TEST(RepairTest, DamagedFileIsReportedKeptAndSalvagedOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zurizu.MDB"_s);
    makeDatabase(path);
    damageLastPages(path);
    const QByteArray damagedBytes = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    try {
        Database::open(path);
        FAIL() << "damage not found";
    } catch (const DbError& error) {
        EXPECT_EQ(error.numberValue(), 3343);
    }

    const RepairReport report = repairDatabase(path, {});
    QFile kept(report.damagedCopy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damagedBytes);

    auto db = Database::open(path);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Small"_s).toLong(), 2);
    const auto salvaged = db->scalar(u"SELECT COUNT(*) FROM Big"_s).toLong();
    EXPECT_GT(salvaged, 0);
    EXPECT_LT(salvaged, 2000);
    EXPECT_EQ(db->userVersion(), 7);
}

TEST(RepairTest, UnreadableCatalogFallsBackToTheGivenSchema) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zurizu.MDB"_s);
    QFile garbage(path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4 * PageSize, 'x'));
    garbage.close();

    EXPECT_THROW(Database::open(path), DbError);
    repairDatabase(path, {u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY)"_s});
    auto db = Database::open(path);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 0);
}

} // namespace
