/*
 * Drives the estimate window through its own widgets against a test database and checks both what
 * it shows and what it stores. A test first inserts rows, then calls open(), and then loads a line
 * through init, MExec or Exec. Loading is not passive: showing a line recomputes and stores its
 * amounts, so expected rows have to be read after the load. Questions and alerts go to scripted
 * services, where an answer must be queued before the click that asks for it. Two derived fixtures
 * add an estimate with advances and expenses, and intake lines to make estimates from.
 */
#include "MitumoriFrmFixture.h"

#include "commission/core/LineRecompute.h"
#include "commission/ui/newJutaku_frm.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/OleColor.h"
#include "startup/core/DisplayFormat.h"
#include "support/TableRows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace kadrelo::testing {
namespace {

using commission::AdvancesBox;
using commission::CategoryCombo;
using commission::ContentCombo;
using commission::FeeBox;
using commission::FeeTaxBox;
using commission::GrandTotalBox;
using commission::LineTotalBox;
using commission::NumberBox;
using commission::StaffCombo;
using commission::WithholdingBox;
using commission::YearBox;
using CallKind = ui::ScriptedUiServices::CallKind;

// With no number given, init(0) picks the highest one, 130 rather than 120, and the client follows
// from that estimate. The withholding is worked out on showing and written back at once: 10.21 %
// of the fee of 100,000 is 10,210, in the box and in Gensen alike.
TEST_F(MitumoriFrmTest, InitListsEveryStaffAndShownCategoryAndShowsTheHighestNumber) {
    addEstimate(120, 5);
    addEstimate(130, 6);
    open();
    window->init(0);
    EXPECT_EQ(text(NumberBox), u"130"_s);
    EXPECT_EQ(clientCode(), u"6"_s);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先6"_s);
    EXPECT_EQ(text(WithholdingBox), u"10,210"_s);
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(10210));
    EXPECT_EQ(combo(StaffCombo).count(), 7);
    EXPECT_EQ(combo(CategoryCombo).currentText(), u"許可"_s);
    EXPECT_EQ(combo(ContentCombo).currentText(), u"申請 新規"_s);
    EXPECT_EQ(window->screen().status->text(), QString());

    // A printed estimate is marked.
    db().execute(u"UPDATE Mitumori SET MitPrt = 1 WHERE Dno = 130"_s);
    // The print mark was changed behind the window's back, so the estimate has to be loaded again
    // before the status text and the colour of the number box can follow it.
    window->init(0);
    EXPECT_EQ(window->screen().status->text(), u"(見積済)"_s);
    EXPECT_EQ(box(NumberBox).palette().color(QPalette::Disabled, QPalette::Base),
              QColor(255, 192, 192));
}

// Two estimates with the same data take different routes: 121 goes through the recompute service
// and 120 is only shown in the window. Equal amounts prove that the window computes as the service
// does.
TEST_F(MitumoriFrmTest, ShowingALineStoresWhatTheRecomputeServiceWouldAndAgainNothingNew) {
    addEstimate(120, 5);
    addEstimate(121, 5);
    for (const int dno : {120, 121})
        db().execute(u"UPDATE Mitumori SET IraiGaku = ? WHERE Dno = ?"_s, {yen(95000), dno});
    ASSERT_TRUE(commission::recomputeLine(f.session, commission::LineKind::Estimate, 121, 1));
    open();
    window->MExec(5, 120, 120);
    // Reads the stored fields back as text, so one comparison covers the amounts, the contract
    // amount and the date, and a failure prints both lists.
    const auto amounts = [&](std::int32_t dno) {
        QStringList texts;
        for (const QString& field : {u"Hosyuu"_s, u"Zei"_s, u"Nebiki"_s, u"NebikiZei"_s,
                                     u"Gensen"_s, u"IraiGaku"_s, u"Hizuke"_s})
            texts << stored(field, dno).toText();
        return texts;
    };
    EXPECT_EQ(amounts(120), amounts(121));
    // Again, as another window drills down into it.
    window->enter(entries::MExec{5, 120, 120});
    // Showing the line a second time must not shift any amount, for instance by deducting a tax or
    // discount twice.
    EXPECT_EQ(amounts(120), amounts(121));
    EXPECT_EQ(window->screen().uketukeDno->text(), u"120"_s);
    EXPECT_EQ(window->focusWidget(), &box(YearBox));
}

