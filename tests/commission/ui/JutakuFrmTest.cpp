/*
 * Drives the commission window as a user would and checks what it shows against what it stores. A
 * typical test puts rows into the database, calls open(), enters through init, EtcExec or Exec,
 * then types, presses keys or clicks. It then reads the result back from the boxes, from the
 * Jutaku row and from the calls the scripted services recorded. Several tests turn on the pending
 * edit: a typed value stays in its box until 変更, a step to another record, a change of tab or
 * closing applies it. Answers to questions have to be queued before the action that asks them.
 */
#include "JutakuFrmFixture.h"

#include "commission/core/LineRecompute.h"
#include "commission/ui/LineTabs.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/HelpYubin_frm.h"
#include "pickers/ui/PickerLoader.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

namespace kadrelo::testing {
namespace {

using commission::AdvancesBox;
using commission::DayBox;
using commission::FeeBox;
using commission::FeeTaxBox;
using commission::GrandTotalBox;
using commission::MonthBox;
using commission::NumberBox;
using commission::RenewalMonthsBox;
using commission::RenewalYearsBox;
using commission::ValidFromBox;
using commission::ValidToBox;
using commission::WithholdingBox;
using commission::YearBox;
using CallKind = ui::ScriptedUiServices::CallKind;

// init(0) does more than show a line: it recomputes the line and writes it back. The withholding
// starts at 0 in the table and becomes 100,000 × 10.21 % = 10,210, so the grand total is 100,000 +
// 10,000 - 10,210 = 99,790. Number 120 keeps its 0 because it was not the line shown.
TEST_F(JutakuFrmTest, InitShowsTheHighestNumberAndSavesItsLine) {
    addCommission(120, 5);
    addCommission(130, 6);
    open();
    window->init(0);
    EXPECT_EQ(text(NumberBox), u"130"_s);
    EXPECT_EQ(clientCode(), u"6"_s);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先6"_s);
    EXPECT_EQ(text(FeeBox), u"100,000"_s);
    EXPECT_EQ(text(WithholdingBox), u"10,210"_s);
    EXPECT_EQ(text(GrandTotalBox), u"99,790"_s);
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(10210));
    EXPECT_EQ(stored(u"Gensen"_s, 120).toCurrency(), yen(0));
}

// init(1) prepares a new entry, so the number is the highest plus one, 130 to 131, with no client
// yet. The stored withholding of 130 staying at 0 shows that the existing line was neither loaded
// nor recomputed on the way.
TEST_F(JutakuFrmTest, InitOneOffersTheNextNumberAndWritesNothing) {
    addCommission(130, 6);
    open();
    window->init(1);
    EXPECT_EQ(text(NumberBox), u"131"_s);
    EXPECT_EQ(clientCode(), QString());
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(0));
}

// EtcExec passes through the highest number before it goes to the one asked for, so both lines are
// recomputed and saved. That is why 130 has its withholding of 10,210 too, though it is not the
// line on the screen at the end.
TEST_F(JutakuFrmTest, EtcExecSavesTheHighestFirstThenShowsTheAskedNumber) {
    addCommission(120, 5);
    addCommission(130, 6);
    open();
    window->EtcExec(5, 120);
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(10210));
    EXPECT_EQ(stored(u"Gensen"_s, 120).toCurrency(), yen(10210));
    EXPECT_EQ(text(NumberBox), u"120"_s);
    EXPECT_EQ(clientCode(), u"5"_s);
    EXPECT_EQ(window->focusWidget(), &box(YearBox));
}

// Client and number have to match. Number 120 belongs to client 5, so asking for it under client 6
// shows that client's name, leaves the number and fee blank, and sets the intake number to 0.
TEST_F(JutakuFrmTest, ANumberOfAnotherClientIsNotFound) {
    addCommission(120, 5);
    open();
    window->EtcExec(6, 120);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先6"_s);
    EXPECT_EQ(text(NumberBox), QString());
    EXPECT_EQ(text(FeeBox), QString());
    EXPECT_EQ(window->screen().uketukeDno->text(), u"0"_s);
}

