// The payment slip window: a slip shown with its client's lists and the
// balance of the slip as shown, the date checks, the save that refuses a
// client typed over and clears after F10, the delete, stepping through the
// client's slips, the clicks on the lists, the export and the receipt
// route through the printer choice.
#include "DnyFrmFixture.h"
#include "ExportedFile.h"

#include "output/ui/Prt_frm.h"
#include "startup/core/TaskEntry.h"

#include <QDir>
#include <QFile>

namespace kadrelo::testing {
namespace {

using Kind = ui::ScriptedUiServices::CallKind;
using payments::BalanceLabel;
using payments::ClientBox;
using payments::DayBox;
using payments::MonthBox;
using payments::PaidTotalLabel;
using payments::SalesTotalLabel;
using payments::SlipNoBox;
using payments::SlipTotalLabel;
using payments::YearBox;

// Client 7 billed 100,000; paid 40,000 by slip 1 and 20,000 by slip 5 (two
// lines); client 8 has slip 3.
class DnyFrmSlipTest : public DnyFrmTest {
protected:
    void SetUp() override {
        rows.addClient(7, u"山田"_s);
        rows.addClient(8, u"佐藤"_s, 31);
        rows.addBilled(1234, 7, u"2015-03-10"_s, 100000);
        rows.addSlip({1, 1, 7, u"2015-03-20"_s, 40000, u"前回"_s, 1234});
        rows.addSlip({5, 1, 7, u"2015-04-02"_s, 15000, u"一部"_s, 1234});
        rows.addSlip({5, 2, 7, u"2015-04-02"_s, 5000, u"残り"_s, 0});
        rows.addSlip({3, 1, 8, u"2015-04-01"_s, 9000, u"他"_s});
        open();
    }
};

TEST_F(DnyFrmSlipTest, ExecShowsTheSlipItsClientsListsAndTheBalanceOfTheShownSlip) {
    window->Exec(5);
    EXPECT_EQ(box(SlipNoBox).text(), u"5"_s);
    EXPECT_EQ(box(YearBox).text() + box(MonthBox).text() + box(DayBox).text(), u"201542"_s);
    EXPECT_EQ(box(ClientBox).text(), u"7"_s);
    EXPECT_EQ(s().sTorNamae->text(), u"山田"_s);
    EXPECT_EQ(s().sSime->text(), u"20"_s);
    EXPECT_EQ(s().sWeekDay->text(), u"木曜"_s);
    EXPECT_EQ(s().eGaku[0]->text(), u"15,000"_s);
    EXPECT_EQ(s().eNaiyo[0]->text(), u"一部"_s);
    EXPECT_EQ(s().eGaku[1]->text(), u"5,000"_s);
    EXPECT_FALSE(s().eGaku[1]->isVisible());
    EXPECT_EQ(total(SlipTotalLabel), u"20,000"_s);
    EXPECT_EQ(total(SalesTotalLabel), u"100,000"_s);
    EXPECT_EQ(total(PaidTotalLabel), u"60,000"_s);
    EXPECT_EQ(total(BalanceLabel), u"40,000"_s);
    EXPECT_EQ(row(*s().List, 1), (QStringList{u"1,234"_s, u"2015/03/10"_s, u"100,000"_s}));
    ASSERT_EQ(s().NList->rows(), 4);
    EXPECT_EQ(row(*s().NList, 2), (QStringList{u"5"_s, u"2015/04/02"_s, u"15,000"_s, u"1234"_s}));
    EXPECT_EQ(focused(), &box(YearBox));

    // Line 1 at 25,000 makes the slip 30,000: 100,000 − (60,000 − 20,000) − 30,000.
    typeIn(*s().eGaku[0], u"25000"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), s().eNaiyo[0]);
    EXPECT_EQ(total(SlipTotalLabel), u"30,000"_s);
    EXPECT_EQ(total(BalanceLabel), u"30,000"_s);
    EXPECT_EQ(s().eGaku[0]->text(), u"25,000"_s);
}

TEST_F(DnyFrmSlipTest, ExecOfAnotherClientsSlipShowsThatClientAndZeroShowsNone) {
    window->Exec(5);
    window->Exec(3);
    EXPECT_EQ(box(ClientBox).text(), u"8"_s);
    EXPECT_EQ(s().sTorNamae->text(), u"佐藤"_s);
    EXPECT_EQ(s().sSime->text(), u"31"_s);
    EXPECT_EQ(s().NList->rows(), 2);

    window->Exec(0);
    EXPECT_EQ(box(SlipNoBox).text(), u"0"_s);
    EXPECT_EQ(s().eGaku[0]->text(), QString());
    EXPECT_FALSE(s().List->hasDataRows());
    EXPECT_FALSE(s().NList->hasDataRows());
    EXPECT_EQ(total(BalanceLabel), QString());
}

TEST_F(DnyFrmSlipTest, ClientCodeEnterLoadsTheSlipWhichBringsBackItsOwnClient) {
    window->Exec(5);
    typeIn(box(ClientBox), u"8"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(box(ClientBox).text(), u"7"_s);
    EXPECT_EQ(focused(), s().eGaku[0]);

    typeIn(box(ClientBox), u"99"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(s().sTorNamae->text(), QString());
    EXPECT_EQ(s().sSime->text(), QString());
    EXPECT_EQ(focused(), &box(ClientBox));
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(DnyFrmSlipTest, DateBoxesKeepTheFocusOnWrongValues) {
    window->Exec(5);
    struct Case {
        const char16_t* month;
        const char16_t* day;
        payments::SlipBox focus;
    };
    for (const Case& c : {Case{u"13", u"1", MonthBox}, Case{u"4", u"32", DayBox},
                          Case{u"4", u"31", YearBox}, Case{u"4", u"30", ClientBox}}) {
        box(YearBox).setText(u"2015"_s);
        box(MonthBox).setText(QString::fromUtf16(c.month));
        box(DayBox).setText(QString::fromUtf16(c.day));
        pressIn(box(MonthBox), Qt::Key_Return);
        if (focused() == &box(DayBox))
            press(Qt::Key_Return);
        EXPECT_EQ(focused(), &box(c.focus)) << QString::fromUtf16(c.day).toStdString();
    }
    typeIn(box(YearBox), u"0"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &box(YearBox));
    pressIn(box(YearBox), Qt::Key_Up);
    EXPECT_EQ(focused(), &box(YearBox));
    pressIn(*s().eGaku[0], Qt::Key_Up);
    EXPECT_EQ(focused(), &box(ClientBox));
}

TEST_F(DnyFrmSlipTest, AClientCodeTypedOverIsNoStoredSlipAndNothingIsSaved) {
    window->Exec(5);
    box(ClientBox).setText(u"8"_s);
    s().eGaku[0]->setText(u"1"_s);
    s().saveButton->click();
    EXPECT_EQ(alerts(), QStringList{u"新規の入金はここでは入力出来ません。"_s});
    EXPECT_EQ(rows.slipLines(5), (QStringList{u"1:15000:一部"_s, u"2:5000:残り"_s}));
}

TEST_F(DnyFrmSlipTest, SaveWritesLineOneBackAndKeepsTheOtherLines) {
    window->Exec(5);
    box(DayBox).setText(u"3"_s);
    s().eGaku[0]->setText(u"16,000"_s);
    s().eNaiyo[0]->setText(u"振込"_s);
    s().saveButton->click();
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});
    EXPECT_EQ(rows.slipLines(5), (QStringList{u"1:16000:振込"_s, u"2:5000:残り"_s}));
    EXPECT_EQ(f.db().scalar(u"SELECT Hizuke FROM Dny WHERE Dno = 5 AND Eda = 2"_s).toText(),
              u"2015-04-03"_s);
    EXPECT_EQ(s().eGaku[0]->text(), u"16,000"_s);

    box(DayBox).setText(u"31"_s);
    box(MonthBox).setText(u"4"_s);
    s().saveButton->click();
    EXPECT_EQ(alerts().last(), u"入金日付を正しく入れて下さい。"_s);
}

TEST_F(DnyFrmSlipTest, F10SavesAndClearsKeepingTheClientAndItsHighestSlip) {
    window->Exec(1);
    s().eGaku[0]->setText(u"0"_s);
    s().eGaku[0]->setFocus();
    f.services.queueYesNo(true); // every amount 0 deletes the slip
    press(Qt::Key_F10);
    EXPECT_TRUE(rows.slipLines(1).isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(f.services.unusedAnswers(), 0u);
    EXPECT_EQ(box(ClientBox).text(), u"7"_s);
    EXPECT_EQ(box(SlipNoBox).text(), u"5"_s);
    EXPECT_EQ(s().eGaku[0]->text(), QString());
    EXPECT_FALSE(s().NList->hasDataRows());
    EXPECT_EQ(total(SlipTotalLabel), QString());
}

TEST_F(DnyFrmSlipTest, DeleteAsksAndClears) {
    window->Exec(5);
    f.services.queueYesNo(false);
    press(Qt::Key_F2);
    EXPECT_EQ(rows.slipLines(5).size(), 2);

    f.services.queueYesNo(true);
    s().deleteButton->click();
    EXPECT_TRUE(rows.slipLines(5).isEmpty());
    EXPECT_EQ(box(SlipNoBox).text(), u"1"_s);
    EXPECT_EQ(f.services.callsOf(Kind::AskYesNo).back().texts.first(), u"この伝票を削除します。"_s);

    // No slip of the client under the number: nothing is asked.
    box(SlipNoBox).setText(u"3"_s);
    s().deleteButton->click();
    EXPECT_EQ(f.services.callsOf(Kind::AskYesNo).size(), 2u);
    EXPECT_EQ(rows.slipLines(3).size(), 1);
}

TEST_F(DnyFrmSlipTest, ArrowsStepThroughTheClientsSlipsOnly) {
    window->Exec(1);
    s().cmdRight->click();
    EXPECT_EQ(box(SlipNoBox).text(), u"5"_s);
    EXPECT_EQ(s().eGaku[0]->text(), u"15,000"_s);
    s().cmdRight->click();
    EXPECT_EQ(box(SlipNoBox).text(), u"5"_s);
    s().cmdLeft->click();
    EXPECT_EQ(box(SlipNoBox).text(), u"1"_s);
    EXPECT_EQ(total(SlipTotalLabel), u"40,000"_s);
    s().cmdLeft->click();
    EXPECT_EQ(box(SlipNoBox).text(), u"1"_s);

    window->Exec(0);
    box(ClientBox).clear();
    s().cmdRight->click();
    EXPECT_EQ(box(SlipNoBox).text(), u"0"_s);
}

TEST_F(DnyFrmSlipTest, ListClicksOpenTheCommissionOrTheSlip) {
    rows.addZan(7, 2014, 3, 20, 3000);
    window->Exec(5);
    EXPECT_EQ(row(*s().List, 1), (QStringList{u"繰越"_s, u"2014/3/21"_s, u"3,000"_s}));
    Q_EMIT s().List->cellClicked(1, 0);
    EXPECT_TRUE(f.opener.calls.empty());
    Q_EMIT s().List->cellClicked(2, 0);
    Q_EMIT s().NList->cellClicked(3, 3); // UDno 0
    Q_EMIT s().NList->cellClicked(2, 3);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"newJutaku_frm"_s, entries::EtcExec{7, 1234}},
        {u"newJutaku_frm"_s, entries::JExec{7, 1234, 1234, 1234}},
    };
    EXPECT_EQ(f.opener.calls, expected);

    Q_EMIT s().NList->cellClicked(1, 0);
    EXPECT_EQ(box(SlipNoBox).text(), u"1"_s);
    EXPECT_EQ(s().eNaiyo[0]->text(), u"前回"_s);
}

TEST_F(DnyFrmSlipTest, F8ExportsBothListsOnlyWhenOneHoldsRows) {
    window->Exec(0);
    box(ClientBox).clear();
    press(Qt::Key_F8);
    EXPECT_TRUE(f.services.callsOf(Kind::OpenUrl).empty());

    window->Exec(5);
    press(Qt::Key_F8);
    const ExportedFile exported = takeExportedFile(f.services);
    EXPECT_EQ(exported.fileName, u"請求入金一覧表.xls"_s);
    EXPECT_TRUE(exported.text.contains(u"\"受託No\""_s)) << exported.text.toStdString();
    EXPECT_TRUE(exported.text.contains(u"\"入金No\""_s)) << exported.text.toStdString();
}

TEST_F(DnyFrmSlipTest, ReceiptRouteGoesThroughThePrinterChoiceAndTheSave) {
    // The in-memory engine needs only a file under the template's name.
    QDir(f.folder.path()).mkpath(u"Prt"_s);
    QFile receiptTemplate(f.folder.path() + u"/Prt/領収証.xls"_s);
    ASSERT_TRUE(receiptTemplate.open(QIODevice::WriteOnly));
    receiptTemplate.close();
    window->Exec(5);
    s().eGaku[0]->setText(u"16000"_s);
    f.services.queueModal([](QDialog& dialog) {
        static_cast<output::Prt_frm&>(dialog).cmdCancel().click();
        return 0;
    });
    press(Qt::Key_F9);
    EXPECT_TRUE(f.output.documents.documents.empty());
    EXPECT_EQ(rows.slipLines(5).first(), u"1:15000:一部"_s);

    f.services.queueModal([](QDialog& dialog) {
        static_cast<output::Prt_frm&>(dialog).cmsOK().click();
        return 1;
    });
    s().receiptButton->click();
    EXPECT_EQ(rows.slipLines(5).first(), u"1:16000:一部"_s);
    EXPECT_EQ(f.output.documents.documents.size(), 1u);
    EXPECT_EQ(s().eGaku[0]->text(), u"16000"_s);

    f.services.queueModal([](QDialog& dialog) {
        static_cast<output::Prt_frm&>(dialog).cmsOK().click();
        return 1;
    });
    press(Qt::Key_F9);
    EXPECT_EQ(f.output.documents.documents.size(), 2u);
    EXPECT_EQ(s().eGaku[0]->text(), QString());
}

} // namespace
} // namespace kadrelo::testing