// The stored date stays 2019-09-01 in both cases; only the date boxes change. The second case
// therefore fails if the rate is taken from the stored line instead of the typed date.
TEST_F(MitumoriFrmTest, FeeTaxProposalTakesTheRateOfTheTypedDate) {
    addEstimate(130, 6, 1, u"2019-09-01"_s);
    open();
    window->init(0);
    struct Case {
        const char* name;
        QString year, month, day;
        QString expected;
    };
    // The last day at 8 % and the first at 10 %. A fee of 10,007 gives 800.56 and 1,000.7, and
    // both are cut to whole yen: 800 and 1000.
    const Case cases[] = {
        {"at 8 %", u"2019"_s, u"9"_s, u"30"_s, u"800"_s},
        {"at 10 % from the change", u"2019"_s, u"10"_s, u"1"_s, u"1000"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box(YearBox).setText(c.year);
        box(commission::MonthBox).setText(c.month);
        box(commission::DayBox).setText(c.day);
        type(FeeBox, u"10007"_s);
        // The proposal is read once the focus has moved from the fee to the tax box and the events
        // have run. The text is then bare, 1000 and not 1,000.
        box(FeeTaxBox).setFocus();
        QApplication::processEvents();
        EXPECT_EQ(text(FeeTaxBox), c.expected);
    }
}

// Walks staff, category and content in the order the focus leads, then checks that a choice only
// fills the boxes until the change button stores it.
TEST_F(MitumoriFrmTest, AContentChoiceFillsItsStandardsAndChangeStoresTheChoice) {
    // Stored with qualification 3 (10 %) and content 2 on 2019-09-01 (8 %).
    addEstimate(130, 6, 1, u"2019-09-01"_s);
    db().execute(u"UPDATE Mitumori SET Sikaku = 3, Code = 2 WHERE Dno = 130"_s);
    open();
    window->init(0);
    // Each choice hands the focus to the next combo, so a user can go from staff to category to
    // content without the mouse.
    choose(StaffCombo, Sikaku1021);
    EXPECT_EQ(window->focusWidget(), &combo(CategoryCombo));
    choose(CategoryCombo, 1);
    EXPECT_EQ(window->focusWidget(), &combo(ContentCombo));
    choose(ContentCombo, PlainContent);
    EXPECT_EQ(text(FeeBox), u"10,007"_s);
    // The content gives 801 here, while the same fee typed by hand on this date proposes 800. The
    // two ways of filling the tax box can thus be told apart.
    EXPECT_EQ(text(FeeTaxBox), u"801"_s);
    EXPECT_EQ(text(AdvancesBox), u"0"_s);
    // Fee, tax and advances added up: 10,007 + 801 + 0 = 10,808.
    EXPECT_EQ(text(LineTotalBox), u"10,808"_s);
    EXPECT_TRUE(window->hasPendingEdit());

    choose(ContentCombo, ContentWithAdvance);
    EXPECT_EQ(text(FeeBox), u"20,000"_s);
    EXPECT_EQ(text(AdvancesBox), u"300"_s);
    // The advance counts towards the total: 20,000 + 300 leaves 1,600 for the tax, which is 8 % of
    // 20,000.
    EXPECT_EQ(text(LineTotalBox), u"21,900"_s);

    // Going back to the plain content must replace the fee and also clear the advance of 300, or
    // the amounts stored below would be those of the other content.
    choose(ContentCombo, PlainContent);
    window->screen().cmdUTuika->click();
    EXPECT_FALSE(window->hasPendingEdit());
    EXPECT_EQ(stored(u"Code"_s, 130).toLong(), 1);
    EXPECT_EQ(stored(u"Kubun"_s, 130).toLong(), 0);
    EXPECT_EQ(stored(u"BCode"_s, 130).toLong(), 1);
    // The line held qualification 3 until now. The withholding checked below depends on this
    // change, since 10 % of 10,007 would be 1,000 and not 1,021.
    EXPECT_EQ(stored(u"Sikaku"_s, 130).toLong(), Sikaku1021);
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), yen(10007));
    EXPECT_EQ(stored(u"Zei"_s, 130).toCurrency(), yen(801));
    // 10.21 % of 10 007, cut to whole yen.
    EXPECT_EQ(stored(u"Gensen"_s, 130).toCurrency(), yen(1021));
    // The line total less the withholding: 10,808 - 1,021 = 9,787.
    EXPECT_EQ(text(GrandTotalBox), u"9,787"_s);
    EXPECT_EQ(lineList().textMatrix(1, 2), u"申請 新規"_s);
    // The list row shows the amounts just stored: fee, tax, advances and total.
    EXPECT_EQ(lineList().textMatrix(1, 3), u"10,007"_s);
    EXPECT_EQ(lineList().textMatrix(1, 4), u"801"_s);
    EXPECT_EQ(lineList().textMatrix(1, 5), u"0"_s);
    EXPECT_EQ(lineList().textMatrix(1, 9), u"10,808"_s);
}