// Showing a line writes it, so the recomputation must give the same result when run on its own
// output. The first EtcExec settles the figures, and the second must leave them alone.
TEST_F(JutakuFrmTest, ShowingALineAgainChangesNothing) {
    addCommission(120, 5);
    db().execute(u"UPDATE Jutaku SET IraiGaku = ? WHERE Dno = 120"_s, {yen(95000)});
    open();
    window->EtcExec(5, 120);
    // Reads the row afresh on each call, so the two recordsets are snapshots taken after separate
    // showings.
    const auto row = [&] { return db().query(u"SELECT * FROM Jutaku WHERE Dno = 120"_s); };
    const db::Recordset first = row();
    window->EtcExec(5, 120);
    const db::Recordset second = row();
    for (const QString& field : {u"Hosyuu"_s, u"Zei"_s, u"Nebiki"_s, u"NebikiZei"_s, u"Gensen"_s,
                                 u"IraiGaku"_s, u"Hizuke"_s})
        EXPECT_EQ(first.field(field).toText(), second.field(field).toText()) << field.toStdString();
    // The discount brings the line to its contract amount exactly.
    const auto c = [&](const char16_t* name) {
        return first.field(QStringView(name)).toCurrency();
    };
    // 100,000 + 10,000 - 10,210 makes 99,790, so a contract of 95,000 needs a discount of -4,790
    // in total. It is split between Nebiki and NebikiZei, and cutting fractions in that split must
    // not lose a yen.
    EXPECT_EQ(c(u"Hosyuu") + c(u"Zei") + c(u"Nebiki") + c(u"NebikiZei") - c(u"Gensen"), yen(95000));
}

TEST_F(JutakuFrmTest, StatusTellsBilledAndPaid) {
    addCommission(130, 6);
    db().execute(u"UPDATE Jutaku SET SeiPrt = 1, Nen = 2015 WHERE Dno = 130"_s);
    // The payment refers to the commission through UDno = 130, while its own slip number is 17.
    // The alert below names the slip, not the commission.
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, UDno, DEda, Gaku) "
                 u"VALUES (17, 1, 6, 130, 1, ?)"_s,
                 {yen(30000)});
    open();
    window->init(0);
    EXPECT_EQ(window->screen().status->text(), u"(請求済 入金: 30000有)"_s);
    EXPECT_EQ(box(NumberBox).toolTip(), u"2015請求書発行済"_s);
    // The colour is read from the disabled group of the palette, so a change made to the active
    // colours alone would not satisfy this.
    EXPECT_EQ(box(NumberBox).palette().color(QPalette::Disabled, QPalette::Base),
              QColor(255, 192, 192));

    // A paid commission cannot be deleted.
    QTest::keyClick(window->focusWidget(), Qt::Key_F2);
    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{u"入金伝票No : 17が有ります。"_s});
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Jutaku"_s).toLong(), 1);
}

// Follows one edit across the 2019-10-01 rate change. Entering the tax box proposes a tax from the
// date in the boxes, not the stored one: 12,345 at 8 % is 987.6, cut to 987, and at 10 % it is
// 1,234.5, cut to 1,234.
TEST_F(JutakuFrmTest, TaxProposalTakesTheTypedDateAndChangeStoresAtTheAppliedRate) {
    addCommission(130, 6, u"2019-09-30"_s);
    db().execute(u"UPDATE Jutaku SET IraiGaku = ? WHERE Dno = 130"_s, {yen(13000)});
    open();
    window->init(0);
    type(FeeBox, u"12345"_s);
    box(FeeTaxBox).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(FeeTaxBox), u"987"_s);

    type(DayBox, u"1"_s);
    type(MonthBox, u"10"_s);
    // The proposal is made on entering the tax box, so the focus has to come back to it after the
    // date was typed for the new rate to be seen.
    box(FeeTaxBox).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(FeeTaxBox), u"1234"_s);
    window->screen().cmdUTuika->setFocus();
    QApplication::processEvents();
    // Moving the focus to the button applies nothing; the edit is still pending until the click
    // below.
    EXPECT_TRUE(window->hasPendingEdit());

    window->screen().cmdUTuika->click();
    EXPECT_FALSE(window->hasPendingEdit());
    EXPECT_EQ(stored(u"Hizuke"_s, 130).toDate(), QDate(2019, 10, 1));
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), yen(12345));
    EXPECT_EQ(stored(u"Zei"_s, 130).toCurrency(), yen(1234));
    // 12,345 × 10.21 % is 1,260.4, cut to 1,260. The line then comes to 12,345 + 1,234 - 1,260 =
    // 12,319, which is 681 short of the contract of 13,000.
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(1260));
    // 681 to the contract: 619 before tax at 10 % (630 at 8 %), its tax 61,
    // the discount taking the rest.
    EXPECT_EQ(stored(u"NebikiZei"_s, 130).toCurrency(), yen(61));
    // The rest is 681 - 61 = 620, one more than the 619 computed before tax, so that the sum meets
    // the contract exactly.
    EXPECT_EQ(stored(u"Nebiki"_s, 130).toCurrency(), yen(620));
    EXPECT_EQ(text(GrandTotalBox), u"13,000"_s);
    // The line list's discount cells show it too (what Ctrl+Shift+E copies).
    EXPECT_EQ(window->screen().lineList->textMatrix(1, 21), u"620"_s);
    EXPECT_EQ(window->screen().lineList->textMatrix(1, 22), u"61"_s);
}

