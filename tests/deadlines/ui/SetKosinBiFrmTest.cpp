// The renewal-date window on a small office: the period (its months combo
// between the start and the end, the boxes refusing a wrong value on
// leaving) and its list with the pre-marks, the mark cycle, a renewal saved
// with the button (the line, the next term's case and the row shown
// renewed, a second save writing nothing), a failing row that stops the
// save with the rows before it kept, a declined row, address labels of the
// chosen rows, and the print.
#include "deadlines/ui/SetKosinBi_frm.h"

#include "DateWindowFixture.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/SchemaSetup.h"
#include "support/TableRows.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

using Kind = ui::ScriptedUiServices::CallKind;

// Every test starts from the same office: clients 7 and 9, one kind of work with its fee and two
// outlays, and one intake and one commission that fix where new numbers begin. Tests add lines,
// set the period, press the window's buttons and read the outcome from the list, the alerts and
// the tables.
class SetKosinBiFrmTest : public fixtures::DateWindowFixture<SetKosinBi_frm> {
protected:
    SetKosinBiFrmTest() {
        // Both rates are 8 percent, so the expected tax does not depend on which of them a date
        // selects.
        app.session.gZeiritu = Rate::fromPercent(8);
        app.session.gZenZeiritu = Rate::fromPercent(8);
        schema::createScratchTables(app.session.db());
        // Client 9 has neither a postcode nor a third address line, which the label test uses to
        // see how NULL reaches the label table.
        db().execute(u"INSERT INTO Tor (Code, Namae, Yubin, Addr1, Addr2, Addr3) VALUES"
                     u" (7, '七商事', '100-0001', '東京都', '千代田区', '1-1'),"
                     u" (9, '九商店', NULL, '大阪府', '北区', NULL)"_s);
        // An odd fee shows the rounding: 8 percent of 33333 is 2666.64, and the tests expect 2666.
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku) VALUES"
                     u" (1, 2, 1, '更新', ?)"_s,
                     {Currency::fromYen(33333)});
        // The two outlays add up to the 10000 expected on a new intake, and are also expected one
        // by one on the new commission.
        db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku)"
                     u" VALUES (1, 2, 1, 1, 11, '証紙', ?), (1, 2, 1, 2, 12, '手数料', ?)"_s,
                     {Currency::fromYen(9000), Currency::fromYen(1000)});
        // The highest intake is 120 and the highest commission 118. A renewal that gets 121 in
        // both tables therefore shows that the two numbers are kept together and not counted up
        // separately.
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode) VALUES (120, 1, 7)"_s);
        db().execute(
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode) VALUES (118, 1, 118, 1, 7)"_s);
        window.init();
    }

    // The window's connection: TempDM is its scratch table.
    db::Database& db() { return app.session.db(); }

    // Adds a line numbered below 118, so a filter of Dno > 118 finds only what a save created. An
    // empty termEnd is stored as NULL. The kosin and flag texts are pasted into the SQL as they
    // are, so a date needs its own quotes, as in "'2024-04-02'".
    void line(int dno, const QString& termEnd, int torCode = 7, int years = 3, int months = 0,
              const QString& kosin = u"NULL"_s, const QString& flag = u"NULL"_s) {
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode,"
                     u" Code, Kubun, KosinN, KosinT, EKosinYoteiBi, KosinHizuke, KosinFlag)"
                     u" VALUES (?, 1, ?, 1, ?, '2021-04-01', 3, 1, 2, 0, ?, ?, ?, "_s +
                         kosin + u", "_s + flag + u")"_s,
                     {dno, dno, torCode, years, months,
                      termEnd.isEmpty() ? db::Value() : db::Value(termEnd)});
    }

    QStringList rows(const QString& table, const QString& columns, const QString& where) {
        return fixtures::queryRows(db(),
                                   u"SELECT %1 FROM %2 WHERE %3"_s.arg(columns, table, where));
    }

    void setPeriod(const QString& y, const QString& m, const QString& d, int monthIndex = 0) {
        const RangeBoxes& period = window.screen().ranges.front();
        period[0]->setText(y);
        period[1]->setText(m);
        period[2]->setText(d);
        // A combo box signals only a change of index. Going through -1 first makes the next call a
        // change even when the index was already monthIndex, so the end is worked out again from
        // the new start.
        window.months().setCurrentIndex(-1);
        window.months().setCurrentIndex(monthIndex);
    }

    QStringList periodEnd() const {
        const RangeBoxes& period = window.screen().ranges.front();
        return {period[3]->text(), period[4]->text(), period[5]->text()};
    }

    // The window shown and active, so the focus moves as on screen.
    void activate() {
        window.show();
        QApplication::setActiveWindow(&window);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Function keys reach the window from its fields.
    void key(Qt::Key k) { QTest::keyClick(window.screen().code, k); }
};

