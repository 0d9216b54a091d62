// The case payment window: the display and its refusals, marks and the
// amount editor through the grid, the save on the displayed client with
// the screen cleared after it (or kept after a failure), the F9 route with
// the receipts each row gets, the receipt of one row with its questions,
// and the clicks that open the commission, the payment list and the hints.
#include "DnyFrmFixture.h"

#include "output/ui/Prt_frm.h"
#include "payments/core/CasePaymentGrid.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "payments/ui/JikenDny_frm.h"
#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/GridCellEditor.h"
#include "startup/core/TaskEntry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace kadrelo::testing {
namespace {

using Kind = ui::ScriptedUiServices::CallKind;
using payments::PaymentClientBox;
using payments::PaymentDayBox;
using payments::PaymentMonthBox;
using payments::PaymentYearBox;
namespace column = payments::case_column;

// Client 7 (山田, closing day 20) with commission lines of 12,000: 60 (X)
// and 61 (Y) with nothing paid, 62 and 64 paid in full, 63 with 5,000
// paid. The largest slip number is 41, another client's.
class JikenDnyFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '建設業')"_s);
        f.db().execute(
            u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, '許可')"_s);
        rows.addClient(7, u"山田"_s);
        rows.addClient(8, u"佐藤"_s, 31);
        rows.addBilled(60, 7, u"2015-03-01"_s, 12000);
        rows.addBilled(61, 7, u"2015-03-02"_s, 12000);
        rows.addBilled(62, 7, u"2015-03-03"_s, 12000);
        rows.addBilled(63, 7, u"2015-03-04"_s, 12000);
        rows.addBilled(64, 7, u"2015-03-05"_s, 12000);
        rows.addSlip({30, 1, 7, u"2015-03-20"_s, 12000, u"入金"_s, 62});
        rows.addSlip({31, 1, 7, u"2015-03-20"_s, 5000, u"入金"_s, 63});
        rows.addSlip({32, 1, 7, u"2015-03-20"_s, 12000, u"入金"_s, 64});
        rows.addSlip({41, 1, 8, u"2015-05-01"_s, 100});
        // The in-memory engine needs only a file under the template's name.
        QDir(f.folder.path()).mkpath(u"Prt"_s);
        QFile receiptTemplate(f.folder.path() + u"/Prt/領収証.xls"_s);
        ASSERT_TRUE(receiptTemplate.open(QIODevice::WriteOnly));
        receiptTemplate.close();

        window = std::make_unique<JikenDny_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    const payments::JikenDnyScreen& s() const { return window->screen(); }
    ui::Grid& list() const { return *s().List; }
    QLineEdit& box(payments::CaseBox index) const { return *s().eBox[index]; }

    void show(std::int32_t client, const QString& date = u"2015/6/10"_s, bool unpaidOnly = true) {
        const QStringList parts = date.split(u'/');
        box(PaymentYearBox).setText(parts.value(0));
        box(PaymentMonthBox).setText(parts.value(1));
        box(PaymentDayBox).setText(parts.value(2));
        box(PaymentClientBox).setText(client ? QString::number(client) : QString());
        s().Check1->setChecked(unpaidOnly);
        s().showButton->click();
    }
    // The data row of commission `dno`; 0 when it is not listed.
    int rowOf(std::int32_t dno) const {
        for (int r = 1; r < list().rows(); ++r) {
            if (list().textMatrix(r, column::Dno) == QString::number(dno))
                return r;
        }
        return 0;
    }
    void click(std::int32_t dno, int col) { Q_EMIT list().cellClicked(rowOf(dno), col); }
    void typeAmount(std::int32_t dno, const QString& amount) {
        click(dno, column::Payment);
        ui::GridCellEditor& editor = window->amountEditor();
        editor.setText(amount);
        QTest::keyClick(&editor, Qt::Key_Return);
    }
    // Columns 8, 9, 10 and 11 of a row.
    QStringList payment(std::int32_t dno) const {
        const int r = rowOf(dno);
        return {list().textMatrix(r, column::Mark), list().textMatrix(r, column::Payment),
                list().textMatrix(r, column::Left), list().textMatrix(r, column::SlipNo)};
    }
    void press(Qt::Key key) { QTest::keyClick(window->focusWidget(), key); }
    void choosePrinter(bool ok) {
        f.services.queueModal([ok](QDialog& dialog) {
            auto& choice = static_cast<output::Prt_frm&>(dialog);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            return ok ? 1 : 0;
        });
    }
    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(Kind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }
    // The amount each printed receipt owes (I28) or, for a slip receipt,
    // its first line's caption and amount.
    QStringList receipts() const {
        QStringList printed;
        for (const auto& document : f.output.documents.documents) {
            const QStringList lines = QString::fromUtf8(document.pdf).split(u'\n');
            const QStringList owed = lines.filter(QRegularExpression(u"^I28 -?[0-9]"_s));
            printed << (owed.isEmpty() ? lines.filter(u"D21 "_s).value(0) + u" "_s +
                                             lines.filter(u"I21 "_s).value(0)
                                       : owed.first());
        }
        return printed;
    }
    QStringList slips() {
        QStringList written;
        for (db::Recordset rs =
                 f.db().query(u"SELECT Dno, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, UDno, DEda "
                              u"FROM Dny WHERE Dno > 41 ORDER BY Dno"_s);
             !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int i = 0; i < 9; ++i)
                fields << (i == 3 ? QString::number(rs.field(i).toCurrency().raw() / 10000)
                                  : rs.field(i).toText());
            written << fields.join(u'|');
        }
        return written;
    }
    bool cleared() const {
        return !list().hasDataRows() && box(PaymentClientBox).text().isEmpty() &&
               box(PaymentYearBox).text() == u"2024"_s && box(PaymentMonthBox).text() == u"4"_s &&
               box(PaymentDayBox).text() == u"1"_s;
    }

    fixtures::AppOnFolder f;
    PaymentRows rows{f.db()};
    std::unique_ptr<JikenDny_frm> window;
};