// Found by the sequence driver: a line given another content kept its
// advance rows under the old one, where they belonged to no line.
TEST_F(MitumoriFrmTest, AContentChangedTakesTheLinesAdvanceRowsAlong) {
    // The advance row is keyed by the content code as well as by the line, so the estimate and its
    // row both start under code 2 and must move to code 1 together.
    addEstimate(130, 6);
    db().execute(u"UPDATE Mitumori SET Code = 2 WHERE Dno = 130"_s);
    db().execute(u"INSERT INTO MTatekae (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, "
                 u"Gaku) VALUES (130, 1, 1, 2, 0, 1, 0, '証紙', ?)"_s,
                 {yen(500)});
    open();
    window->init(0);
    choose(ContentCombo, PlainContent);
    window->screen().cmdUTuika->click();
    // The amounts are stored in ten-thousandths of a yen, so the division turns the column back
    // into the 500 that was inserted. The fourth field is the content code, now 1.
    EXPECT_EQ(fixtures::queryRows(db(), u"SELECT Dno, DEda, BCode, Code, Kubun, Eda, Gaku / 10000 "
                                        u"FROM MTatekae"_s),
              QStringList{u"130|1|1|1|0|1|500"_s});
    EXPECT_EQ(stored(u"Code"_s, 130).toLong(), 1);
    // The plain content proposes no advances of its own, yet the box shows 500 because the line
    // already has a row that adds up to it.
    EXPECT_EQ(text(AdvancesBox), u"500"_s);
}

// Found by the sequence driver: the standard advances a new content
// proposed were stored as the line's advance total with no rows to sum.
TEST_F(MitumoriFrmTest, ANewContentsStandardAdvancesBecomeTheLinesRows) {
    addEstimate(130, 6);
    open();
    window->init(0);
    choose(ContentCombo, ContentWithAdvance);
    EXPECT_EQ(text(AdvancesBox), u"300"_s);
    // Until this click the 300 is only a proposal in the box. Storing it has to create the row as
    // well, so that the line's total and the sum of its rows agree.
    window->screen().cmdUTuika->click();
    EXPECT_EQ(fixtures::queryRows(db(), u"SELECT Dno, DEda, BCode, Code, Kubun, Namae, "
                                        u"Gaku / 10000 FROM MTatekae"_s),
              QStringList{u"130|1|1|2|0|証紙|300"_s});
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(300));
    EXPECT_EQ(text(AdvancesBox), u"300"_s);

    // Chosen again, the line keeps the rows it has.
    choose(ContentCombo, PlainContent);
    window->screen().cmdUTuika->click();
    // The row written for the first content is carried over to code 1. It is neither dropped nor
    // doubled, although the plain content's own standard advance is 0.
    EXPECT_EQ(fixtures::queryRows(db(), u"SELECT Code, Gaku / 10000 FROM MTatekae"_s),
              QStringList{u"1|300"_s});
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(300));
}

