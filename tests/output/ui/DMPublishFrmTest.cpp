// The address-label window and its opener: the list windows' rows open the
// shared window; "印刷" goes through the printer choice to the chosen
// printer (its own printable area), or sheet by sheet to the preview; a
// failing printer ends the run with "エラー:" and closes the wait window;
// a layout without labels and an empty TempDM stop before the choice.
#include "output/core/LabelLayoutStore.h"
#include "output/ui/DMPublish_frm.h"
#include "output/ui/FM.h"
#include "output/ui/LabelWindowOpener.h"
#include "output/ui/Prt_frm.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/SchemaSetup.h"
#include "support/AppFixture.h"
#include "support/FileContents.h"
#include "support/ScriptedModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::output::DMPublish_frm;
using kadrelo::output::FM;
using kadrelo::output::Prt_frm;
using kadrelo::testing::whenShownModally;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Stops at the first pixel that is not pure opaque white. An image without pixels has no ink.
bool hasInk(const QImage& page) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// The constructor prepares what a label run needs: the scratch tables, one customer, a saved
// layout and two printers. A test then fills TempDM through the opener or addLabels(), opens the
// window, and sets up the answer to the printer choice before it presses the print button.
class DMPublishFrmTest : public ::testing::Test {
protected:
    DMPublishFrmTest() {
        // TempDM has to exist before a test or the opener can put labels into it.
        schema::createScratchTables(db());
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, Yubin, Addr1, Addr2, Addr3) "
                     u"VALUES (15, '山田 太郎', 1, '123-4567', '東京都', '千代田区丸の内1-1', "
                     u"' ')"_s);
        // 3 across and 7 down make 21 labels a sheet, the number behind the sheet and job counts
        // below.
        output::SaveLayout(f.session, {u"3"_s, u"7"_s, u"10"_s, u"10"_s, u"70"_s, u"40"_s, u"0"_s,
                                       u"0"_s, QString(), u"A4"_s, u"テスト"_s});
        // A has a margin on all sides and B none, so the two printers differ in their printable
        // area.
        print::PrinterSetup a{u"socket://a"_s,
                              QPageSize(QPageSize::A4),
                              QPageLayout::Portrait,
                              {},
                              QMargins(5, 5, 5, 5)};
        print::PrinterSetup b{
            u"socket://b"_s, QPageSize(QPageSize::A4), QPageLayout::Portrait, {}, QMargins()};
        f.output.printers.addPrinter(u"A"_s, a);
        f.output.printers.addPrinter(u"B"_s, b);
        // With A as the default, a job on B can only come from the choice made in the window.
        f.output.printers.makeDefault(u"A"_s);
    }

    void open() {
        window = std::make_unique<DMPublish_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window gets no argument: the labels wait in TempDM, not in the call.
        window->init(TaskArgument{});
    }

    // The printer choice: B picked, the preview as given, OK.
    void chooseB(bool preview) {
        // Only registers the steps, which run when the choice window appears, so this must be
        // called before the print button is clicked.
        whenShownModally<Prt_frm>(f.services, [preview](Prt_frm& choice) {
            EXPECT_FALSE(choice.chkExcel().isVisible());
            // The list starts on the default printer A, and one step down reaches B.
            QTest::keyClick(&choice.cbox(), Qt::Key_Down);
            choice.chkPreview().setChecked(preview);
            choice.cmsOK().click();
        });
    }

    // Codes start at 100, so these rows are never taken for the blank ones that blankRows()
    // counts. For example, 22 labels get the codes 100 to 121.
    void addLabels(int count) {
        for (int code = 100; code < 100 + count; ++code)
            db().execute(u"INSERT INTO TempDM (Code, Namae, Yubin, Addr1, Addr2, Addr3) "
                         u"VALUES (?, ?, ' ', ' ', ' ', ' ')"_s,
                         {code, u"顧客%1"_s.arg(code)});
    }

    // A code of zero or less belongs to no customer. The tests use this to check that a run leaves
    // no such rows behind, even when it fails.
    long long blankRows() {
        return db().scalar(u"SELECT COUNT(*) FROM TempDM WHERE Code <= 0"_s).toLong();
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(CallKind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }

    // The session's own connection: TempDM is its scratch table.
    db::Database& db() { return f.session.db(); }

    fixtures::AppOnFolder f;
    std::unique_ptr<DMPublish_frm> window;
};

TEST_F(DMPublishFrmTest, TheOpenerFillsTempDMAndOpensTheSharedWindow) {
    // An empty selection opens nothing.
    output::openLabelWindow(f.app, {});
    EXPECT_TRUE(f.opener.calls.empty());

    // The code is matched despite the blanks around it.
    output::openLabelWindow(f.app, {{u" 15 "_s, u"山田 太郎"_s}});
    // The opener here records the call without showing a window, which is why the other tests
    // create theirs in open().
    ASSERT_EQ(f.opener.calls.size(), 1u);
    EXPECT_EQ(f.opener.calls.front().className, u"DMPublish_frm"_s);
    EXPECT_EQ(f.opener.calls.front().entry, TaskEntry{entries::Init{}});
    // The caller passed only code and name, so the address was looked up in Tor.
    EXPECT_EQ(db().scalar(u"SELECT Addr2 FROM TempDM WHERE Code = 15"_s).toText(),
              u"千代田区丸の内1-1"_s);
}