TEST_F(JikenDnyFrmTest, DisplayChecksTheClientBeforeTheDateAndListsTheLines) {
    show(0, u"2015/2/30"_s);
    EXPECT_EQ(alerts(), QStringList{u"得意先を選択して下さい。"_s});
    show(7, u"2015/2/30"_s);
    EXPECT_EQ(alerts(),
              (QStringList{u"得意先を選択して下さい。"_s, u"入金日を確認して下さい。"_s}));
    EXPECT_FALSE(list().hasDataRows());

    show(7);
    ASSERT_EQ(list().rows(), 4);
    EXPECT_EQ(rowOf(62), 0);
    QStringList first;
    for (int c = 0; c < column::Count; ++c)
        first << list().textMatrix(1, c);
    EXPECT_EQ(first, (QStringList{u"15/03/01"_s, u"60"_s, u"1"_s, u"建設業"_s, u"許可 新規"_s,
                                  u"12,000"_s, u"0"_s, u"12,000"_s, QString(), QString(), QString(),
                                  QString(), QString()}));
    EXPECT_EQ(list().textMatrix(rowOf(63), column::Paid), u"5,000"_s);

    show(7, u"2015/6/10"_s, false);
    EXPECT_EQ(list().textMatrix(rowOf(62), column::Balance), u"0"_s);
}

TEST_F(JikenDnyFrmTest, MarkAndEditorWorkOnTheGridRows) {
    show(7);
    click(60, column::Mark);
    EXPECT_EQ(payment(60), (QStringList{u"○"_s, u"12,000"_s, u"0"_s, QString()}));
    click(60, column::Mark);
    EXPECT_EQ(payment(60), (QStringList{QString(), u"0"_s, u"0"_s, QString()}));

    typeAmount(61, u"5000"_s);
    EXPECT_EQ(payment(61), (QStringList{u"△"_s, u"5,000"_s, u"7,000"_s, QString()}));
    ui::GridCellEditor& editor = window->amountEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.row(), rowOf(63));
    editor.setText(u"7000"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(payment(63), (QStringList{u"○"_s, u"7,000"_s, u"0"_s, QString()}));
    EXPECT_EQ(editor.row(), rowOf(63)); // the last row keeps the editor
    QTest::keyClick(&editor, Qt::Key_Up);
    EXPECT_EQ(editor.row(), rowOf(61));
    click(61, column::Mark); // a part payment keeps its mark
    EXPECT_EQ(payment(61).first(), u"△"_s);
}