// The index is the number of months less one. Index 0 takes 2024/1/31 to 2024/2/29, cut to the
// month's last day; index 11 takes 2024/4/1 to 2025/4/1; with nothing chosen the end equals the
// start.
TEST_F(SetKosinBiFrmTest, TheMonthsSetTheEndOfThePeriod) {
    struct Case {
        QString start[3];
        int monthIndex;
        QStringList end;
    };
    const std::vector<Case> cases{
        {{u"2024"_s, u"1"_s, u"31"_s}, 0, {u"2024"_s, u"2"_s, u"29"_s}},
        {{u"2024"_s, u"4"_s, u"1"_s}, 11, {u"2025"_s, u"4"_s, u"1"_s}},
        {{u"2024"_s, u"4"_s, u"1"_s}, -1, {u"2024"_s, u"4"_s, u"1"_s}},
    };
    // Has to be read before the loop, since setPeriod() overwrites the period the window opened
    // with.
    EXPECT_EQ(periodEnd(), (QStringList{u"2024"_s, u"5"_s, u"1"_s})) << "opened a month ahead";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monthIndex);
        setPeriod(c.start[0], c.start[1], c.start[2], c.monthIndex);
        EXPECT_EQ(periodEnd(), c.end);
    }
}

TEST_F(SetKosinBiFrmTest, TheMonthsSitAndTakeTheirTurnBetweenStartAndEnd) {
    activate();
    const RangeBoxes& period = window.screen().ranges.front();
    QComboBox& months = window.months();
    EXPECT_GT(months.geometry().left(), period[2]->geometry().right());
    EXPECT_LT(months.geometry().right(), period[3]->geometry().left());
    // Nothing on the period's row covers anything else: the end boxes took
    // their captions along.
    QList<QWidget*> onRow;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        // Picks the controls that cross the middle of the months combo. The height limit keeps out
        // tall ones, such as a list or a frame, that would overlap the row without belonging to
        // it.
        if (control->isVisible() && place.height() < 3 * months.height() &&
            place.contains(place.center().x(), months.geometry().center().y()))
            onRow << control;
    }
    EXPECT_EQ(onRow.size(), 16) << "caption, 6 boxes, 6 units, ～, months and its caption";
    for (qsizetype i = 0; i < onRow.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (qsizetype j = i + 1; j < onRow.size(); ++j) {
            const auto name = [](QWidget* control) {
                const auto* label = qobject_cast<QLabel*>(control);
                return (label ? label->text() : control->objectName()).toStdString();
            };
            EXPECT_FALSE(onRow[i]->geometry().intersects(onRow[j]->geometry()))
                << name(onRow[i]) << " over " << name(onRow[j]);
        }
    }

    // Enter from the start day to the months, from the months to the end
    // year, whose end follows the start boxes as they were left.
    ui::FocusSelect(*period[2]);
    period[0]->setText(u"2024"_s);
    period[1]->setText(u"1"_s);
    period[2]->setText(u"31"_s);
    QTest::keyClick(period[2], Qt::Key_Return);
    ASSERT_TRUE(months.hasFocus());
    QTest::keyClick(&months, Qt::Key_Return);
    ASSERT_TRUE(period[3]->hasFocus());
    EXPECT_EQ(period[3]->selectedText(), u"2024"_s);
    EXPECT_EQ(periodEnd(), (QStringList{u"2024"_s, u"2"_s, u"29"_s}));
    QTest::keyClick(period[3], Qt::Key_Up);
    EXPECT_TRUE(months.hasFocus());
}