TEST_F(DMPublishFrmTest, PrintsOnTheChosenPrinterFromTheStartPlace) {
    output::openLabelWindow(f.app, {{u"15"_s, u"山田 太郎"_s}});
    open();
    EXPECT_EQ(window->windowTitle(), u"DM"_s);
    EXPECT_EQ(window->startRow().text(), u"1"_s);
    window->startRow().setText(u"2"_s);
    // Row 2, column 3 skips (2 - 1) × 3 + (3 - 1) = 5 places. The label takes the sixth of 21, so
    // one sheet is enough.
    window->startColumn().setText(u"3"_s);
    chooseB(false);
    window->printButton().click();

    const auto& jobs = f.output.printers.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs.front().printer, u"B"_s);
    // Labels are placed in millimetres on pre-cut sheets, and a page scaled to fit would miss
    // them.
    EXPECT_TRUE(jobs.front().unscaled);
    // Text taken from a PDF can hold compatibility forms of the same characters. Form KC folds
    // them, so the comparison does not depend on the font.
    const QString text =
        kadrelo::testing::pdfText(jobs.front().pdf).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(u"〒 123-4567"_s)) << text.toStdString();
    // The stored name has no "様": the run adds it.
    EXPECT_TRUE(text.contains(u"山田 太郎 様"_s)) << text.toStdString();
    EXPECT_EQ(blankRows(), 0);
    EXPECT_TRUE(alerts().isEmpty());
    const auto waits = f.services.callsOf(CallKind::ShowWait);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits.front().texts.first(), u"ＤＭ発行中です。"_s);
    EXPECT_EQ(f.services.callsOf(CallKind::HideWait).size(), 1u);
    // The window stays open with its start place for the next sheet.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->startColumn().text(), u"3"_s);
}

TEST_F(DMPublishFrmTest, ThePreviewShowsEachSheetAndPrintsNothing) {
    // One label more than a sheet holds: 21 on the first and 1 on the second.
    addLabels(22);
    open();
    chooseB(true);
    int sheets = 0;
    // Each preview window uses up one set of steps, so two are lined up before the click. The
    // counter proves that both ran.
    for (int sheet = 0; sheet < 2; ++sheet) {
        whenShownModally<FM>(f.services, [&sheets](FM& preview) {
            ++sheets;
            EXPECT_EQ(preview.windowTitle(), u"printTest"_s);
            EXPECT_TRUE(preview.windowState().testFlag(Qt::WindowMaximized));
            EXPECT_GT(preview.page().height(), preview.page().width());
            EXPECT_TRUE(hasInk(preview.page()));
        });
    }
    window->printButton().click();
    EXPECT_EQ(sheets, 2);
    EXPECT_TRUE(f.output.printers.jobs().empty());
    EXPECT_TRUE(f.session.gPreview);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(DMPublishFrmTest, AFailingPrinterEndsTheRunWithTheErrorAndClosesTheWaitWindow) {
    addLabels(50);
    // 50 labels from column 2 fill 51 places, so three sheets of 21, 21 and 9. The first job goes
    // through, the second fails and the third is not sent.
    f.output.printers.failJobsFrom(2, u"紙詰まり"_s);
    open();
    window->startColumn().setText(u"2"_s);
    chooseB(false);
    window->printButton().click();

    EXPECT_EQ(f.output.printers.jobs().size(), 1u);
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().front().startsWith(u"エラー:"_s)) << alerts().front().toStdString();
    EXPECT_TRUE(alerts().front().contains(u"紙詰まり"_s)) << alerts().front().toStdString();
    EXPECT_EQ(f.services.callsOf(CallKind::ShowWait).size(), 1u);
    // The wait window is closed once on the failing path too, otherwise it would stay over the
    // application.
    EXPECT_EQ(f.services.callsOf(CallKind::HideWait).size(), 1u);
    EXPECT_EQ(blankRows(), 0);
}

TEST_F(DMPublishFrmTest, NoLabelsOrNoLayoutStopBeforeThePrinterChoice) {
    open();
    // With TempDM empty the click ends silently, without an alert or a choice.
    window->printButton().click();
    EXPECT_TRUE(f.services.callsOf(CallKind::ExecModal).empty());
    EXPECT_TRUE(alerts().isEmpty());

    addLabels(1);
    // The window is already open when the setting goes, so the layout is checked at the click and
    // not at opening.
    db().execute(u"DELETE FROM UserOP WHERE Code = 10"_s);
    window->printButton().click();
    EXPECT_TRUE(f.services.callsOf(CallKind::ExecModal).empty());
    EXPECT_EQ(alerts(), QStringList{u"DMシール設定を確認して下さい。"_s});
}

TEST_F(DMPublishFrmTest, EnterRunsFromTheRowToThePrintButton) {
    open();
    window->startRow().setFocus();
    QTest::keyClick(&window->startRow(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &window->startColumn());
    // The number is selected on arrival, so typing replaces it.
    EXPECT_TRUE(window->startColumn().hasSelectedText());
    QTest::keyClick(&window->startColumn(), Qt::Key_Up);
    EXPECT_EQ(window->focusWidget(), &window->startRow());
    // Up in the first box has nowhere to go and keeps the focus.
    QTest::keyClick(&window->startRow(), Qt::Key_Up);
    EXPECT_EQ(window->focusWidget(), &window->startRow());
    QTest::keyClick(&window->startRow(), Qt::Key_Return);
    QTest::keyClick(&window->startColumn(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &window->printButton());
}

} // namespace