TEST_F(JikenDnyFrmTest, SaveWritesTheDisplayedClientsSlipsAndClears) {
    show(7);
    click(60, column::Mark);
    typeAmount(61, u"5000"_s);
    // A code typed after the display changes nothing of the save.
    box(PaymentClientBox).setText(u"8"_s);
    press(Qt::Key_F10);
    EXPECT_EQ(slips(), (QStringList{u"42|7|2015-06-10|12000|建設業 許可 新規|1|20|60|1"_s,
                                    u"43|7|2015-06-10|5000|建設業 許可 新規|1|20|61|1"_s}));
    EXPECT_TRUE(cleared());
    EXPECT_TRUE(alerts().isEmpty());

    // Nothing marked: nothing written, nothing said, the rows stay.
    show(7);
    s().saveButton->click();
    EXPECT_TRUE(list().hasDataRows());
    EXPECT_EQ(slips().size(), 2);
}

TEST_F(JikenDnyFrmTest, RefusedOrFailedSaveKeepsRowsMarksAndAmounts) {
    show(7);
    click(60, column::Mark);
    typeAmount(61, u"5000"_s);
    box(PaymentDayBox).setText(u"30"_s);
    box(PaymentMonthBox).setText(u"2"_s);
    press(Qt::Key_F10);
    EXPECT_EQ(alerts(), QStringList{u"入金日付を正しく入れて下さい。"_s});

    box(PaymentMonthBox).setText(u"3"_s);
    f.session.db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON Dny WHEN NEW.UDno = 61 "
                           u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    press(Qt::Key_F10);
    ASSERT_EQ(alerts().size(), 2);
    EXPECT_TRUE(alerts()[1].contains(u"保存できませんでした。"_s)) << alerts()[1].toStdString();
    EXPECT_TRUE(slips().isEmpty());
    EXPECT_EQ(payment(60), (QStringList{u"○"_s, u"12,000"_s, u"0"_s, QString()}));
    EXPECT_EQ(payment(61), (QStringList{u"△"_s, u"5,000"_s, u"7,000"_s, QString()}));
}

TEST_F(JikenDnyFrmTest, F9SavesPrintsEachRowsReceiptAndClears) {
    show(7, u"2015/6/10"_s, false);
    click(60, column::Mark);
    typeAmount(61, u"5000"_s);
    typeAmount(63, u"7000"_s);
    typeAmount(64, u"0"_s); // "○" with nothing to pay: no slip, its receipt all the same

    choosePrinter(false);
    press(Qt::Key_F9);
    EXPECT_TRUE(slips().isEmpty());
    EXPECT_TRUE(f.output.documents.documents.empty());
    EXPECT_EQ(payment(64), (QStringList{u"○"_s, u"0"_s, u"0"_s, QString()}));

    choosePrinter(true);
    s().receiptButton->click();
    EXPECT_EQ(slips().size(), 3);
    // 60 paid in full now, 61 a part, 62 paid before (not marked), 63
    // completed, 64 marked with nothing to pay.
    EXPECT_EQ(receipts(), (QStringList{u"I28 12000"_s, u"D21 \"現金\" I21 5000"_s, u"I28 12000"_s,
                                       u"D21 \"現金\" I21 7000"_s, u"I28 12000"_s}));
    EXPECT_TRUE(cleared());
}

TEST_F(JikenDnyFrmTest, FailingReceiptStopsTheRunKeepsTheSlipsAndClears) {
    QFile::remove(f.folder.path() + u"/Prt/領収証.xls"_s);
    show(7);
    click(60, column::Mark);
    click(61, column::Mark);
    choosePrinter(true);
    press(Qt::Key_F9);
    EXPECT_EQ(slips().size(), 2);
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_TRUE(f.output.documents.documents.empty());
    EXPECT_TRUE(cleared());
}

