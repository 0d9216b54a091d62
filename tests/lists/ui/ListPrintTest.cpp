// F9 and F8 of the list windows on the in-memory sheet and fake printers:
// the printer choice first, one output per page from the template, the
// progress in the status line, the creation date of the day the window
// opened, failures shown and nothing claimed; the export's title and
// condition line.
#include "lists/ui/JikenList_frm.h"
#include "lists/ui/JutakuList_frm.h"
#include "lists/ui/Kensaku_frm.h"
#include "lists/ui/TorList_frm.h"
#include "lists/ui/UketukeList_frm.h"

#include "output/ui/Prt_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/XlsText.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

using Kind = ui::ScriptedUiServices::CallKind;

// Both list windows are opened on one application whose dialogs, alerts and printed documents are
// scripted or recorded, so a test queues its answers first, clicks, and then reads what was
// recorded.
class ListPrintTest : public ::testing::Test {
protected:
    ListPrintTest() {
        // The clock is set before init because the creation date printed later is that of the day
        // the window opened.
        app.session.setClock([] { return QDateTime(QDate(2015, 4, 1), QTime(10, 0)); });
        intakes.init();
        ledger.init();
    }

    // Rows whose first cell is the row number and whose date cells were
    // filled from a full date.
    static void fill(ui::Grid& grid, int rows, int dateColumn) {
        // The grid is emptied first, so the numbers 1 to rows are the only data rows however often
        // a test fills it.
        grid.clear();
        std::vector<ui::GridCells> cells;
        for (int r = 1; r <= rows; ++r) {
            // A row is made as wide as the grid, so dateColumn must be below grid.cols(); nothing
            // here checks it.
            std::vector<ui::GridCell> row(static_cast<std::size_t>(grid.cols()));
            row[0] = ui::GridCell::number(r);
            // The year 2030 is far from the 2015 clock, so a printed 2030/01/05 can only have come
            // from the cell and not from the creation date.
            row[static_cast<std::size_t>(dateColumn)] = ui::GridCell::date(QDate(2030, 1, 5));
            cells.emplace_back(row);
        }
        grid.appendDataRows(std::move(cells));
    }

    // The dialog runs inside the click on the print button, so the answer has to be queued before
    // that click, once for each print that gets as far as asking. The cast takes the next dialog
    // to be the printer choice without checking.
    void answerPrinterChoice(bool ok) {
        app.services.queueModal([ok](QDialog& dialog) {
            auto& choice = static_cast<output::Prt_frm&>(dialog);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            return ok ? 1 : 0;
        });
    }

    // Each entry is one recorded document, not one printed page. The in-memory sheet dumps a cell
    // as its address and value, with texts in quotes and numbers without, which is the form the
    // checks search for.
    QStringList pages() const {
        QStringList dumps;
        for (const auto& document : app.output.documents.documents)
            dumps << QString::fromUtf8(document.pdf);
        return dumps;
    }

    void setStart(const QString& y, const QString& m, const QString& d) {
        intakes.screen().ebox[FromYear]->setText(y);
        intakes.screen().ebox[FromMonth]->setText(m);
        intakes.screen().ebox[FromDay]->setText(d);
    }

    // The windows are built from app, so it is declared before them; it is then also destroyed
    // after them.
    fixtures::AppOnFolder app;
    UketukeList_frm intakes{app.app};
    JikenList_frm ledger{app.app};
};

TEST_F(ListPrintTest, TheIntakeListPrintsAPagePerEighteenRecords) {
    setStart(u"2015"_s, u"4"_s, u"1"_s);
    fill(intakes.list(), 19, 1);
    // The clock passes midnight after the window was opened. The print below must still carry
    // 2015/04/01, the day of opening.
    app.session.setClock([] { return QDateTime(QDate(2015, 4, 2), QTime(0, 5)); });
    answerPrinterChoice(true);
    intakes.screen().print->click();

    // One document: page 2 is the template's 43 rows copied below page 1.
    const QStringList printed = pages();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"A1 \"作成日: 2015/04/01\""_s)) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].contains(u"J1 \"Page 1\""_s));
    EXPECT_TRUE(printed[0].contains(u"A4 \"2015/4/1～\""_s));
    // A record takes two sheet rows from row 8 on, so record 18 starts at 8 + 17 * 2 = 42 and its
    // second row, with the date, is 43, the last of the page.
    EXPECT_TRUE(printed[0].contains(u"A43 \"2030/01/05\""_s)) << "record 18's full date";
    EXPECT_TRUE(printed[0].contains(u"J44 \"Page 2\""_s));
    // Record 19 opens page 2 at row 8 + 43 = 51. The line break in the search text ends the value,
    // so 190 would not pass for 19. A record 20 would stand at A53, which must stay empty.
    EXPECT_TRUE(printed[0].contains(u"A51 19\n"_s));
    EXPECT_FALSE(printed[0].contains(u"A53 "_s));
    EXPECT_EQ(intakes.screen().message->text(), u"19/19"_s);
    EXPECT_EQ(app.output.engine.openSheets(), 0);
}