// Found by the sequence driver: leaving a wrong tax for 変更 told the
// refusal twice, once by the box and once by 変更 itself.
TEST_F(MitumoriFrmTest, AClickAwayFromAWrongTaxIsToldOnceAndDoesNotAct) {
    addEstimate(130, 6);
    open();
    window->init(0);
    QTest::mouseClick(&box(FeeTaxBox), Qt::LeftButton);
    QTest::keyClicks(&box(FeeTaxBox), u"abc"_s);
    // Drops whatever was recorded up to here, so that the count below covers the one click alone.
    f.services.clearCalls();
    // A real mouse click is needed: it takes the focus out of the tax box, which checks its text
    // at that moment. Calling click() on the button would leave the focus where it is.
    QTest::mouseClick(window->screen().cmdUTuika, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.services.callsOf(CallKind::ShowAlert).size(), 1u);
    // The tax keeps its stored 10,000 and the focus returns to the box, so the wrong text can be
    // corrected before anything is applied.
    EXPECT_EQ(stored(u"Zei"_s, 130).toCurrency(), yen(10000));
    EXPECT_EQ(window->focusWidget(), &box(FeeTaxBox));
}

// Disp = 0 takes an item out of the lists for new choices, but a line that already uses it must
// still show its name and not a blank.
TEST_F(MitumoriFrmTest, ALineHiddenFromTheListsStillShowsItsOwnItems) {
    addEstimate(130, 6);
    db().execute(u"UPDATE BNaiyo SET Disp = 0 WHERE Code = 1"_s);
    db().execute(u"UPDATE Bunrui SET Disp = 0"_s);
    open();
    window->init(0);
    EXPECT_EQ(combo(CategoryCombo).currentText(), u"許可"_s);
    EXPECT_EQ(combo(ContentCombo).currentText(), u"申請 新規"_s);
    // The hidden content is listed because this line uses it. A count of 2 also means that it was
    // not added twice.
    EXPECT_EQ(combo(ContentCombo).count(), 2);
}

TEST_F(MitumoriFrmTest, CopyOnAClearedWindowGivesTheThreeHeaderRows) {
    open();
    window->init(0);
    window->copyGridsToClipboard();
    // No estimate exists, so each of the three grids gives just its heading row. Every cell ends
    // in a tab, and an empty line parts one grid from the next, with none after the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"削除\t業務分類\t業務内容\t報酬額\t税額\t立替額\t経費額\t税額\t非税経費額\t合計額\t"
              u"請負額\t\r\n\r\n"
              u"削除\tコード\t立替内容\t金額\t\r\n\r\n"
              u"削除\tコード\t内容\t金額\t区分\t税額\t\r\n"_s);
}

TEST_F(MitumoriFrmTest, TheFramesTakeTheEstimateColoursAndTheLegendItsOwnText) {
    // The commission's colours differ, so a frame left with them shows.
    f.session.gColorJutakuTor = 0x000001;
    f.session.gColorJutakuTatekae = 0x000002;
    f.session.gColorJutakuKeihi = 0x000003;
    // OLE colours keep red in the lowest byte, so 0x00C0E0FF is red 255, green 224, blue 192. The
    // comparison below converts them with colorFromOle for that reason.
    f.session.gColorMitumoriTor = 0x00C0E0FF;
    f.session.gColorMitumoriTatekae = 0x00E0FFC0;
    f.session.gColorMitumoriKeihi = 0x00FFE0C0;
    open();
    const std::uint32_t expected[] = {f.session.gColorMitumoriTor, f.session.gColorMitumoriTatekae,
                                      f.session.gColorMitumoriKeihi};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(window->screen().frames[i]->palette().color(QPalette::Window),
                  ui::colorFromOle(expected[i]))
            << i;

    QStringList legends;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith(u"税区分"_s))
            legends << label->text();
    }
    // Comparing the whole list checks the wording and also that just one label starts with this
    // text.
    EXPECT_EQ(legends, QStringList{u"税区分　(1=消費税　　2=非課税)"_s});
}

