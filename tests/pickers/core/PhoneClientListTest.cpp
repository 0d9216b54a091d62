// The rows of the phone-number client list, from the query the phone
// search hands it.
#include "pickers/core/PhoneClientList.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

TEST(PhoneClientListTest, CodeNamePhoneAndAddressOfEachClient) {
    fixtures::TempDataFolder folder;
    folder.db().execute(
        u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2, Addr1, Addr2, Addr3) VALUES "
        u"(3, 'ﾔﾏﾀﾞ', ' 山田 ', '03', ' ', '1234', '東京都', '千代田区', ' 1-2 '), "
        u"(4, 'ｱｵｷ', '青木', NULL, NULL, NULL, NULL, NULL, NULL)"_s);
    const std::vector<QStringList> rows = pickers::phoneListRows(
        folder.db(),
        u"SELECT Code, Namae, Yubin, Addr1, Addr2, Addr3, Tel0, Tel1, Tel2 FROM Tor "
        u"WHERE Code > ? ORDER BY Kana, Code"_s,
        {0});
    const std::vector<QStringList> expected = {
        {u"4"_s, u"青木"_s, u"--"_s, QString()},
        {u"3"_s, u"山田"_s, u"03--1234"_s, u"東京都千代田区1-2"_s},
    };
    EXPECT_EQ(rows, expected);
}
