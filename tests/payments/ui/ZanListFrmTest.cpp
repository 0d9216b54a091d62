// The receivable-balance list window: the list of a month and closing day
// with its totals line, one block per closing day when the box is empty,
// the refusal without year or month, the checks on Enter, the code click,
// the export, and the print in pages of 35 lines with their headings,
// including a print that cannot be made.
#include "ExportedFile.h"
#include "MoneyListFixture.h"

#include "payments/ui/ZanList_frm.h"
#include "startup/core/TaskEntry.h"

namespace kadrelo::testing {
namespace {

using Kind = ui::ScriptedUiServices::CallKind;
using Box = ZanList_frm::Box;

// Drives the balance list window through its boxes, buttons and keys, and reads back its grid,
// labels, alerts, exported file and printed cells. A test puts client, sales and payment rows in
// the database first, then fills the boxes and clicks show, since F8 and F9 work on the list
// already shown. The helpers below hold the shared data: a small example whose sums can be checked
// by hand, and a run of equal clients for filling pages. Printing also needs a template and an
// answer to the printer choice, both set before F9 is pressed.
class ZanListFrmTest : public MoneyListTest<ZanList_frm> {
protected:
    void SetUp() override { open(); }

    // Client 101 (closing day 20) owes 47,000 at 2015-03-20 after 13,000
    // carried over, 54,000 billed and 20,000 paid in the period; client 102
    // has no closing day and owes 7,000.
    void addExample() {
        rows.addClient(101, u"山田商店"_s, 20);
        // The carry-over is what lies before 2015-02-21: 100,000 + 8,000 + 5,000 billed less
        // 100,000 paid on 02-20 leaves 13,000. The period then adds 50,000 + 4,000 and takes off
        // 20,000, which gives 47,000.
        addLine({1, 101, u"2015-02-10"_s, 100000, 8000, 5000});
        addLine({2, 101, u"2015-02-21"_s, 50000, 4000});
        // One day past the closing day, like payment 3 below. Either one slipping into the period
        // would change the expected sums, so the pair pins the upper bound at 03-20 inclusive.
        addLine({3, 101, u"2015-03-21"_s, 30000, 2400});
        pay(1, 101, u"2015-02-20"_s, 100000);
        pay(2, 101, u"2015-03-20"_s, 20000);
        pay(3, 101, u"2015-03-21"_s, 9999);
        // Inserted by hand because this row must leave the closing day unset, while the calls of
        // addClient here pass one.
        f.db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag) "
                       u"VALUES (102, '佐藤', 1, 0)"_s);
        addLine({4, 102, u"2015-02-05"_s, 7000});
    }

    // Sets the text without pressing Enter, so the checks and the name lookup tied to Enter are
    // not exercised here. Leaving out the client empties that box, so a code from an earlier
    // showing does not narrow the next one.
    void showFor(const QString& year, const QString& month, const QString& closingDay,
                 const QString& client = {}) {
        window->box(Box::YearBox).setText(year);
        window->box(Box::MonthBox).setText(month);
        window->box(Box::ClosingDayBox).setText(closingDay);
        window->box(Box::ClientBox).setText(client);
        clickShow();
    }

    // Clients `first` to `last` of closing day 20, each owing 1,000 at
    // 2015-03-20.
    void addOwingClients(int first, int last) {
        for (int code = first; code <= last; ++code) {
            rows.addClient(code, u"得意先%1"_s.arg(code), 20);
            // The code doubles as the number of the line, which keeps the numbers distinct when a
            // second call adds further clients. The date lies inside the period that ends on
            // 2015-03-20.
            addLine({code, code, u"2015-03-01"_s, 1000});
        }
    }
};

TEST_F(ZanListFrmTest, ListsTheMonthPerClosingDayWithTotalsLines) {
    addExample();
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    const ui::Grid& list = window->list();
    EXPECT_EQ(row(list, 0),
              (QStringList{u"ﾁｪｯｸ"_s, u"ｺｰﾄﾞ"_s, u"得意先名"_s, u"繰越残"_s, u"入金額"_s,
                           u"売上額"_s, u"消費税額"_s, u"合計額"_s, u"請求額"_s, u"締日"_s}));
    // The heading, client 101 and the totals line. Client 102 is absent because it has no closing
    // day 20.
    ASSERT_EQ(list.rows(), 3);
    EXPECT_EQ(row(list, 1),
              (QStringList{u"○"_s, u"101"_s, u"山田商店"_s, u"13,000"_s, u"20,000"_s, u"50,000"_s,
                           u"4,000"_s, u"54,000"_s, u"47,000"_s, u"20"_s}));
    EXPECT_EQ(row(list, 2),
              (QStringList{QString(), u"合計"_s, QString(), u"13,000"_s, u"20,000"_s, u"50,000"_s,
                           u"4,000"_s, u"54,000"_s, u"47,000"_s, QString()}));
    // Counts the one client, although two lines stand under the heading.
    EXPECT_EQ(window->message().text(), u"1/1"_s);

    // Every closing day: the clients without one form the first block.
    showFor(u"2015"_s, u"3"_s, QString());
    // The column helper leaves out the heading. Each block ends in its own totals line, so two
    // closing days give two of them.
    EXPECT_EQ(column(list, 1), (QStringList{u"102"_s, u"合計"_s, u"101"_s, u"合計"_s}));
    EXPECT_EQ(list.textMatrix(1, 8), u"7,000"_s);

    // One client only.
    showFor(u"2015"_s, u"3"_s, QString(), u"101"_s);
    EXPECT_EQ(column(list, 1), (QStringList{u"101"_s, u"合計"_s}));
}

