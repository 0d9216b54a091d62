// F9's print route on commission 123 (lines 1, 2 and 3, none billed) with
// fake printers and the recording output: the printer choice and the
// picker as the user answers them, one document per chosen line in order,
// the line recomputed before it is written, marks only for a document that
// reached a printer, and a failing line that neither stops the route nor
// gets marked.
#include "SeiMitAppFixture.h"

#include "output/ui/Prt_frm.h"
#include "output/ui/SeiMitPicker.h"
#include "output/ui/SeiMitPrintRoute.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using kadrelo::fixtures::Client;
using kadrelo::fixtures::Number;
using kadrelo::output::Prt_frm;
using kadrelo::output::SeiMitKind;
using kadrelo::output::SeiMitPicker;
using kadrelo::output::SeiMitPrintRequest;
using Kind = kadrelo::ui::ScriptedUiServices::CallKind;

namespace {

// Runs the whole print route without a user: a test queues the answers to the dialogs, then run()
// starts the route, which takes them in the order they were queued. The printer choice comes first
// and the picker second, so choosePrinter must be called before pick. Each line then reaches the
// `shown` callback before its document goes to the recording output, and the mark in Jutaku or
// Mitumori comes last. The tests compare these traces with each other and with the alerts.
class SeiMitPrintRouteTest : public ::testing::Test, protected kadrelo::fixtures::SeiMitAppFixture {
protected:
    void SetUp() override {
        addLine(u"Jutaku"_s, 2);
        addLine(u"Jutaku"_s, 3);
    }

    // The printer choice answered with OK (the preview as given) or cancel.
    void choosePrinter(bool ok, bool preview = false) {
        // The answer runs later, inside run(), so it captures by value. The cast trusts the queue
        // order: queued in the wrong place, it would treat another dialog as the printer choice.
        services.queueModal([ok, preview](QDialog& dialog) {
            auto& choice = static_cast<Prt_frm&>(dialog);
            choice.chkPreview().setChecked(preview);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            // The buttons set the result themselves, so the route sees what the dialog really
            // answers.
            return dialog.result();
        });
    }
    // The picker answered: the date 2015/12/21, then `act`, then "印刷".
    void pick(const std::function<void(SeiMitPicker&)>& act = {}) {
        // `act` is copied into the answer because the argument is gone when the dialog opens. It
        // runs after the boxes are filled and before the print button, so it can change marks or
        // even the database at that moment.
        services.queueModal([act](QDialog& dialog) {
            auto& picker = static_cast<SeiMitPicker&>(dialog);
            picker.ebox(0).setText(u"2015"_s);
            picker.ebox(1).setText(u"12"_s);
            picker.ebox(2).setText(u"21"_s);
            picker.ebox(3).setText(u"よろしくお願いします"_s);
            // Calling an empty std::function would throw, and pick() without an argument is the
            // usual case.
            if (act)
                act(picker);
            picker.command().click();
            return dialog.result();
        });
    }
    void run(std::vector<std::int16_t> listed = {1, 2, 3}, SeiMitKind kind = SeiMitKind::Invoice) {
        kadrelo::output::printSeiMit(
            app,
            SeiMitPrintRequest{kind, Number, Client, std::move(listed), [this](std::int16_t deda) {
                                   // Recorded before the test's own hook, so the line counts as
                                   // shown even if the hook then makes it fail.
                                   shown.push_back(deda);
                                   if (onShow)
                                       onShow(deda);
                               }});
    }
    // "DEda:SeikyuHizuke" of every billed line.
    QString billed() {
        // Reads only lines with SeiPrt 1, so a line that was never marked is left out; with none
        // marked the text is empty.
        return value(u"SELECT group_concat(r, ';') FROM (SELECT DEda || ':' || SeikyuHizuke AS r "
                     u"FROM Jutaku WHERE SeiPrt = 1 ORDER BY DEda)"_s)
            .toText();
    }