// 変更 moving the line across the tax change date re-taxes its stored
// expense rows at the new rate with the line, both directions.
TEST_F(JutakuFrmTest, ExpenseRowsFollowTheRateOfTheAppliedDate) {
    addCommission(130, 6, u"2019-09-30"_s);
    // The first row has class 1 and carries 8 % of 20,000, which is 1,600. The second has class 2
    // and no tax, and must stay at 0 whichever rate applies.
    db().execute(u"INSERT INTO JKeihi (Dno, DEda, Eda, KeihiCode, Namae, Gaku, ZeiFlag, Zei) "
                 u"VALUES (130, 1, 1, 1, '交通費', ?, 1, ?), (130, 1, 2, 2, '郵送料', ?, 2, 0)"_s,
                 {yen(20000), yen(1600), yen(3000)});
    open();
    window->init(0);
    struct Case {
        const char* name;
        QString month, day;
        std::int64_t rowTax;
    };
    // The cases build on each other: the second starts from the line as the first left it, at 10
    // %, and so tests the way back.
    for (const Case& c :
         {Case{"into 10 %", u"10"_s, u"1"_s, 2000}, Case{"back to 8 %", u"9"_s, u"30"_s, 1600}}) {
        SCOPED_TRACE(c.name);
        type(MonthBox, c.month);
        type(DayBox, c.day);
        window->screen().cmdUTuika->click();
        EXPECT_EQ(db().scalar(u"SELECT Zei FROM JKeihi WHERE Dno = 130 AND Eda = 1"_s).toCurrency(),
                  yen(c.rowTax));
        EXPECT_EQ(db().scalar(u"SELECT Zei FROM JKeihi WHERE Dno = 130 AND Eda = 2"_s).toCurrency(),
                  Currency());
        EXPECT_EQ(stored(u"KZei"_s, 130).toCurrency(), yen(c.rowTax));
        // Recomputing the line outside the window must give the same KZei. If 変更 had updated the
        // line's total but not its rows, or the reverse, the two figures would part here.
        EXPECT_TRUE(commission::recomputeLine(f.session, commission::LineKind::Commission, 130, 1));
        EXPECT_EQ(stored(u"KZei"_s, 130).toCurrency(), yen(c.rowTax));
    }
}

// Letters in an amount box are refused by 変更 with the box's caption:
// nothing is stored and the text stays.
TEST_F(JutakuFrmTest, LettersInAnAmountAreRefused) {
    addCommission(130, 6);
    // Joins the three amounts under test into one text, so that a single comparison catches a
    // change in any of them. It is read before the window opens, which also shows that init(0)
    // leaves these columns alone.
    const auto line = [this] {
        return db()
            .scalar(u"SELECT Hosyuu || ' ' || Zei || ' ' || IraiGaku FROM Jutaku"_s)
            .toText();
    };
    const QString before = line();
    open();
    window->init(0);
    const std::pair<int, QString> boxes[] = {
        {FeeBox, u"報酬額"_s}, {FeeTaxBox, u"消費税"_s}, {commission::ContractBox, u"請負額"_s}};
    for (const auto& [index, caption] : boxes) {
        SCOPED_TRACE(caption.toStdString());
        f.services.clearCalls();
        const QString shown = text(index);
        box(index).setText(u"abc"_s);
        // click() on a button does not itself move the focus, so the refusal checked here belongs
        // to 変更 and not to leaving the box.
        window->screen().cmdUTuika->click();
        QApplication::processEvents();
        EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{caption + u"を正しく入れて下さい。"_s});
        EXPECT_EQ(text(index), u"abc"_s);
        EXPECT_EQ(line(), before);
        // Puts the good text back, so that in the next round only one box is wrong and the alert
        // can name just that one.
        box(index).setText(shown);
    }
    // Leaving the box is refused the same way, the text kept.
    f.services.clearCalls();
    // The box needs the focus before the wrong text goes in, since this part tests what happens
    // when the focus leaves it.
    box(FeeBox).setFocus();
    QApplication::processEvents();
    box(FeeBox).setText(u"１２x"_s);
    box(commission::ContractBox).setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{u"報酬額を正しく入れて下さい。"_s});
    EXPECT_EQ(window->focusWidget(), &box(FeeBox));
    EXPECT_EQ(text(FeeBox), u"１２x"_s);
}

