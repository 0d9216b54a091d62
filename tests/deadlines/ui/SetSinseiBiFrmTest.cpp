// The application-date window on a small office: amounts and pre-marks of
// the list, the set button and the save, the mark cycle with its question,
// a re-chosen date saved as listed, a failing save rolled back whole with
// the list kept, the date conditions, and the print's paging.
#include "deadlines/ui/SetSinseiBi_frm.h"

#include "DateWindowFixture.h"

#include "deadlines/core/SinseiList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

// Unlike a fixture with fixed rows, this one stores only the client and the intake. Each test adds
// its own lines after init() and before show(), which is when they are read.
class SetSinseiBiFrmTest : public fixtures::DateWindowFixture<SetSinseiBi_frm> {
protected:
    SetSinseiBiFrmTest() {
        db().execute(u"INSERT INTO Tor (Code, Namae, Sime) VALUES (7, '七商事', 20)"_s);
        db().execute(
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (1, 1, 7, '2015-03-01')"_s);
        window.init();
    }

    db::Database& db() { return app.db(); }

    // Amounts in yen.
    void line(int dno, const QString& sinsei, const QString& amounts = u"10000, 0, 0, 0, 0, 0, 0"_s,
              const QString& irai = u"NULL"_s, const QString& renewal = u"NULL"_s) {
        // The seven amounts fill Hosyuu to Gensen in that order and become part of the SQL text,
        // as do irai and renewal, so renewal must be NULL or a quoted date. Only the number and
        // the application date are bound.
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Hosyuu, Zei,"
                     u" Tatekae, Keihi, Nebiki, NebikiZei, Gensen, IraiGaku, SinseiHizuke,"
                     u" EKosinYoteibi) VALUES (?, 1, 1, 1, 7, '2015-03-05', "_s +
                         scaled(amounts) + u", "_s + scaled(irai) + u", ?, "_s + renewal + u")"_s,
                     {dno, sinsei.isEmpty() ? db::Value() : db::Value(sinsei)});
    }

    // Currency is stored in ten-thousandths.
    static QString scaled(const QString& yen) {
        // Four zeros are appended to the text of each amount: "50000" becomes "500000000" and
        // "-200" becomes "-2000000". This holds for whole yen only, since digits added after a
        // decimal point would not scale the value. NULL passes through unchanged.
        QStringList parts;
        for (const QString& part : yen.split(u',')) {
            const QString value = part.trimmed();
            parts << (value == u"NULL"_s ? value : value + u"0000"_s);
        }
        return parts.join(u", "_s);
    }

    // An emptied date reads as empty text, so tests compare it with QString().
    QString stored(int dno) {
        return db()
            .query(u"SELECT SinseiHizuke FROM Jutaku WHERE Dno = ?"_s, {dno})
            .field(0)
            .toText();
    }

    void listBoth() {
        window.screen().check[1]->setChecked(true);
        show();
    }
};

TEST_F(SetSinseiBiFrmTest, ListsAmountsAndMarksThenSavesTheSetDate) {
    line(1, {}, u"50000, 5000, 10000, 0, -2000, -200, 5105"_s, u"60000"_s);
    line(2, u"2015-03-10"_s, u"20000, 2000, 0, 0, 0, 0, 0"_s);
    listBoth();
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"設定済"_s, u"合計"_s}));
    // The first total is 50,000 + 5,000 + 10,000 + 0 - 2,000 - 200 - 5,105 = 57,695. The discounts
    // are stored negative and added, while the withholding is stored positive and subtracted. With
    // 22,000 for the second line the sum is 79,695.
    EXPECT_EQ(column(TotalColumn), (QStringList{u"57,695"_s, u"22,000"_s, u"79,695"_s}));
    EXPECT_EQ(column(IraiColumn), (QStringList{u"60,000"_s, u"0"_s, u"60,000"_s}));
    EXPECT_EQ(column(ApplicationSinseiColumn), (QStringList{QString(), u"15/03/10"_s, QString()}));
    EXPECT_EQ(column(ApplicationStarColumn), (QStringList{QString(), u"*"_s, QString()}));
    EXPECT_EQ(column(ApplicationClosingDayColumn), (QStringList{u"20"_s, u"20"_s, QString()}));

    setTop(u"2015"_s, u"4"_s, u"1"_s);
    window.screen().setDate->click();
    // The set button fills only the ○ row, with a four-digit year. The 設定済 row keeps its listed
    // date in the short form.
    EXPECT_EQ(column(ApplicationSinseiColumn),
              (QStringList{u"2015/04/01"_s, u"15/03/10"_s, QString()}));
    // F10 is pressed in the code box, so this save goes through the window's key handling and not
    // through the button.
    QTest::keyClick(window.screen().code, Qt::Key_F10);
    EXPECT_EQ(stored(1), u"2015-04-01"_s);
    EXPECT_EQ(stored(2), u"2015-03-10"_s);
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});
    EXPECT_FALSE(window.list().hasDataRows());
}

