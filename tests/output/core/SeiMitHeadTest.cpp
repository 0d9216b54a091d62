// The page header on its own: the client's name and contact line for the
// kinds of client, the office's accounts and holder, and the cells left as
// the template has them when a row or a value is missing.
#include "SeiMitFixture.h"

#include "output/core/SeiMitHead.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::output;
using kadrelo::fixtures::Billed;
using kadrelo::fixtures::Client;
using kadrelo::fixtures::FilledSheet;
using kadrelo::fixtures::Number;
using kadrelo::fixtures::yen;

namespace {

// GoogleTest builds a new fixture for each test, so changes to Tor or Com end with the test but
// add up within it.
class SeiMitHeadTest : public ::testing::Test, protected kadrelo::fixtures::SeiMitFixture {
protected:
    // Page `page` of a document whose cells held "template" before the header.
    FilledSheet header(std::int32_t torCode, int page = 1) {
        EX ex(session, engine, printer, folder.path());
        ex.ExOpenTemplate(u"請求書"_s);
        // The marker separates a cell the header never wrote, which still reads "template", from
        // one it cleared, which reads empty. The addresses are those of page 1.
        for (const QString& cell : {u"A8"_s, u"A9"_s, u"I8"_s, u"M13"_s, u"I13"_s, u"I12"_s})
            ex.ExSetCell(cell, u"template"_s);
        PrtSeiMitHead(ex, db(), torCode, Number, QDate(2015, 4, 1), page, yen(15000), yen(5000),
                      yen(-1100), SeiMitKind::Invoice);
        (void)ex.ExFinish();
        // ExFinish has just handed the sheet to the recording printer, so the last document is
        // this one.
        return document();
    }
    // The text goes into the SET clause as it is, so one call can change several columns or set
    // NULL.
    void setClient(const QString& assignments) {
        db().execute(u"UPDATE Tor SET "_s + assignments + u" WHERE Code = ?"_s, {Client});
    }
};

TEST_F(SeiMitHeadTest, ClientNameAndContactFollowTheKindOfClient) {
    struct Case {
        QString client;
        QString name;
        QString contact;
    };
    // Without stored honorifics the client gets 御中 and the contact 様. KabuFlag 1 puts the company
    // form before the name, 2 after it and 0 leaves it out; with 3 the whole name is gone and only
    // the honorific remains.
    const Case cases[] = {
        {u"Keisyou = NULL"_s, u"株式会社 山田商事 御中"_s, u"総務部長 佐藤 様"_s},
        {u"Keisyou = '殿', TKeisyou = '殿'"_s, u"株式会社 山田商事 殿"_s, u"総務部長 佐藤 殿"_s},
        {u"KabuFlag = 2, Katagaki = ''"_s, u"山田商事 株式会社 御中"_s, u"佐藤 様"_s},
        {u"KabuFlag = 0, Tanto = ''"_s, u"山田商事 御中"_s, QString()},
        {u"KabuFlag = 3"_s, u" 御中"_s, u"総務部長 佐藤 様"_s},
        // A private client: the contact's honorific, and no contact line.
        {u"KubunCode = 1, Keisyou = '殿'"_s, u"山田商事 様"_s, QString()},
    };
    for (const Case& c : cases) {
        // Puts back every column a case may change before the case applies its own; otherwise
        // KabuFlag = 2 from one case would carry over into the next that doesn't set it.
        setClient(u"KubunCode = 2, KabuFlag = 1, Keisyou = NULL, TKeisyou = NULL, "
                  u"Katagaki = '総務部長', Tanto = '佐藤'"_s);
        setClient(c.client);
        const FilledSheet sheet = header(Client);
        EXPECT_EQ(sheet[u"A8"_s], c.name) << c.client.toStdString();
        EXPECT_EQ(sheet[u"A9"_s], c.contact) << c.client.toStdString();
    }
}

TEST_F(SeiMitHeadTest, FirstPageCarriesTheAmountsAndDateInItsPatterns) {
    const FilledSheet sheet = header(Client);
    EXPECT_EQ(sheet[u"L6"_s], u"2015年04月01日"_s);
    // The cell holds the bare number; digit grouping is a matter of its format.
    EXPECT_EQ(sheet[u"D15"_s], u"15000"_s);
    EXPECT_EQ(sheet[u"H41"_s], u"5000"_s);
    EXPECT_EQ(sheet[u"H42"_s], u"-1100"_s);
    EXPECT_EQ(sheet[u"I15"_s], u"名義人:タカハシ"_s);
}

TEST_F(SeiMitHeadTest, AccountsAndHolderAreWrittenOnlyWhereSet) {
    // A blank second bank, a third account without a kind, and no holder.
    db().execute(u"UPDATE Com SET Bk2 = ' ', Bk3 = '北銀行', Stn3 = '西支店', S3 = 0, "
                 u"Koza3 = '111', Meigi = ''"_s);
    const FilledSheet sheet = header(Client, 2);
    // Pages are 51 rows apart, so row 11 of page 1 is row 62 here, and D15, H41 and H42 become
    // D66, H92 and H93.
    const int r = 51;
    EXPECT_EQ(sheet[u"I%1"_s.arg(r + 11)], u"みなと銀行 本店"_s);
    EXPECT_EQ(sheet[u"I12"_s], u"template"_s);
    EXPECT_EQ(sheet[u"I%1"_s.arg(r + 13)], u"北銀行 西支店"_s);
    EXPECT_EQ(sheet[u"M%1"_s.arg(r + 13)], QString());
    EXPECT_EQ(sheet[u"N%1"_s.arg(r + 13)], u"111"_s);
    // Without a holder the caption 名義人: is left out too.
    EXPECT_EQ(sheet[u"I%1"_s.arg(r + 15)], QString());
    // Later pages carry no amounts.
    for (const QString& empty : {u"D66"_s, u"H92"_s, u"H93"_s})
        EXPECT_EQ(sheet[empty], QString()) << empty.toStdString();
}

TEST_F(SeiMitHeadTest, MissingClientOrOfficeLeavesTheirCellsAsTheyWere) {
    db().execute(u"DELETE FROM Com"_s);
    // No client has code 99, so neither the client's nor the office's row is found.
    const FilledSheet sheet = header(99);
    EXPECT_EQ(sheet[u"A8"_s], u"template"_s);
    EXPECT_EQ(sheet[u"A9"_s], u"template"_s);
    EXPECT_EQ(sheet[u"I8"_s], u"template"_s);
    EXPECT_EQ(sheet[u"M13"_s], u"template"_s);
    // The document number comes from the argument and needs neither row.
    EXPECT_EQ(sheet[u"N4"_s], u"No.123"_s);
}

} // namespace
