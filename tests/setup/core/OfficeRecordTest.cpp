// The office record: one row however often it is saved, the values each
// box stores and shows again, the refusals and their order, and the
// session's tax variables following every save as the next login would
// read them.
#include "setup/core/OfficeRecord.h"
#include "platform/db/Database.h"
#include "startup/core/TaxRates.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

// Every box a save needs, filled.
OfficeEntry completeEntry() {
    // The tests start from this entry and change single boxes, so a refusal can be traced to the
    // box that was changed. The change date and previous rate are not set here; the tests that
    // need them fill them in.
    OfficeEntry entry;
    entry.ebox[KaisyaBox] = u"山田行政書士事務所"_s;
    entry.ebox[DaihyoBox] = u"山田太郎"_s;
    entry.ebox[SyozokuBox] = u"東京都行政書士会"_s;
    entry.ebox[ZeirituBox] = u"10"_s;
    entry.ebox[TelBox] = u"03-1234-5678"_s;
    entry.ebox[ZeiKubunBox] = u"0"_s;
    return entry;
}

class OfficeRecordTest : public ::testing::Test {
protected:
    OfficeRecordTest() {
        // Values the login would have left, so a refusal can be seen to
        // leave them alone.
        f.session.gZeiritu = Rate::fromPercent(5);
        // Both values differ from what a save of completeEntry leaves, 10 percent and 0, so a save
        // that went through by mistake would show.
        f.session.gNyukinKubun = 1;
    }

    db::Database& db() { return f.folder.db(); }
    long long rowCount() { return db().scalar(u"SELECT COUNT(*) FROM Com"_s).toLong(); }
    // Reads the column from the first row of the result, with no WHERE, so it suits tests that
    // keep a single row in Com. The field name goes into the SQL text and must be a plain column
    // name.
    db::Value stored(const QString& field) {
        return db().scalar(u"SELECT %1 FROM Com"_s.arg(field));
    }

    fixtures::SessionOnFolder f;
    // Must stay declared after f: members are initialised in the order of declaration, and the
    // record is built on f's session.
    OfficeRecord record{f.session};
};

TEST_F(OfficeRecordTest, FirstSaveAddsTheRowAndLaterSavesEditIt) {
    // An empty table gives no record at all, which differs from a record with empty boxes.
    EXPECT_EQ(record.read(), std::nullopt);
    OfficeEntry entry = completeEntry();
    ASSERT_EQ(record.save(entry), std::nullopt);
    EXPECT_EQ(rowCount(), 1);

    entry.ebox[KaisyaBox] = u"山田・佐藤合同事務所"_s;
    ASSERT_EQ(record.save(entry), std::nullopt);
    // Saving the same entry again changes no value and must still find the existing row instead of
    // adding another.
    ASSERT_EQ(record.save(entry), std::nullopt);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(stored(u"Kaisya"_s).toText(), u"山田・佐藤合同事務所"_s);
}

TEST_F(OfficeRecordTest, SaveEditsTheFirstRowWhenTwoExist) {
    // Two rows can exist from elsewhere; the save neither adds a third nor removes the second, and
    // edits the one with the lower rowid.
    db().execute(u"INSERT INTO Com (Kaisya) VALUES ('一'), ('二')"_s);
    ASSERT_EQ(record.save(completeEntry()), std::nullopt);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(db().scalar(u"SELECT Kaisya FROM Com ORDER BY rowid"_s).toText(),
              u"山田行政書士事務所"_s);
}

