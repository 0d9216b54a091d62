// F9 of the estimate window through the shared print route, with the real
// writer on the in-memory sheet and fake printers: the estimate picker,
// one document per chosen line in line order with the picker's remark,
// each line marked printed with the counter advanced, and no picker when
// the printer choice is cancelled or the window lists no line.
#include "MitumoriFrmFixture.h"

#include "commission/ui/newJutaku_frm.h"
#include "output/ui/Prt_frm.h"
#include "output/ui/SeiMitPicker.h"

#include <QCheckBox>

namespace kadrelo::testing {
namespace {

using commission::FeeBox;
using CallKind = ui::ScriptedUiServices::CallKind;

// Each test starts with the counter at 7 and three unprinted lines in an open window. Dialogs are
// answered by queued functions, which have to be queued in the order the dialogs appear: printer
// first, then picker.
class MitumoriPrintTest : public MitumoriFrmTest {
protected:
    MitumoriPrintTest() {
        // The counter goes up by one for each document, so printing two lines takes it from 7 to
        // 9.
        db().execute(u"INSERT INTO MitDno (Dno) VALUES (7)"_s);
        // Lines 1, 2 and 3 of estimate 60, told apart by their fees.
        for (std::int16_t deda = 1; deda <= 3; ++deda) {
            // The fees become 111111, 222222 and 333333, which can be searched for in the text of
            // a document to tell which line it belongs to.
            addEstimate(60, 5, deda);
            db().execute(u"UPDATE Mitumori SET Hosyuu = ? WHERE Dno = 60 AND DEda = ?"_s,
                         {yen(111111 * deda), deda});
        }
        // A leftover row under number 99. If it is still there after F9, the list of picked lines
        // was not rebuilt.
        db().execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) VALUES (99, 1, '2024-04-20')"_s);
        open();
    }

    // The function runs when the dialog opens. Its cast is not checked, so a queue in the wrong
    // order would treat one dialog as the other.
    void choosePrinter(bool ok) {
        f.services.queueModal([ok](QDialog& dialog) {
            auto& choice = static_cast<output::Prt_frm&>(dialog);
            choice.chkPreview().setChecked(false);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            return dialog.result();
        });
    }
    // "印刷" on 2015/7/1 with the remark, every line but `skipped` marked.
    void pick(const QString& remark, std::int16_t skipped = 0) {
        f.services.queueModal([remark, skipped](QDialog& dialog) {
            auto& picker = static_cast<output::SeiMitPicker&>(dialog);
            picker.ebox(0).setText(u"2015"_s);
            picker.ebox(1).setText(u"7"_s);
            picker.ebox(2).setText(u"1"_s);
            picker.ebox(3).setText(remark);
            ui::Grid& list = picker.list();
            // Row 0 is the heading. The lines start out marked, so a click takes the mark off the
            // skipped one; the default of 0 matches no line, as they count from 1.
            for (int row = 1; row < list.rows(); ++row) {
                if (list.textMatrix(row, output::SeiMitPicker::EdaCol) == QString::number(skipped))
                    Q_EMIT list.cellClicked(row, output::SeiMitPicker::MarkCol);
            }
            picker.command().click();
            return dialog.result();
        });
    }
    void pressF9() { QTest::keyClick(window->focusWidget(), Qt::Key_F9); }

