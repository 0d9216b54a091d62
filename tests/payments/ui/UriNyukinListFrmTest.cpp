// The billing-and-payment list window: both lists of a client within a
// range of dates typed in any form the date parser reads, with the balance
// brought forward of the range, their totals, the client code's Enter, the
// clicks that open the commission and the slip, the export and the clear.
#include "ExportedFile.h"
#include "MoneyListFixture.h"

#include "payments/ui/UriNyukinList_frm.h"
#include "startup/core/TaskEntry.h"

namespace kadrelo::testing {
namespace {

using Kind = ui::ScriptedUiServices::CallKind;
using Box = UriNyukinList_frm::Box;

// Client 7: balances brought forward for 2014/3 (5,000) and 2014/6 (0);
// commission 1234 billed 2014-04-10 and 5 billed 2014-06-10; slip 19 on
// 2014-05-01 and slips 20 and 21 of two lines each on 2014-06-01.
class UriNyukinListFrmTest : public MoneyListTest<UriNyukinList_frm> {
protected:
    void SetUp() override {
        rows.addClient(7, u"山田"_s, 20);
        rows.addZan(7, 2014, 3, 20, 5000);
        rows.addZan(7, 2014, 6, 20, 0);
        rows.addBilled(1234, 7, u"2014-04-10"_s, 100000);
        rows.addBilled(5, 7, u"2014-06-10"_s, 50000);
        rows.addSlip({19, 1, 7, u"2014-05-01"_s, 1000});
        for (const std::int32_t slip : {21, 20}) {
            for (const std::int16_t line : {2, 1})
                rows.addSlip({slip, line, 7, u"2014-06-01"_s, slip * 100 + line});
        }
        open();
    }

    void showFor(const QString& client, const QString& from, const QString& to) {
        window->box(Box::ClientBox).setText(client);
        const QStringList start = from.split(u'/');
        const QStringList end = to.split(u'/');
        for (int i = 0; i < 3; ++i) {
            window->box(static_cast<Box>(Box::FromYearBox + i)).setText(start.value(i));
            window->box(static_cast<Box>(Box::ToYearBox + i)).setText(end.value(i));
        }
        clickShow();
    }

