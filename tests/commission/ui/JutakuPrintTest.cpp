// F9 of the commission window through the print route, with the real
// writer on the in-memory sheet and fake printers: a cancel anywhere marks
// nothing, an invoice printed marks its line by the client's closing day
// and advances the counter, a preview closed unprinted marks nothing, and
// a fee typed but not applied (left or still in its box) is applied first.
// Also the line date that holds the focus, which stops F9.
#include "JutakuFrmFixture.h"

#include "output/ui/Prt_frm.h"
#include "output/ui/SeiMitPicker.h"
#include "platform/ui/EntryGrid.h"

#include <QCheckBox>

#include <functional>

namespace kadrelo::testing {
namespace {

using commission::FeeBox;
using commission::MonthBox;
using commission::NumberBox;
using CallKind = ui::ScriptedUiServices::CallKind;

class JutakuPrintTest : public JutakuFrmTest {
protected:
    JutakuPrintTest() {
        db().execute(u"UPDATE Tor SET Sime = 20 WHERE Code = 5"_s);
        // The picker lists a line with its business category and content.
        db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '建設業')"_s);
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) "
                     u"VALUES (1, 1, 0, '建設業許可申請')"_s);
        db().execute(u"INSERT INTO SeiDno (Dno) VALUES (7)"_s);
        addCommission(120, 5);
        open();
        window->EtcExec(5, 120);
    }

    void choosePrinter(bool ok, bool preview = false) {
        f.services.queueModal([ok, preview](QDialog& dialog) {
            auto& choice = static_cast<output::Prt_frm&>(dialog);
            choice.chkPreview().setChecked(preview);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            return dialog.result();
        });
    }
    // The picker answered with the billing date 2024/12/25 and "印刷", or
    // with "キャンセル".
    void pick(bool print) {
        f.services.queueModal([print](QDialog& dialog) {
            auto& picker = static_cast<output::SeiMitPicker&>(dialog);
            picker.ebox(0).setText(u"2024"_s);
            picker.ebox(1).setText(u"12"_s);
            picker.ebox(2).setText(u"25"_s);
            (print ? picker.command() : picker.command1()).click();
            return dialog.result();
        });
    }
    void pressF9() { QTest::keyClick(window->focusWidget(), Qt::Key_F9); }

    // "SeiPrt:SeikyuHizuke:Nen/Getudo" of commission 120, and the counter.
    QString billing() {
        return db()
            .scalar(u"SELECT SeiPrt || ':' || IFNULL(SeikyuHizuke, '') || ':' || Nen || "
                    u"'/' || IFNULL(Getudo, '') FROM Jutaku WHERE Dno = 120"_s)
            .toText();
    }
    long long counter() { return db().scalar(u"SELECT Dno FROM SeiDno"_s).toLong(); }
};

TEST_F(JutakuPrintTest, ACancelAnywhereMarksNothing) {
    struct Case {
        const char* name;
        bool printerOk;
    };
    for (const Case& c :
         {Case{"printer choice cancelled", false}, Case{"picker cancelled", true}}) {
        SCOPED_TRACE(c.name);
        choosePrinter(c.printerOk);
        if (c.printerOk)
            pick(false);
        pressF9();
        EXPECT_EQ(f.services.unusedAnswers(), 0u);
    }
    EXPECT_TRUE(f.output.documents.documents.empty());
    EXPECT_EQ(billing(), u"0::0/"_s);
    EXPECT_EQ(counter(), 7);
}

TEST_F(JutakuPrintTest, AnInvoicePrintedAfterTheClosingDayBillsTheNextMonth) {
    choosePrinter(true);
    pick(true);
    window->screen().printButton->click();

    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList());
    ASSERT_EQ(f.output.documents.documents.size(), 1u);
    EXPECT_EQ(f.output.documents.documents[0].mode, output::DocumentOutput::Mode::Print);
    EXPECT_EQ(billing(), u"1:2024-12-25:2025/1"_s);
    EXPECT_EQ(counter(), 8);
    // The window keeps the status it had until the number is shown again.
    EXPECT_EQ(window->screen().status->text(), QString());
    EXPECT_TRUE(callsOf(CallKind::ShowAlert).isEmpty());
}