// Entering the fee box checks the date and sends the focus to the part that is wrong: a missing
// year, a month out of range, or a day the month does not have. 2024 is a leap year, so 2/29
// passes and 2/30 does not.
TEST_F(JutakuFrmTest, TheDateIsTypedBeforeTheAmounts) {
    addCommission(130, 6);
    open();
    window->init(0);
    struct Case {
        const char* name;
        QString year, month, day;
        int expected;
    };
    const Case cases[] = {
        {"no year", {}, u"4"_s, u"10"_s, YearBox},
        {"month 13", u"2024"_s, u"13"_s, u"10"_s, MonthBox},
        {"2024/2/30", u"2024"_s, u"2"_s, u"30"_s, DayBox},
        {"2024/2/29", u"2024"_s, u"2"_s, u"29"_s, FeeBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box(YearBox).setText(c.year);
        box(MonthBox).setText(c.month);
        box(DayBox).setText(c.day);
        // Setting the focus on a widget that already has it raises no focus event. Going by way of
        // the button makes the move to the fee box a real entry in each round.
        window->screen().cmdUTuika->setFocus();
        box(FeeBox).setFocus();
        QApplication::processEvents();
        EXPECT_EQ(window->focusWidget(), &box(c.expected));
    }
}

// Enter checks the box before moving on. An impossible date, 2/30, sends the focus to the year
// here, while entering the fee box with the same date sends it to the day. A negative fee keeps
// the focus where it is.
TEST_F(JutakuFrmTest, EnterInTheLineBoxes) {
    addCommission(130, 6);
    open();
    window->init(0);
    const auto enter = [&](int index, const QString& typed) {
        box(index).setFocus();
        box(index).setText(typed);
        QTest::keyClick(&box(index), Qt::Key_Return);
        return window->focusWidget();
    };
    box(MonthBox).setText(u"2"_s);
    EXPECT_EQ(enter(DayBox, u"30"_s), &box(YearBox));
    EXPECT_EQ(enter(DayBox, u"29"_s), &box(FeeBox));
    EXPECT_EQ(enter(FeeBox, u"-1"_s), &box(FeeBox));
    EXPECT_EQ(enter(FeeBox, u"20000"_s), &box(FeeTaxBox));
    EXPECT_EQ(enter(FeeTaxBox, u"2000"_s), window->screen().cmdUTuika);
    // The running total, plain until the line is recomputed.
    EXPECT_EQ(text(commission::LineTotalBox), u"22000"_s);
}

// Stepping away applies the typed fee without a question. The stored withholding proves that the
// whole line was recomputed and not just the fee: 50,000 × 10.21 % = 5,105.
TEST_F(JutakuFrmTest, APendingFeeIsAppliedBeforeStepping) {
    addCommission(120, 5);
    addCommission(130, 5);
    open();
    window->EtcExec(5, 120);
    type(FeeBox, u"50000"_s);
    window->screen().cmdRight->click();
    EXPECT_EQ(text(NumberBox), u"130"_s);
    EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(50000));
    EXPECT_EQ(stored(u"Gensen"_s, 120).toCurrency(), yen(5105));
    EXPECT_TRUE(callsOf(CallKind::AskYesNo).isEmpty());
}

