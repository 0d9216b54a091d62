// The unpaid-case list window: the lines billed up to the limit with what
// has been received for them whatever its date, the open-only check box,
// a limit that is no date, the label hand-off of the open lines, the
// clicks, the print in pages of 37 lines, and the close that closes the
// windows the list may have opened.
#include "ExportedFile.h"
#include "MoneyListFixture.h"

#include "payments/core/UnpaidList.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "payments/ui/Minyu_frm.h"
#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "startup/core/SchemaSetup.h"
#include "startup/core/TaskEntry.h"
#include "support/TableRows.h"

#include <QCheckBox>
#include <QPointer>

namespace kadrelo::testing {
namespace {

using Box = Minyu_frm::Box;
namespace col = payments::unpaid_column;

// Client 7: commission 1 billed 100,000 on 2015-02-10 and paid 120,000;
// 2 billed 100,000 on 2015-02-27 and paid in full after the limit; 3 billed
// 50,000 on the limit 2015-02-28; 4 billed 30,000 the day after.
class MinyuFrmTest : public MoneyListTest<Minyu_frm> {
protected:
    // The rows go in before open(), so the window is prepared on a database that already holds
    // them. In pay() the last argument names the commission a slip belongs to: slip 11 goes to
    // commission 1, slip 12 to commission 2.
    void SetUp() override {
        rows.addClient(7, u"山田"_s, 20);
        rows.addBilled(1, 7, u"2015-02-10"_s, 100000);
        pay(11, 7, u"2015-02-20"_s, 120000, 1);
        rows.addBilled(2, 7, u"2015-02-27"_s, 100000);
        pay(12, 7, u"2015-04-01"_s, 100000, 2);
        rows.addBilled(3, 7, u"2015-02-28"_s, 50000);
        rows.addBilled(4, 7, u"2015-03-01"_s, 30000);
        // The program makes them on its connection when it opens the file.
        schema::createScratchTables(f.session.db());
        open();
    }

    // Sets the texts without pressing Enter, so the checks tied to that key are not run. The loop
    // relies on the year, month and day boxes being numbered in a row, and parts.value(i) gives an
    // empty text for a part the limit lacks, so a shorter limit empties the remaining boxes.
    void fillFor(const QString& limit, const QString& client = {}, bool openOnly = true) {
        const QStringList parts = limit.split(u'/');
        for (int i = 0; i < 3; ++i)
            window->box(static_cast<Box>(Box::YearBox + i)).setText(parts.value(i));
        window->box(Box::ClientBox).setText(client);
        window->check1().setChecked(openOnly);
    }
    // Returns once the read has ended, so the list can be checked at once. A test that wants the
    // read still running calls fillFor and clicks the button itself.
    void showFor(const QString& limit, const QString& client = {}, bool openOnly = true) {
        fillFor(limit, client, openOnly);
        clickShow();
    }