TEST_F(SetKosinBiFrmTest, APeriodBoxRefusingItsValueTakesTheFocusBack) {
    struct Case {
        int box;
        QString text;
        bool refused;
    };
    // A year of 0 passes while negative years are refused. Day 31 is refused because the valid
    // texts put the start in April, and the end day is not checked at all, so 99 passes.
    const std::vector<Case> cases{
        {0, u"-1"_s, true},  {0, u"0"_s, false}, {1, u"0"_s, true},   {1, u"13"_s, true},
        {1, u"12"_s, false}, {2, u"31"_s, true}, {2, u"30"_s, false}, {3, u"-5"_s, true},
        {4, u"13"_s, true},  {4, u"1"_s, false}, {5, u"99"_s, false},
    };
    activate();
    const RangeBoxes& period = window.screen().ranges.front();
    const QStringList valid{u"2024"_s, u"4"_s, u"1"_s, u"2024"_s, u"5"_s, u"1"_s};
    QPushButton& elsewhere = *window.screen().show;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.text.toStdString());
        // All six boxes are refilled because a refused text from the case before would still be
        // there, and could refuse again when the focus moves to the button.
        for (std::size_t i = 0; i < period.size(); ++i)
            period[i]->setText(valid[static_cast<int>(i)]);
        elsewhere.setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(elsewhere.hasFocus());

        ui::ShiftJisLineEdit& box = *period[static_cast<std::size_t>(c.box)];
        ui::FocusSelect(box);
        box.setText(c.text);
        elsewhere.setFocus();
        // Lets a focus return that was posted rather than done at once take effect before the
        // focus is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(box.hasFocus(), c.refused);
        // A refused box comes back with its whole text selected, ready to be typed over; an
        // accepted one is left with no selection.
        EXPECT_EQ(box.selectedText(), c.refused ? c.text : QString());
    }
}

TEST_F(SetKosinBiFrmTest, ListsTheLinesDueInThePeriodWithTheirMarks) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-30"_s);
    line(102, {});
    line(103, u"2024-04-10"_s, 7, 0, 6, u"NULL"_s, u"-1"_s);
    line(104, u"2024-04-11"_s, 7, 0, 0, u"'2024-04-02'"_s, u"0"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    window.screen().ranges.front()[4]->setText(u"4"_s);
    window.screen().ranges.front()[5]->setText(u"30"_s);
    window.screen().check[1]->setChecked(true);
    show();
    EXPECT_EQ(column(DnoColumn), (QStringList{u"100"_s, u"103"_s, u"104"_s}));
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"×"_s, u"設定済"_s}));
    EXPECT_EQ(column(DueColumn), (QStringList{u"24/04/01"_s, u"24/04/11"_s, u"24/04/12"_s}));
    // Years stand bare and months in brackets, so three years read "3" and six months "(6)"; an
    // interval of nothing leaves the cell empty.
    EXPECT_EQ(column(IntervalColumn), (QStringList{u"3"_s, u"(6)"_s, QString()}));
    EXPECT_EQ(column(KosinColumn), (QStringList{QString(), QString(), u"24/04/02"_s}));
    EXPECT_EQ(column(RenewalStarColumn), (QStringList{QString(), QString(), u"*"_s}));
    EXPECT_EQ(column(HizukeColumn).value(0), u"2021/04/01"_s);

    window.screen().check[0]->setChecked(false);
    show();
    EXPECT_EQ(column(DnoColumn), QStringList{u"104"_s}) << "only lines with a renewal date";

    // 2023/2/30 is no date, so there is no start: the query is refused and the rows of the last
    // one remain.
    setPeriod(u"2023"_s, u"2"_s, u"30"_s);
    show();
    EXPECT_EQ(alerts(), QStringList{u"検索開始年月を入れて下さい。"_s});
    EXPECT_EQ(column(DnoColumn), QStringList{u"104"_s}) << "the list stays";
}