// The two pairs of arrows step differently: one goes by client code, whether or not the client has
// an estimate, the other by estimate number across clients.
TEST_F(MitumoriFrmTest, SteppingByClientAndNumber) {
    addEstimate(10, 5);
    addEstimate(30, 5);
    addEstimate(40, 8);
    // Client 6 has a commission and no estimate.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, "
                 u"Code, Kubun, Hosyuu) VALUES (20, 1, 20, 1, 6, '2024-04-10', 7, 1, 1, 0, ?)"_s,
                 {yen(100000)});
    open();
    window->MExec(5, 30, 30);
    // Client 6 comes next after 5 although it has no estimate. The window then shows the client
    // with an empty list, where the one remaining row is the heading.
    window->screen().torRight->click();
    EXPECT_EQ(clientCode(), u"6"_s);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先6"_s);
    EXPECT_EQ(lineList().rows(), 1);
    EXPECT_EQ(text(FeeBox), QString());
    // The next free number, as MExec left it.
    EXPECT_EQ(text(NumberBox), u"41"_s);

    window->MExec(5, 10, 10);
    // Stepping by number goes 10, 30, 40 and skips the gaps. The last step leaves client 5, so the
    // client box has to follow to 8.
    window->screen().cmdRight->click();
    EXPECT_EQ(text(NumberBox), u"30"_s);
    window->screen().cmdRight->click();
    EXPECT_EQ(text(NumberBox), u"40"_s);
    EXPECT_EQ(clientCode(), u"8"_s);

    // A double-click on the client opens nothing here.
    QTest::mouseDClick(window->screen().ebox[1], Qt::LeftButton);
    QTest::mouseDClick(window->screen().ebox[0], Qt::LeftButton);
    EXPECT_TRUE(f.opener.calls.empty());
}

TEST_F(MitumoriFrmTest, ALineOfSeveralOpensFromTheListForEditing) {
    addEstimate(50, 5, 1);
    addEstimate(50, 5, 2);
    db().execute(u"UPDATE Mitumori SET Hosyuu = ? WHERE Dno = 50 AND DEda = 2"_s, {yen(70000)});
    open();
    window->MExec(5, 50, 50);
    // The heading counts as a row, so two lines make three. With more than one line none is opened
    // by itself, and the fee box stays empty until the list is clicked.
    EXPECT_EQ(lineList().rows(), 3);
    EXPECT_EQ(text(FeeBox), QString());

    clickList(2, 3);
    EXPECT_EQ(text(FeeBox), u"70,000"_s);
    EXPECT_EQ(stored(u"Gensen"_s, 50, 2).toCurrency(), yen(7147));
    EXPECT_EQ(stored(u"Gensen"_s, 50, 1).toCurrency(), yen(0));
    type(FeeBox, u"80000"_s);
    EXPECT_TRUE(window->hasPendingEdit());

    // The click on another line applies the pending fee to the open one first.
    clickList(1, 3);
    EXPECT_EQ(stored(u"Hosyuu"_s, 50, 2).toCurrency(), yen(80000));
    // Its list row shows what was stored; the other row keeps its own.
    const QString listed[][2] = {{u"Hosyuu"_s, lineList().textMatrix(2, 3)},
                                 {u"Zei"_s, lineList().textMatrix(2, 4)},
                                 {u"IraiGaku"_s, lineList().textMatrix(2, 10)}};
    // The cells are compared with the database instead of fixed texts, so the row is proved to
    // repeat what was stored, whatever the tax and contract amount came to.
    for (const auto& [field, cell] : listed)
        EXPECT_EQ(cell, formatDisplay(stored(field, 50, 2).toCurrency(), u"#,###,##0"))
            << field.toStdString();
    EXPECT_EQ(lineList().textMatrix(1, 3), u"100,000"_s);
    EXPECT_EQ(text(FeeBox), u"100,000"_s);
    // Applying the fee on the way to another line happens without a question.
    EXPECT_TRUE(callsOf(CallKind::AskYesNo).isEmpty());
}