TEST_F(JikenDnyFrmTest,
       ReceiptOfOneRowAsksWhichReceiptWhenNotPaidInFullAndClosingUnloadsTheHelpers) {
    show(7);
    // Nothing paid, not marked: "いいえ" prints nothing.
    choosePrinter(true);
    f.services.queueYesNo(false);
    click(61, column::Receipt);
    EXPECT_EQ(f.services.callsOf(Kind::AskYesNo).back().texts.first(),
              u"未入金分領収書を印刷しますか"_s);
    EXPECT_TRUE(f.output.documents.documents.empty());

    // A part paid before: "はい" opens its payment list and prints nothing.
    choosePrinter(true);
    f.services.queueYesNo(true);
    click(63, column::Receipt);
    EXPECT_EQ(f.services.callsOf(Kind::AskYesNo).back().texts.first(),
              u"入金済の領収書を印刷しますか"_s);
    auto* payments =
        qobject_cast<HelpNyukin_frm*>(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()));
    ASSERT_NE(payments, nullptr);
    EXPECT_TRUE(payments->isVisible());
    EXPECT_EQ(payments->sKubun().text(), u"入金リスト"_s);
    EXPECT_EQ(payments->list().textMatrix(1, 0), u"31"_s);
    EXPECT_TRUE(f.output.documents.documents.empty());

    // "いいえ", then the unpaid part: 12,000 less the 5,000 received.
    choosePrinter(true);
    f.services.queueYesNo(false);
    f.services.queueYesNo(true);
    click(63, column::Receipt);
    EXPECT_EQ(receipts(), QStringList{u"I28 7000"_s});

    // Marked in full with nothing paid: the commission's receipt before any save.
    click(60, column::Mark);
    choosePrinter(true);
    click(60, column::Receipt);
    EXPECT_EQ(receipts(), (QStringList{u"I28 7000"_s, u"I28 12000"_s}));
    EXPECT_TRUE(slips().isEmpty());
    EXPECT_EQ(f.services.unusedAnswers(), 0u);

    // Closing the window unloads the payment list and the client picker.
    QPointer<HelpTor_frm> picker = &pickers::loadPicker<HelpTor_frm>(f.app);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()), nullptr);
    EXPECT_TRUE(picker.isNull());
}

TEST_F(JikenDnyFrmTest, ClicksOpenTheCommissionThePaymentsAndTheHints) {
    show(7);
    box(PaymentClientBox).setText(u"8"_s);
    click(60, column::Dno);
    click(60, column::Paid); // nothing paid: no list
    EXPECT_EQ(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()), nullptr);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"newJutaku_frm"_s, entries::EtcExec{7, 60}}};
    EXPECT_EQ(f.opener.calls, expected);
    click(63, column::Paid);
    EXPECT_NE(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()), nullptr);

    QLineEdit& hint = *s().lHelp;
    Q_EMIT list().cellClicked(0, column::Mark);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), u"請求残高が全て入金になったときクリックして下さい。"_s);
    Q_EMIT list().cellClicked(0, column::Receipt);
    EXPECT_FALSE(hint.isVisible());
    Q_EMIT list().cellClicked(0, column::BilledAmount);
    EXPECT_FALSE(hint.isVisible());
    EXPECT_EQ(list().cellBackColor(0, column::SlipNo), QColor(0, 255, 0));

    Q_EMIT s().helpImage->clicked();
    ASSERT_EQ(f.services.callsOf(Kind::ShowHelp).size(), 1u);
    EXPECT_EQ(f.services.callsOf(Kind::ShowHelp)[0].texts, QStringList{u"10020"_s});
}

TEST_F(JikenDnyFrmTest, DateAndClientEntryMoveAsTheBoxesAllow) {
    box(PaymentYearBox).setText(u"2015"_s);
    box(PaymentMonthBox).setText(u"2"_s);
    box(PaymentDayBox).setText(u"30"_s);
    box(PaymentDayBox).setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &box(PaymentYearBox));
    EXPECT_EQ(s().sWeekDay->text(), u"月曜"_s); // 2024/4/1 as prepared

    box(PaymentMonthBox).setText(u"3"_s);
    box(PaymentDayBox).setText(u"32"_s);
    box(PaymentDayBox).setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &box(PaymentDayBox));
    box(PaymentDayBox).setText(u"2"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &box(PaymentClientBox));
    EXPECT_EQ(s().sWeekDay->text(), u"月曜"_s);

    box(PaymentClientBox).setText(u"9"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &box(PaymentClientBox));
    EXPECT_TRUE(s().sTorNamae->text().isEmpty());
    box(PaymentClientBox).setText(u"7"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), s().showButton);
    EXPECT_EQ(s().sTorNamae->text(), u"山田"_s);
    EXPECT_EQ(s().sSime->text(), u"20"_s);
}

} // namespace
} // namespace kadrelo::testing