TEST_F(JutakuFrmTest, TheQuestionComesOnlyWhenChangeStoppedEarly) {
    // Without a qualification "変更" cannot apply the line.
    addCommission(120, 5, u"2024-04-10"_s, 0);
    addCommission(130, 5);
    open();
    window->EtcExec(5, 120);
    type(FeeBox, u"50000"_s);
    // The answer is queued before the click because the question is asked while the click is being
    // handled. With yes, the fee is stored even without a qualification, and the step to 130 goes
    // on.
    f.services.queueYesNo(true);
    window->screen().cmdRight->click();
    EXPECT_EQ(callsOf(CallKind::AskYesNo),
              QStringList{u"データが更新されていません。更新しますか"_s});
    EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(50000));
    EXPECT_EQ(text(NumberBox), u"130"_s);
}

// Closing takes the same path as stepping: the fee is stored first and no question is asked,
// provided that 変更 can apply the line.
TEST_F(JutakuFrmTest, ClosingAppliesAPendingEdit) {
    addCommission(120, 5);
    open();
    window->EtcExec(5, 120);
    type(FeeBox, u"50000"_s);
    window->screen().closeButton->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(u"Hosyuu"_s, 120).toCurrency(), yen(50000));
    EXPECT_TRUE(callsOf(CallKind::AskYesNo).isEmpty());
}

TEST_F(JutakuFrmTest, PickersAreUnloadedOnAnotherClientAndOnClosing) {
    addCommission(120, 5);
    addCommission(121, 6);
    open();
    window->EtcExec(5, 120);
    const auto loaded = [this](const QString& name) {
        // Objects given to deleteLater() stay alive until their deferred delete event is handled.
        // Sending those events first keeps a picker that is already on its way out from counting
        // as loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f.windows.sharedInstance(name) != nullptr;
    };
    pickers::loadPicker<HelpTorList_frm>(f.app);
    pickers::loadPicker<HelpKanji_frm>(f.app);
    pickers::loadPicker<HelpYubin_frm>(f.app);
    // Moving from client 5 to client 6 drops the client list picker but leaves the kanji picker.
    // The latter goes, with the postcode picker, when the window closes.
    window->screen().torRight->click();
    EXPECT_EQ(clientCode(), u"6"_s);
    EXPECT_FALSE(loaded(HelpTorList_frm::windowClassName()));
    EXPECT_TRUE(loaded(HelpKanji_frm::windowClassName()));

    window->screen().closeButton->click();
    EXPECT_FALSE(loaded(HelpKanji_frm::windowClassName()));
    EXPECT_FALSE(loaded(HelpYubin_frm::windowClassName()));
}

TEST_F(JutakuFrmTest, AValidityStartProposesTheEndThatChangeStores) {
    addCommission(120, 5);
    db().execute(u"UPDATE Jutaku SET KosinN = 3, KosinYoteiBi = '2024-04-01' WHERE Dno = 120"_s);
    open();
    window->EtcExec(5, 120);
    ASSERT_EQ(text(ValidToBox), QString());
    // Uses a real click and checks that the box took the focus before Enter is pressed. A failed
    // ASSERT in here leaves the lambda alone; the test itself goes on.
    const auto enterIn = [this](int index) {
        QTest::mouseClick(&box(index), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), &box(index));
        QTest::keyClick(&box(index), Qt::Key_Return);
    };
    enterIn(ValidFromBox);
    // Three years from 2024-04-01 end on the day before the anniversary: 2027-04-01 less one day
    // is 2027-03-31.
    EXPECT_EQ(text(ValidToBox), u"2027/03/31"_s);
    window->screen().cmdUTuika->click();
    EXPECT_EQ(stored(u"EKosinYoteiBi"_s, 120).toText().left(10), u"2027-03-31"_s);

    // An end already there stays; years above 0 send the focus to the
    // emptied months.
    db().execute(u"UPDATE Jutaku SET EKosinYoteiBi = '2030-01-01' WHERE Dno = 120"_s);
    // The end date was changed directly in the table, so the line has to be shown again before the
    // window knows of it.
    window->EtcExec(5, 120);
    enterIn(ValidFromBox);
    EXPECT_EQ(text(ValidToBox), u"2030/01/01"_s);
    box(RenewalMonthsBox).setText(u"6"_s);
    enterIn(RenewalYearsBox);
    EXPECT_EQ(text(RenewalMonthsBox), QString());
    EXPECT_EQ(QApplication::focusWidget(), &box(RenewalMonthsBox));
}