TEST_F(ZanListFrmTest, WithoutYearOrMonthItRefusesAndKeepsTheList) {
    addExample();
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    // One case has no year, the other a month of 0, which counts as not given. Three rows
    // afterwards are those of the valid showing before the loop.
    for (const auto& [year, month] : {std::pair{u""_s, u"3"_s}, std::pair{u"2015"_s, u"0"_s}}) {
        showFor(year, month, u"20"_s);
        EXPECT_EQ(window->list().rows(), 3);
    }
    EXPECT_EQ(alerts(), (QStringList{u"年月を指定して下さい。"_s, u"年月を指定して下さい。"_s}));
}

TEST_F(ZanListFrmTest, EnterEmptiesValuesOutOfRangeAndMovesOn) {
    struct Case {
        Box box;
        QString typed;
        QString kept;
    };
    // The limits are tried from both sides: month 12 stays and 13 goes, closing day 31 stays and
    // 32 goes, and 0 goes for both.
    const Case cases[] = {
        {Box::YearBox, u"-1"_s, u""_s},       {Box::YearBox, u"2015"_s, u"2015"_s},
        {Box::MonthBox, u"0"_s, u""_s},       {Box::MonthBox, u"13"_s, u""_s},
        {Box::MonthBox, u"12"_s, u"12"_s},    {Box::ClosingDayBox, u"0"_s, u""_s},
        {Box::ClosingDayBox, u"32"_s, u""_s}, {Box::ClosingDayBox, u"31"_s, u"31"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(window->box(c.box), c.typed);
        EXPECT_EQ(window->box(c.box).text(), c.kept);
        // Holds for the emptied values too: a bad value does not keep the focus in its box.
        EXPECT_NE(window->focusWidget(), &window->box(c.box));
    }
}

TEST_F(ZanListFrmTest, ClientCodeEnterShowsTheNameAndGoesToShow) {
    addExample();
    typeAndEnter(window->box(Box::ClientBox), u"101"_s);
    EXPECT_EQ(window->sNamae().text(), u"山田商店"_s);
    EXPECT_EQ(window->focusWidget(), &window->showButton());
    // 0 leaves the name as it was.
    typeAndEnter(window->box(Box::ClientBox), u"0"_s);
    EXPECT_EQ(window->sNamae().text(), u"山田商店"_s);
}

TEST_F(ZanListFrmTest, ACodeClickOpensTheClientRegisterAndNothingElseDoes) {
    addExample();
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    // In order: the heading, the totals line's code cell, the client's name, the client's code.
    // The clicks share one recorder, so the single expected call also proves that the first three
    // opened nothing.
    for (const auto& [r, c] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{1, 1}})
        Q_EMIT window->list().cellClicked(r, c);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"Tor_frm"_s, entries::ExecClient{101}}};
    EXPECT_EQ(f.opener.calls, expected);
}

TEST_F(ZanListFrmTest, F8ExportsTheListWithThePeriodAndTheClientName) {
    // With nothing listed yet, F8 must not open a file.
    press(Qt::Key_F8);
    EXPECT_TRUE(f.services.callsOf(Kind::OpenUrl).empty());

    addExample();
    // Enter is what fetches the client name that the export is expected to carry.
    typeAndEnter(window->box(Box::ClientBox), u"101"_s);
    // Showing closing day 31 first makes sure that the exported period follows the latest showing,
    // 20.
    showFor(u"2015"_s, u"3"_s, u"31"_s, u"101"_s);
    showFor(u"2015"_s, u"3"_s, u"20"_s, u"101"_s);
    press(Qt::Key_F8);
    const ExportedFile exported = takeExportedFile(f.services);
    EXPECT_EQ(exported.fileName, u"残高一覧表.xls"_s);
    const QString& dump = exported.text;
    EXPECT_TRUE(dump.contains(u"2015年3月20締分"_s)) << dump.toStdString();
    EXPECT_TRUE(dump.contains(u"山田商店"_s)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(u"ﾁｪｯｸ"_s)) << "the hidden column stays out";
}

