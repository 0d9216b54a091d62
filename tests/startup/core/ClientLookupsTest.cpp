// A client's display name, honorific, address, phone and contact.
#include "startup/core/ClientLookups.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Kaisya is joined to the name only for KubunCode 2: in front for KabuFlag 1, behind for 2, left
// out for 0 or NULL. Flag 3 gives no name at all, not the bare one. For KubunCode 1 or NULL the
// flag has no effect.
TEST(ClientLookupsTest, DisplayNameByClientKindAndKabuFlag) {
    // The inputs are db::Value so that a case can store NULL, written {} in the table below.
    struct Case {
        db::Value kubunCode, kabuFlag, kaisya;
        QString expected;
    };
    const Case cases[] = {
        {2, 1, u"株式会社"_s, u"株式会社 山田商事"_s},
        {2, 2, u"株式会社"_s, u"山田商事 株式会社"_s},
        {2, 0, u"株式会社"_s, u"山田商事"_s},
        {2, {}, u"株式会社"_s, u"山田商事"_s},
        {2, 3, u"株式会社"_s, QString()},
        {2, 1, {}, u" 山田商事"_s}, // the blank stays without an organisation word
        {1, 1, u"株式会社"_s, u"山田商事"_s},
        {{}, 2, u"株式会社"_s, u"山田商事"_s},
    };
    for (const Case& c : cases) {
        // Each case inserts client 5 again, so each needs a database of its own. The name is
        // stored with blanks around it, which must not reach the result.
        fixtures::TempDataFolder folder;
        folder.db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag, Kaisya) "
                            u"VALUES (5, ' 山田商事 ', ?, ?, ?)"_s,
                            {c.kubunCode, c.kabuFlag, c.kaisya});
        EXPECT_EQ(TorDispName(folder.db(), 5), c.expected)
            << c.kubunCode.toText().toStdString() << "/" << c.kabuFlag.toText().toStdString();
        EXPECT_EQ(TorDispName(folder.db(), 6), QString());
    }
}

TEST(ClientLookupsTest, Honorific) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    // A NULL or blank Keisyou falls back on KubunCode, 御中 for 2 and 様 for 1; client 3 shows that a
    // filled one wins over it. The result starts with exactly one blank, ready to follow a name,
    // even where the stored text has its own.
    db.execute(u"INSERT INTO Tor (Code, KubunCode, Keisyou) VALUES (1, 2, NULL), (2, 1, ' '), "
               u"(3, 2, ' 先生 ')"_s);
    EXPECT_EQ(TorKeisyou(db, 1), u" 御中"_s);
    EXPECT_EQ(TorKeisyou(db, 2), u" 様"_s);
    EXPECT_EQ(TorKeisyou(db, 3), u" 先生"_s);
    EXPECT_EQ(TorKeisyou(db, 4), QString());
}

TEST(ClientLookupsTest, AddressPhoneContactAndClosingDay) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO Tor (Code, Namae, KubunCode, Yubin, Addr1, Addr2, Addr3, Tel0, "
               u"Tel1, Tel2, Katagaki, Tanto, TKeisyou, Sime) VALUES "
               u"(1, '山田太郎', 1, '123-4567', '東京都 ', ' 千代田区', '1-1', '03', '1234', "
               u"'5678', '総務部長', '鈴木', '様', 20), (2, '佐藤', 1, NULL, NULL, NULL, NULL, "
               u"NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
    // The address parts are trimmed before they are joined, so the blanks after 東京都 and before
    // 千代田区 vanish.
    EXPECT_EQ(TorNameAddrTel(db, 1),
              (ClientNameAddrTel{u"山田太郎"_s, u"東京都千代田区1-1"_s, u"03-1234-5678"_s}));
    // The dashes stay when all three phone parts are NULL, giving "--"; only an unknown client has
    // an empty phone.
    EXPECT_EQ(TorNameAddrTel(db, 2), (ClientNameAddrTel{u"佐藤"_s, QString(), u"--"_s}));
    EXPECT_EQ(TorNameAddrTel(db, 3), ClientNameAddrTel{});
    EXPECT_EQ(TorAddr(db, 1), (ClientAddress{u"123-4567"_s, u"東京都"_s, u"千代田区"_s, u"1-1"_s}));
    EXPECT_EQ(TorAddr(db, 3), ClientAddress{});
    EXPECT_EQ(TorTanto(db, 1), (ClientContact{u"総務部長"_s, u"鈴木"_s, u"様"_s}));
    EXPECT_EQ(TorTanto(db, 3), ClientContact{});
    EXPECT_EQ(TorSime(db, 1), 20);
    // A client without a closing day and an unknown client both give 0, so the result cannot tell
    // them apart.
    EXPECT_EQ(TorSime(db, 2), 0);
    EXPECT_EQ(TorSime(db, 3), 0);
}

} // namespace
