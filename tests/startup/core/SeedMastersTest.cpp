// The fixed withholding categories and qualifications: added when missing,
// never changed, texts exactly as the windows expect them.
#include "startup/core/SeedMasters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Reads a table into a map keyed by code, so comparisons do not depend on the order in which the
// rows arrive.
std::map<int, QString> names(db::Database& db, const QString& table) {
    std::map<int, QString> rows;
    db::Recordset rs = db.query(u"SELECT Code, Namae FROM %1"_s.arg(table));
    for (; !rs.eof(); rs.moveNext())
        rows[static_cast<int>(rs.field(0).toLong())] = rs.field(1).toText();
    return rows;
}

// Keeps Kubun beside the name because names repeat: five of the seven fixed rows are called 行政書士
// and differ only in that number.
std::map<int, std::pair<QString, int>> qualifications(db::Database& db) {
    std::map<int, std::pair<QString, int>> rows;
    db::Recordset rs = db.query(u"SELECT Code, Namae, Kubun FROM Tantou"_s);
    for (; !rs.eof(); rs.moveNext())
        rows[static_cast<int>(rs.field(0).toLong())] = {rs.field(1).toText(),
                                                        static_cast<int>(rs.field(2).toLong())};
    return rows;
}

TEST(SeedMastersTest, EmptyTablesReceiveTheWholeFixedSet) {
    fixtures::TempDataFolder folder;
    SeedMasters(folder.db());
    // Written with escapes on purpose: U+3000 ideographic space, U+00D7 ×,
    // U+FF0D full-width hyphen-minus.
    const std::map<int, QString> expected = {
        {2, u"100万以下\u3000報酬額\u00D710%"_s},
        {3, u"100万以上\u3000報酬額\u00D720%\uFF0D10万"_s},
        {4, u"(報酬額-1万)\u00D710%"_s},
        {5, u"源泉額\u3000無"_s},
        {6, u"100万以下\u3000報酬額\u00D710.21%"_s},
        {7, u"100万以上\u3000報酬額\u00D720.42%\uFF0D10万"_s},
        {8, u"(報酬額-1万)\u00D710.21%"_s},
        {9, u"10"_s},
        {10, u"20"_s},
        {11, u"10.21"_s},
        {12, u"20.42"_s},
    };
    // Whole maps are compared, so an extra row fails as much as a missing one. Both fixed sets
    // start at code 2.
    EXPECT_EQ(names(folder.db(), u"GensenKubun"_s), expected);
    const std::map<int, std::pair<QString, int>> expectedTantou = {
        {2, {u"司法書士"_s, 4}}, {3, {u"行政書士"_s, 2}}, {4, {u"行政書士"_s, 3}},
        {5, {u"行政書士"_s, 5}}, {6, {u"司法書士"_s, 8}}, {7, {u"行政書士"_s, 6}},
        {8, {u"行政書士"_s, 7}},
    };
    EXPECT_EQ(qualifications(folder.db()), expectedTantou);
}

// Codes 2 to 4 are added one by one, while those from 5 on are added only if the table has no code
// of 5 or more. The 9 put into Tantou is not even a fixed code, yet it keeps 5 to 8 out.
TEST(SeedMastersTest, ACodeFromFiveOnHoldsBackTheWholeGroup) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO GensenKubun (Code, Namae) VALUES (7, '自分の名前')"_s);
    db.execute(u"INSERT INTO Tantou (Code, Namae, Kubun) VALUES (9, '税理士', 7)"_s);
    SeedMasterRows(db);
    const auto gensen = names(db, u"GensenKubun"_s);
    // The list stands in parentheses because the macro would otherwise split it at its commas. The
    // map yields its codes in ascending order, so no sort is needed.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 7}), [&] {
        std::vector<int> codes;
        for (const auto& [code, name] : gensen)
            codes.push_back(code);
        return codes;
    }());
    EXPECT_EQ(gensen.at(7), u"自分の名前"_s);
    const auto tantou = qualifications(db);
    EXPECT_EQ(tantou.size(), 4u); // 2, 3, 4 and the user's 9
    EXPECT_TRUE(tantou.contains(9));
}

// The second run meets changed and deleted rows. Code 3 comes back on its own, but 6 stays away
// because other codes from 5 on are still there.
TEST(SeedMastersTest, ChangedRowsStayAndDeletedOnesComeBack) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    SeedMasters(db);
    db.execute(u"UPDATE GensenKubun SET Namae = '変更済み' WHERE Code = 2"_s);
    db.execute(u"DELETE FROM GensenKubun WHERE Code IN (3, 6)"_s);
    db.execute(u"DELETE FROM Tantou WHERE Code = 4"_s);
    SeedMasters(db);
    const auto gensen = names(db, u"GensenKubun"_s);
    EXPECT_EQ(gensen.at(2), u"変更済み"_s);
    EXPECT_TRUE(gensen.contains(3));
    EXPECT_FALSE(gensen.contains(6)); // the group is not filled up again
    // Eleven fixed rows, less the two deleted, plus the one that came back.
    EXPECT_EQ(gensen.size(), 10u);
    EXPECT_EQ(qualifications(db).size(), 7u);
    EXPECT_FALSE(gensen.contains(1));
}

// With its table gone, the first set cannot be written. SeedMasters must neither throw nor give up
// the second set, whose seven rows still have to arrive.
TEST(SeedMastersTest, AFailingTableDoesNotStopTheOther) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"DROP TABLE GensenKubun"_s);
    EXPECT_NO_THROW(SeedMasters(db));
    EXPECT_EQ(qualifications(db).size(), 7u);
}

} // namespace
