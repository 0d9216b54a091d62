// The client register's text rules, case by case: the name without
// blanks, the customer barcode, the postal code's hyphen, the reading in
// half-width katakana, the rank in proper case and the address a postal
// code fills in.
#include "masters/core/ClientComputedFields.h"
#include "masters/core/ClientEntryAids.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

// Both the half-width and the full-width blank are removed, wherever they stand: at the ends,
// between the names, or several in a row.
TEST(ClientEntryRulesTest, NameWithoutBlanks) {
    const std::pair<QString, QString> rows[] = {
        {u"山田　太郎"_s, u"山田太郎"_s},
        {u" 山田 太郎 "_s, u"山田太郎"_s},
        {u"　株式会社　 山田 "_s, u"株式会社山田"_s},
        {QString(), QString()},
    };
    for (const auto& [name, ryaku] : rows)
        EXPECT_EQ(NameNoSpace(name), ryaku) << name.toStdString();
}

TEST(ClientEntryRulesTest, CustomerBarcode) {
    struct Row {
        QString yubin, addr3;
        std::optional<QString> barcode;
    };
    // The digits of the postal code are followed by the characters kept from the third address
    // box: 123-4567 and 1-2-3 ﾋﾞﾙ give 1234567 and 1-2-3. A postal text without any digit counts
    // as 0, hence 02.5-1, where the dot is kept too. A blank postal code or address gives no
    // barcode at all, which differs from an address whose characters are all dropped: that still
    // gives the seven digits.
    const Row rows[] = {
        {u"123-4567"_s, u"1-2-3 ﾋﾞﾙ"_s, u"12345671-2-3"_s},
        {u"1234567"_s, u"1-2-3 ﾋﾞﾙ"_s, u"12345671-2-3"_s},
        // Full-width digits and hyphens are not kept.
        {u"123-4567"_s, u"１－２－３"_s, u"1234567"_s},
        {u"〒"_s, u"2.5-1"_s, u"02.5-1"_s},
        {u"123-4567"_s, u"  "_s, std::nullopt},
        {u" "_s, u"1-2-3"_s, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(customerBarcode(row.yubin, row.addr3), row.barcode)
            << row.yubin.toStdString() << " / " << row.addr3.toStdString();
}

TEST(ClientEntryRulesTest, PostalCodeKanaAndRankAsEnterLeavesThem) {
    // The hyphen goes in after the third digit, and only when there are seven: full-width digits
    // are narrowed first, six digits are left as typed, and a code that has its hyphen does not
    // get a second one.
    EXPECT_EQ(formatYubin(u"1234567"), u"123-4567"_s);
    EXPECT_EQ(formatYubin(u"１２３４５６７"), u"123-4567"_s);
    EXPECT_EQ(formatYubin(u"123-4567"), u"123-4567"_s);
    EXPECT_EQ(formatYubin(u"123456"), u"123456"_s);
    EXPECT_EQ(formatYubin(u""), QString());

    // Hiragana, full-width katakana and the full-width blank all become half-width. A voiced kana
    // turns into two characters, so が becomes ｶﾞ and the text can grow longer.
    EXPECT_EQ(typedKana(u"ひらがな"), u"ﾋﾗｶﾞﾅ"_s);
    EXPECT_EQ(typedKana(u"ヤマダ　タロウ"), u"ﾔﾏﾀﾞ ﾀﾛｳ"_s);
    EXPECT_EQ(typedKana(u"ﾔﾏﾀﾞ"), u"ﾔﾏﾀﾞ"_s);

    // Each word gets a capital first letter and small ones after it. In 1a the word starts with a
    // digit, so the letter stays small.
    EXPECT_EQ(properCase(u"ab"), u"Ab"_s);
    EXPECT_EQ(properCase(u"AB"), u"Ab"_s);
    EXPECT_EQ(properCase(u"a b"), u"A B"_s);
    EXPECT_EQ(properCase(u"1a"), u"1a"_s);
}

TEST(ClientEntryRulesTest, AddressFromThePostalCode) {
    // The lengths matter here, not the words: city10 and town10 have 10 characters each and town16
    // has 16, which puts the sums on both sides of the limit.
    const QString city10 = u"千代田区千代田区千代田"_s.left(10);
    const QString town10 = u"丸の内一丁目丸の内二丁"_s.left(10);
    const QString town16 = u"丸の内一丁目丸の内二丁目三番地四"_s;
    struct Row {
        const char* what;
        AddressBoxes before;
        ZipAddress found;
        AddressBoxes after;
    };
    // City and town share the second box up to 25 characters together: 10 + 15 fits, 10 + 16 does
    // not. When they are split, the town replaces whatever the third box held; otherwise that box
    // is kept. A first box of blanks counts as empty, but one with text stops the filling, even of
    // the second box. If nothing is found, the old second box is cleared as well.
    const Row rows[] = {
        {"city and town of 20 characters share the second box",
         {QString(), u"古い"_s, u"1-2"_s},
         {u"東京都"_s, city10, town10},
         {u"東京都"_s, city10 + town10, u"1-2"_s}},
        {"26 characters: the town goes to the third box",
         {u"  "_s, QString(), u"1-2"_s},
         {u"東京都"_s, city10, town16},
         {u"東京都"_s, city10, town16}},
        {"25 characters still share",
         {QString(), QString(), QString()},
         {u"東京都"_s, city10, town16.left(15)},
         {u"東京都"_s, city10 + town16.left(15), QString()}},
        {"a first box already filled is left alone",
         {u"大阪府"_s, u"北区"_s, QString()},
         {u"東京都"_s, city10, town10},
         {u"大阪府"_s, u"北区"_s, QString()}},
        {"nothing found empties the first two boxes",
         {QString(), u"北区"_s, u"1-2"_s},
         {},
         {QString(), QString(), u"1-2"_s}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(fillAddress(row.before, row.found), row.after) << row.what;
}
