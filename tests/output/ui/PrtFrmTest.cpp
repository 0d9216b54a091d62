// The printer choice on fake printers: the list and the default printer's
// set-up as the window loads, a pick that makes another printer the default
// at once, the page set-up that changes its paper and orientation, and the
// flags after OK, cancel and the close box, played through the scripted
// UI services as every print command shows the window.
#include "output/ui/Prt_frm.h"
#include "platform/print/FakePrinters.h"
#include "platform/ui/ScriptedUiServices.h"
#include "startup/core/Session.h"

#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using kadrelo::output::Prt_frm;
using kadrelo::print::PrinterSetup;
using Kind = kadrelo::ui::ScriptedUiServices::CallKind;

namespace {

// Tests the window on two fake printers whose port, paper and orientation all differ, so every
// label shows which printer it was read from. Building the window loads it from the printers and
// the session; choose() then runs it modally with a scripted user and hands back its flag. Results
// are read from three places: that flag, the two session values shared with the print commands,
// and the state of the fake printers. Answers must be queued before the dialog that uses them is
// opened.
class PrtFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        printers.addPrinter(u"事務所"_s, PrinterSetup{u"socket://192.168.1.20:9100"_s,
                                                      QPageSize(QPageSize::A4),
                                                      QPageLayout::Portrait,
                                                      {},
                                                      {}});
        printers.addPrinter(u"受付"_s, PrinterSetup{u"smb://fileserver/uketuke"_s,
                                                    QPageSize(QPageSize::EnvelopeC5),
                                                    QPageLayout::Landscape,
                                                    {},
                                                    {}});
        printers.makeDefault(u"事務所"_s);
        // Both shared values start as set, so a test can see that loading keeps the preview value
        // and clears the other.
        session.gPreview = true;
        session.gExcelSave = 1;
    }

    // Loads the window and shows it modally as a print command does; the
    // user's part is played by act.
    std::int16_t choose(const std::function<void(Prt_frm&)>& act) {
        // Capturing act by reference is sound because the answer is used by execModal() below,
        // before choose() returns.
        ui.queueModal([&](QDialog& dialog) {
            act(static_cast<Prt_frm&>(dialog));
            return dialog.result();
        });
        Prt_frm window(session, ui, printers);
        ui.execModal(window);
        // The flag is read while the window still exists, after the modal run has ended.
        return window.flag;
    }

    kadrelo::Session session;
    kadrelo::ui::ScriptedUiServices ui;
    kadrelo::print::FakePrinters printers;
};

TEST_F(PrtFrmTest, LoadListsThePrintersAndShowsTheDefaultPrinter) {
    Prt_frm window(session, ui, printers);
    ASSERT_EQ(window.cbox().count(), 2);
    EXPECT_EQ(window.cbox().itemText(0), u"事務所"_s);
    EXPECT_EQ(window.cbox().itemText(1), u"受付"_s);
    EXPECT_EQ(window.cbox().currentText(), u"事務所"_s);
    EXPECT_EQ(window.sPrtName().text(), u"事務所"_s);
    EXPECT_EQ(window.sPort().text(), u"socket://192.168.1.20:9100"_s);
    EXPECT_EQ(window.sPaperSize().text(), u"A4、210 x 297 mm"_s);
    EXPECT_EQ(window.sOrientation().text(), u"縦"_s);
    EXPECT_EQ(window.windowTitle(), u"印刷"_s);

    EXPECT_EQ(window.flag, 0);
    // Loading alone has already put this back from 1 to 0, before any button is pressed, while
    // gPreview is only read to fill its check box.
    EXPECT_EQ(session.gExcelSave, 0);
    EXPECT_FALSE(window.chkExcel().isChecked());
    EXPECT_TRUE(window.chkPreview().isChecked());
}

TEST_F(PrtFrmTest, OkSetsTheFlagAndBothSharedFlags) {
    const std::int16_t flag = choose([](Prt_frm& window) {
        window.chkExcel().setChecked(true);
        window.chkPreview().setChecked(false);
        window.cmsOK().click();
    });
    // OK leaves -1 in the flag; cancel and the close box leave 0.
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(session.gExcelSave, 1);
    EXPECT_FALSE(session.gPreview);

    // The next opening shows the preview box as this OK left it.
    Prt_frm next(session, ui, printers);
    EXPECT_FALSE(next.chkPreview().isChecked());
    // The Excel choice lasts for one opening only: the OK above stored 1, and loading the next
    // window cleared it again.
    EXPECT_FALSE(next.chkExcel().isChecked());
    EXPECT_EQ(session.gExcelSave, 0);
}

TEST_F(PrtFrmTest, CancelAndTheCloseBoxLeaveTheFlagAtZero) {
    const std::function<void(Prt_frm&)> endings[] = {
        [](Prt_frm& window) {
            window.chkExcel().setChecked(true);
            window.chkPreview().setChecked(false);
            window.cmdCancel().click();
        },
        [](Prt_frm& window) {
            window.chkExcel().setChecked(true);
            window.chkPreview().setChecked(false);
            // Shown first so that close() acts on an open window, as the close box would.
            window.show();
            window.close();
        },
    };
    for (const auto& ending : endings) {
        // Set again for each ending, because loading the window in the previous round cleared
        // gExcelSave.
        session.gPreview = true;
        session.gExcelSave = 1;
        EXPECT_EQ(choose(ending), 0);
        // Both boxes were changed before the window ended, yet the session keeps its preview
        // value: the boxes are copied only on OK.
        EXPECT_TRUE(session.gPreview);
        EXPECT_EQ(session.gExcelSave, 0);
    }
}