TEST_F(JutakuFrmTest, ClientEnterAndDoubleClick) {
    addCommission(10, 5);
    addCommission(30, 5);
    open();
    ui::ShiftJisLineEdit& code = *window->screen().ebox[0];
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
        // Clears the window for each key, so that a client shown by the previous key cannot make
        // this one pass. Client 5 has numbers 10 and 30, and the higher one is shown.
        window->init(1);
        code.setText(u"5"_s);
        code.setFocus();
        QTest::keyClick(&code, key);
        EXPECT_EQ(text(NumberBox), u"30"_s);
        EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先5"_s);
    }
    // Shift+Tab neither shows the client nor leaves the box.
    window->init(1);
    code.setText(u"5"_s);
    code.setFocus();
    QTest::keyClick(&code, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->screen().ebox[1]->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), &code);

    // The name box is still blank at this point and the code box holds 5. The client window is
    // asked to open on that client.
    QTest::mouseDClick(window->screen().ebox[1], Qt::LeftButton);
    ASSERT_EQ(f.opener.calls.size(), 1u);
    EXPECT_EQ(f.opener.calls[0].className, u"Tor_frm"_s);
    EXPECT_EQ(f.opener.calls[0].entry, TaskEntry(entries::ExecClient{5}));
}

// The number buttons look among the client's own numbers first: from 10 the next is 30, past 20 of
// client 6. With none left they go on to the next number of another client, from 30 to 40. The
// client buttons show the neighbouring client's latest number.
TEST_F(JutakuFrmTest, Stepping) {
    addCommission(10, 5);
    addCommission(20, 6);
    addCommission(30, 5);
    addCommission(40, 6);
    open();
    using commission::LineEntryScreen;
    struct Case {
        const char* name;
        std::int32_t torCode;
        std::int32_t dno;
        // A pointer to member names the button to press, so the table can be built without
        // touching the screen's widgets.
        QPushButton* LineEntryScreen::*button;
        QString number;
        QString client;
    };
    const Case cases[] = {
        {"next number of another client", 5, 30, &LineEntryScreen::cmdRight, u"40"_s, u"6"_s},
        {"next number of the same client", 5, 10, &LineEntryScreen::cmdRight, u"30"_s, u"5"_s},
        {"previous number past the first clears", 5, 10, &LineEntryScreen::cmdLeft, u"40"_s, {}},
        {"previous client's latest", 6, 20, &LineEntryScreen::torLeft, u"30"_s, u"5"_s},
        {"next client without commissions", 6, 40, &LineEntryScreen::torRight, u"40"_s, u"8"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->EtcExec(c.torCode, c.dno);
        (window->screen().*c.button)->click();
        EXPECT_EQ(text(NumberBox), c.number);
        EXPECT_EQ(clientCode(), c.client);
    }
    // The client without commissions shows no line.
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先8"_s);
    EXPECT_EQ(text(FeeBox), QString());

    // Right after init(1) the next number finds nothing and clears.
    window->init(1);
    window->screen().cmdRight->click();
    EXPECT_EQ(text(NumberBox), u"40"_s);
    EXPECT_EQ(clientCode(), QString());
}

// Adds what Exec works from: an intake in Uketuke and the choice of it in TempDno. Exec turns the
// chosen intakes into Jutaku lines, so both rows must be there before it is called.
class JutakuExecTest : public JutakuFrmTest {
protected:
    void addIntake(std::int32_t dno, std::int32_t torCode) {
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, "
                     u"Kubun, Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, KosinN, KosinT) "
                     u"VALUES (?, 1, ?, '2024-04-01', ?, 1, 1, 0, ?, ?, 0, 0, 0, 0, 0)"_s,
                     {dno, torCode, Sikaku1021, yen(100000), yen(10000)});
    }
    // The date differs from the intake's 2024-04-01 on purpose of the check: a created line dated
    // 2024-04-20 can have taken it from here and not from the intake.
    void choose(std::int32_t dno) {
        db().execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) VALUES (?, 1, '2024-04-20')"_s,
                     {dno});
    }
};

TEST_F(JutakuExecTest, CreatesTheChosenLinesAndShowsThem) {
    addIntake(40, 5);
    choose(40);
    open();
    window->Exec(5, 40);
    EXPECT_EQ(text(NumberBox), u"40"_s);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先5"_s);
    EXPECT_EQ(text(YearBox), u"2024"_s);
    EXPECT_EQ(stored(u"Hizuke"_s, 40).toDate(), QDate(2024, 4, 20));
    // The intake has no withholding column filled, so the 10,210 shows that the new line was
    // computed as well as copied.
    EXPECT_EQ(stored(u"Gensen"_s, 40).toCurrency(), yen(10210));
    EXPECT_TRUE(window->isVisible());
}