TEST_F(SetSinseiBiFrmTest, ClicksMoveTheMarksThroughTheirCycle) {
    struct Case {
        const char* name;
        QString sinsei;              // the line's stored date
        // Each entry is the mark expected after one click, so the list both drives the clicks and
        // checks the way to the state under test.
        std::vector<QString> before; // marks clicked through first, answering はい
        std::optional<bool> answer;  // the answer to the question, when it is asked
        QString after;
        QString dateCell;
    };
    const std::vector<Case> cases{
        {"unset ○ → empty, date emptied", {}, {}, std::nullopt, QString(), QString()},
        {"unset twice → ○", {}, {QString()}, std::nullopt, u"○"_s, QString()},
        {"set, いいえ", u"2015-03-10"_s, {}, false, u"設定済"_s, u"15/03/10"_s},
        {"set, はい → ○ keeps the date", u"2015-03-10"_s, {}, true, u"○"_s, u"15/03/10"_s},
        {"set ○ → 取消", u"2015-03-10"_s, {u"○"_s}, std::nullopt, u"取消"_s, u"15/03/10"_s},
        {"set 取消 → 設定済",
         u"2015-03-10"_s,
         {u"○"_s, u"取消"_s},
         std::nullopt,
         u"設定済"_s,
         u"15/03/10"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a single line, so row 1 is always the line under test and row 2
        // the totals.
        db().execute(u"DELETE FROM Jutaku"_s);
        line(1, c.sinsei);
        listBoth();
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            // Only the first click on a line with a stored date leaves 設定済 and asks, so one はい is
            // queued there. The later steps, ○ to 取消 and 取消 to 設定済, ask nothing.
            if (i == 0 && !c.sinsei.isEmpty())
                app.services.queueYesNo(true);
            click(1, MarkColumn);
            EXPECT_EQ(window.list().textMatrix(1, MarkColumn), c.before[i]);
        }
        if (c.answer)
            app.services.queueYesNo(*c.answer);
        click(1, MarkColumn);
        EXPECT_EQ(window.list().textMatrix(1, MarkColumn), c.after);
        EXPECT_EQ(window.list().textMatrix(1, ApplicationSinseiColumn), c.dateCell);
        // An answer left over would mean that a click expected to ask its question did not.
        EXPECT_EQ(app.services.unusedAnswers(), 0u);
        click(2, MarkColumn);
        EXPECT_EQ(window.list().textMatrix(2, MarkColumn), u"合計"_s);
    }
}

TEST_F(SetSinseiBiFrmTest, CancelClearsAndAReChosenDateIsSavedAsListed) {
    line(1, u"2015-03-10"_s);
    line(2, u"2031-05-01"_s);
    listBoth();
    app.services.queueYesNo(true);
    click(1, MarkColumn);
    click(1, MarkColumn);
    EXPECT_EQ(window.list().textMatrix(1, MarkColumn), u"取消"_s);
    app.services.queueYesNo(true);
    click(2, MarkColumn);
    // The cell shows only 31 for the year, which could be read as 1931. The save must still store
    // 2031.
    EXPECT_EQ(window.list().textMatrix(2, ApplicationSinseiColumn), u"31/05/01"_s);
    save();
    EXPECT_EQ(stored(1), QString());
    EXPECT_EQ(stored(2), u"2031-05-01"_s);
}

TEST_F(SetSinseiBiFrmTest, AFailingSaveWritesNothingAndKeepsTheList) {
    line(1, {});
    line(2, {});
    show();
    setTop(u"2015"_s, u"4"_s, u"1"_s);
    window.screen().setDate->click();
    db().execute(u"CREATE TRIGGER failing BEFORE UPDATE ON Jutaku WHEN OLD.Dno = 2"
                 u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    save();
    EXPECT_FALSE(alerts().contains(u"保存しました。"_s));
    EXPECT_EQ(stored(1), QString()) << "the first row is rolled back with the second";
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"○"_s, u"合計"_s}));
    // The dates filled in by the set button are still in the cells, so the user can save again
    // without entering them anew.
    EXPECT_EQ(column(ApplicationSinseiColumn),
              (QStringList{u"2015/04/01"_s, u"2015/04/01"_s, QString()}));
}

