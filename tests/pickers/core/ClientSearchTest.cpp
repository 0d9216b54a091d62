// The client picker's search over Tor: which clients each search box
// finds, in reading order, never code 0; typed text is matched, never run
// as SQL; and the rows as the list shows them.
#include "pickers/core/ClientSearch.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::pickers;

namespace {

// Runs the client search against a small Tor table and compares the rows that come back, order
// included. The search has two steps: clientSearchQuery turns the texts of the boxes into a query,
// and clientRows runs it and builds the columns of the list. The fixture fills the table before
// each test, and small builders make the texts for one kind of box at a time. The plain tests at
// the end call the name and reading helpers directly and need no database.
class ClientSearchTest : public ::testing::Test {
protected:
    ClientSearchTest() {
        // Code 0 has a reading that starts with ﾔﾏ, so it would turn up in those searches if it
        // were not excluded. Code 5 goes in before 4, so the expected order cannot come from
        // insertion. The NULL fields test how missing parts are shown.
        folder.db().execute(
            u"INSERT INTO Tor (Code, Kana, Namae, KubunCode, KabuFlag, Kaisya, Tel0, Tel1, Tel2, "
            u"Keitai, Addr2, Addr3) VALUES "
            u"(0, 'ﾔﾏｼﾀ', '山下', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            u"(5, 'ﾔﾏﾀﾞ ﾀﾛｳ', '山田 太郎', 1, 1, '株式会社', '03', '1234', '5678', "
            u"'090-1111-2222', '千代田区', '一番町1'), "
            u"(4, 'ﾔﾏﾀﾞ', '山田', 1, 0, NULL, '045', '9123', '4567', NULL, NULL, '二番町'), "
            u"(2, 'ﾔﾏﾓﾄ', '山本', 2, 2, '商店', NULL, NULL, NULL, NULL, NULL, NULL), "
            u"(3, 'ﾀﾅｶ', '田中', 2, 1, '株式会社', '06', '5555', '0000', NULL, NULL, NULL), "
            u"(6, 'ｵﾌﾞﾗｲｴﾝ', 'O''Brien', 2, 0, '有限会社', NULL, NULL, NULL, NULL, NULL, NULL), "
            u"(7, 'ﾀﾞﾐｰ', '名無し', 2, 3, '合同会社', NULL, NULL, NULL, NULL, NULL, NULL), "
            u"(8, 'ｻﾄｳ*', '佐藤#1', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
    }

    // Keeps the order of the rows, so comparing codes checks the sorting as well.
    QStringList codesFound(const ClientSearchTexts& texts) {
        QStringList codes;
        for (const QStringList& row : clientRows(folder.db(), clientSearchQuery(texts)))
            codes << row[0];
        return codes;
    }

    fixtures::TempDataFolder folder;
};

ClientSearchTexts kana(const QString& text) {
    return {text, {}, {}, {}};
}

ClientSearchTexts name(const QString& text) {
    return {{}, text, {}, {}};
}

// Each part belongs to its own field: "4" as the first part finds client 4 by 045, but not client
// 5, whose 4 stands in the second part, 1234.
ClientSearchTexts phone(const QString& tel0, const QString& tel1, const QString& tel2,
                        const QString& keitai = {}) {
    ClientSearchTexts texts;
    texts.tel = {tel0, tel1, tel2};
    texts.keitai = keitai;
    return texts;
}

TEST_F(ClientSearchTest, WhatEachBoxFinds) {
    struct Case {
        const char* what;
        ClientSearchTexts texts;
        QStringList codes;
    };
    // Half-width readings keep the voicing mark as a character of its own. That is why ﾔﾏ?ﾞ finds
    // ﾔﾏﾀﾞ, with ﾀ for the question mark, and why ﾀﾅｶ (3) sorts before ﾀﾞﾐｰ (7). In the last case
    // the reading leaves 4, 5 and 2, the name 4 and 5, and the phone part 5.
    const Case cases[] = {
        {"all boxes empty: every client above 0, by reading then code",
         {},
         {u"6"_s, u"8"_s, u"3"_s, u"7"_s, u"4"_s, u"5"_s, u"2"_s}},
        {"reading begins with", kana(u"ﾔﾏ"_s), {u"4"_s, u"5"_s, u"2"_s}},
        {"hiragana finds the half-width reading", kana(u"やま"_s), {u"4"_s, u"5"_s, u"2"_s}},
        {"full-width katakana too", kana(u"ヤマダ"_s), {u"4"_s, u"5"_s}},
        {"blanks around are no part of it", kana(u"  ﾔﾏﾓ "_s), {u"2"_s}},
        {"a star in front: anywhere", kana(u"*ﾀﾞ"_s), {u"7"_s, u"4"_s, u"5"_s}},
        {"a percent in front: anywhere too", kana(u"%ﾛｳ"_s), {u"5"_s}},
        {"a star inside: any run", kana(u"ﾔ*ﾄ"_s), {u"2"_s}},
        {"a question mark: one character", kana(u"ﾔﾏ?ﾞ"_s), {u"4"_s, u"5"_s}},
        {"a percent inside is itself", kana(u"ﾔﾏ%"_s), {}},
        {"name begins with", name(u"山田"_s), {u"4"_s, u"5"_s}},
        {"name anywhere with a full-width star", name(u"＊田"_s), {u"3"_s, u"4"_s, u"5"_s}},
        {"name anywhere with a full-width percent", name(u"％本"_s), {u"2"_s}},
        {"a name with a quote", name(u"O'Brien"_s), {u"6"_s}},
        {"a percent after it is no wildcard", name(u"O'Brien%"_s), {}},
        {"an underscore is no wildcard", name(u"O_Brien"_s), {}},
        {"# and [ match themselves", name(u"佐藤#"_s), {u"8"_s}},
        {"a bracket finds nothing", name(u"[山]"_s), {}},
        {"a phone part anywhere in its field", phone(u"4"_s, {}, {}), {u"4"_s}},
        {"two digits inside a part", phone({}, u"23"_s, {}), {u"4"_s, u"5"_s}},
        {"third part", phone({}, {}, u" 000 "_s), {u"3"_s}},
        {"mobile number", phone({}, {}, {}, u"1111"_s), {u"5"_s}},
        {"all conditions together", {u"ﾔﾏ"_s, u"山田"_s, {{u"03"_s, {}, {}}}, {}}, {u"5"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codesFound(c.texts), c.codes);
    }
}

TEST_F(ClientSearchTest, RowsAsTheListShowsThem) {
    const std::vector<QStringList> rows =
        clientRows(folder.db(), clientSearchQuery(kana(u"ﾔﾏﾀﾞ"_s)));
    ASSERT_EQ(rows.size(), 2u);
    // The phone parts are joined with hyphens and the two address fields without a gap. Client 4
    // has no Addr2 and no mobile number, and both read as empty text.
    EXPECT_EQ(rows[0],
              (QStringList{u"4"_s, u"ﾔﾏﾀﾞ"_s, u"山田"_s, u"045-9123-4567"_s, u""_s, u"二番町"_s}));
    EXPECT_EQ(rows[1], (QStringList{u"5"_s, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s, u"山田 太郎"_s, u"03-1234-5678"_s,
                                    u"090-1111-2222"_s, u"千代田区一番町1"_s}));

    QStringList names;
    QStringList phones;
    for (const QStringList& row : clientRows(folder.db(), clientSearchQuery({})))
        names << row[2], phones << row[3];
    // Client 5 is stored with 株式会社 but shows the bare name, because its KubunCode is 1. Client 7
    // shows an empty name, from its KabuFlag of 3.
    EXPECT_EQ(names, (QStringList{u"O'Brien"_s, u"佐藤#1"_s, u"株式会社 田中"_s, u""_s, u"山田"_s,
                                  u"山田 太郎"_s, u"山本商店"_s}));
    // Client 2 has no phone parts at all, yet the two hyphens between them remain.
    EXPECT_EQ(phones[6], u"--"_s);
}

TEST(ClientListNameTest, OrganisationWordByItsPlace) {
    struct Case {
        int kubunCode;
        int kabuFlag;
        QString shown;
    };
    // The word is used only with a first value of 2: flag 1 puts it in front with a space, flag 2
    // behind without one, flag 0 leaves it out and flag 3 empties the whole name. With 1 or 0 the
    // flag has no effect.
    const Case cases[] = {
        {2, 1, u"株式会社 田中"_s}, {2, 2, u"田中株式会社"_s}, {2, 0, u"田中"_s}, {2, 3, u""_s},
        {1, 1, u"田中"_s},          {0, 2, u"田中"_s},
    };
    for (const Case& c : cases) {
        // Joins both inputs into one number, so 21 in a failure means kubunCode 2 with kabuFlag 1.
        SCOPED_TRACE(c.kubunCode * 10 + c.kabuFlag);
        EXPECT_EQ(clientListName(c.kubunCode, c.kabuFlag, u"田中"_s, u"株式会社"_s), c.shown);
    }
}

TEST(ClientSearchFoldTest, ReadingsFoldToHalfWidthKatakana) {
    // One voiced kana becomes two characters, だ to ﾀﾞ, so the folded text can be longer than what
    // was typed. The full-width space becomes a plain one.
    EXPECT_EQ(foldReading(u"やまだ　タロウ"_s), u"ﾔﾏﾀﾞ ﾀﾛｳ"_s);
    // Text that is already half-width stays as it is, while full-width letters, digits and the
    // star turn into their ASCII forms.
    EXPECT_EQ(foldReading(u"ｶﾞＡ１＊"_s), u"ｶﾞA1*"_s);
}

} // namespace
