// The marks a printed document leaves: the billing month by the client's
// closing day, the fields of the one line of its kind, the counter, and
// nothing at all when the counter cannot be advanced.
#include "SeiMitFixture.h"

#include "output/core/SeiMitMarks.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::output;
using kadrelo::fixtures::Billed;
using kadrelo::fixtures::Client;
using kadrelo::fixtures::Number;

namespace {

class SeiMitMarksTest : public ::testing::Test, protected kadrelo::fixtures::SeiMitFixture {
protected:
    QString row(const QString& table) {
        QStringList values;
        const kadrelo::db::Recordset rs =
            db().query(u"SELECT * FROM "_s + table + u" WHERE Dno = ? AND DEda = 1"_s, {Number});
        for (int i = 0; i < rs.columns().size(); ++i)
            values << rs.columns()[i] + u'=' + rs.field(i).toText();
        return values.join(u' ');
    }
    // In SQL, joining with NULL gives NULL, so the text is empty as soon as one of the four fields
    // is unset.
    QString invoiceMarks() {
        return value(u"SELECT SeikyuHizuke || ' ' || Nen || '/' || Getudo || ' ' || SeiPrt "
                     u"FROM Jutaku WHERE Dno = ? AND DEda = 1"_s,
                     {Number})
            .toText();
    }
};

TEST(SeiMitBillingMonthTest, DatesAfterTheClosingDayGoToTheNextMonth) {
    struct Case {
        QDate date;
        int closingDay;
        BillingMonth billed;
    };
    // The closing day itself still belongs to its month: with 20, December 20 gives 2015/12 and
    // December 21 gives 2016/1, across the year's end. With closing day 0 every date is past it,
    // so even the 1st goes to the next month.
    const Case cases[] = {
        {{2015, 12, 21}, 20, {2016, 1}}, {{2015, 12, 20}, 20, {2015, 12}},
        {{2015, 1, 31}, 31, {2015, 1}},  {{2015, 1, 31}, 25, {2015, 2}},
        {{2015, 12, 1}, 0, {2016, 1}},   {{2016, 1, 31}, 30, {2016, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(billingMonthOf(c.date, c.closingDay), c.billed)
            << c.date.toString(Qt::ISODate).toStdString() << " closing " << c.closingDay;
    }
}

TEST_F(SeiMitMarksTest, InvoiceMarksTheCommissionLineAndAdvancesItsCounter) {
    ASSERT_TRUE(PrtSeiMitDone(db(), Number, 1, Billed, Client, SeiMitKind::Invoice));
    EXPECT_EQ(invoiceMarks(), u"2015-12-21 2016/1 1"_s);
    // The counter has no row until the first invoice, which leaves it at 2; the next one makes it
    // 3.
    EXPECT_EQ(value(u"SELECT Dno FROM SeiDno"_s).toLong(), 2);

    // Issuing the same line again replaces the date and month, while SeiPrt stays 1: it is a flag,
    // not a count.
    ASSERT_TRUE(PrtSeiMitDone(db(), Number, 1, QDate(2015, 12, 20), Client, SeiMitKind::Invoice));
    EXPECT_EQ(invoiceMarks(), u"2015-12-20 2015/12 1"_s);
    EXPECT_EQ(value(u"SELECT Dno FROM SeiDno"_s).toLong(), 3);

    // A client without a row has no closing day: the next month.
    ASSERT_TRUE(PrtSeiMitDone(db(), Number, 1, QDate(2015, 12, 1), 99, SeiMitKind::Invoice));
    EXPECT_EQ(invoiceMarks(), u"2015-12-01 2016/1 1"_s);
    // Invoices and estimates count apart, so the estimates' counter still has no row.
    EXPECT_TRUE(value(u"SELECT Dno FROM MitDno"_s).isNull());
}

TEST_F(SeiMitMarksTest, EstimateTouchesOnlyItsDateFlagAndCounter) {
    const QString commission = row(u"Jutaku"_s);
    const QString estimate = row(u"Mitumori"_s);
    ASSERT_TRUE(PrtSeiMitDone(db(), Number, 1, Billed, Client, SeiMitKind::Estimate));
    EXPECT_EQ(row(u"Jutaku"_s), commission);
    // The expected row is the one read before the call with two fields filled in, so a change to
    // any other column fails the comparison. Both replacements rely on the fields being empty at
    // first; the space after "MitPrt=" makes sure of it for the flag.
    QString expected = estimate;
    expected.replace(u"MitPrt= "_s, u"MitPrt=1 "_s);
    expected.replace(u"MitumoriHizuke="_s, u"MitumoriHizuke=2015-12-21"_s);
    EXPECT_EQ(row(u"Mitumori"_s).toStdString(), expected.toStdString());
    EXPECT_EQ(value(u"SELECT Dno FROM MitDno"_s).toLong(), 2);
    EXPECT_TRUE(value(u"SELECT Dno FROM SeiDno"_s).isNull());
}

TEST_F(SeiMitMarksTest, LineNotStoredMarksNothing) {
    EXPECT_FALSE(PrtSeiMitDone(db(), Number, 2, Billed, Client, SeiMitKind::Invoice));
    EXPECT_TRUE(value(u"SELECT Dno FROM SeiDno"_s).isNull());
}

// The document is out, but the counter cannot be advanced: the line stays
// unmarked, and the writer says what happened.
TEST_F(SeiMitMarksTest, FailingCounterLeavesTheLineUnmarked) {
    // The counter's first use inserts its row, which is what the trigger refuses. A temporary
    // trigger belongs to this connection and goes away with it.
    db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON SeiDno "
                 u"BEGIN SELECT RAISE(ABORT, 'counter refused'); END"_s);
    // Called directly, the error reaches the caller, and the line must not keep marks from the
    // call that failed.
    EXPECT_THROW(PrtSeiMitDone(db(), Number, 1, Billed, Client, SeiMitKind::Invoice),
                 kadrelo::db::DbError);
    EXPECT_EQ(invoiceMarks(), QString());

    // Through the writer the same error becomes a Failed result whose message carries the
    // database's text.
    const SeiMitResult result = print(request());
    EXPECT_EQ(result.status, SeiMitResult::Status::Failed);
    EXPECT_TRUE(result.message.startsWith(u"No.123-1 の請求書は出力しましたが"_s))
        << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(u"counter refused"_s)) << result.message.toStdString();
    // The one document comes from print, as the direct call above outputs nothing. It was already
    // out when the counter failed, which is why the message says so.
    EXPECT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(invoiceMarks(), QString());
}

} // namespace
