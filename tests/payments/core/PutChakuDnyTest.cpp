// The retainer slip the client chart keeps: written, changed with its date
// kept, deleted, never stored as 0, failing as one unit with the caller's
// save, and its text cut without losing "着手金".
#include "PaymentFixture.h"

#include "payments/core/PutChakuDny.h"
#include "payments/core/SlipRecord.h"
#include "platform/db/DbError.h"
#include "platform/text/ShiftJis.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Conversions.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class PutChakuDnyTest : public ::testing::Test, public PaymentFixture {
protected:
    std::int32_t put(QStringView slipNo, QStringView amount, QStringView date = u"2015/4/1",
                     std::int32_t intake = 17) {
        return PutChakuDny(db(), intake, 1, 5, date, amount, u"1", Description, slipNo);
    }
    std::int64_t lines() { return value(u"SELECT COUNT(*) FROM Dny"_s).toLong(); }

    const QString Description = u"建設業許可 新規　着手金"_s;
};

TEST_F(PutChakuDnyTest, WritesChangesAndDeletesLineOne) {
    ASSERT_EQ(put(u"0", u"30000"), 1);
    std::optional<Slip> slip = loadSlip(db(), 1);
    ASSERT_TRUE(slip);
    ASSERT_EQ(slip->lines.size(), 1u);
    const SlipLine& line = slip->lines[0];
    EXPECT_EQ(line.eda, 1);
    EXPECT_EQ(line.torCode, 5);
    EXPECT_EQ(line.gaku, yen(30000));
    EXPECT_EQ(line.kubun, 1);
    EXPECT_EQ(line.udno, 17);
    EXPECT_EQ(line.deda, 1);
    EXPECT_EQ(line.hizuke, QDate(2015, 4, 1));
    EXPECT_EQ(line.naiyo, Description);
    EXPECT_EQ(ChakuDno(db(), 17, 1), 1); // the chart finds it again
    EXPECT_EQ(value(u"SELECT DelF FROM Dny WHERE Dno = 1"_s).toLong(), 0);
    EXPECT_TRUE(value(u"SELECT Sime FROM Dny WHERE Dno = 1"_s).isNull());

    // A changed amount keeps the date the payment was first written with,
    // and a line the slip window added stays as it is.
    addSlipLine({.dno = 1, .eda = 2, .torCode = 5, .hizuke = u"2015-04-09"_s, .gaku = 700});
    EXPECT_EQ(put(u"1", u"50000", u"2015/5/1"), 1);
    slip = loadSlip(db(), 1);
    EXPECT_EQ(slip->lines[0].gaku, yen(50000));
    EXPECT_EQ(slip->lines[0].hizuke, QDate(2015, 4, 1));
    EXPECT_EQ(slip->lines[1].gaku, yen(700));

    EXPECT_EQ(put(u"1", u"0"), 0);
    slip = loadSlip(db(), 1);
    ASSERT_EQ(slip->lines.size(), 1u);
    EXPECT_EQ(slip->lines[0].eda, 2);
}

TEST_F(PutChakuDnyTest, MissingLineOneIsWrittenUnderItsNumberButNeverAsZero) {
    // With this one row in the table beforehand, a count of 1 after both zero calls proves that
    // neither added a line.
    addSlipLine({.dno = 3, .eda = 1, .torCode = 9, .hizuke = u"2015-01-01"_s, .gaku = 1});
    EXPECT_EQ(put(u"8", u"0"), 0);
    EXPECT_EQ(put(u"0", u"0"), 0);
    EXPECT_EQ(lines(), 1);

    EXPECT_EQ(put(u"8", u"12,000"), 8);
    EXPECT_EQ(loadSlip(db(), 8)->lines[0].gaku, yen(12000));
    // Slip number 0 asks for a new one: 9 follows the highest stored, 8, and the gap between 3 and
    // 8 is not filled.
    EXPECT_EQ(put(u"0", u"5000", u"2015/4/2", 18), 9);
}

TEST_F(PutChakuDnyTest, FailureRollsBackTheCallersSave) {
    const auto chartSave = [&](QStringView date) {
        // When put() throws, commit() is skipped and the destructor of tx rolls back, so the
        // intake inserted just before must vanish too. put() therefore has to let its errors out
        // rather than return 0 for them.
        db::Transaction tx(db());
        addIntake(17, 5, 30000);
        put(u"0", u"30000", date);
        tx.commit();
    };
    EXPECT_THROW(chartSave(u"2015/2/30"), ConversionError);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 0);
    EXPECT_EQ(lines(), 0);

    // A failing write inside the number's transaction rises the same way.
    db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON Dny "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // February 28 is a real date, so the conversion passes and the error comes from the refused
    // insert.
    EXPECT_THROW(chartSave(u"2015/2/28"), db::DbError);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 0);
}

TEST_F(PutChakuDnyTest, LongBusinessNameIsShortenedNotTheRetainerWord) {
    const QString name = QString(200, u'業');
    PutChakuDny(db(), 17, 1, 5, u"2015/4/1", u"30000", u"1",
                name + QString::fromUtf16(RetainerSuffix), u"0");
    const QString stored = loadSlip(db(), 1)->lines[0].naiyo;
    EXPECT_TRUE(stored.endsWith(QStringView(RetainerSuffix)));
    EXPECT_TRUE(stored.startsWith(u"業業業"));
    EXPECT_LE(shiftJisLength(stored), 255);
    // The 200 two-byte characters alone make 400 bytes. Dropping whole characters may end one byte
    // short of 255, so 254 is accepted; less would mean more of the name was cut than needed.
    EXPECT_GE(shiftJisLength(stored), 254);
    EXPECT_EQ(ChakuDno(db(), 17, 1), 1);
}

} // namespace