TEST_F(SetKosinBiFrmTest, AHeadingSortMovesEveryRowTheLastIncluded) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-02"_s);
    line(102, u"2024-04-01"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    window.screen().ranges.front()[4]->setText(u"4"_s);
    window.screen().ranges.front()[5]->setText(u"30"_s);
    show();
    ASSERT_EQ(column(DnoColumn), (QStringList{u"100"_s, u"101"_s, u"102"_s}));
    // Row 0 is the header, so this click sorts instead of touching a row.
    click(0, DueColumn);
    EXPECT_EQ(column(DnoColumn), (QStringList{u"100"_s, u"102"_s, u"101"_s}));
    click(0, DueColumn);
    EXPECT_EQ(column(DnoColumn), (QStringList{u"101"_s, u"102"_s, u"100"_s}));
}

TEST_F(SetKosinBiFrmTest, DeleteEmptiesABusinessBoxAndDropsItsList) {
    db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (1, '建設', 1)"_s);
    // The window was set up before this category existed; a second init() brings it into the
    // combo.
    window.init();
    activate();
    QComboBox& category = *window.screen().cbox[0];
    category.setCurrentIndex(0);
    ASSERT_FALSE(category.currentText().isEmpty());
    category.setFocus();
    QTest::keyClick(&category, Qt::Key_Delete);
    EXPECT_EQ(category.currentIndex(), -1);
    EXPECT_EQ(category.currentText(), QString());
    EXPECT_TRUE(category.view()->isVisible());
    // Closes the open list again so that the popup does not outlast the check.
    category.hidePopup();
}

// An answer is given only where a question is expected: a row marked "設定済" asks first, stays as it
// is on no and becomes "○" on yes. The other marks move on without asking.
TEST_F(SetKosinBiFrmTest, ClicksMoveTheMarksThroughTheirCycle) {
    struct Case {
        QString before;
        std::optional<bool> answer;
        QString after;
    };
    const std::vector<Case> cases{
        {u"○"_s, std::nullopt, u"×"_s},    {u"×"_s, std::nullopt, QString()},
        {QString(), std::nullopt, u"○"_s}, {u"設定済"_s, false, u"設定済"_s},
        {u"設定済"_s, true, u"○"_s},
    };
    line(100, u"2024-03-31"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        window.list().setTextMatrix(1, MarkColumn, c.before);
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is handled.
        if (c.answer)
            app.services.queueYesNo(*c.answer);
        click(1, MarkColumn);
        EXPECT_EQ(window.list().textMatrix(1, MarkColumn), c.after);
        // An answer left over would mean the click on "設定済" never asked.
        EXPECT_EQ(app.services.unusedAnswers(), 0u);
    }
}