TEST_F(PrtFrmTest, APickMakesThePrinterTheDefaultEvenWhenCancelled) {
    const std::int16_t flag = choose([](Prt_frm& window) {
        // The list opens on the default printer at index 0, so one step down picks index 1.
        QTest::keyClick(&window.cbox(), Qt::Key_Down);
        EXPECT_EQ(window.sPrtName().text(), u"受付"_s);
        EXPECT_EQ(window.sPort().text(), u"smb://fileserver/uketuke"_s);
        // The size is that of the upright paper, 162 x 229 and not 229 x 162, although this
        // printer is set to landscape. The orientation has its own label.
        EXPECT_EQ(window.sPaperSize().text(), u"封筒 C5、162 x 229 mm"_s);
        EXPECT_EQ(window.sOrientation().text(), u"横"_s);
        window.cmdCancel().click();
    });
    EXPECT_EQ(flag, 0);
    // Exactly one change is recorded, so neither the fixture's makeDefault() nor the loading of
    // the window counts as one. Cancel does not take the pick back.
    EXPECT_EQ(printers.defaultChanges(), QStringList{u"受付"_s});
    EXPECT_EQ(printers.defaultPrinter(), u"受付"_s);
}

TEST_F(PrtFrmTest, ARefusedPickIsReportedAndTheDefaultStays) {
    // Set before the window is built; loading still works, and only the attempt to change the
    // default meets the failure.
    printers.failWith(u"lpoptions: Unable to save defaults."_s);
    choose([](Prt_frm& window) {
        QTest::keyClick(&window.cbox(), Qt::Key_Down);
        // The fields must go on describing the printer that really is the default, not the one
        // picked in vain.
        EXPECT_EQ(window.sPrtName().text(), u"事務所"_s);
        window.cmsOK().click();
    });
    const auto boxes = ui.callsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].texts[0].startsWith(u"通常のプリンターに設定できませんでした。"_s));
    EXPECT_EQ(printers.defaultPrinter(), u"事務所"_s);
}

TEST_F(PrtFrmTest, PageSetUpChangesThePrintersPaperAndOrientation) {
    // The page set-up is a second dialog opened from inside the first, so its answer is queued
    // here, just before the click that opens it.
    choose([this](Prt_frm& window) {
        // The user's choice in the page set-up: A5, landscape, then OK.
        ui.queueModal([](QDialog& dialog) {
            QPrinter* printer = static_cast<QPageSetupDialog&>(dialog).printer();
            // The set-up must start from the printer's current paper, or an OK without changes
            // would replace it.
            EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
            printer->setPageSize(QPageSize(QPageSize::A5));
            printer->setPageOrientation(QPageLayout::Landscape);
            // No button is clicked; the returned code alone decides between OK and cancel.
            return static_cast<int>(QDialog::Accepted);
        });
        window.cmdPropaty().click();
        EXPECT_EQ(window.sPaperSize().text(), u"A5、148 x 210 mm"_s);
        EXPECT_EQ(window.sOrientation().text(), u"横"_s);

        // A page set-up closed with cancel changes nothing.
        ui.queueModal([](QDialog& dialog) {
            // The paper is really changed on the dialog's own QPrinter before the cancel, which
            // shows that its values are taken over only when the dialog is accepted.
            static_cast<QPageSetupDialog&>(dialog).printer()->setPageSize(
                QPageSize(QPageSize::JisB5));
            return static_cast<int>(QDialog::Rejected);
        });
        window.cmdPropaty().click();
        EXPECT_EQ(window.sPaperSize().text(), u"A5、148 x 210 mm"_s);
        window.cmsOK().click();
    });
    // The accepted values must reach the printer's stored set-up and not just the labels.
    EXPECT_EQ(printers.setup(u"事務所"_s).pageSize.id(), QPageSize::A5);
    EXPECT_EQ(printers.setup(u"事務所"_s).orientation, QPageLayout::Landscape);
    EXPECT_EQ(ui.unusedAnswers(), 0u);
}

TEST_F(PrtFrmTest, WithoutPrintersTheFieldsStayBlankAndOkStillGoesOn) {
    // A separate, empty list is needed because the fixture's printers are already filled; choose()
    // always uses those, so the window is run by hand here.
    kadrelo::print::FakePrinters none;
    ui.queueModal([](QDialog& dialog) {
        static_cast<Prt_frm&>(dialog).cmsOK().click();
        return dialog.result();
    });
    Prt_frm window(session, ui, none);
    EXPECT_EQ(window.cbox().count(), 0);
    for (const QLabel* field :
         {&window.sPrtName(), &window.sPort(), &window.sPaperSize(), &window.sOrientation()})
        EXPECT_TRUE(field->text().isEmpty());
    ui.execModal(window);
    // OK sets the flag without asking whether there is a printer to print on.
    EXPECT_EQ(window.flag, -1);
}

} // namespace
