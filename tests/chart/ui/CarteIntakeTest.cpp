// Writing, opening, copying and deleting intakes from the chart: the write
// button and the windows it opens once the save is committed, the history
// clicks (the clicked row's numbers taken before the save question), the
// copy on a right click and the delete.
#include "CarteFixture.h"

#include "support/TableRows.h"

#include <functional>

namespace kadrelo::chart::testing {
namespace {

using fixtures::RecordingOpener;

// Starts from an empty intake table, so the typed intake is stored as number 1 and the chart moves
// on to number 2. The test checks the row, the history, the change mark and the opener in turn,
// because one save touches all four.
TEST_F(CarteTest, SavingANewIntakeStoresItAndShowsItInTheHistory) {
    open();
    typeNewIntake();
    chart->screen().cmdUTuika->click();
    settle();

    EXPECT_EQ(value(u"SELECT TorCode FROM Uketuke WHERE Dno = 1"_s).toLong(), Client);
    // Row 0 of the history holds the headings, so two rows mean one intake and the first intake
    // sits in row 1.
    EXPECT_EQ(history().rows(), 2);
    EXPECT_EQ(history().textMatrix(1, IntakeNoColumn), u"1"_s);
    EXPECT_EQ(box(NumberBox).text(), u"2"_s) << "a new intake follows";
    EXPECT_FALSE(chart->hasChanges());
    EXPECT_TRUE(opener.calls.empty());
}

// Intake 42 starts with 50 000 in its estimate and commission. Saving 60 000 must carry the amount
// into the estimate and open both windows, while saving again without a change must open none.
TEST_F(CarteTest, ANewContractAmountOpensTheEstimateAndCommissionOnceSaved) {
    addIntake(42, Client, u"2024-04-01"_s, 50000);
    addLine(u"Mitumori"_s, 42, 42, Client, 50000);
    addLine(u"Jutaku"_s, 42, 42, Client, 50000);
    open();
    enterClient(Client);
    clickCell(1, IntakeNoColumn);
    ASSERT_EQ(box(NumberBox).text(), u"42"_s);

    clickInto(box(ContractBox));
    box(ContractBox).setText(u"60000"_s);
    // click() on a button does not move the focus, so setFocus() takes it out of the amount box
    // first, as a real mouse press would.
    chart->screen().cmdUTuika->setFocus();
    chart->screen().cmdUTuika->click();
    settle();
    EXPECT_EQ(value(u"SELECT IraiGaku FROM Mitumori WHERE Dno = 42"_s).toCurrency(), yen(60000));
    // The comparison covers the order too: the estimate window comes before the commission window.
    const std::vector<RecordingOpener::Call> opened{
        {u"newMitumori_frm"_s, entries::MExec{Client, 42, 42}},
        {u"newJutaku_frm"_s, entries::JExec{Client, 42, 42, 42}},
    };
    EXPECT_EQ(opener.calls, opened);

    // The first save left a new intake on screen, so 42 has to be clicked again. Clearing the
    // recorder keeps the first save's two calls out of the second check.
    opener.calls.clear();
    clickCell(1, IntakeNoColumn);
    chart->screen().cmdUTuika->click();
    settle();
    EXPECT_TRUE(opener.calls.empty()) << "an unchanged save opens nothing";
}

// The history lists the newest date first, so 41 (1 April) is in row 1 and 42 (1 March) in row 2.
// Saving 41 with month 2 dates it 1 February and swaps the rows. A number read from row 2 after
// the save would be 41 again, so the clicked number must be taken before it.
TEST_F(CarteTest, AHistoryClickAnsweredYesOpensTheClickedIntake) {
    addIntake(41, Client, u"2024-04-01"_s);
    addIntake(42, Client, u"2024-03-01"_s);
    open();
    enterClient(Client);
    clickCell(1, IntakeNoColumn);
    ASSERT_EQ(box(NumberBox).text(), u"41"_s);

    // 41 moves behind 42 once saved.
    clickInto(box(MonthBox));
    box(MonthBox).setText(u"2"_s);
    // Moving on to the day box makes the focus leave the month box, so the typed month is an entry
    // the chart has taken before the change mark is checked.
    clickInto(box(DayBox));
    ASSERT_TRUE(chart->hasChanges());
    services.queueYesNo(true);
    clickCell(2, IntakeNoColumn);

    EXPECT_EQ(value(u"SELECT Hizuke FROM Uketuke WHERE Dno = 41"_s).toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(history().textMatrix(2, IntakeNoColumn), u"41"_s);
    EXPECT_EQ(box(NumberBox).text(), u"42"_s);
    EXPECT_TRUE(chart->isStoredIntake());
}

// The commission is numbered 43 and its intake 42, so the expected call shows which number goes in
// which place. Four cells are clicked but three calls are expected: the category cell opens no
// window.
TEST_F(CarteTest, HistoryNumbersOpenTheirWindows) {
    addIntake(42);
    addLine(u"Mitumori"_s, 42, 42);
    addLine(u"Jutaku"_s, 43, 42);
    addSlipLine(501, 42, u"建設業許可 新規　着手金"_s);
    open();
    enterClient(Client);
    clickCell(1, EstimateNoColumn);
    clickCell(1, CommissionNoColumn);
    clickCell(1, RetainerNoColumn);
    clickCell(1, CategoryColumn);
    const std::vector<RecordingOpener::Call> opened{
        {u"newMitumori_frm"_s, entries::MExec{Client, 42, 42}},
        {u"newJutaku_frm"_s, entries::JExec{Client, 42, 42, 43}},
        {u"Dny_frm"_s, entries::ExecSlip{501}},
    };
    EXPECT_EQ(opener.calls, opened);
}

TEST_F(CarteTest, ARightClickCopiesTheIntakeOnlyWhenAnsweredYes) {
    addIntake(10);
    addIntake(42);
    open();
    enterClient(Client);
    // This point lies in history row 2, which holds intake 42; both right clicks below use it.
    const QPoint row10 = history().cellRect(2, IntakeNoColumn).center();
    ASSERT_EQ(history().textMatrix(2, IntakeNoColumn), u"42"_s);

    // Answered no, the copy stores nothing: two intakes remain, and 43, the next free number, is
    // still the new intake on screen.
    services.queueYesNo(false);
    QTest::mouseClick(history().viewport(), Qt::RightButton, {}, row10);
    settle();
    EXPECT_EQ(asked(Call::AskYesNo), QStringList{u"受付No.42を43へコピーしますか"_s});
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 2);
    EXPECT_EQ(box(NumberBox).text(), u"43"_s);

    // Answered yes, the copy takes number 43 for the same client, and the history grows to four
    // rows: the headings and three intakes.
    services.queueYesNo(true);
    QTest::mouseClick(history().viewport(), Qt::RightButton, {}, row10);
    settle();
    EXPECT_EQ(value(u"SELECT TorCode FROM Uketuke WHERE Dno = 43"_s).toLong(), Client);
    EXPECT_EQ(history().rows(), 4);
}

// Goes through three cases in order: no intake loaded, intake 42 held by commission 50, and intake
// 43 with no commission. The refusal leaves the client on screen, while the completed delete sets
// the shown client back to 0.
TEST_F(CarteTest, DeleteRefusesAnIntakeWithACommissionAndElseClearsTheChart) {
    addIntake(42);
    addIntake(43);
    addLine(u"Jutaku"_s, 50, 42);
    open();
    enterClient(Client);

    chart->screen().deleteButton->click();
    EXPECT_TRUE(services.callsOf(Call::AskYesNo).empty()) << "no intake loaded";

    clickCell(1, IntakeNoColumn);
    services.queueYesNo(true);
    chart->screen().deleteButton->click();
    EXPECT_EQ(asked(Call::ShowAlert), QStringList{u"50 受託が有りますので削除出来ません。"_s});
    EXPECT_EQ(chart->shownClient(), Client);

    clickCell(2, IntakeNoColumn);
    ASSERT_EQ(box(NumberBox).text(), u"43"_s);
    services.queueYesNo(true);
    chart->screen().deleteButton->click();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke WHERE Dno = 43"_s).toLong(), 0);
    EXPECT_EQ(chart->shownClient(), 0);
}

TEST_F(CarteTest, ARefusedSaveKeepsTheTypedFieldsAndTheirChanges) {
    open();
    typeNewIntake();
    clickInto(box(DayBox));
    // Day 31 is possible in itself but not together with month 2 in any year, so the date as a
    // whole fails. The refusal must come before any write, which is why the table is still empty
    // and the use counter still reads 5.
    box(DayBox).setText(u"31"_s);
    box(MonthBox).setText(u"2"_s);
    chart->screen().cmdUTuika->click();
    settle();
    EXPECT_EQ(asked(Call::ShowAlert), QStringList{u"受付日を入れて下さい。"_s});
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 0);
    EXPECT_EQ(hindo(12), 5) << "no counter moved";
    EXPECT_EQ(box(FeeBox).text(), u"1,005"_s);
    EXPECT_TRUE(chart->hasChanges());
}

// Every step that asks the save question stops when the write it asked
// for is refused: the typed fields and their change mark stay, and the step
// neither loads, steps, clears nor opens anything.
TEST_F(CarteTest, ARefusedSaveStopsEveryStepThatAskedForIt) {
    addIntake(40);
    addIntake(42);
    addIntake(41, OtherClient);
    open();
    chart->enter(entries::ExecIntake{Client, 40});
    settle();
    ASSERT_EQ(box(NumberBox).text(), u"40"_s);
    clickInto(box(FeeBox));
    box(FeeBox).setText(u"2,000"_s);
    // Leaving the fee box makes the chart take 2,000 as a change before the row is altered behind
    // its back.
    clickInto(box(TaxBox));
    ASSERT_TRUE(chart->hasChanges());
    // Another window gives the intake to another client: the save is refused.
    db().execute(u"UPDATE Uketuke SET TorCode = ? WHERE Dno = 40"_s, {OtherClient});
    // The texts seen now are the baseline: after every step the same number and the same fee must
    // still be on screen.
    const QString shownNumber = box(NumberBox).text();
    const CarteScreen& s = chart->screen();
    const struct {
        const char* what;
        std::function<void()> step;
        bool asks; // the transfer buttons save without asking
    } steps[] = {
        {"history click", [&] { clickCell(1, IntakeNoColumn); }, true},
        {"intake back", [&] { s.cmdLeft->click(); }, true},
        {"intake on", [&] { s.cmdRight->click(); }, true},
        {"client on", [&] { s.torRight->click(); }, true},
        {"Enter in the code box",
         [&] {
             clickInto(code());
             press(code(), Qt::Key_Return);
         },
         true},
        {"F8", [&] { press(*focused(), Qt::Key_F8); }, true},
        {"F9", [&] { press(*focused(), Qt::Key_F9); }, true},
        {"estimate transfer button", [&] { s.estimateButton->click(); }, false},
        {"commission transfer button", [&] { s.commissionButton->click(); }, false},
        {"notes tab", [&] { s.tabs->setCurrentIndex(NotesTab); }, true},
        {"copy by a right click",
         [&] {
             QTest::mouseClick(history().viewport(), Qt::RightButton, {},
                               history().cellRect(1, IntakeNoColumn).center());
         },
         true},
    };
    // The steps share one chart with no reset between them. That works because a refused save
    // leaves everything as it was; a step that did load, clear or move on would make the later
    // steps fail as well.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        services.clearCalls();
        // An answer is queued just for the steps that ask. The check on unused answers at the end
        // of the pass then proves that the question really took it, so no answer leaks into the
        // next step.
        if (step.asks)
            services.queueYesNo(true);
        step.step();
        settle();
        EXPECT_EQ(asked(Call::AskYesNo).size(), step.asks ? 1 : 0);
        EXPECT_EQ(asked(Call::ShowAlert),
                  QStringList{u"受付No.40は他で変更されたため保存できません。"_s});
        EXPECT_EQ(chart->shownClient(), Client);
        EXPECT_EQ(box(NumberBox).text(), shownNumber);
        EXPECT_EQ(box(FeeBox).text(), u"2,000"_s);
        EXPECT_TRUE(chart->hasChanges());
        // Matters most for the notes tab step, which selects another tab and must end up back on
        // the intake tab when the save is refused.
        EXPECT_EQ(s.tabs->currentIndex(), IntakeTab);
        EXPECT_EQ(services.unusedAnswers(), 0u);
    }
    EXPECT_TRUE(opener.calls.empty());
    // The stored fee is still the 1 005 the intake was created with, so none of the steps wrote
    // the typed 2 000.
    EXPECT_EQ(value(u"SELECT Hosyuu FROM Uketuke WHERE Dno = 40"_s).toCurrency(), yen(1005));
}

} // namespace
} // namespace kadrelo::chart::testing