TEST_F(SetKosinBiFrmTest, AButtonSaveRenewsTheLineAndCreatesTheNextTermOnce) {
    line(100, u"2024-03-31"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    window.screen().setDate->click();
    EXPECT_EQ(window.list().textMatrix(1, KosinColumn), u"2024/04/01"_s);
    save();

    EXPECT_EQ(rows(u"Jutaku"_s, u"KosinFlag, KosinHizuke"_s, u"Dno = 100"_s),
              QStringList{u"0|2024-04-01"_s});
    // Amounts are stored in ten-thousandths of a yen, hence the divisions. The new term starts on
    // the renewal date, 2024-04-01, and three years less a day later it ends, on 2027-03-31.
    EXPECT_EQ(rows(u"Uketuke"_s,
                   u"Eda, Kubun, Hosyuu / 10000, Zei / 10000, Tatekae / 10000,"
                   u" KosinYoteiBi, EKosinYoteiBi"_s,
                   u"Dno = 121"_s),
              QStringList{u"1|1|33333|2666|10000|2024-04-01|2027-03-31"_s});
    EXPECT_EQ(rows(u"Carte"_s, u"TorCode"_s, u"Dno = 121"_s), QStringList{u"7"_s});
    EXPECT_EQ(rows(u"Jutaku"_s, u"DEda, UDno"_s, u"Dno = 121"_s), QStringList{u"1|121"_s});
    EXPECT_EQ(rows(u"JTatekae"_s, u"Gaku / 10000"_s, u"Dno = 121 AND DEda = 1 ORDER BY Eda"_s),
              (QStringList{u"9000"_s, u"1000"_s}));
    EXPECT_EQ(window.list().textMatrix(1, NewIntakeColumn), u"121"_s);
    EXPECT_EQ(window.list().textMatrix(1, NewCommissionColumn), u"121"_s);
    EXPECT_EQ(window.list().textMatrix(1, MarkColumn), u"設定済"_s);
    EXPECT_EQ(window.list().textMatrix(1, RenewalStarColumn), u"*"_s);
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});

    // The row now reads "設定済" and no longer "○", so the second save passes it over.
    save();
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno"_s, u"Dno > 118 ORDER BY Dno"_s), QStringList{u"121"_s})
        << "a second save creates nothing";

    // The new numbers in the row act as links: each opens its window for client 7 and number 121.
    click(1, NewIntakeColumn);
    click(1, NewCommissionColumn);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"Carte_frm"_s, entries::ExecIntake{7, 121}},
        {u"newJutaku_frm"_s, entries::EtcExec{7, 121}},
    };
    EXPECT_EQ(app.opener.calls, expected);
}

// Another window (or another copy of the program) renews the listed line
// first: this window's save skips it and says so, and a decline saved from
// the same old list never clears that renewal.
TEST_F(SetKosinBiFrmTest, TwoWindowsNeverRenewTheSameListedLineTwice) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-01"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    window.screen().setDate->click();
    RenewalWrite elsewhere;
    elsewhere.dno = 100;
    elsewhere.mark = ChosenMark;
    elsewhere.date = QDate(2024, 4, 2);
    elsewhere.next = {7, 1, 2, 1, {}, 3, 3, 0};
    ASSERT_EQ(saveRenewal(app.session, elsewhere).kind, RenewalOutcome::Renewed);

    save();
    EXPECT_EQ(alerts(),
              QStringList{u"受託No.100は他で更新日が変更されたため保存しませんでした。"_s});
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno, KosinFlag, KosinHizuke"_s, u"Dno IN (100, 101)"_s),
              (QStringList{u"100|0|2024-04-02"_s, u"101|0|2024-04-02"_s}));
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno, UDno"_s, u"Dno > 118 ORDER BY Dno"_s),
              (QStringList{u"121|121"_s, u"122|122"_s}))
        << "one follow-on case per line";

    // The same old list declining line 100 clears nothing.
    window.list().setTextMatrix(1, MarkColumn, DeclinedMark);
    save();
    EXPECT_EQ(rows(u"Jutaku"_s, u"KosinFlag, KosinHizuke"_s, u"Dno = 100"_s),
              QStringList{u"0|2024-04-02"_s});
    // A row this window saved is saved again without a conflict.
    window.list().setTextMatrix(2, MarkColumn, DeclinedMark);
    save();
    EXPECT_EQ(rows(u"Jutaku"_s, u"KosinFlag, KosinHizuke"_s, u"Dno = 101"_s),
              QStringList{u"-1|"_s});
}

// A "○" row whose 更新日 holds a text that is no date stops the save before
// anything is written and names its line; an empty one is passed over.
TEST_F(SetKosinBiFrmTest, AChosenRowWithADateThatIsNoDateStopsTheSave) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-01"_s);
    line(102, u"2024-04-02"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    window.screen().setDate->click();
    window.list().setTextMatrix(2, KosinColumn, u"2024/2/30"_s);
    window.list().setTextMatrix(3, KosinColumn, QString());
    save();
    EXPECT_EQ(alerts(), QStringList{u"受託No.101の更新日を正しく入れて下さい。"_s});
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno"_s, u"KosinHizuke IS NOT NULL"_s), QStringList());
    EXPECT_EQ(rows(u"Uketuke"_s, u"Dno"_s, u"Dno > 120"_s), QStringList());
    EXPECT_EQ(window.list().textMatrix(2, KosinColumn), u"2024/2/30"_s);

    // Mended, the empty row is still passed over silently.
    window.list().setTextMatrix(2, KosinColumn, u"2024/4/2"_s);
    // Drops the alert of the stopped save, so the next check sees only what the second save says.
    app.services.clearCalls();
    save();
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno"_s, u"KosinHizuke IS NOT NULL ORDER BY Dno"_s),
              (QStringList{u"100"_s, u"101"_s}));
}

