// The phone and postal-code searches, with the picker step scripted.
#include "startup/core/MasterSearches.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Stands in for the client-list picker: records what it was opened with,
// lists the query's codes, and answers as scripted.
struct ScriptedTorList {
    // Left unset, this stands for leaving the picker with Esc.
    std::optional<QString> answer;
    int opened = 0;
    QString heading;
    // Codes are appended at every opening, so each search whose list is checked uses a fresh
    // ScriptedTorList.
    QStringList listedCodes;

    // The returned function holds this object and the database by reference, so both must outlive
    // it.
    TorListPicker picker(const db::Database& db) {
        return [this, &db](const TorListRequest& request) {
            ++opened;
            heading = request.heading;
            // Running the request's own SQL and parameters lets the tests check the real filter
            // and order, not just that a picker was opened.
            db::Recordset rs = db.query(request.sql, request.params);
            for (; !rs.eof(); rs.moveNext())
                listedCodes << rs.field(u"Code").toText();
            return answer;
        };
    }
};

// Client 0 shares its number with client 3, so its absence from the lists shows that it is left
// out on purpose. Client 6 has quotes in both name and number to check that such texts reach the
// query intact.
void addClients(db::Database& db) {
    db.execute(u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2) VALUES "
               u"(0, 'ア', '見本', '03', '1111', '2222'), "
               u"(3, 'ヤマダ', '山田', '03', '1111', '2222'), "
               u"(4, 'アオキ', '青木', '03', '1111', '3333'), "
               u"(5, 'スズキ', '鈴木', '06', '1111', '2222'), "
               u"(6, 'O''Hara', 'オハラ', '03', '9''9', '0000')"_s);
}

// A blank part sets no condition: "03" and "1111" alone match clients 3 and 4, listed by Kana with
// アオキ before ヤマダ. The result is the code the picker answers with, even when a single client
// matches.
TEST(MasterSearchesTest, ClientsByPhoneAlwaysGoThroughThePicker) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    addClients(db);

    ScriptedTorList list;
    list.answer = u"4"_s;
    EXPECT_EQ(FindTorByTel(db, u"03"_s, u"1111"_s, u" "_s, list.picker(db)), 4);
    EXPECT_EQ(list.heading, u"得意先リスト"_s);
    EXPECT_EQ(list.listedCodes, (QStringList{u"4"_s, u"3"_s})); // by Kana; code 0 never

    ScriptedTorList single;
    single.answer = u"5"_s;
    EXPECT_EQ(FindTorByTel(db, u"06"_s, QString(), QString(), single.picker(db)), 5);
    EXPECT_EQ(single.opened, 1); // one hit still opens the picker
    EXPECT_EQ(single.listedCodes, (QStringList{u"5"_s}));

    // Blanks typed around a part are not part of the number.
    ScriptedTorList padded;
    padded.answer = u"3"_s;
    EXPECT_EQ(FindTorByTel(db, u"03 "_s, u" 1111"_s, u" 2222 "_s, padded.picker(db)), 3);
    EXPECT_EQ(padded.listedCodes, (QStringList{u"3"_s}));

    ScriptedTorList quote;
    quote.answer = u"6"_s;
    EXPECT_EQ(FindTorByTel(db, QString(), u"9'9"_s, QString(), quote.picker(db)), 6);
    EXPECT_EQ(quote.listedCodes, (QStringList{u"6"_s}));
}

TEST(MasterSearchesTest, NothingToSearchOrNothingPicked) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    addClients(db);
    ScriptedTorList list;
    // A valid answer is prepared although no picker should open. If one did, the calls below would
    // return 3 and not 0.
    list.answer = u"3"_s;
    EXPECT_EQ(FindTorByTel(db, u"  "_s, QString(), u" "_s, list.picker(db)), 0);
    EXPECT_EQ(FindTorByTel(db, u"99"_s, QString(), QString(), list.picker(db)), 0);
    EXPECT_EQ(list.opened, 0);

    // No answer is set, so the list opens with matches and the search still ends in 0.
    ScriptedTorList escaped; // Esc in the picker
    EXPECT_EQ(FindTorByTel(db, u"03"_s, QString(), QString(), escaped.picker(db)), 0);
    EXPECT_EQ(escaped.opened, 1);
}

// One matching town is returned at once with its parts trimmed, no match gives an empty address,
// and several towns under one code go to the picker.
TEST(MasterSearchesTest, TownByPostalCode) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
               u"('1000001', '東京都 ', ' 千代田区', '千代田 '), "
               u"('0600000', '北海道', '札幌市中央区', '以下に掲載がない場合'), "
               u"('0600000', '北海道', '札幌市中央区', '大通西')"_s);
    int opened = 0;
    QString pickerCode;
    std::optional<ZipAddress> answer;
    // The lambda captures by reference, so the answer assigned further down takes effect without
    // building a new picker.
    const YubinPicker picker = [&](const QString& yubin) {
        ++opened;
        pickerCode = yubin;
        return answer;
    };

    EXPECT_EQ(FindYubin(db, u"100-0001"_s, picker),
              (ZipAddress{u"東京都"_s, u"千代田区"_s, u"千代田"_s}));
    // Half-width hyphens are removed before the search, but a full-width one stays in the code and
    // matches nothing.
    EXPECT_EQ(FindYubin(db, u"100－0001"_s, picker), ZipAddress{}); // full-width hyphen stays
    EXPECT_EQ(FindYubin(db, u"9999999"_s, picker), ZipAddress{});
    EXPECT_EQ(opened, 0);

    EXPECT_EQ(FindYubin(db, u"060-0000"_s, picker), ZipAddress{}); // Esc
    EXPECT_EQ(opened, 1);
    // The picker receives the code as it is stored, without the hyphen that was typed.
    EXPECT_EQ(pickerCode, u"0600000"_s);
    answer = ZipAddress{u"北海道"_s, u"札幌市中央区"_s, u"大通西"_s};
    EXPECT_EQ(FindYubin(db, u"0600000"_s, picker), *answer);
}

} // namespace