    std::vector<std::int16_t> shown;
    // Runs between showing a line and writing its document, which lets a test look at the database
    // or cause a failure at that point.
    std::function<void(std::int16_t)> onShow;
};

TEST_F(SeiMitPrintRouteTest, CancelAtThePrinterChoiceOrThePickerPrintsNothing) {
    choosePrinter(false);
    run();
    // Only the printer choice was opened; its cancel ends the route before the picker.
    EXPECT_EQ(services.callsOf(Kind::ExecModal).size(), 1u);

    choosePrinter(true);
    services.queueModal([](QDialog& dialog) {
        static_cast<SeiMitPicker&>(dialog).command1().click();
        return dialog.result();
    });
    run();

    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(billed(), QString());
    // Both answers of the second run were used, so the picker really opened and it was its cancel
    // that stopped the print.
    EXPECT_EQ(services.unusedAnswers(), 0u);
}

TEST_F(SeiMitPrintRouteTest, WindowWithoutListedLinesOpensNoPicker) {
    choosePrinter(true);
    // The empty list replaces the default of three lines. No picker answer is queued, and the
    // count of one dialog shows that none was needed.
    run({});
    EXPECT_EQ(services.callsOf(Kind::ExecModal).size(), 1u);
    EXPECT_TRUE(printer.documents.empty());
}

TEST_F(SeiMitPrintRouteTest, ChosenLinesPrintInOrderWithTheRemarkAndAreMarked) {
    choosePrinter(true);
    pick([](SeiMitPicker& picker) { Q_EMIT picker.list().cellClicked(2, 0); });
    run();

    EXPECT_EQ(shown, (std::vector<std::int16_t>{1, 3}));
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[0].mode, kadrelo::output::DocumentOutput::Mode::Print);
    EXPECT_EQ(document()[u"A45"_s], u"よろしくお願いします"_s);
    EXPECT_EQ(billed(), u"1:2015-12-21;3:2015-12-21"_s);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SeiMitPrintRouteTest, LinesGoneOrNotListedArePassedOverWithoutAMessage) {
    choosePrinter(true);
    pick([this](SeiMitPicker&) { db().execute(u"DELETE FROM Jutaku WHERE DEda = 3"_s); });
    run({1, 3});

    EXPECT_EQ(shown, std::vector<std::int16_t>{1});
    EXPECT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(billed(), u"1:2015-12-21"_s);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SeiMitPrintRouteTest, LineIsRecomputedAndStoredBeforeItIsWritten) {
    // Spoils the stored amounts, so right figures later can only come from a new calculation.
    db().execute(u"UPDATE Jutaku SET Tatekae = 0, Keihi = 0, KZei = 0 WHERE DEda = 1"_s);
    // The line has not been written yet when this runs, so finding 9,000 yen in the table shows
    // that the new amounts were stored first. The column holds the scaled value, hence raw().
    onShow = [this](std::int16_t) {
        EXPECT_EQ(value(u"SELECT Tatekae FROM Jutaku WHERE DEda = 1"_s).toLong(),
                  kadrelo::fixtures::yen(9000).raw());
    };
    choosePrinter(true);
    pick([](SeiMitPicker& picker) {
        Q_EMIT picker.list().cellClicked(2, 0);
        Q_EMIT picker.list().cellClicked(3, 0);
    });
    run();

    // Also proves that the check in the hook ran; a hook never called would fail nothing.
    ASSERT_EQ(shown, std::vector<std::int16_t>{1});
    EXPECT_EQ(document()[u"D14"_s], u"¥128,790-"_s);
}

TEST_F(SeiMitPrintRouteTest, EstimateUsesItsOwnPickerAndMarksOnlyTheEstimateLine) {
    choosePrinter(true);
    pick();
    run({1}, SeiMitKind::Estimate);

    const auto modals = services.callsOf(Kind::ExecModal);
    // Stops the test before modals[1], the picker, is read from a list that is too short.
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[1].texts.value(0), u"HelpMitPrt_frm"_s);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(document()[u"F1"_s], u"見  積  書"_s);
    EXPECT_EQ(value(u"SELECT MitumoriHizuke || ' ' || MitPrt FROM Mitumori"_s).toText(),
              u"2015-12-21 1"_s);
    EXPECT_EQ(billed(), QString());
}

TEST_F(SeiMitPrintRouteTest, PreviewMarksOnlyWhenPrintedFromIt) {
    for (const bool printedFromPreview : {false, true}) {
        SCOPED_TRACE(printedFromPreview ? "printed from the preview" : "preview closed");
        // Lines already billed would come up unmarked in the picker, so both passes start from
        // unbilled ones.
        db().execute(u"UPDATE Jutaku SET SeiPrt = 0, SeikyuHizuke = NULL"_s);
        printer.printFromPreview = printedFromPreview;
        choosePrinter(true, true);
        pick([](SeiMitPicker& picker) { Q_EMIT picker.list().cellClicked(3, 0); });
        run();

        // Documents add up over the two passes, so the last one is looked at.
        EXPECT_EQ(printer.documents.back().mode, kadrelo::output::DocumentOutput::Mode::Preview);
        EXPECT_EQ(billed(), printedFromPreview ? u"1:2015-12-21;2:2015-12-21"_s : QString());
    }
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SeiMitPrintRouteTest, FailingLineShowsWhyStaysUnmarkedAndTheNextLinePrints) {
    const QString templatePath = QDir(folder.path()).filePath(u"Prt/請求書.xls"_s);
    const QString setAside = templatePath + u".aside"_s;
    struct Case {
        const char* what;
        std::function<void(bool firstLine)> failFirstLine;
        QString reason;
    };
    const Case cases[] = {
        {"a refusing printer",
         [this](bool firstLine) {
             printer.failure = firstLine ? u"プリンタが応答しません"_s : QString();
         },
         u"プリンタが応答しません"_s},
        {"a missing template",
         [&](bool firstLine) {
             ASSERT_TRUE(firstLine ? QFile::rename(templatePath, setAside)
                                   : QFile::rename(setAside, templatePath));
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(u"UPDATE Jutaku SET SeiPrt = 0, SeikyuHizuke = NULL"_s);
        // Alerts and documents are counted for each case, so those of the previous one have to go.
        services.clearCalls();
        printer.documents.clear();
        onShow = [&](std::int16_t deda) { c.failFirstLine(deda == 1); };
        choosePrinter(true);
        pick([](SeiMitPicker& picker) { Q_EMIT picker.list().cellClicked(2, 0); });
        run();

        const QStringList shownAlerts = alerts();
        ASSERT_EQ(shownAlerts.size(), 1);
        EXPECT_TRUE(shownAlerts[0].startsWith(u"No.123-1 の請求書を出力できませんでした。\n"_s))
            << shownAlerts[0].toStdString();
        EXPECT_TRUE(shownAlerts[0].contains(c.reason));
        EXPECT_EQ(printer.documents.size(), 1u);
        EXPECT_EQ(billed(), u"3:2015-12-21"_s);
    }
}

} // namespace
