// Names by code and codes by name in the code tables, and the business
// content lookups with their kind.
#include "startup/core/MasterLookups.h"
#include "platform/db/DbError.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Stored names come back without their outer blanks, table names are accepted in any case shown
// here, and an unknown code gives an empty text. The row for NyukinKubun is not inserted by this
// test, it comes with the new folder.
TEST(MasterLookupsTest, NameByCodeAndCodeByName) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '  建設業  '), (2, '風営'), "
               u"(3, '風営'), (4, 'O''Brien')"_s);
    EXPECT_EQ(GetNamae(db, u"Bunrui", 1), u"建設業"_s);
    EXPECT_EQ(GetNamae(db, u"bunrui", 9), QString());
    EXPECT_EQ(GetNamae(db, u"NyukinKubun", 2), u"振込"_s);

    // Two rows share this name and no order between them is promised, so either code is right.
    const std::int32_t shared = GetCode(db, u"Bunrui", u"風営"_s);
    EXPECT_TRUE(shared == 2 || shared == 3) << shared;
    EXPECT_EQ(GetCode(db, u"Bunrui", u"O'Brien"_s), 4);
    EXPECT_EQ(GetCode(db, u"Bunrui", u"o'brien"_s), 4);
    // A name that is not found gives 0, which callers therefore cannot tell from a row whose code
    // is 0.
    EXPECT_EQ(GetCode(db, u"Bunrui", u"無い"_s), 0);
    EXPECT_EQ(GetCode(db, u"Bunrui", u"' OR '1'='1"_s), 0);
}

// SQL cannot bind a table name as a parameter, so the name is checked against the catalog before
// use. SQLite's own sqlite_master exists in the database and is refused all the same.
TEST(MasterLookupsTest, OnlyTablesOfTheCatalog) {
    fixtures::TempDataFolder folder;
    EXPECT_THROW(GetNamae(folder.db(), u"Bunrui WHERE 1=1 --", 1), db::DbError);
    EXPECT_THROW(GetCode(folder.db(), u"sqlite_master", u"x"_s), db::DbError);
}

// A row is found by BCode, Code and kind together. The three rows differ in kind alone, so a
// lookup that ignored it would return the wrong name or amount.
TEST(MasterLookupsTest, BusinessContentWithItsKind) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, KosinN, KosinT) VALUES "
               u"(1, 2, 0, ' 建設業許可 ', ?, 5, 0), (1, 2, 1, 'Kyoka', ?, 5, 6), "
               u"(1, 2, 9, '種類なし', 0, 0, 0)"_s,
               {Currency::fromYen(150000), Currency::fromYen(90000)});
    // The full name is the trimmed name, one blank and the name of the kind, 更新 for 1 and 新規 for
    // 0.
    EXPECT_EQ(BNaiyoFullName(db, 1, 2, 1), u"Kyoka 更新"_s);
    EXPECT_EQ(BNaiyoFullName(db, 1, 2, 0), u"建設業許可 新規"_s);
    EXPECT_EQ(BNaiyoName(db, 1, 2, 1), u"Kyoka"_s);
    // The base name takes no kind and returns the name stored under kind 0, not the "Kyoka" of
    // kind 1.
    EXPECT_EQ(BNaiyoBaseName(db, 1, 2), u"建設業許可"_s);
    EXPECT_EQ(BNaiyoGaku(db, 1, 2, 1), Currency::fromYen(90000));
    EXPECT_EQ(BNaiyoKosin(db, 1, 2, 1), (RenewalPeriod{5, 6}));

    // A kind without its BNaiyoKubun row counts as not found for the names only.
    EXPECT_EQ(BNaiyoFullName(db, 1, 2, 9), QString());
    EXPECT_EQ(BNaiyoName(db, 1, 2, 9), QString());

    EXPECT_EQ(BNaiyoFullName(db, 1, 3, 0), QString());
    EXPECT_EQ(BNaiyoBaseName(db, 1, 3), QString());
    // A missing row gives a zero amount and a zero period, the same values a real row may hold, so
    // these results do not prove that the content exists.
    EXPECT_EQ(BNaiyoGaku(db, 1, 3, 0), Currency());
    EXPECT_EQ(BNaiyoKosin(db, 1, 3, 0), (RenewalPeriod{0, 0}));
}

} // namespace

// Both halves are needed: a category code without its row, or a NULL name, gives an empty text and
// not half a title.
TEST(MasterLookupsTest, QualificationWithItsWithholdingCategory) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO GensenKubun (Code, Namae) VALUES (6, '100万以下　報酬額×10.21%')"_s);
    db.execute(u"INSERT INTO Tantou (Code, Namae, Kubun) VALUES (7, ' 行政書士 ', 6), "
               u"(8, '司法書士', 99), (9, NULL, 6)"_s);
    EXPECT_EQ(TantouFullName(db, 7), u"行政書士 100万以下　報酬額×10.21%"_s);
    EXPECT_EQ(TantouFullName(db, 8), QString()); // category missing
    EXPECT_EQ(TantouFullName(db, 9), QString()); // no name
    EXPECT_EQ(TantouFullName(db, 1), QString());
}