    QStringList listed(int c) const { return column(window->list(), c); }
    QStringList tempDM() const { return fixtures::tableRows(f.session.db(), u"TempDM"_s); }
};

// A freshly prepared window proposes 2024/4/1, a Monday, with the open-only box ticked and nothing
// but the heading row in the list.
TEST_F(MinyuFrmTest, ListsTheLinesBilledUpToTheLimitWithAllTheirPayments) {
    EXPECT_EQ(window->box(Box::YearBox).text(), u"2024"_s);
    EXPECT_EQ(window->box(Box::MonthBox).text(), u"4"_s);
    EXPECT_EQ(window->box(Box::DayBox).text(), u"1"_s);
    EXPECT_EQ(window->sWeekDay().text(), u"月曜"_s);
    EXPECT_TRUE(window->check1().isChecked());
    EXPECT_EQ(window->list().rows(), 1);

    showFor(u"2015/2/28"_s);
    // Open means not zero, so the overpaid commission 1 stays: 100,000 - 120,000 = -20,000.
    // Commission 2 drops out at 100,000 - 100,000 = 0 although its payment is dated after the
    // limit, 3 is billed on the limit itself and counts, and 4 is a day late.
    EXPECT_EQ(listed(col::Dno), (QStringList{u"1"_s, u"3"_s}));
    // mid() runs to the end of the row, so this also fixes billed, received and open as the last
    // three columns.
    EXPECT_EQ(row(window->list(), 1).mid(col::Billed),
              (QStringList{u"100,000"_s, u"120,000"_s, u"-20,000"_s}));
    EXPECT_EQ(row(window->list(), 1).mid(0, col::DEda + 1),
              (QStringList{u"7"_s, u"山田"_s, u"2015/02/10"_s, u"1"_s, u"1"_s}));

    showFor(u"2015/2/28"_s, QString(), false);
    EXPECT_EQ(listed(col::Dno), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(listed(col::Open), (QStringList{u"-20,000"_s, u"0"_s, u"50,000"_s}));

    // No client 8 has been added in this test, which leaves the heading row alone.
    showFor(u"2015/2/28"_s, u"8"_s);
    EXPECT_EQ(window->list().rows(), 1);
}

TEST_F(MinyuFrmTest, ALimitThatIsNoDateIsEmptiedAndListsEveryLine) {
    provideTemplate(u"未入金Kadrelo一覧"_s);
    window->box(Box::YearBox).setText(u"2015"_s);
    window->box(Box::MonthBox).setText(u"2"_s);
    // February 30 passes as a day number but makes no date with 2015/2, so the focus goes back to
    // the year box.
    typeAndEnter(window->box(Box::DayBox), u"30"_s);
    EXPECT_EQ(window->focusWidget(), &window->box(Box::YearBox));
    EXPECT_EQ(window->sWeekDay().text(), u"月曜"_s) << "the weekday stays";

    clickShow();
    for (const Box box : {Box::YearBox, Box::MonthBox, Box::DayBox})
        EXPECT_EQ(window->box(box).text(), QString());
    // With no limit left, commission 4 of 2015-03-01 comes in; 2 stays out because it is paid and
    // the open-only box is still ticked.
    EXPECT_EQ(listed(col::Dno), (QStringList{u"1"_s, u"3"_s, u"4"_s}));

    // The answer has to be queued before F9, as the printer choice comes up while the key press is
    // being handled.
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    const std::vector<PageCells> pages = printedPages();
    ASSERT_EQ(pages.size(), 1u);
    // A4 carries the limit text when there is one, so here the cell is not written at all. The
    // lines start in row 7, which puts the third one, commission 4, in row 9.
    EXPECT_EQ(pages[0].count(u"A4"_s), 0u);
    EXPECT_EQ(pages[0].at(u"A9"_s), u"7"_s);
    EXPECT_EQ(pages[0].at(u"D9"_s), u"4"_s);
}

TEST_F(MinyuFrmTest, EnterChecksTheDateAndTheClientShowsItsNameAndClosingDay) {
    struct Case {
        Box box;
        QString typed;
        bool movesOn;
    };
    const Case cases[] = {
        {Box::YearBox, u"0"_s, false},   {Box::YearBox, u"2015"_s, true},
        {Box::MonthBox, u"13"_s, false}, {Box::MonthBox, u"2"_s, true},
        {Box::DayBox, u"32"_s, false},   {Box::DayBox, u"28"_s, true},
    };
    // The order of the cases matters: every box is left holding its good value, so the day is
    // checked against 2015/2 and the loop ends on 2015/2/28, a Saturday.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeAndEnter(window->box(c.box), c.typed);
        EXPECT_EQ(window->focusWidget() != &window->box(c.box), c.movesOn);
    }
    EXPECT_EQ(window->sWeekDay().text(), u"土曜"_s);

    typeAndEnter(window->box(Box::ClientBox), u"7"_s);
    EXPECT_EQ(window->sTorNamae().text(), u"山田"_s);
    EXPECT_EQ(window->sSime().text(), u"20"_s);
    EXPECT_EQ(window->focusWidget(), &window->showButton());
    // An unknown code has to empty both labels, which still show client 7 from the step before.
    typeAndEnter(window->box(Box::ClientBox), u"99"_s);
    EXPECT_EQ(window->sTorNamae().text(), QString());
    EXPECT_EQ(window->sSime().text(), QString());
}

TEST_F(MinyuFrmTest, F7HandsOneRowPerOpenLineToTheLabelsOrNothing) {
    rows.addClient(8, u"佐藤"_s, 20);
    for (const std::int32_t dno : {21, 22, 23})
        rows.addBilled(dno, 8, u"2015-02-01"_s, 1000);
    // Straight after 表示: F7 waits for the list.
    fillFor(u"2015/2/28"_s, u"8"_s);
    // Clicked directly and not through clickShow(), which would wait for the read to end before F7
    // is pressed.
    window->showButton().click();
    press(Qt::Key_F7);
    ASSERT_EQ(f.opener.calls.size(), 1u) << alerts().join(u'\n').toStdString();
    EXPECT_EQ(f.opener.calls[0].className, u"DMPublish_frm"_s);
    const QStringList handed = tempDM();
    ASSERT_EQ(handed.size(), 3);
    EXPECT_TRUE(handed[0].contains(u"佐藤"_s)) << handed[0].toStdString();
    // The three lines belong to one client, so their rows are alike: TempDM gets a row per line,
    // not per client.
    EXPECT_EQ(handed[0], handed[2]);

    // Every listed line paid: nothing is handed on and TempDM stays.
    pay(31, 8, u"2015-03-01"_s, 1000, 21);
    pay(32, 8, u"2015-03-01"_s, 1000, 22);
    pay(33, 8, u"2015-03-01"_s, 1000, 23);
    // The box is unticked so that the paid lines stay listed, three and the heading. F7 then meets
    // a filled list with nothing open in it, not an empty one.
    showFor(u"2015/2/28"_s, u"8"_s, false);
    ASSERT_EQ(window->list().rows(), 4);
    press(Qt::Key_F7);
    EXPECT_EQ(f.opener.calls.size(), 1u);
    EXPECT_EQ(tempDM(), handed);
}

TEST_F(MinyuFrmTest, ClicksOpenTheCommissionOrThePaymentsBehindAnAmount) {
    // Open lines only: row 1 is commission 1 with 120,000 received, row 2 is commission 3 with
    // nothing received.
    showFor(u"2015/2/28"_s);
    // Row 0 is the heading, and the client column opens nothing even on a filled row.
    Q_EMIT window->list().cellClicked(0, col::Dno);
    Q_EMIT window->list().cellClicked(2, col::Received); // 0 received
    Q_EMIT window->list().cellClicked(1, col::Client);
    EXPECT_TRUE(f.opener.calls.empty());
    EXPECT_EQ(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()), nullptr);