    QStringList billed() const { return column(window->billingGrid(), 0); }
    QStringList paidSlips() const { return column(window->paymentGrid(), 0); }
};

TEST_F(UriNyukinListFrmTest, ListsBothSidesWithinTheRangeAndTheCarryOverOfIt) {
    showFor(u"7"_s, QString(), QString());
    EXPECT_EQ(row(window->billingGrid(), 0), (QStringList{u"伝No"_s, u"年月日"_s, u"請求金額"_s}));
    EXPECT_EQ(row(window->paymentGrid(), 0), (QStringList{u"伝No"_s, u"年月日"_s, u"入金額"_s}));
    // The latest balance brought forward is 0: no carry-over line.
    EXPECT_EQ(row(window->billingGrid(), 1),
              (QStringList{u"1,234"_s, u"2014/04/10"_s, u"100,000"_s}));
    EXPECT_EQ(billed(), (QStringList{u"1,234"_s, u"5"_s}));
    EXPECT_EQ(window->salesTotal().text(), u"150,000"_s);
    // One date: line 1 of both slips, then line 2 of both.
    EXPECT_EQ(paidSlips(), (QStringList{u"19"_s, u"20"_s, u"21"_s, u"20"_s, u"21"_s}));
    EXPECT_EQ(row(window->paymentGrid(), 2), (QStringList{u"20"_s, u"2014/06/01"_s, u"2,001"_s}));
    EXPECT_EQ(window->paidTotal().text(), u"9,206"_s);

    struct Case {
        QString from;
        QString to;
        QStringList billed;
        QStringList paid;
    };
    const Case cases[] = {
        {QString(), u"2014/5/31"_s, {u"繰越"_s, u"1,234"_s}, {u"19"_s}},
        {u"2014/6/1"_s, QString(), {u"5"_s}, {u"20"_s, u"21"_s, u"20"_s, u"21"_s}},
        // A short year reads as the date parser reads it, for every bound.
        {u"14/6/1"_s, QString(), {u"5"_s}, {u"20"_s, u"21"_s, u"20"_s, u"21"_s}},
        {QString(), u"14/5/31"_s, {u"繰越"_s, u"1,234"_s}, {u"19"_s}},
        // A carry-over of the start's month stands first, before lines
        // billed in earlier months.
        {u"2014/3/25"_s, u"2014/5/31"_s, {u"繰越"_s, u"1,234"_s}, {u"19"_s}},
        {u"2014/4/1"_s, u"2014/5/31"_s, {u"1,234"_s}, {u"19"_s}},
        // A side that is no date does not bound.
        {u"2014/2/30"_s, u"2014/5/31"_s, {u"繰越"_s, u"1,234"_s}, {u"19"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + u" - "_s + c.to).toStdString());
        showFor(u"7"_s, c.from, c.to);
        EXPECT_EQ(billed(), c.billed);
        EXPECT_EQ(paidSlips(), c.paid);
    }
    showFor(u"7"_s, QString(), u"2014/5/31"_s);
    EXPECT_EQ(row(window->billingGrid(), 1), (QStringList{u"繰越"_s, u"2014/3/21"_s, u"5,000"_s}));
    EXPECT_EQ(window->salesTotal().text(), u"105,000"_s);
}

TEST_F(UriNyukinListFrmTest, TotalsShowNothingForZeroAndASignForANegativeBalance) {
    rows.addClient(9, u"佐藤"_s, 31);
    rows.addZan(9, 2014, 2, 31, -5000);
    showFor(u"9"_s, QString(), QString());
    EXPECT_EQ(row(window->billingGrid(), 1),
              (QStringList{u"繰越"_s, u"2014/02/28"_s, u"-5,000"_s}));
    EXPECT_EQ(window->salesTotal().text(), u"-5,000"_s);
    EXPECT_EQ(window->paidTotal().text(), QString());

    // Without a client code nothing changes.
    showFor(QString(), QString(), QString());
    EXPECT_EQ(billed(), (QStringList{u"繰越"_s}));
}

TEST_F(UriNyukinListFrmTest, ClientCodeEnterShowsNameAndClosingDayOrStays) {
    f.db().execute(
        u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag) VALUES (8, '無締', 1, 0)"_s);
    struct Case {
        QString code;
        QString name;
        QString closingDay;
        bool movesOn;
    };
    const Case cases[] = {
        {u"7"_s, u"山田"_s, u"20"_s, true},
        {u"8"_s, u"無締"_s, u"0"_s, true},
        {u"999"_s, QString(), u"31"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        typeAndEnter(window->box(Box::ClientBox), c.code);
        EXPECT_EQ(window->sTorNamae().text(), c.name);
        EXPECT_EQ(window->sSime().text(), c.closingDay);
        EXPECT_EQ(window->focusWidget() == &window->box(Box::FromYearBox), c.movesOn);
    }
    typeAndEnter(window->box(Box::ToDayBox), u"1"_s);
    EXPECT_EQ(window->focusWidget(), &window->showButton());
}

TEST_F(UriNyukinListFrmTest, NumberClicksOpenTheCommissionOrTheSlip) {
    showFor(u"7"_s, QString(), u"2014/5/31"_s);
    Q_EMIT window->billingGrid().cellClicked(0, 0); // header
    Q_EMIT window->billingGrid().cellClicked(1, 0); // carry-over
    Q_EMIT window->billingGrid().cellClicked(2, 1); // date
    Q_EMIT window->billingGrid().cellClicked(2, 0);
    Q_EMIT window->paymentGrid().cellClicked(1, 2);
    Q_EMIT window->paymentGrid().cellClicked(1, 0);
    window->box(Box::ClientBox).clear();
    Q_EMIT window->billingGrid().cellClicked(2, 0);
    Q_EMIT window->paymentGrid().cellClicked(1, 0);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"newJutaku_frm"_s, entries::EtcExec{7, 1234}},
        {u"Dny_frm"_s, entries::ExecSlip{19}},
    };
    EXPECT_EQ(f.opener.calls, expected);
}

TEST_F(UriNyukinListFrmTest, F8ExportsWhenEitherListHoldsRowsAndF1ClearsAll) {
    press(Qt::Key_F8);
    EXPECT_TRUE(f.services.callsOf(Kind::OpenUrl).empty());

    typeAndEnter(window->box(Box::ClientBox), u"7"_s);
    // Only the carry-over line.
    showFor(u"7"_s, u"2014/3/1"_s, u"2014/3/31"_s);
    ASSERT_EQ(billed(), (QStringList{u"繰越"_s}));
    ASSERT_TRUE(paidSlips().isEmpty());
    press(Qt::Key_F8);
    EXPECT_EQ(takeExportedFile(f.services).fileName, u"得意先別請求・入金一覧表.xls"_s);

    press(Qt::Key_F1);
    for (const QLabel* label :
         {&window->sTorNamae(), &window->sSime(), &window->salesTotal(), &window->paidTotal()})
        EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(window->billingGrid().rows(), 1);
    EXPECT_EQ(window->paymentGrid().rows(), 1);
    EXPECT_EQ(window->box(Box::FromYearBox).text(), QString());
    EXPECT_EQ(window->focusWidget(), &window->box(Box::ClientBox));
}

} // namespace
} // namespace kadrelo::testing
