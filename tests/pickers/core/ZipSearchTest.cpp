// The postal-code picker's searches over a small dictionary: by the
// beginning of a code, by city and town, and when nothing is searched.
#include "pickers/core/ZipSearch.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::pickers;

namespace {

class ZipSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.db().execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
                            u"('1000001', '東京都', '千代田区', '千代田'), "
                            u"('1000005', '東京都', '千代田区', '丸の内'), "
                            u"('1010021', '東京都', '千代田区', '外神田'), "
                            u"('1050011', '東京都', '港区', '芝公園'), "
                            u"('1080073', '東京都', '港区', '三田'), "
                            u"('5300001', '大阪府', '大阪市北区', '梅田'), "
                            u"('1100001', '東京都', '台東区', ' 谷中 '), "
                            u"(NULL, '東京都', '港区', '番地なし'), "
                            u"('10000', '東京都', '千代田区', '短い')"_s);
    }

    // The codes found, sorted: the searches ask for no order.
    static QStringList codes(const ZipSearchResult& result) {
        QStringList found;
        for (const ZipRow& row : result.value())
            found << row.yubin;
        std::sort(found.begin(), found.end());
        return found;
    }

    const db::Database& db() { return folder.db(); }

    fixtures::TempDataFolder folder;
};

TEST_F(ZipSearchTest, ByTheBeginningOfTheCode) {
    struct Row {
        QString typed;
        QStringList codes;
    };
    const Row rows[] = {
        {u"100"_s, {u"100-0000"_s, u"100-0001"_s, u"100-0005"_s}},
        {u"100-00"_s, {u"100-0000"_s, u"100-0001"_s, u"100-0005"_s}},
        {u"1000001"_s, {u"100-0001"_s}},
        {u"1"_s,
         {u"100-0000"_s, u"100-0001"_s, u"100-0005"_s, u"101-0021"_s, u"105-0011"_s, u"108-0073"_s,
          u"110-0001"_s}},
        {u"999"_s, {}},
        // A blank is part of the code and matches nothing.
        {u" 100"_s, {}},
        {u"'%_*"_s, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codes(zipRowsByCode(db(), row.typed)), row.codes) << row.typed.toStdString();
    EXPECT_EQ(zipRowsByCode(db(), u"--"), std::nullopt);
    EXPECT_EQ(zipRowsByCode(db(), u""), std::nullopt);
}

TEST_F(ZipSearchTest, RowsAreShownWithTheirHyphenAndTrimmed) {
    const ZipSearchResult found = zipRowsByCode(db(), u"110");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front(), (ZipRow{u"110-0001"_s, u"東京都"_s, u"台東区"_s, u"谷中"_s}));
}

TEST_F(ZipSearchTest, ByCityAndTown) {
    EXPECT_EQ(codes(zipRowsByPlace(db(), u"港", u"")), QStringList({u"105-0011"_s, u"108-0073"_s}));
    EXPECT_EQ(codes(zipRowsByPlace(db(), u"千代田", u" 丸の ")), QStringList{u"100-0005"_s});
    EXPECT_EQ(codes(zipRowsByPlace(db(), u"", u"梅")), QStringList{u"530-0001"_s});
    // Typed wildcards match only themselves.
    EXPECT_EQ(codes(zipRowsByPlace(db(), u"*", u"")), QStringList());
    EXPECT_EQ(codes(zipRowsByPlace(db(), u"千代田", u"谷中")), QStringList());
    EXPECT_EQ(zipRowsByPlace(db(), u"", u"  "), std::nullopt);
    // A city of blanks is searched as it stands.
    EXPECT_EQ(codes(zipRowsByPlace(db(), u" ", u"")), QStringList());
}

TEST_F(ZipSearchTest, TheSearchButtonPrefersTheCode) {
    EXPECT_EQ(codes(searchZip(db(), u"530", u"港", u"")), QStringList{u"530-0001"_s});
    EXPECT_EQ(codes(searchZip(db(), u"  ", u"港", u"三")), QStringList{u"108-0073"_s});
    EXPECT_EQ(searchZip(db(), u"", u"", u""), std::nullopt);
    // Only hyphens: the code search runs and has nothing to search.
    EXPECT_EQ(searchZip(db(), u"-", u"港", u""), std::nullopt);
}

} // namespace
