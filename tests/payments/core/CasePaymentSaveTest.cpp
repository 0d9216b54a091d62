// The case payment save: one slip per marked line in one transaction,
// numbered from the largest slip number when it runs, the fields each slip
// carries, lines of 0 and a date that is none, and a failure part-way.
#include "PaymentFixture.h"

#include "payments/core/CasePaymentSave.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

// Runs saveCasePayments against a small database and reads the written slips back as text. The
// constructor stores client 7, whose Sime is 20, and slip 41 of another client, so the first
// number a save hands out is 42. Tests pass payments, often those of twoLines(), compare the
// returned slip numbers, and use slips() to see what reached the table.
class CasePaymentSaveTest : public ::testing::Test, public PaymentFixture {
protected:
    CasePaymentSaveTest() {
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag, Sime) "
                     u"VALUES (7, '山田', 1, 0, 20)"_s);
        addSlipLine({.dno = 41, .eda = 1, .torCode = 8, .hizuke = u"2015-05-01"_s, .gaku = 100});
    }

    // Line X: commission 60/1 paid in full; line Y: 61/2 a part.
    static std::vector<CasePayment> twoLines() {
        return {{60, 1, u"建設業 "_s, u"許可 新規"_s, yen(12000)},
                {61, 2, u"建設業"_s, u"許可 更新"_s, yen(5000)}};
    }

    QStringList slips() {
        QStringList rows;
        for (db::Recordset rs = db().query(
                 u"SELECT Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, UDno, DEda, DelF "
                 u"FROM Dny WHERE Dno > 41 ORDER BY Dno"_s);
             !rs.eof(); rs.moveNext()) {
            // The loop bound of 11 matches the columns selected above, and column 4 is Gaku. Its
            // raw value counts ten-thousandths of a yen, so 120000000 is shown as 12000.
            QStringList fields;
            for (int i = 0; i < 11; ++i)
                fields << (i == 4 ? QString::number(rs.field(i).toCurrency().raw() / 10000)
                                  : rs.field(i).toText());
            rows << fields.join(u'|');
        }
        return rows;
    }
};

TEST_F(CasePaymentSaveTest, WritesOneSlipPerLineNumberedFromTheLargest) {
    const CasePaymentSaveResult result = saveCasePayments(db(), 7, u"2015/6/10", twoLines());
    EXPECT_FALSE(result.badDate);
    EXPECT_EQ(result.slipNumbers, (std::vector<std::int32_t>{42, 43}));
    // Both contents have one blank between the two names, although the first line's 建設業 already
    // ends in a blank and the second's does not.
    EXPECT_EQ(slips(), (QStringList{u"42|1|7|2015-06-10|12000|建設業 許可 新規|1|20|60|1|0"_s,
                                    u"43|1|7|2015-06-10|5000|建設業 許可 更新|1|20|61|2|0"_s}));
}

TEST_F(CasePaymentSaveTest, ZeroLinesUseNoNumberAndBlankNamesStayOneBlank) {
    // The zero line returns 0 in its own place and leaves 42 for the next one. A negative amount
    // is still written.
    std::vector<CasePayment> lines{{60, 1, QString(), QString(), yen(0)},
                                   {61, 1, QString(), u" "_s, yen(-2000)}};
    const CasePaymentSaveResult result = saveCasePayments(db(), 7, u"2015/6/10", lines);
    EXPECT_EQ(result.slipNumbers, (std::vector<std::int32_t>{0, 42}));
    EXPECT_EQ(slips(), QStringList{u"42|1|7|2015-06-10|-2000| |1|20|61|1|0"_s});
}

TEST_F(CasePaymentSaveTest, DateThatIsNoDateWritesNothing) {
    for (const QString& date : {u"2015/2/30"_s, u"2015//"_s, u"/6/10"_s}) {
        const CasePaymentSaveResult result = saveCasePayments(db(), 7, date, twoLines());
        EXPECT_TRUE(result.badDate) << date.toStdString();
        EXPECT_TRUE(result.slipNumbers.empty());
    }
    EXPECT_TRUE(slips().isEmpty());
}

TEST_F(CasePaymentSaveTest, NumbersTakenByAnotherConnectionArePassedOver) {
    // Slip 42 is stored through a second connection after the fixture's own was opened, so the
    // number has to be read when the save runs.
    const auto other = db::Database::open(folder.databasePath());
    other->execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo) "
                   u"VALUES (42, 1, 8, '2015-06-01', 1, 'x')"_s);
    const CasePaymentSaveResult result = saveCasePayments(db(), 7, u"2015/6/10", twoLines());
    EXPECT_EQ(result.slipNumbers, (std::vector<std::int32_t>{43, 44}));
}

TEST_F(CasePaymentSaveTest, FailureAtTheSecondSlipLeavesNoSlip) {
    // A temporary trigger exists only on the connection that created it, so the save must go
    // through the same db(). ABORT undoes just the refused insert, so the slip already written for
    // commission 60 disappears only if the save rolls its transaction back.
    db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON Dny WHEN NEW.UDno = 61 "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(saveCasePayments(db(), 7, u"2015/6/10", twoLines()), db::DbError);
    EXPECT_TRUE(slips().isEmpty());
}

} // namespace