    Q_EMIT window->list().cellClicked(1, col::Dno);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"newJutaku_frm"_s, entries::EtcExec{7, 1}}};
    EXPECT_EQ(f.opener.calls, expected);

    Q_EMIT window->list().cellClicked(1, col::Received);
    auto* payments =
        qobject_cast<HelpNyukin_frm*>(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()));
    ASSERT_NE(payments, nullptr);
    EXPECT_TRUE(payments->isVisible());
    EXPECT_EQ(payments->sKubun().text(), u"入金リスト"_s);
    // Column 0 shows the slip number: 11 was paid for commission 1, while 12, from the same
    // client, belongs to commission 2 and must not appear.
    EXPECT_EQ(column(payments->list(), 0), (QStringList{u"11"_s}));
}

TEST_F(MinyuFrmTest, PrintsPagesOf37LinesEachWithItsHeading) {
    provideTemplate(u"未入金Kadrelo一覧"_s);
    rows.addClient(10, u"鈴木"_s, 20);
    for (std::int32_t dno = 101; dno <= 138; ++dno)
        rows.addBilled(dno, 10, u"2015-02-01"_s, 1000);
    // showFor() presses no Enter, so the code is entered here first to bring up the client's name.
    typeAndEnter(window->box(Box::ClientBox), u"10"_s);
    showFor(u"2015/2/28"_s, u"10"_s);
    ASSERT_EQ(window->list().rows() - 1, 38);
    answerPrinterChoice(true);
    press(Qt::Key_F9);
    const std::vector<PageCells> pages = printedPages();
    EXPECT_EQ(documentCount(), 1) << "the pages go out as one document";
    ASSERT_EQ(pages.size(), 2u);
    const PageCells firstLine{
        {u"A1"_s, u"作成日: 2024/04/01"_s},
        {u"H1"_s, u"Page 1"_s},
        {u"A3"_s, u"鈴木"_s},
        {u"A4"_s, u"2015/2/28まで"_s},
        {u"A7"_s, u"10"_s},
        {u"B7"_s, u"鈴木"_s},
        {u"C7"_s, u"2015/02/01"_s},
        {u"D7"_s, u"101"_s},
        {u"G7"_s, u"1000"_s},
        {u"H7"_s, u"0"_s},
        {u"I7"_s, u"1000"_s},
    };
    for (const auto& [cell, value] : firstLine)
        EXPECT_EQ(pages[0].at(cell), value) << cell.toStdString();
    // 37 lines from row 7 end in row 43 (7 + 36), and 101 + 36 = 137. Commission 138 opens the
    // second page, again in row 7 because printedPages() counts rows from the start of each page.
    EXPECT_EQ(pages[0].at(u"D43"_s), u"137"_s);
    EXPECT_EQ(pages[1].at(u"H1"_s), u"Page 2"_s);
    EXPECT_EQ(pages[1].at(u"A3"_s), u"鈴木"_s);
    EXPECT_EQ(pages[1].at(u"D7"_s), u"138"_s);
    EXPECT_EQ(pages[1].count(u"D8"_s), 0u);
    EXPECT_EQ(window->message().text(), u"38/38"_s);
}