TEST_F(SetKosinBiFrmTest, TheTermEndFollowsTheInterval) {
    struct Case {
        int years;
        int months;
        QString end;
    };
    // Six months from 2024-04-01 is 2024-10-01, and the day before it ends the term: 2024-09-30.
    // With no interval the new intake gets no term end.
    const std::vector<Case> cases{{0, 6, u"2024-09-30"_s}, {0, 0, QString()}};
    int dno = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        line(dno, u"2024-03-31"_s, 7, c.years, c.months);
        setPeriod(u"2024"_s, u"4"_s, u"1"_s);
        show();
        window.screen().setDate->click();
        save();
        // Each round creates one more intake, so the highest number is the one just saved.
        EXPECT_EQ(rows(u"Uketuke"_s, u"EKosinYoteiBi"_s, u"Dno = (SELECT MAX(Dno) FROM Uketuke)"_s),
                  QStringList{c.end});
        ++dno;
    }
}

TEST_F(SetKosinBiFrmTest, AFailingRowStopsTheSaveAndKeepsTheRowsBefore) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-01"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    window.screen().setDate->click();
    db().execute(u"CREATE TRIGGER failing BEFORE INSERT ON JTatekae WHEN"
                 u" (SELECT COUNT(*) FROM Uketuke) > 2"
                 u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    save();
    EXPECT_EQ(rows(u"Jutaku"_s, u"Dno, KosinFlag, KosinHizuke"_s, u"Dno IN (100, 101)"_s),
              (QStringList{u"100|0|2024-04-01"_s, u"101||"_s}));
    EXPECT_EQ(rows(u"Uketuke"_s, u"Dno"_s, u"Dno > 120 ORDER BY Dno"_s), QStringList{u"121"_s});
    // The failed row keeps its "○", so a later save tries it again.
    EXPECT_EQ(column(MarkColumn), (QStringList{u"設定済"_s, u"○"_s}));
    EXPECT_FALSE(alerts().contains(u"保存しました。"_s));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(alerts()[0].contains(u"受託No 101"_s)) << alerts()[0].toStdString();

    // F10 keeps the list on a failure too.
    key(Qt::Key_F10);
    EXPECT_EQ(column(DnoColumn), (QStringList{u"100"_s, u"101"_s}));
}