// Supplies an estimate with rows in all three tables, so that a line marked deleted can be
// compared with itself after it comes back.
class MitumoriMarkTest : public MitumoriFrmTest {
protected:
    // Estimate 40/1 of client 5 made from commission 5/1, with a contract
    // amount, a print date though not printed, two advances and an expense.
    void addFullEstimate() {
        addEstimate(40, 5);
        db().execute(u"UPDATE Mitumori SET JDno = 5, JEda = 1, IraiGaku = ?, "
                     u"MitumoriHizuke = '2024-04-12' WHERE Dno = 40"_s,
                     {yen(105000)});
        db().execute(u"INSERT INTO MTatekae (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, "
                     u"Namae, Gaku) VALUES (40, 1, 1, 1, 0, 1, 3, '登録免許税', ?), "
                     u"(40, 1, 1, 1, 0, 2, 0, '証紙', ?)"_s,
                     {yen(9000), yen(2400)});
        db().execute(u"INSERT INTO MKeihi (Dno, DEda, Eda, KeihiCode, Namae, Gaku, Zei, ZeiFlag) "
                     u"VALUES (40, 1, 1, 2, '交通費', ?, ?, 1)"_s,
                     {yen(1999), yen(159)});
    }
};

// Marking deletes the rows from the database at once while the window keeps them in memory; a
// second click on the mark writes them back. The whole rows are compared, so a column lost on the
// way shows up.
TEST_F(MitumoriMarkTest, AMarkedLineIsHeldHereAndComesBackWhole) {
    addFullEstimate();
    open();
    window->MExec(5, 40, 40);
    // Taken after MExec, because showing the line stores recomputed amounts. A copy taken earlier
    // could differ from what is restored.
    const QStringList line = rowsOf(u"Mitumori"_s);
    const QStringList advances = rowsOf(u"MTatekae"_s);
    const QStringList expenses = rowsOf(u"MKeihi"_s);
    ASSERT_EQ(advances.size(), 2);

    // The question is asked during the click, so the answer must be waiting before it.
    f.services.queueYesNo(true);
    clickList(1, 0);
    EXPECT_EQ(callsOf(CallKind::AskYesNo), QStringList{u"削除しますか。"_s});
    EXPECT_EQ(lineList().textMatrix(1, 0), u"×"_s);
    EXPECT_TRUE(rowsOf(u"Mitumori"_s).isEmpty());
    EXPECT_TRUE(rowsOf(u"MTatekae"_s).isEmpty());
    EXPECT_TRUE(rowsOf(u"MKeihi"_s).isEmpty());
    // The line stays in the editor and takes no edit while marked.
    EXPECT_EQ(text(FeeBox), u"100,000"_s);
    type(FeeBox, u"1"_s);
    EXPECT_FALSE(window->hasPendingEdit());
    // The change button must not write the line back either, or it would exist again while still
    // marked as deleted.
    window->screen().cmdUTuika->click();
    EXPECT_TRUE(rowsOf(u"Mitumori"_s).isEmpty());

    // A commission shown in another window does not touch the held line.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, "
                 u"Code, Kubun, Hosyuu) VALUES (5, 1, 5, 1, 5, '2024-04-10', 7, 1, 1, 0, ?)"_s,
                 {yen(100000)});
    // The held line names commission 5/1 as its origin. Showing that commission while the estimate
    // is missing from the database must not alter what is restored.
    newJutaku_frm commissionWindow(f.app);
    commissionWindow.EtcExec(5, 5);

    clickList(1, 0);
    EXPECT_EQ(lineList().textMatrix(1, 0), QString());
    EXPECT_EQ(rowsOf(u"Mitumori"_s), line);
    EXPECT_EQ(rowsOf(u"MTatekae"_s), advances);
    EXPECT_EQ(rowsOf(u"MKeihi"_s), expenses);
    EXPECT_EQ(text(FeeBox), u"100,000"_s);
}