// The texts a label showed as it was drawn.
class DrawnTexts : public QObject {
public:
    // The filter sees a paint event before the label handles it, so the text noted is the one
    // about to be drawn. Repeated paintings of the same text are noted once, which keeps an extra
    // repaint from upsetting the comparison.
    explicit DrawnTexts(QLabel& label) : m_label(label) { label.installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.back() != m_label.text()))
            texts << m_label.text();
        // The event is passed on through the base class, which does not consume it, so the label
        // is still painted.
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel& m_label;
};

TEST_F(ListPrintTest, TheProgressCountsEveryRow) {
    setStart(u"2015"_s, u"4"_s, u"1"_s);
    fill(intakes.list(), 19, 1);
    intakes.show();
    // A window that is not yet on the screen gets no paint events, so the test waits for it before
    // it starts to listen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&intakes));
    DrawnTexts drawn(*intakes.screen().message);
    answerPrinterChoice(true);
    intakes.screen().print->click();
    QStringList expected;
    for (int j = 1; j <= 19; ++j)
        expected << QString::number(j) + u"/19"_s;
    // Setting the label's text is not enough to pass: every count from 1/19 to 19/19 must have
    // been painted during the print, with none skipped by paint events being merged.
    EXPECT_EQ(drawn.texts, expected);
}

// The progress window's 中止 (or Esc) ends the print where it is: nothing
// goes out and the workbook is closed; a print run to its end shows the
// window the whole way and closes it.
TEST_F(ListPrintTest, AStoppedPrintPutsOutNothing) {
    // Forty records need three pages (18 + 18 + 4), yet a print run to its end gives one document.
    fill(intakes.list(), 40, 1);
    // 7 stops the print at the seventh record and 0 lets it run through. The full run comes
    // second, so it also shows that a stopped print does not hinder the next one.
    for (const int stopAt : {7, 0}) {
        SCOPED_TRACE(stopAt);
        // Calls and documents pile up in the fixture, so both are emptied to make the counts below
        // those of this run alone.
        app.services.clearCalls();
        app.output.documents.documents.clear();
        if (stopAt > 0)
            app.services.stopProgressAt(stopAt);
        answerPrinterChoice(true);
        intakes.screen().print->click();
        const auto shown = app.services.callsOf(Kind::ShowProgress);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].texts, (QStringList{intakes.windowTitle(), u"40"_s}));
        EXPECT_EQ(app.services.callsOf(Kind::HideProgress).size(), 1u);
        EXPECT_EQ(pages().size(), stopAt > 0 ? 0 : 1);
        // The status line keeps the count at which the print ended, 7/40 when stopped.
        EXPECT_EQ(intakes.screen().message->text(), stopAt > 0 ? u"7/40"_s : u"40/40"_s);
        EXPECT_EQ(app.output.engine.openSheets(), 0);
    }
}

TEST_F(ListPrintTest, NothingPrintsWithoutRowsAPrinterOrATemplate) {
    intakes.screen().print->click();
    EXPECT_TRUE(app.services.callsOf(Kind::ExecModal).empty()) << "a header-only list asks nothing";

    fill(intakes.list(), 3, 1);
    // The text is a marker: a print cancelled at the printer choice must leave the status line as
    // it was.
    intakes.screen().message->setText(u"前"_s);
    answerPrinterChoice(false);
    intakes.screen().print->click();
    EXPECT_TRUE(pages().isEmpty());
    EXPECT_EQ(intakes.screen().message->text(), u"前"_s);

    // The template is taken away only now, after the cancelled print, so that the missing file is
    // the one reason left for nothing to be printed.
    ASSERT_TRUE(QFile::remove(app.folder.path() + u"/Prt/受付一覧.xls"_s));
    answerPrinterChoice(true);
    intakes.screen().print->click();
    EXPECT_TRUE(pages().isEmpty());
    EXPECT_EQ(app.services.callsOf(Kind::ShowAlert).size(), 1u) << "the missing template is told";
    EXPECT_EQ(app.output.engine.openSheets(), 0);
}

TEST_F(ListPrintTest, ThePrinterFailingEndsThePrintWithItsMessage) {
    fill(ledger.list(), 35, 1);
    // With this set, handing over the finished document fails. The print must then record no
    // document, show one alert and still close its workbook.
    app.output.documents.failure = u"プリンタがありません"_s;
    answerPrinterChoice(true);
    ledger.screen().print->click();
    EXPECT_TRUE(pages().isEmpty());
    ASSERT_EQ(app.services.callsOf(Kind::ShowAlert).size(), 1u);
    EXPECT_EQ(app.output.engine.openSheets(), 0);
}