TEST_F(MinyuFrmTest, F8ExportsTheListWithTheClientAndTheLimitWithoutTheLineColumn) {
    // Before anything is listed, F8 must not open a file.
    press(Qt::Key_F8);
    EXPECT_TRUE(f.services.callsOf(ui::ScriptedUiServices::CallKind::OpenUrl).empty());

    typeAndEnter(window->box(Box::ClientBox), u"7"_s);
    showFor(u"2015/2/28"_s, u"7"_s);
    press(Qt::Key_F8);
    const ExportedFile exported = takeExportedFile(f.services);
    EXPECT_EQ(exported.fileName, u"未入金Kadrelo一覧表.xls"_s);
    const QString& dump = exported.text;
    EXPECT_TRUE(dump.contains(u"請求日: 2015/2/28まで"_s)) << dump.toStdString();
    EXPECT_TRUE(dump.contains(u"山田"_s)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(u"\"枝\""_s)) << "the hidden column stays out";
}

TEST_F(MinyuFrmTest, ClosingClosesTheWindowsItMayHaveOpened) {
    showFor(u"2015/2/28"_s);
    Q_EMIT window->list().cellClicked(1, col::Received);
    QPointer<QWidget> payments = f.windows.sharedInstance(HelpNyukin_frm::windowClassName());
    // Without this check the isNull() after the close would also pass if the click had opened no
    // window.
    ASSERT_FALSE(payments.isNull());
    QPointer<QWidget> slipWindow = new QWidget;
    // A bare widget registered under the slip window's name is enough, which shows that the close
    // finds it by that name and not by its class.
    f.windows.addShared(slipWindow, u"Dny_frm"_s, ui::WindowKind::Work);
    slipWindow->show();
    QPointer<QWidget> clientPicker = &pickers::loadPicker<HelpTor_frm>(f.app);

    window->close();
    // Deferred deletions wait for the event loop, which does not run here. Delivering them by hand
    // lets the QPointers turn null before they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(payments.isNull());
    EXPECT_TRUE(slipWindow.isNull());
    EXPECT_TRUE(clientPicker.isNull());
    EXPECT_EQ(f.windows.sharedInstance(HelpTor_frm::windowClassName()), nullptr);
}

} // namespace
} // namespace kadrelo::testing