namespace kadrelo::chart::testing {
namespace {

// Letters in an amount box are refused on saving with the box's caption;
// nothing is stored and the text stays. A retainer set to 0 on a stored
// intake asks before its slip is deleted.
TEST_F(CarteTest, LettersInAnAmountAreRefusedAndARetainerSlipIsDeletedOnlyWhenAsked) {
    addIntake(40);
    db().execute(u"UPDATE Uketuke SET Nyukin = ? WHERE Dno = 40"_s, {yen(30000)});
    addSlipLine(501, 40, u"建設業許可 新規　着手金"_s);
    // Reads both tables afresh at each call, so comparing with the copy taken before the chart
    // opened shows a change in any intake or slip, not just in intake 40.
    const auto everything = [this] {
        return fixtures::tableRows(db(), u"Uketuke"_s) + fixtures::tableRows(db(), u"Dny"_s);
    };
    const QStringList before = everything();
    open();
    chart->enter(entries::ExecIntake{Client, 40});
    settle();
    // Each box is paired with the caption its alert starts with, so letters in FeeBox must give
    // 報酬額を正しく入れて下さい。
    const std::pair<IntakeBox, QString> boxes[] = {{FeeBox, u"報酬額"_s},
                                                   {TaxBox, u"消費税"_s},
                                                   {RetainerBox, u"着手金"_s},
                                                   {ContractBox, u"請負額"_s}};
    for (const auto& [index, caption] : boxes) {
        SCOPED_TRACE(caption.toStdString());
        services.clearCalls();
        const QString shown = box(index).text();
        box(index).setText(u"abc"_s);
        chart->screen().cmdUTuika->click();
        settle();
        EXPECT_EQ(asked(Call::ShowAlert), QStringList{caption + u"を正しく入れて下さい。"_s});
        EXPECT_EQ(box(index).text(), u"abc"_s);
        EXPECT_EQ(everything(), before);
        // Puts the valid text back so that one box at a time is wrong. Without it the next pass,
        // and the retainer save after the loop, would still be refused for this box.
        box(index).setText(shown);
    }

    services.clearCalls();
    box(RetainerBox).setText(u"0"_s);
    // A no stops the whole save: the slip and the stored retainer of 30 000 both stay. The 0
    // remains in the box, so the next click asks the same question again.
    services.queueYesNo(false);
    chart->screen().cmdUTuika->click();
    settle();
    EXPECT_EQ(asked(Call::AskYesNo), QStringList{u"着手金の入金伝票No.501を削除します。"_s});
    EXPECT_EQ(everything(), before);
    // With a yes, the slip and the intake's retainer go together, so neither is left without the
    // other.
    services.queueYesNo(true);
    chart->screen().cmdUTuika->click();
    settle();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Dny WHERE Dno = 501"_s).toLong(), 0);
    EXPECT_EQ(value(u"SELECT Nyukin FROM Uketuke WHERE Dno = 40"_s).toCurrency(), Currency());
}

// The fee still in its box counts as a change: closing asks the save
// question instead of losing it.
TEST_F(CarteTest, AFeeStillInItsBoxIsAskedAboutOnClosing) {
    addIntake(40);
    open();
    chart->enter(entries::ExecIntake{Client, 40});
    settle();
    // The focus deliberately stays in the fee box. No field is left before close(), so closing
    // itself has to notice the typed 3,000.
    clickInto(box(FeeBox));
    box(FeeBox).setText(u"3,000"_s);
    services.queueYesNo(true);
    chart->close();
    settle();
    EXPECT_EQ(asked(Call::AskYesNo).value(0), u"データが更新されていません。更新しますか"_s);
    EXPECT_EQ(value(u"SELECT Hosyuu FROM Uketuke WHERE Dno = 40"_s).toCurrency(), yen(3000));
}

// Exec opens the client and the intake when it is that client's; another
// client's number gives a new intake of the client.
TEST_F(CarteTest, ExecOpensTheClientsIntakeOnly) {
    addIntake(42);
    addIntake(43, OtherClient);
    open();
    chart->enter(entries::ExecIntake{Client, 42});
    settle();
    EXPECT_EQ(chart->shownClient(), Client);
    EXPECT_EQ(box(NumberBox).text(), u"42"_s);
    EXPECT_TRUE(chart->isStoredIntake());

    chart->enter(entries::ExecIntake{Client, 43});
    settle();
    EXPECT_EQ(chart->shownClient(), Client);
    EXPECT_FALSE(chart->isStoredIntake());
    // Numbers run across clients: 43 belongs to the other client, yet the new intake of this one
    // gets 44.
    EXPECT_EQ(box(NumberBox).text(), u"44"_s);
}

// Walks one chart through both kinds of stepping, each check starting where the previous click
// ended, so the order of the clicks matters. Intake 41 lies between the client's 40 and 42 to show
// that stepping stays with one client.
TEST_F(CarteTest, SteppingThroughIntakesAndClients) {
    addIntake(40);
    addIntake(41, OtherClient);
    addIntake(42);
    open();
    QPushButton& intakeBack = *chart->screen().cmdLeft;
    QPushButton& intakeOn = *chart->screen().cmdRight;
    QPushButton& clientOn = *chart->screen().torRight;

    intakeBack.click();
    EXPECT_EQ(chart->shownClient(), 0) << "no client, no stepping";
    clientOn.click();
    settle();
    EXPECT_EQ(chart->shownClient(), Client) << "the lowest code";

    // Choosing a client leaves a new intake on screen, so the first step back lands on 42 and the
    // second on 40.
    intakeBack.click();
    EXPECT_EQ(box(NumberBox).text(), u"42"_s) << "the client's latest";
    intakeBack.click();
    EXPECT_EQ(box(NumberBox).text(), u"40"_s) << "another client's 41 passed over";
    // The two clicks go from 40 to 42 and then to a new intake, numbered 43.
    intakeOn.click();
    intakeOn.click();
    EXPECT_EQ(box(NumberBox).text(), u"43"_s) << "past the last: a new intake";
    EXPECT_FALSE(chart->isStoredIntake());
    EXPECT_EQ(chart->shownClient(), Client);

    clientOn.click();
    settle();
    EXPECT_EQ(chart->shownClient(), OtherClient);
    clientOn.click();
    EXPECT_EQ(chart->shownClient(), OtherClient) << "no client after the last";
}

} // namespace
} // namespace kadrelo::chart::testing
