// Every opened connection sorts readings in dictionary order on request,
// while the column keeps its own NOCASE order for everything else.
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;

namespace {

std::vector<std::int64_t> codes(const Database& db, const QString& sql) {
    std::vector<std::int64_t> result;
    for (Recordset rs = db.query(sql); !rs.eof(); rs.moveNext())
        result.push_back(rs.field(0).toLong());
    return result;
}

TEST(ReadingCollationTest, OrdersReadingsOnAReopenedFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zurizu.MDB"_s);
    Database::create(path)->executeScript(
        u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY, Kana TEXT COLLATE NOCASE);"
        u"CREATE INDEX ix_Tor_KanaCode ON Tor (Kana, Code);"_s);
    auto db = Database::open(path);
    const std::pair<std::int64_t, Value> rows[] = {
        {1, u"ﾝｼﾞｬﾒﾅ"}, {2, u"ｦﾝ"},   {3, u"ﾊﾟﾝ"}, {4, u"ｱｵｷ"},  {5, u"ﾊﾞﾝ"},   {6, u"ﾊﾝ"},
        {7, u"ｯﾂ"},     {8, u"ﾂﾂﾞｷ"}, {9, u"ｱｵｷ"}, {10, u"ﾜﾀﾞ"}, {11, Value()},
    };
    for (const auto& [code, kana] : rows)
        db->execute(u"INSERT INTO Tor (Code, Kana) VALUES (?, ?)"_s, {code, kana});

    EXPECT_EQ(codes(*db, u"SELECT Code FROM Tor ORDER BY Kana COLLATE KANA_READING, Code"_s),
              (std::vector<std::int64_t>{11, 4, 9, 7, 8, 6, 5, 3, 10, 2, 1}));
    // In code-point order the half-width ｦ and ｯ come before ｱ.
    EXPECT_EQ(codes(*db, u"SELECT Code FROM Tor ORDER BY Kana, Code"_s).at(1), 2);
}

} // namespace