TEST_F(MitumoriMarkTest, TheMarkIsTakenBackWhenNothingIsDeleted) {
    addFullEstimate();
    struct Case {
        const char* name;
        bool printed;
        bool goneElsewhere;
        QString asked;
        QString alert;
    };
    // The case that removes the estimate stands last, since no later case could load it again.
    const Case cases[] = {
        {"unprinted, いいえ", false, false, u"削除しますか。"_s, {}},
        {"printed, いいえ", true, false, u"見積書が印刷されていますが削除しますか。"_s, {}},
        {"deleted elsewhere", false, true, {}, u"指定された見積データがありません。"_s},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(u"UPDATE Mitumori SET MitPrt = ? WHERE Dno = 40"_s, {c.printed ? 1 : 0});
        window->MExec(5, 40, 40);
        if (c.goneElsewhere)
            db().execute(u"DELETE FROM Mitumori WHERE Dno = 40"_s);
        // Calls pile up over the cases, so the counts before the click mark where this case's own
        // calls begin.
        const int asked = static_cast<int>(callsOf(CallKind::AskYesNo).size());
        const int alerts = static_cast<int>(callsOf(CallKind::ShowAlert).size());
        if (!c.asked.isEmpty())
            f.services.queueYesNo(false);
        clickList(1, 0);
        EXPECT_EQ(lineList().textMatrix(1, 0), QString());
        EXPECT_EQ(callsOf(CallKind::AskYesNo).mid(asked),
                  c.asked.isEmpty() ? QStringList() : QStringList{c.asked});
        EXPECT_EQ(callsOf(CallKind::ShowAlert).mid(alerts),
                  c.alert.isEmpty() ? QStringList() : QStringList{c.alert});
        // The advances stay even when the line itself is gone, because a deletion that was refused
        // or failed must not remove half of the data.
        EXPECT_EQ(rowsOf(u"MTatekae"_s).size(), 2);
        if (c.goneElsewhere)
            continue;
        EXPECT_EQ(rowsOf(u"Mitumori"_s).size(), 1);
    }
}

class MitumoriExecTest : public MitumoriFrmTest {
protected:
    void addIntake(std::int32_t dno, std::int32_t torCode) {
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, "
                     u"Kubun, Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, KosinN, KosinT) "
                     u"VALUES (?, 1, ?, '2024-04-01', ?, 1, 1, 0, ?, ?, 0, 0, 0, 0, 0)"_s,
                     {dno, torCode, Sikaku1021, yen(100000), yen(10000)});
    }
    // The picked lines are passed to the window in TempDno, with the date the new estimate is to
    // carry.
    void chooseIntakeLine(std::int32_t dno) {
        db().execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) VALUES (?, 1, '2024-04-20')"_s,
                     {dno});
    }
};