TEST_F(ListPrintTest, F8ExportsWithTheTitleAndTheConditionLine) {
    fill(intakes.list(), 2, 1);
    // Only the start of the period is filled in, so the expected condition line ends in an open ～.
    setStart(u"2015"_s, u"4"_s, u"1"_s);
    intakes.screen().excel->click();
    const auto opened = app.services.callsOf(Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    const QString file = QUrl(opened[0].texts[0]).toLocalFile();
    const QString dump = kadrelo::testing::xlsText(file);
    EXPECT_TRUE(dump.contains(u"\"受付一覧表\""_s)) << dump.toStdString();
    EXPECT_TRUE(dump.contains(u"A4 \"      受付日: 2015/4/1～\""_s)) << dump.toStdString();
    // The directory that holds the export is removed with everything in it, not just the file.
    QDir(QFileInfo(file).path()).removeRecursively();

    ledger.screen().excel->click();
    // The recorded calls were not cleared, so the count staying at 1 means the second click opened
    // nothing.
    EXPECT_EQ(app.services.callsOf(Kind::OpenUrl).size(), 1u) << "an empty list exports nothing";
}

// The other lists on the same print and export: the client list prints its
// marked rows only, the commission list its totals row, and the search
// exports its date segments.
TEST_F(ListPrintTest, TheClientCommissionAndSearchListsPrintAndExport) {
    TorList_frm clients(app.app);
    clients.init();
    // The middle row stays without a mark, which shows whether an unmarked row is left out without
    // a gap.
    std::vector<QStringList> rows(3, QStringList(10));
    rows[0][0] = u"○"_s;
    rows[0][1] = u"7"_s;
    rows[2][0] = u"○"_s;
    rows[2][1] = u"9"_s;
    clients.list().setDataRows(rows);
    answerPrinterChoice(true);
    clients.screen().print->click();

    JutakuList_frm commissions(app.app);
    commissions.init();
    QStringList totals(18);
    totals[0] = u"合計"_s;
    // The amount goes in as text with a comma and is expected on the sheet as the number 1800,
    // without quotes.
    totals[5] = u"1,800"_s;
    commissions.list().setDataRows({totals});
    answerPrinterChoice(true);
    commissions.screen().print->click();

    // Both prints are recorded in the order they were made: the client list is entry 0 and the
    // commission list entry 1.
    const QStringList printed = pages();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains(u"A1 \"作成日:2015/04/01\""_s)) << printed[0].toStdString();
    // The client list takes one sheet row per client from row 5 on, so the marked clients 7 and 9
    // stand at A5 and A6 and nothing follows at A7.
    EXPECT_TRUE(printed[0].contains(u"A5 7\n"_s));
    EXPECT_TRUE(printed[0].contains(u"A6 9\n"_s));
    EXPECT_FALSE(printed[0].contains(u"A7 "_s));
    EXPECT_TRUE(printed[1].contains(u"A8 \"合計\""_s)) << printed[1].toStdString();
    EXPECT_TRUE(printed[1].contains(u"K8 1800"_s));

    Kensaku_frm search(app.app);
    search.init();
    // One blank row is enough here; it is needed because an empty list exports nothing.
    search.list().setDataRows({QStringList(search.list().cols())});
    const auto& e = search.boxes().ebox;
    // Boxes 14 to 16 give a period with only a start and 29 to 31 one with only an end, so both
    // open forms of ～ are covered. Boxes 38 to 40 are filled as well, but the expected line,
    // matched up to its closing quote, holds nothing of 2015/6/1.
    for (const auto& [box, text] : std::vector<std::pair<std::size_t, QString>>{{14, u"2015"_s},
                                                                                {15, u"4"_s},
                                                                                {16, u"1"_s},
                                                                                {29, u"2015"_s},
                                                                                {30, u"5"_s},
                                                                                {31, u"31"_s},
                                                                                {38, u"2015"_s},
                                                                                {39, u"6"_s},
                                                                                {40, u"1"_s}})
        e[box]->setText(text);
    search.screen().excel->click();
    const auto opened = app.services.callsOf(Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    const QString file = QUrl(opened[0].texts[0]).toLocalFile();
    const QString dump = kadrelo::testing::xlsText(file);
    EXPECT_TRUE(dump.contains(u"\"検索一覧表\""_s));
    EXPECT_TRUE(dump.contains(u"A4 \"       受託日: 2015/4/1～  認可日: ～2015/5/31 \""_s))
        << dump.toStdString();
    QDir(QFileInfo(file).path()).removeRecursively();
}

} // namespace