TEST_F(ZanListFrmTest, PrintsPagesOf35LinesEachWithItsHeading) {
    provideTemplate(u"残高一覧"_s);
    addExample();
    typeAndEnter(window->box(Box::ClientBox), u"101"_s);
    showFor(u"2015"_s, u"3"_s, u"20"_s, u"101"_s);
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    std::vector<PageCells> pages = printedPages();
    ASSERT_EQ(pages.size(), 1u);
    // Lines start at row 7, and column A takes the list's second column, as the hidden check
    // column is not printed. Amounts go out without separators, 13000 for the list's 13,000. The
    // totals line has no B8 or I8 because those cells are empty in the list, and the comparison
    // fails on a surplus cell as well as on a missing one.
    const PageCells expected{
        {u"A1"_s, u"作成日: 2024/04/01"_s},
        {u"H1"_s, u"Page 1"_s},
        {u"A3"_s, u"2015年3月20締分"_s},
        {u"A4"_s, u"山田商店"_s},
        {u"A7"_s, u"101"_s},
        {u"B7"_s, u"山田商店"_s},
        {u"C7"_s, u"13000"_s},
        {u"D7"_s, u"20000"_s},
        {u"E7"_s, u"50000"_s},
        {u"F7"_s, u"4000"_s},
        {u"G7"_s, u"54000"_s},
        {u"H7"_s, u"47000"_s},
        {u"I7"_s, u"20"_s},
        {u"A8"_s, u"合計"_s},
        {u"C8"_s, u"13000"_s},
        {u"D8"_s, u"20000"_s},
        {u"E8"_s, u"50000"_s},
        {u"F8"_s, u"4000"_s},
        {u"G8"_s, u"54000"_s},
        {u"H8"_s, u"47000"_s},
    };
    EXPECT_EQ(pages[0], expected);
}

TEST_F(ZanListFrmTest, SeventyLinesFillTwoPagesAndSeventyOneThree) {
    provideTemplate(u"残高一覧"_s);
    // 69 clients and their totals line, then one client more.
    addOwingClients(1, 69);
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    // Exactly two full pages, so a page count that rounds wrongly would show up as a third, empty
    // page.
    ASSERT_EQ(window->list().rows() - 1, 70);
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    std::vector<PageCells> pages = printedPages();
    EXPECT_EQ(documentCount(), 1) << "the pages go out as one document";
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].at(u"H1"_s), u"Page 2"_s);
    EXPECT_EQ(pages[1].at(u"A7"_s), u"36"_s);
    EXPECT_EQ(pages[1].at(u"A41"_s), u"合計"_s);
    EXPECT_EQ(window->message().text(), u"70/70"_s);

    // Drops the first print, so that the pages read next belong to the second one alone.
    f.output.documents.documents.clear();
    addOwingClients(70, 70);
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    pages = printedPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].at(u"H1"_s), u"Page 3"_s);
    EXPECT_EQ(pages[2].at(u"A7"_s), u"合計"_s);
    EXPECT_EQ(pages[2].count(u"A8"_s), 0u) << "the lines of the page before are emptied";
    EXPECT_EQ(pages[2].at(u"A3"_s), u"2015年3月20締分"_s);
}

TEST_F(ZanListFrmTest, PrintStopsWithItsMessageWhenCancelledOrWhenItCannotBeMade) {
    addExample();
    showFor(u"2015"_s, u"3"_s, u"20"_s);
    answerPrinterChoice(false);
    press(Qt::Key_F9);
    // Cancelling the printer choice is no error and raises no alert.
    EXPECT_TRUE(alerts().isEmpty());

    answerPrinterChoice(true); // no template
    press(Qt::Key_F9);
    EXPECT_EQ(alerts().size(), 1);

    provideTemplate(u"残高一覧"_s);
    f.output.documents.failure = u"プリンタがありません"_s;
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    // Alerts add up over the test: the first came from the missing template, the second carries
    // the printer's own failure text.
    ASSERT_EQ(alerts().size(), 2);
    EXPECT_TRUE(alerts()[1].contains(u"プリンタがありません"_s)) << alerts()[1].toStdString();
    EXPECT_TRUE(f.output.documents.documents.empty());
    // A failed print must still close the sheets it opened.
    EXPECT_EQ(f.output.engine.openSheets(), 0);
}

} // namespace
} // namespace kadrelo::testing