// An intake alone is not enough. Without a row in TempDno, Exec creates nothing and closes the
// window, though its arguments name an existing intake.
TEST_F(JutakuExecTest, NothingChosenClosesTheWindowWritingNothing) {
    addIntake(40, 5);
    open();
    window->Exec(5, 40);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Jutaku"_s).toLong(), 0);
}

TEST_F(JutakuExecTest, AKeyHeldByAnotherIntakesCommissionIsReported) {
    addIntake(40, 5);
    addCommission(40, 6);
    // UDno ties a commission to the intake it came from. Setting it to 99 makes number 40 belong
    // to a different intake than the one chosen, so Exec has to report the clash and leave the row
    // with client 6.
    db().execute(u"UPDATE Jutaku SET UDno = 99 WHERE Dno = 40"_s);
    choose(40);
    open();
    window->Exec(5, 40);
    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{u"受託No 40 は既に使われています。"_s});
    EXPECT_EQ(stored(u"TorCode"_s, 40).toLong(), 6);
}

TEST_F(JutakuFrmTest, CopyOnAClearedWindowGivesTheThreeHeaderRows) {
    open();
    window->init(0);
    // The table is empty, so init(0) has no line to show and the grids hold their captions only.
    // The copy gives the line list, the advances and the expenses in that order, with a tab after
    // each cell and a blank line between grids.
    window->copyGridsToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"削除\t業務分類\t業務内容\t報酬額\t税額\t立替額\t経費額\t税額\t非税経費額\t合計額\t"
              u"請負額\t値引額\t値引税額\t\r\n\r\n"
              u"削除\tコード\t立替内容\t金額\t\r\n\r\n"
              u"削除\tコード\t内容\t金額\t区分\t税額\t\r\n"_s);
}

} // namespace
} // namespace kadrelo::testing

namespace kadrelo::testing {
namespace {

// Found by the sequence driver: a total typed into the expenses box was
// stored without the rows it sums. The computed boxes take no typing; a
// wrong fee keeps the page when another tab is chosen, told once.
TEST_F(JutakuFrmTest, ComputedBoxesTakeNoTypingAndAWrongFeeKeepsThePage) {
    addCommission(130, 6);
    open();
    window->init(0);
    ui::ShiftJisLineEdit& expenses = box(commission::ExpensesBox);
    QTest::mouseClick(&expenses, Qt::LeftButton);
    QTest::keyClicks(&expenses, u"7"_s);
    EXPECT_EQ(expenses.text(), u"0"_s);
    // Stepping on would apply a pending edit, so this shows that the refused key left nothing
    // behind to be stored.
    window->screen().cmdRight->click();
    EXPECT_EQ(stored(u"Keihi"_s, 130).toCurrency(), yen(0));

    // The step has moved the window off the line, so 130 is shown again before the fee is tried.
    window->init(0);
    QTest::mouseClick(&box(FeeBox), Qt::LeftButton);
    QTest::keyClicks(&box(FeeBox), u"abc"_s);
    f.services.clearCalls();
    auto& tabs = *window->findChild<QTabWidget*>(u"SSTab1"_s);
    // The page is changed in code, as a click on the tab would do. The window has to notice the
    // change, refuse the fee and bring the first page back.
    tabs.setCurrentIndex(commission::LineTabs::NotesPage);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs.currentIndex(), commission::LineTabs::LinePage);
    EXPECT_EQ(f.services.callsOf(CallKind::ShowAlert).size(), 1u);
    EXPECT_EQ(window->focusWidget(), &box(FeeBox));
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), yen(100000));
}