    QStringList documents() const {
        QStringList texts;
        for (const auto& document : f.output.documents.documents)
            texts << QString::fromUtf8(document.pdf);
        return texts;
    }
    QStringList modals() const { return callsOf(CallKind::ExecModal); }
    qint64 counter() { return db().scalar(u"SELECT Dno FROM MitDno"_s).toLong(); }
};

TEST_F(MitumoriPrintTest, TheChosenLinesPrintInOrderAndAreMarked) {
    window->MExec(5, 60, 60);
    choosePrinter(true);
    pick(u"見積の備考"_s, 2);
    pressF9();

    // Exactly two dialogs, the printer choice before the picker.
    EXPECT_EQ(modals(), (QStringList{u"Prt_frm"_s, u"HelpMitPrt_frm"_s}));
    const QStringList printed = documents();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains(u"111111"_s));
    EXPECT_TRUE(printed[1].contains(u"333333"_s));
    for (const QString& document : printed) {
        EXPECT_TRUE(document.contains(u"見積の備考"_s));
        EXPECT_FALSE(document.contains(u"222222"_s));
    }
    for (std::int16_t deda : {1, 3}) {
        EXPECT_EQ(stored(u"MitPrt"_s, 60, deda).toLong(), 1) << deda;
        EXPECT_EQ(stored(u"MitumoriHizuke"_s, 60, deda).toDate(), QDate(2015, 7, 1)) << deda;
    }
    // The skipped line keeps its print mark at 0, so it is still offered as unprinted the next
    // time.
    EXPECT_EQ(stored(u"MitPrt"_s, 60, 2).toLong(), 0);
    EXPECT_EQ(counter(), 9);
    EXPECT_EQ(text(FeeBox), u"333,333"_s);
}

TEST_F(MitumoriPrintTest, NoPickerWithoutAPrinterOrALine) {
    struct Case {
        const char* name;
        bool lines;
        bool printerOk;
        QStringList modals;
    };
    const Case cases[] = {
        {"printer choice cancelled", true, false, {u"Prt_frm"_s}},
        {"no line listed", false, true, {u"Prt_frm"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.services.clearCalls();
        if (c.lines)
            window->MExec(5, 60, 60);
        else
            window->init(1);
        // The printer dialog opens in both cases, even with no line listed, so its answer is
        // always queued. No answer is queued for the picker, because it must not appear.
        choosePrinter(c.printerOk);
        pressF9();
        EXPECT_EQ(modals(), c.modals);
        // Nothing left in the queue proves that the printer dialog did open and took its answer.
        EXPECT_EQ(f.services.unusedAnswers(), 0u);
        EXPECT_EQ(db().scalar(u"SELECT Dno FROM TempDno"_s).toLong(), 99);
    }
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_EQ(counter(), 7);
}

// Three print runs share one session: an invoice, then two lines of the estimate with a remark,
// then the remaining line with none. A remark carried over from an earlier run would show in a
// later document.
TEST_F(MitumoriPrintTest, OnlyTheRemarkOfThisPrintIsPrinted) {
    // An invoice printed first with a remark of its own.
    db().execute(u"INSERT INTO SeiDno (Dno) VALUES (1)"_s);
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, "
                 u"Code, Kubun, Hosyuu, SeiPrt) "
                 u"VALUES (70, 1, 70, 1, 5, '2024-04-10', 7, 1, 1, 0, ?, 0)"_s,
                 {yen(50000)});
    newJutaku_frm commission(f.app);
    commission.show();
    commission.EtcExec(5, 70);
    choosePrinter(true);
    pick(u"請求の備考"_s);
    QTest::keyClick(commission.focusWidget() ? commission.focusWidget() : &commission, Qt::Key_F9);
    // The invoice has to be there as document 0, since the checks at the end go by position.
    ASSERT_EQ(documents().size(), 1);

    window->MExec(5, 60, 60);
    choosePrinter(true);
    pick(u"見積の備考"_s, 2);
    pressF9();
    // Lines 1 and 3 printed start unmarked: line 2 alone, with no remark.
    choosePrinter(true);
    pick(QString());
    pressF9();
    const QStringList printed = documents();
    // One invoice, two estimates and one more make four.
    ASSERT_EQ(printed.size(), 4);
    EXPECT_TRUE(printed[3].contains(u"222222"_s));
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(printed[i].contains(u"請求の備考"_s));
        // Documents 1 and 2 come from the run with the estimate's remark and must carry it;
        // document 3 was printed with an empty remark and must not.
        EXPECT_EQ(printed[i].contains(u"見積の備考"_s), i <= 2);
    }
}

} // namespace
} // namespace kadrelo::testing