TEST_F(SetKosinBiFrmTest, ADeclinedRowIsSavedAndListedAsDeclined) {
    line(100, u"2024-03-31"_s, 7, 3, 0, u"'2024-04-01'"_s, u"0"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    // Without this box a line that already has a renewal date would not be listed.
    window.screen().check[1]->setChecked(true);
    show();
    // One answer covers both clicks: going from "設定済" to "○" asks, going on to "×" does not.
    app.services.queueYesNo(true);
    click(1, MarkColumn);
    click(1, MarkColumn);
    key(Qt::Key_F10);
    EXPECT_EQ(rows(u"Jutaku"_s, u"KosinFlag, KosinHizuke"_s, u"Dno = 100"_s),
              QStringList{u"-1|"_s});
    EXPECT_FALSE(window.list().hasDataRows()) << "F10 clears";
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    EXPECT_EQ(column(MarkColumn), QStringList{u"×"_s});
}

TEST_F(SetKosinBiFrmTest, LabelsGoToTheChosenRowsClients) {
    line(100, u"2024-03-31"_s);
    line(101, u"2024-04-01"_s);
    line(102, u"2024-04-02"_s, 9);
    line(103, u"2024-04-03"_s, 9);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    click(4, MarkColumn);
    db().execute(u"INSERT INTO TempDM (Code, Namae) VALUES (1, 'old')"_s);

    window.labels().click();
    EXPECT_EQ(alerts(), QStringList()) << alerts().join(u'|').toStdString();
    // There is one label per chosen row, so client 7 appears twice. The old record is gone because
    // the table is emptied first. A missing postcode or address line is written as a space, while
    // Kana stays NULL.
    EXPECT_EQ(rows(u"TempDM"_s, u"Code, Namae, Yubin, Addr3, Kana IS NULL"_s, u"1 ORDER BY Code"_s),
              (QStringList{u"7|七商事|100-0001|1-1|1"_s, u"7|七商事|100-0001|1-1|1"_s,
                           u"9|九商店| | |1"_s}));
    ASSERT_EQ(app.opener.calls.size(), 1u);
    EXPECT_EQ(app.opener.calls[0].className, u"DMPublish_frm"_s);

    // With no row chosen, F7 stops before it touches the label table, so the three records stay.
    window.screen().clearMarks->click();
    app.opener.calls.clear();
    key(Qt::Key_F7);
    EXPECT_TRUE(app.opener.calls.empty()) << "nothing chosen: no window";
    EXPECT_EQ(rows(u"TempDM"_s, u"COUNT(*)"_s, u"1"_s), QStringList{u"3"_s});
}

// The period is printed without leading zeros, 2024/4/1, while the dates in the rows and the day
// of printing have them.
TEST_F(SetKosinBiFrmTest, PrintsTheRowsWithTheBarePeriod) {
    addPrintTemplate(u"更新日一覧"_s);
    line(100, u"2024-03-31"_s);
    setPeriod(u"2024"_s, u"4"_s, u"1"_s);
    show();
    printWithOk();
    ASSERT_EQ(app.output.documents.documents.size(), 1u);
    const QString page = QString::fromUtf8(app.output.documents.documents[0].pdf);
    EXPECT_TRUE(page.contains(u"A1 \"作成日: 2024/04/01\""_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"K1 \"Page 1\""_s));
    EXPECT_TRUE(page.contains(u"A4 \"2024/4/1～2024/5/1\""_s));
    EXPECT_TRUE(page.contains(u"J7 \"2024/04/01\""_s));
    // The interval may reach the sheet as a text or as a number; either form is accepted.
    EXPECT_TRUE(page.contains(u"I7 \"3\""_s) || page.contains(u"I7 3\n"_s));

    // A start that is no date is left out of the period text.
    window.screen().ranges.front()[2]->setText(u"31"_s);
    window.screen().ranges.front()[1]->setText(u"2"_s);
    printWithOk();
    ASSERT_EQ(app.output.documents.documents.size(), 2u);
    EXPECT_TRUE(
        QString::fromUtf8(app.output.documents.documents[1].pdf).contains(u"A4 \"～2024/5/1\""_s));
}

// The pointers turn null when their widgets are destroyed. The client and label windows go with
// the list, while the third, of a kind this list does not open, has to stay open.
TEST_F(SetKosinBiFrmTest, ClosingClosesTheWindowsTheListOpens) {
    QPointer<QWidget> client = new QWidget;
    QPointer<QWidget> labels = new QWidget;
    QPointer<QWidget> other = new QWidget;
    app.windows.addShared(client, u"Tor_frm"_s, ui::WindowKind::Work);
    app.windows.addShared(labels, u"DMPublish_frm"_s, ui::WindowKind::Work);
    app.windows.addShared(other, u"Kensaku_frm"_s, ui::WindowKind::Work);
    for (QWidget* opened : {client.data(), labels.data(), other.data()})
        opened->show();
    window.close();
    // Deletions put off with deleteLater() run only from an event loop or when sent like this;
    // without it the two windows could still exist at the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client.isNull());
    EXPECT_TRUE(labels.isNull());
    ASSERT_FALSE(other.isNull());
    EXPECT_TRUE(other->isVisible());
    // This window outlives the list, so the test has to delete it itself.
    delete other;
}

} // namespace