// The intake and its commission differ on purpose: fee 100,000 against 60,000 and content 1
// against 2. The values checked at the end show that the commission was the source.
TEST_F(MitumoriExecTest, AnIntakeLineWithACommissionIsCopiedWithBothBackLinks) {
    addIntake(40, 5);
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, "
                 u"Code, Kubun, Hosyuu, Zei) "
                 u"VALUES (40, 1, 40, 1, 5, '2024-04-10', 7, 1, 2, 0, ?, ?)"_s,
                 {yen(60000), yen(6000)});
    db().execute(u"INSERT INTO JKeihi (Dno, DEda, Eda, KeihiCode, Namae, Gaku, Zei, ZeiFlag) "
                 u"VALUES (40, 1, 1, 2, '交通費', ?, 0, 2)"_s,
                 {yen(500)});
    chooseIntakeLine(40);
    open();
    window->Exec(5, 40);
    EXPECT_EQ(stored(u"JDno"_s, 40).toLong(), 40);
    EXPECT_EQ(stored(u"JEda"_s, 40).toLong(), 1);
    // The link is written on both sides: the estimate names its commission and the commission
    // names the new estimate.
    EXPECT_EQ(db().scalar(u"SELECT MDno FROM Jutaku WHERE Dno = 40"_s).toLong(), 40);
    EXPECT_EQ(db().scalar(u"SELECT MEda FROM Jutaku WHERE Dno = 40"_s).toLong(), 1);
    // The date comes from the pick, not from the intake of 1 April or the commission of 10 April.
    EXPECT_EQ(stored(u"Hizuke"_s, 40).toDate(), QDate(2024, 4, 20));
    EXPECT_EQ(stored(u"Code"_s, 40).toLong(), 2);
    // The commission's expense row has class 2, non-taxable, so its 500 ends up in this sum.
    EXPECT_EQ(stored(u"NZKeihi"_s, 40).toCurrency(), yen(500));
    EXPECT_EQ(text(NumberBox), u"40"_s);
    EXPECT_EQ(text(FeeBox), u"60,000"_s);
    EXPECT_EQ(window->screen().ebox[1]->text(), u"得意先5"_s);
}

// Estimate 40 exists but belongs to intake 99, so making one from intake 40 would need the same
// number. The window says so and leaves client 6's estimate alone.
TEST_F(MitumoriExecTest, AKeyHeldByAnotherIntakesEstimateIsReported) {
    addIntake(40, 5);
    addEstimate(40, 6);
    db().execute(u"UPDATE Mitumori SET UDno = 99 WHERE Dno = 40"_s);
    chooseIntakeLine(40);
    open();
    window->Exec(5, 40);
    EXPECT_EQ(callsOf(CallKind::ShowAlert), QStringList{u"見積No 40 は既に使われています。"_s});
    EXPECT_EQ(stored(u"TorCode"_s, 40).toLong(), 6);
}

// TempDno is left empty here, which is how the window learns that the user picked no line.
TEST_F(MitumoriExecTest, NothingChosenClosesTheWindowWritingNothing) {
    addIntake(40, 5);
    open();
    window->Exec(5, 40);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(rowsOf(u"Mitumori"_s).isEmpty());
}

} // namespace
} // namespace kadrelo::testing

namespace kadrelo::testing {
namespace {

// Tab from the advances grid reaches the expenses grid in the estimate
// window, and its notes grid is a tab stop; the commission window's
// expenses and notes grids are reached by a click only, and in both the
// documents' path box.
TEST_F(MitumoriFrmTest, TabReachesTheExpensesGridOnlyInTheEstimate) {
    open();
    window->screen().advances->setFocus();
    // The key goes to whichever widget holds the focus, as it would from the keyboard, so the test
    // follows the real tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->screen().expenses));

    newJutaku_frm commission(f.app);
    commission.show();
    QApplication::setActiveWindow(&commission);
    // Focus is tracked for the active window only, so the Tab below means nothing until the
    // commission window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&commission));
    commission.screen().advances->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(commission.screen().expenses));
    EXPECT_EQ(commission.screen().expenses->focusPolicy(), Qt::ClickFocus);

    const auto policy = [](const QWidget& on, const QString& name) {
        return on.findChild<QWidget*>(name)->focusPolicy();
    };
    EXPECT_EQ(policy(*window, u"UBList"_s), Qt::StrongFocus);
    EXPECT_EQ(policy(commission, u"UBList"_s), Qt::ClickFocus);
    EXPECT_EQ(policy(*window, u"eSiryoDir"_s), Qt::ClickFocus);
    EXPECT_EQ(policy(commission, u"eSiryoDir"_s), Qt::ClickFocus);
}

} // namespace
} // namespace kadrelo::testing
