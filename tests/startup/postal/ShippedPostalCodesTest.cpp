// The postal-code list the program ships: a new data folder finds an
// address by its code at once, an emptied dictionary is filled again at the
// next start, and one that holds rows is never touched.
#include "startup/core/ShippedPostalCodes.h"

#include "startup/core/MasterSearches.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(ShippedPostalCodesTest, ANewDataFolderFindsAnAddressByItsCode) {
    fixtures::TempDataFolder folder;
    db::Database& db = folder.db();
    EXPECT_GT(db.scalar(u"SELECT COUNT(*) FROM Zip"_s).toLong(), 100'000);
    const ZipAddress found =
        FindYubin(db, u"100-0001"_s, [](const QString&) { return std::optional<ZipAddress>(); });
    EXPECT_EQ(found.ken, u"東京都"_s);
    EXPECT_EQ(found.kuSiGun, u"千代田区"_s);
    EXPECT_EQ(found.machi, u"千代田"_s);
}

TEST(ShippedPostalCodesTest, OnlyAnEmptyDictionaryIsFilled) {
    fixtures::TempDataFolder folder;
    db::Database& db = folder.db();
    db.execute(u"DELETE FROM Zip"_s);
    db.execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
               u"('9999999', '更新県', '更新市', '更新町')"_s);
    EXPECT_EQ(fillEmptyPostalDictionary(db), 0);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Zip"_s).toLong(), 1);

    db.execute(u"DELETE FROM Zip"_s);
    EXPECT_GT(fillEmptyPostalDictionary(db), 100'000);
    EXPECT_EQ(db.scalar(u"SELECT Machi FROM Zip WHERE Yubin = '1000001'"_s).toText(), u"千代田"_s);
}

} // namespace