TEST_F(SetSinseiBiFrmTest, TheRenewalRangeTestsTheTermEnd) {
    line(1, {}, u"1000, 0, 0, 0, 0, 0, 0"_s, u"NULL"_s, u"'2024-03-31'"_s);
    line(2, {}, u"1000, 0, 0, 0, 0, 0, 0"_s, u"NULL"_s, u"'2024-04-30'"_s);
    line(3, {});
    const auto& renewal = window.screen().ranges[3];
    renewal[3]->setText(u"2024"_s);
    renewal[4]->setText(u"3"_s);
    renewal[5]->setText(u"31"_s);
    show();
    EXPECT_EQ(column(DnoColumn), (QStringList{u"1"_s, QString()}));
    EXPECT_EQ(window.list().textMatrix(1, ApplicationKosinColumn), u"24/03/31"_s);
}

TEST_F(SetSinseiBiFrmTest, PrintsThirtyFiveRowsAPageWithTheTotalsLast) {
    addPrintTemplate(u"申請日一覧"_s);
    const auto print = [&] {
        // Documents of an earlier print are cleared first, so the page list holds just the print
        // made by this call.
        app.output.documents.documents.clear();
        printWithOk();
        std::vector<QString> pages;
        for (const auto& document : app.output.documents.documents)
            pages.push_back(QString::fromUtf8(document.pdf));
        return pages;
    };
    for (int dno = 1; dno <= 34; ++dno)
        line(dno, {});
    const auto& intake = window.screen().ranges[0];
    intake[0]->setText(u"2015"_s);
    intake[1]->setText(u"3"_s);
    intake[2]->setText(u"1"_s);
    show();
    std::vector<QString> pages = print();
    ASSERT_EQ(pages.size(), 1u) << "34 lines and the totals fill one page";
    // 34 lines and the totals make 35 rows, from sheet row 7 to row 41.
    EXPECT_TRUE(pages[0].contains(u"A41 \"合計\""_s)) << pages[0].toStdString();

    // Two pages in one document: the second is the template's 41 rows
    // copied below the first.
    line(35, {});
    // The new line is not in the list until it is read again, and the print takes its rows from
    // the list.
    show();
    pages = print();
    ASSERT_EQ(pages.size(), 1u);
    // The second page starts at row 42, the first row after the template's 41, so its heading is
    // there and its first data row is 42 + 6 = 48.
    EXPECT_TRUE(pages[0].contains(u"J42 \"Page 2\""_s)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"A48 \"合計\""_s));
    // 35 lines of 10,000 yen give 350,000. The line break in the pattern makes sure that the
    // number ends there.
    EXPECT_TRUE(pages[0].contains(u"E48 350000\n"_s));
    EXPECT_TRUE(pages[0].contains(u"F48 0\n"_s));
    EXPECT_FALSE(pages[0].contains(u"A49 "_s)) << "rows below the totals stay empty";
    EXPECT_TRUE(pages[0].contains(u"A1 \"作成日:2024/04/01\""_s));
    EXPECT_TRUE(pages[0].contains(u"A4 \" 受付日: 2015/3/1～  \""_s)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"H7 \"2015/03/05\""_s));
}

} // namespace

namespace {

// Tab from 表示 runs through the commands, the check boxes, the work date
// backwards and the mark buttons, and on round to the first box.
TEST_F(SetSinseiBiFrmTest, TabFollowsTheWindowsOrder) {
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt reports a focus widget only while one of the application's windows is active, so the test
    // waits for that before it moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const DateScreen& s = window.screen();
    // The order is not the index order: check[1] comes before check[0], and the work date runs
    // from today[2] back to today[0].
    const std::vector<QWidget*> expected{
        s.setDate,  s.save,     s.print,    s.excel,    s.clear,   s.close,     s.check[1],
        s.check[0], s.today[2], s.today[1], s.today[0], s.markAll, s.clearMarks};
    s.show->setFocus();
    for (QWidget* next : expected) {
        // Tab is sent to the widget that has the focus now, so each step starts where the last one
        // ended and a wrong turn shows at the first widget out of place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

} // namespace