TEST_F(OfficeRecordTest, SaveStoresEveryBoxAndTheFixedValues) {
    // The old row carries a NyukinKubun of 1 and a MacAdr text so that the fixed values can be
    // seen to replace them: the save sets 0 and a single space, whatever was there.
    db().execute(u"INSERT INTO Com (Kaisya, NyukinKubun, MacAdr) VALUES ('旧', 1, 'AB-CD')"_s);
    OfficeEntry entry = completeEntry();
    // The blanks around the name are expected to be gone in the stored row.
    entry.ebox[KaisyaBox] = u"  山田事務所  "_s;
    entry.ebox[YubinBox] = u"100-0001"_s;
    entry.ebox[Addr1Box] = u"東京都千代田区千代田"_s;
    entry.ebox[StTukiBox] = u"4"_s;
    entry.ebox[StHiBox] = u"1"_s;
    entry.ebox[EdTukiBox] = u"3"_s;
    entry.ebox[EdHiBox] = u"31"_s;
    entry.ebox[ZeiKubunBox] = u"1"_s;
    entry.ebox[MeigiBox] = u"ﾔﾏﾀﾞ ﾀﾛｳ"_s;
    entry.ebox[Bk2Box] = u"みずほ銀行"_s;
    entry.ebox[Stn2Box] = u"丸の内支店"_s;
    entry.ebox[Koza2Box] = u"1234567"_s;
    // The three types go to S1, S2 and S3 in this order; they differ from one another so that a
    // swap would show.
    entry.accountTypes = {0, 2, 3};
    ASSERT_EQ(record.save(entry), std::nullopt);

    struct Row {
        QString field;
        db::Value value;
    };
    // A text box left empty is stored as one space, not as null or an empty text, as Addr2, Fax
    // and Bk1 show. With no change date entered, ZeiHizuke is null and ZenZeiritu 0.
    const Row rows[] = {
        {u"Kaisya"_s, u"山田事務所"_s},
        {u"Daihyo"_s, u"山田太郎"_s},
        {u"Yubin"_s, u"100-0001"_s},
        {u"Addr1"_s, u"東京都千代田区千代田"_s},
        {u"Addr2"_s, u" "_s},
        {u"Syozoku"_s, u"東京都行政書士会"_s},
        {u"tel"_s, u"03-1234-5678"_s},
        {u"Fax"_s, u" "_s},
        {u"StTuki"_s, 4},
        {u"StHi"_s, 1},
        {u"EdTuki"_s, 3},
        {u"EdHi"_s, 31},
        {u"Zeiritu"_s, 10},
        {u"ZeiKubun"_s, 1},
        {u"Meigi"_s, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s},
        {u"Bk1"_s, u" "_s},
        {u"Bk2"_s, u"みずほ銀行"_s},
        {u"Stn2"_s, u"丸の内支店"_s},
        {u"Koza2"_s, u"1234567"_s},
        {u"S1"_s, 0},
        {u"S2"_s, 2},
        {u"S3"_s, 3},
        {u"NyukinKubun"_s, 0},
        {u"MacAdr"_s, u" "_s},
        {u"ZeiHizuke"_s, db::Value()},
        {u"ZenZeiritu"_s, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(stored(row.field), row.value) << row.field.toStdString();
}

TEST_F(OfficeRecordTest, TextsAreCutToTheirFieldsInShiftJisBytes) {
    OfficeEntry entry = completeEntry();
    // Eight bytes fit four full-width digits.
    entry.ebox[YubinBox] = u"１００－０００１"_s;
    // 127 characters take 254 bytes; one more would need 256. The cut falls between characters, so
    // no half of a two-byte character is stored.
    entry.ebox[Bk1Box] = QString(300, u'銀');
    ASSERT_EQ(record.save(entry), std::nullopt);
    EXPECT_EQ(stored(u"Yubin"_s).toText(), u"１００－"_s);
    EXPECT_EQ(stored(u"Bk1"_s).toText(), QString(127, u'銀'));
}

TEST_F(OfficeRecordTest, ChecksRefuseInTheirOrderAndWriteNothing) {
    struct Case {
        const char* label;
        OfficeEntry entry;
        OfficeRefusal refusal;
    };
    // Gives a complete entry with one box replaced, or emptied when no text is passed.
    const auto without = [](OfficeBox box, const QString& text = {}) {
        OfficeEntry entry = completeEntry();
        entry.ebox[box] = text;
        return entry;
    };
    // Where several boxes are wrong, the expected refusal shows which check comes first: the
    // office name when all are empty, the rate before the phone. A rate counts as missing when its
    // number is zero, so "0" and "ab" get the same message as an empty box, while ".4" is not zero
    // and fails the whole number check instead. The previous rate may be 0, the current one may
    // not.
    const Case cases[] = {
        {"every box empty", OfficeEntry{}, {KaisyaBox, u"事務所名が入力されていません。"_s}},
        {"blank office name",
         without(KaisyaBox, u"   "_s),
         {KaisyaBox, u"事務所名が入力されていません。"_s}},
        {"no representative", without(DaihyoBox), {DaihyoBox, u"代表者名が入力されていません。"_s}},
        {"no association", without(SyozokuBox), {SyozokuBox, u"所属会名が入力されていません。"_s}},
        {"no rate", without(ZeirituBox), {ZeirituBox, u"消費税率が入力されていません。"_s}},
        {"rate 0", without(ZeirituBox, u"0"_s), {ZeirituBox, u"消費税率が入力されていません。"_s}},
        {"rate without digits",
         without(ZeirituBox, u"ab"_s),
         {ZeirituBox, u"消費税率が入力されていません。"_s}},
        {"rate below one",
         without(ZeirituBox, u".4"_s),
         {ZeirituBox, u"消費税率は1～99の整数で入力してください。"_s}},
        {"no phone", without(TelBox), {TelBox, u"電話番号が入力されていません。"_s}},
        {"no phone and no rate",
         [&] {
             OfficeEntry entry = without(TelBox);
             entry.ebox[ZeirituBox].clear();
             return entry;
         }(),
         {ZeirituBox, u"消費税率が入力されていません。"_s}},
        {"month with its sign",
         without(StTukiBox, u"4月"_s),
         {StTukiBox, u"会計期間: 数値に変換できません: '4月'"_s}},
        {"rate with its sign",
         without(ZeirituBox, u"8%"_s),
         {ZeirituBox, u"消費税率は1～99の整数で入力してください。"_s}},
        {"negative rate",
         without(ZeirituBox, u"-1"_s),
         {ZeirituBox, u"消費税率は1～99の整数で入力してください。"_s}},
        {"fractional rate",
         without(ZeirituBox, u"8.5"_s),
         {ZeirituBox, u"消費税率は1～99の整数で入力してください。"_s}},
        {"fractional previous rate",
         [&] {
             OfficeEntry entry = completeEntry();
             entry.zeiHizuke = u"2019/10/1"_s;
             entry.zenZei = u"8.5"_s;
             return entry;
         }(),
         {ZenZeiBox, u"旧税率は0～99の整数で入力してください。"_s}},
        {"class not a number",
         without(ZeiKubunBox, u"1a"_s),
         {ZeiKubunBox, u"税区分: 数値に変換できません: '1a'"_s}},
    };
    // The cases share one database and session, so a row written by a refused save would also
    // upset the counts of the cases after it. The session is checked as well, since a refusal must
    // leave the tax values of the login in force.
    for (const Case& c : cases) {
        EXPECT_EQ(record.save(c.entry), c.refusal) << c.label;
        EXPECT_EQ(rowCount(), 0) << c.label;
        EXPECT_EQ(f.session.gZeiritu, Rate::fromPercent(5)) << c.label;
        EXPECT_EQ(f.session.gNyukinKubun, 1) << c.label;
    }
}

TEST_F(OfficeRecordTest, SessionTaxFollowsEverySaveAsTheNextLoginReadsIt) {
    struct Case {
        const char* label;
        QString rate;
        QString taxClass;
        QString changeDate;
        QString previousRate;
        Rate zeiritu;
        Rate zenZeiritu;
        QDate zeiHizuke;
        std::int16_t zeiKubun;
        db::Value storedDate;
        int storedPrevious;
    };
    // The previous rate counts only together with a valid change date. In "no change date" the
    // typed 5 is dropped: null and 0 are stored, and the session gets an empty rate and
    // 1910-01-01. The invalid month 13 is not refused but treated in the same way. A two-digit
    // year 14 becomes 2014, and full-width digits are read like plain ones.
    const Case cases[] = {
        {"rate change", u"10"_s, u"0"_s, u"2019/10/1"_s, u"8"_s, Rate::fromPercent(10),
         Rate::fromPercent(8), QDate(2019, 10, 1), 0, QDate(2019, 10, 1), 8},
        {"full-width digits", u"１０"_s, u"0"_s, u"2019/10/1"_s, u"８"_s, Rate::fromPercent(10),
         Rate::fromPercent(8), QDate(2019, 10, 1), 0, QDate(2019, 10, 1), 8},
        {"two-digit year", u"8"_s, u"1"_s, u"14/4/1"_s, u"5"_s, Rate::fromPercent(8),
         Rate::fromPercent(5), QDate(2014, 4, 1), 1, QDate(2014, 4, 1), 5},
        {"change date with previous rate 0", u"10"_s, u"0"_s, u"2019/10/01"_s, u""_s,
         Rate::fromPercent(10), Rate(), QDate(2019, 10, 1), 0, QDate(2019, 10, 1), 0},
        {"no change date", u"8"_s, u"0"_s, u""_s, u"5"_s, Rate::fromPercent(8), Rate(),
         QDate(1910, 1, 1), 0, db::Value(), 0},
        {"invalid change date", u"10"_s, u"2"_s, u"2019/13/1"_s, u"8"_s, Rate::fromPercent(10),
         Rate(), QDate(1910, 1, 1), 2, db::Value(), 0},
    };
    for (const Case& c : cases) {
        OfficeEntry entry = completeEntry();
        entry.ebox[ZeirituBox] = c.rate;
        entry.ebox[ZeiKubunBox] = c.taxClass;
        entry.zeiHizuke = c.changeDate;
        entry.zenZei = c.previousRate;
        // Set back to 1 for each case, because the save before it has left 0 and a save that no
        // longer set the value would go unseen.
        f.session.gNyukinKubun = 1;
        ASSERT_EQ(record.save(entry), std::nullopt) << c.label;
        EXPECT_EQ(f.session.gZeiritu, c.zeiritu) << c.label;
        EXPECT_EQ(f.session.gZenZeiritu, c.zenZeiritu) << c.label;
        EXPECT_EQ(f.session.gZeiHizuke, c.zeiHizuke) << c.label;
        EXPECT_EQ(f.session.gZeiKubun, c.zeiKubun) << c.label;
        EXPECT_EQ(f.session.gNyukinKubun, 0) << c.label;
        EXPECT_EQ(stored(u"ZeiHizuke"_s), c.storedDate) << c.label;
        EXPECT_EQ(stored(u"ZenZeiritu"_s), db::Value(c.storedPrevious)) << c.label;

        // Stands for a restarted program: a new session with its own connection to the same file,
        // filled by LoadZei alone. Comparing it with the running session shows that what the save
        // set in memory is what the stored row yields, the 1910 date for a null column included.
        Session nextLogin;
        nextLogin.gDB = db::Database::open(f.folder.databasePath());
        LoadZei(nextLogin);
        EXPECT_EQ(nextLogin.gZeiritu, f.session.gZeiritu) << c.label;
        EXPECT_EQ(nextLogin.gZenZeiritu, f.session.gZenZeiritu) << c.label;
        EXPECT_EQ(nextLogin.gZeiHizuke, f.session.gZeiHizuke) << c.label;
        EXPECT_EQ(nextLogin.gZeiKubun, f.session.gZeiKubun) << c.label;
        EXPECT_EQ(nextLogin.gNyukinKubun, f.session.gNyukinKubun) << c.label;
    }
}

TEST_F(OfficeRecordTest, ReadShowsTheRecordAsTheWindowShowsIt) {
    OfficeEntry entry = completeEntry();
    entry.ebox[Addr1Box] = u"東京都千代田区"_s;
    entry.ebox[StTukiBox] = u"4"_s;
    entry.ebox[Bk3Box] = u"ゆうちょ銀行"_s;
    entry.accountTypes = {1, 0, 3};
    entry.zeiHizuke = u"2019/10/1"_s;
    entry.zenZei = u"8"_s;
    // The save must succeed first; the comparison below then covers the way through the database
    // and back.
    ASSERT_EQ(record.save(entry), std::nullopt);

    // What is read equals what was typed apart from the date, whose day comes back with two
    // digits. Comparing whole entries also covers the boxes left empty, which are stored as a
    // space or a null yet must be shown empty.
    OfficeEntry shown = entry;
    // Empty months and days show empty; the date in its short form.
    shown.zeiHizuke = u"2019/10/01"_s;
    EXPECT_EQ(record.read(), shown);
}

TEST_F(OfficeRecordTest, ReadLeavesZerosOutExceptTheClassAndThePreviousRate) {
    struct Case {
        const char* label;
        QString insert;
        QString zeiritu;
        QString zeiKubun;
        QString zeiHizuke;
        QString zenZei;
    };
    // A rate of 0 shows as an empty box, while the class shows "0" even for null. The previous
    // rate depends on the change date: 0 is shown as "0" beside a date, but a stored 5 without a
    // date stays hidden. The rows are inserted directly, since a save refuses a rate of 0 and
    // stores 0 for a previous rate without a date.
    const Case cases[] = {
        {"zeros with a change date",
         u"INSERT INTO Com (Zeiritu, ZeiKubun, ZeiHizuke, ZenZeiritu) "
         "VALUES (0, 0, '2019-10-01', 0)"_s,
         u""_s, u"0"_s, u"2019/10/01"_s, u"0"_s},
        {"nulls", u"INSERT INTO Com (Kaisya) VALUES (NULL)"_s, u""_s, u"0"_s, u""_s, u""_s},
        {"previous rate without a change date",
         u"INSERT INTO Com (Zeiritu, ZeiKubun, ZenZeiritu) VALUES (8, 1, 5)"_s, u"8"_s, u"1"_s,
         u""_s, u""_s},
    };
    for (const Case& c : cases) {
        // Each case needs its row to be the only one, or read could show the row of the case
        // before.
        db().execute(u"DELETE FROM Com"_s);
        db().execute(c.insert);
        const std::optional<OfficeEntry> shown = record.read();
        // Asserted because the lines below dereference the result, which is empty when no row is
        // found.
        ASSERT_TRUE(shown) << c.label;
        EXPECT_EQ(shown->ebox[ZeirituBox], c.zeiritu) << c.label;
        EXPECT_EQ(shown->ebox[StTukiBox], u""_s) << c.label;
        EXPECT_EQ(shown->ebox[ZeiKubunBox], c.zeiKubun) << c.label;
        EXPECT_EQ(shown->ebox[KaisyaBox], u""_s) << c.label;
        EXPECT_EQ(shown->zeiHizuke, c.zeiHizuke) << c.label;
        EXPECT_EQ(shown->zenZei, c.zenZei) << c.label;
        // The account types are set in none of the inserts, so columns never filled must read as
        // 0. The extra parentheses keep the comma in the array type from splitting the macro's
        // arguments.
        EXPECT_EQ(shown->accountTypes, (std::array<std::int32_t, AccountCount>{})) << c.label;
    }
}

} // namespace