// Found by the sequence driver: a wrong date holding the focus and a
// wrong fee sent the focus back and forth, the fee's refusal told again at
// every turn. The date is mended first, without a message.
TEST_F(JutakuFrmTest, AWrongDateAndAWrongFeeDoNotTakeTurnsWithTheFocus) {
    addCommission(130, 6);
    open();
    window->init(0);
    // The fee is made wrong while the focus is elsewhere, so it is not refused yet. The date is
    // spoilt next, with a day 31, which relies on the fixture's default month having no 31st.
    box(FeeBox).setText(u"abc"_s);
    QTest::mouseClick(&box(DayBox), Qt::LeftButton);
    box(DayBox).selectAll();
    QTest::keyClicks(&box(DayBox), u"31"_s);
    f.services.clearCalls();
    QTest::mouseClick(&box(FeeBox), Qt::LeftButton);
    // Focus moves may be queued and set off further ones. Several rounds give a back and forth the
    // time to show itself.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), &box(DayBox));
    EXPECT_TRUE(f.services.callsOf(CallKind::ShowAlert).empty());
}

// Found by the sequence driver: with letters in the tax as well, a wrong fee
// left by Enter was refused, and the way back into it left the tax, whose
// refusal sent the focus back again, the two told in turn without end.
// The box refused is told once and keeps the focus; the other waits for
// the line to be applied.
TEST_F(JutakuFrmTest, TwoWrongAmountsDoNotTakeTurnsWithTheFocus) {
    addCommission(130, 6);
    open();
    window->init(0);
    box(FeeTaxBox).setText(u"abc"_s);
    QTest::mouseClick(&box(FeeBox), Qt::LeftButton);
    box(FeeBox).selectAll();
    QTest::keyClicks(&box(FeeBox), u"2024/2/30"_s);
    // Drops what was recorded while the boxes were filled, so that the single alert expected below
    // can come only from Enter.
    f.services.clearCalls();
    QTest::keyClick(&box(FeeBox), Qt::Key_Return);
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{u"報酬額を正しく入れて下さい。"_s});
    EXPECT_EQ(window->focusWidget(), &box(FeeBox));
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), yen(100000));
}

// Found by the sequence driver: three ways an edit the box showed was
// never stored nor asked about. Each edit is made, then the notes tab is
// chosen, a step that applies a pending edit.
TEST_F(JutakuFrmTest, AnEditShownIsAnEditKept) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* field;
        std::int64_t stored;
    };
    // Declared before the cases because their lambdas hold it by reference. The lambdas run in the
    // loop further down, after the commission exists and the window is open.
    QWidget otherWindow;
    const Case cases[] = {
        {"the client box emptied first: the line loaded is still the one edited",
         [&] {
             window->screen().ebox[0]->clear();
             type(FeeBox, u"50000"_s);
         },
         "Hosyuu", 50000},
        {"another window used while the fee is typed: the fee is still typed",
         [&] {
             QTest::mouseClick(&box(FeeBox), Qt::LeftButton);
             box(FeeBox).selectAll();
             QTest::keyClicks(&box(FeeBox), u"70000"_s);
             otherWindow.show();
             QApplication::setActiveWindow(&otherWindow);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
             // Coming back to the window gives the fee box the focus again. The typed 70,000 must
             // still count as an edit then, although the text no longer changes after that.
             QApplication::setActiveWindow(window.get());
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
         },
         "Hosyuu", 70000},
        {"the tax proposed on entering its box is the tax shown",
         [&] {
             // Resets the fee, which the earlier cases left at 70,000, and stores a tax of 1,000
             // that does not fit it. Entering the tax box then proposes 10 % of 100,000, and this
             // 10,000 must be stored although nobody typed it.
             db().execute(u"UPDATE Jutaku SET Hosyuu = ?, Zei = ? WHERE Dno = 130"_s,
                          {yen(100000), yen(1000)});
             window->init(0);
             QTest::mouseClick(&box(FeeTaxBox), Qt::LeftButton);
             ASSERT_EQ(text(FeeTaxBox), u"10000"_s);
         },
         "Zei", 10000},
    };
    addCommission(130, 6);
    open();
    auto& tabs = *window->findChild<QTabWidget*>(u"SSTab1"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->init(0);
        c.edit();
        tabs.setCurrentIndex(commission::LineTabs::NotesPage);
        QApplication::processEvents();
        EXPECT_EQ(stored(QString::fromLatin1(c.field), 130).toCurrency(), yen(c.stored));
        // The recorded calls are not cleared between cases, so this also covers the rounds before.
        EXPECT_TRUE(callsOf(CallKind::ShowAlert).isEmpty());
        // Goes back to the line's page, since the next case works in boxes there and has to leave
        // it again to apply its edit.
        tabs.setCurrentIndex(commission::LineTabs::LinePage);
    }
}

} // namespace
} // namespace kadrelo::testing