TEST_F(JutakuPrintTest, APreviewClosedWithoutPrintingMarksNothing) {
    f.output.documents.printFromPreview = false;
    choosePrinter(true, true);
    pick(true);
    pressF9();

    ASSERT_EQ(f.output.documents.documents.size(), 1u);
    EXPECT_EQ(f.output.documents.documents[0].mode, output::DocumentOutput::Mode::Preview);
    EXPECT_EQ(billing(), u"0::0/"_s);
    EXPECT_EQ(counter(), 7);
}

TEST_F(JutakuPrintTest, AFeeNotYetAppliedSurvivesWhatLeavesTheLine) {
    ui::ShiftJisLineEdit& code = *window->screen().ebox[0];
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"F9",
         [&] {
             choosePrinter(false);
             pressF9();
         }},
        {"client Enter",
         [&] {
             code.setFocus();
             QTest::keyClick(&code, Qt::Key_Return);
         }},
        {"F6 on the client",
         [&] {
             f.services.queueModal([](QDialog& dialog) {
                 QTest::keyClick(&dialog, Qt::Key_Escape);
                 return dialog.result();
             });
             code.setFocus();
             QTest::keyClick(&code, Qt::Key_F6);
         }},
        {"a drill-down into the open window",
         [&] {
             window->enter(TaskEntry(entries::EtcExec{5, 120}));
         }},
    };
    std::int64_t fee = 50000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(FeeBox, QString::number(++fee));
        ASSERT_TRUE(window->hasPendingEdit());
        c.act();
        EXPECT_EQ(f.services.unusedAnswers(), 0u);
        EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(fee));
        EXPECT_FALSE(window->hasPendingEdit());
    }
    EXPECT_TRUE(callsOf(CallKind::AskYesNo).isEmpty());
}

// The fee box still has the focus and its new text: F9 prints what is
// typed (stored first), and the close box stores it rather than dropping it.
TEST_F(JutakuPrintTest, AnEditStillInItsBoxIsWhatF9PrintsAndWhatClosingKeeps) {
    ui::ShiftJisLineEdit& fee = box(FeeBox);
    fee.setFocus();
    QApplication::processEvents();
    fee.setText(u"50,000"_s);
    choosePrinter(false);
    pressF9();
    EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(50000));
    EXPECT_EQ(f.services.callsOf(CallKind::ExecModal).size(), 1u) << "the printer choice";

    fee.setFocus();
    QApplication::processEvents();
    fee.setText(u"40,000"_s);
    QTest::mouseClick(window->screen().closeButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(40000));
    EXPECT_EQ(f.services.unusedAnswers(), 0u);
}

// A wrong line date holds the focus; F9 with that edit pending is refused
// with the date's own text and prints nothing, and closing asks whether to
// close without saving it.
TEST_F(JutakuPrintTest, AWrongLineDateHoldsTheFocusAndStopsF9) {
    ui::ShiftJisLineEdit& month = box(MonthBox);
    month.setFocus();
    month.setText(u"13"_s);
    QApplication::processEvents();

    QTest::mouseClick(window->screen().cmdRight, Qt::LeftButton);
    EXPECT_EQ(window->focusWidget(), &month);
    EXPECT_EQ(text(NumberBox), u"120"_s);
    ui::EntryGrid& advances = *window->screen().advances;
    QTest::mouseClick(advances.viewport(), Qt::LeftButton, {}, advances.cellRect(1, 1).center());
    EXPECT_FALSE(advances.editor().isVisible());
    box(FeeBox).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), &month);

    pressF9();
    EXPECT_TRUE(f.services.callsOf(CallKind::ExecModal).empty());
    EXPECT_EQ(f.services.callsOf(CallKind::ShowAlert).back().texts.first(),
              u"受託日を正しく入れて下さい。"_s);
    EXPECT_EQ(window->focusWidget(), &month);

    f.services.queueYesNo(false);
    QTest::mouseClick(window->screen().closeButton, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    f.services.queueYesNo(true);
    QTest::mouseClick(window->screen().closeButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace kadrelo::testing
