// The estimate's rows of a line and its intake notes, on the shared grids
// and panels: expense tax at the rate of the line's date and the refused
// classes, nothing written when the box is left, rows under the line shown,
// no click on the rows of a line marked deleted, a pending edit applied
// before the line is left, and no note after F1.
#include "MitumoriFrmFixture.h"

#include "commission/core/LineRecompute.h"
#include "commission/ui/IntakeNotesPanel.h"
#include "commission/ui/LineTabs.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridCellEditor.h"

#include <functional>

namespace kadrelo::testing {
namespace {

using commission::ExpenseClassCol;
using commission::ExpenseTaxCol;
using CallKind = ui::ScriptedUiServices::CallKind;

class MitumoriRowsTest : public MitumoriFrmTest {
protected:
    ui::EntryGrid& advances() const { return *window->screen().advances; }
    ui::EntryGrid& expenses() const { return *window->screen().expenses; }

    void click(ui::Grid& grid, int row, int col) {
        Q_EMIT grid.cellClicked(row, col);
        QApplication::processEvents();
    }
    // Types into the box wherever it lies and presses Enter.
    void typeInBox(ui::EntryGrid& grid, const QString& typed) {
        ASSERT_TRUE(grid.editor().isVisible());
        grid.editor().setText(typed);
        QTest::keyClick(&grid.editor(), Qt::Key_Return);
    }
    int boxCol(const ui::EntryGrid& grid) const {
        return grid.editor().isVisible() ? grid.editor().col() : -1;
    }
    // An expense row typed from its code cell up to its class.
    void typeExpense(int row, const QString& text, const QString& amount, const QString& zeiFlag) {
        click(expenses(), row, commission::ExpenseCodeCol);
        typeInBox(expenses(), QString());
        typeInBox(expenses(), text);
        typeInBox(expenses(), amount);
        typeInBox(expenses(), zeiFlag);
    }
    qint64 storedCount(const QString& table) {
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toLong();
    }
};

TEST_F(MitumoriRowsTest, ExpenseTaxIsCutAtTheRateOfTheLinesDate) {
    addEstimate(130, 6, 1, u"2019-09-01"_s);
    open();
    window->init(0);
    // Classes 0 and 3 are refused: the box stays on the class.
    for (const QString& refused : {u"0"_s, u"3"_s}) {
        typeExpense(1, u"交通費"_s, u"1999"_s, refused);
        EXPECT_EQ(boxCol(expenses()), ExpenseClassCol) << refused.toStdString();
    }
    EXPECT_EQ(storedCount(u"MKeihi"_s), 0);

    struct Case {
        QString amount, zeiFlag;
        std::int64_t storedTax;
        QString taxCell;
    };
    const Case cases[] = {
        {u"1999"_s, u"1"_s, 159, u"159"_s},
        {u"-1999"_s, u"1"_s, -159, u"-159"_s},
        {u"500"_s, u"2"_s, 0, QString()},
    };
    for (int i = 0; i < int{std::size(cases)}; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.amount.toStdString() + " class " + c.zeiFlag.toStdString());
        typeExpense(i + 1, u"経費"_s, c.amount, c.zeiFlag);
        EXPECT_EQ(db().scalar(u"SELECT Zei FROM MKeihi WHERE Dno = 130 AND DEda = 1 AND Eda = ?"_s,
                              {i + 1})
                      .toCurrency(),
                  yen(c.storedTax));
        EXPECT_EQ(expenses().textMatrix(i + 1, ExpenseTaxCol), c.taxCell);
    }
    EXPECT_EQ(stored(u"KZei"_s, 130).toCurrency(), yen(0));
    EXPECT_EQ(stored(u"NZKeihi"_s, 130).toCurrency(), yen(500));
    // The estimate shows a zero expense sum as 0, before and after showing
    // the line again, and a loaded non-taxable row's tax as 0.
    EXPECT_EQ(text(commission::ExpensesBox), u"0"_s);
    window->init(0);
    EXPECT_EQ(text(commission::ExpensesBox), u"0"_s);
    EXPECT_EQ(text(commission::NonTaxableBox), u"500"_s);
    EXPECT_EQ(expenses().textMatrix(3, ExpenseTaxCol), u"0"_s);
}

TEST_F(MitumoriRowsTest, LeavingTheBoxWritesNothingAndTheTaxTakesNoBox) {
    addEstimate(130, 6);
    open();
    window->init(0);
    click(expenses(), 1, commission::ExpenseTextCol);
    typeInBox(expenses(), u"交通費"_s);
    typeInBox(expenses(), u"2000"_s);
    box(commission::FeeBox).setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(expenses().editor().isVisible());
    EXPECT_EQ(storedCount(u"MKeihi"_s), 0);

    click(advances(), 1, commission::AdvanceTextCol);
    typeInBox(advances(), u"印紙代"_s);
    box(commission::FeeBox).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(storedCount(u"MTatekae"_s), 0);

    click(expenses(), 1, ExpenseTaxCol);
    EXPECT_FALSE(expenses().editor().isVisible());
}

TEST_F(MitumoriRowsTest, RowsGoUnderTheLineShown) {
    addEstimate(50, 5, 1);
    addEstimate(50, 5, 2);
    open();
    window->MExec(5, 50, 50);
    clickList(2, 3);
    click(advances(), 1, commission::AdvanceTextCol);
    typeInBox(advances(), u"印紙代"_s);
    typeInBox(advances(), u"1000"_s);
    EXPECT_EQ(db().scalar(u"SELECT DEda FROM MTatekae WHERE Dno = 50"_s).toLong(), 2);
    EXPECT_EQ(stored(u"Tatekae"_s, 50, 2).toCurrency(), yen(1000));
    EXPECT_EQ(stored(u"Tatekae"_s, 50, 1).toCurrency(), yen(0));
}

TEST_F(MitumoriRowsTest, TheRowsOfALineMarkedDeletedTakeNoClick) {
    addEstimate(40, 5);
    db().execute(u"INSERT INTO MTatekae (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, "
                 u"Gaku) VALUES (40, 1, 1, 1, 0, 1, 0, '証紙', ?)"_s,
                 {yen(2400)});
    open();
    window->MExec(5, 40, 40);
    f.services.queueYesNo(true);
    clickList(1, 0);
    ASSERT_EQ(storedCount(u"Mitumori"_s), 0);

    click(advances(), 1, commission::AdvanceMarkCol);
    click(advances(), 2, commission::AdvanceTextCol);
    EXPECT_FALSE(advances().editor().isVisible());
    EXPECT_EQ(advances().textMatrix(1, commission::AdvanceMarkCol), QString());
    EXPECT_EQ(storedCount(u"MTatekae"_s), 0);
}

TEST_F(MitumoriRowsTest, APendingFeeIsAppliedBeforeWhatLeavesTheLine) {
    addEstimate(10, 5);
    addEstimate(20, 5);
    open();
    auto* tabs = window->findChild<commission::LineTabs*>();
    ASSERT_NE(tabs, nullptr);
    ui::ShiftJisLineEdit& code = *window->screen().ebox[0];
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"MExec into the open window", [&] { window->MExec(5, 20, 20); }},
        {"the next number", [&] { window->screen().cmdRight->click(); }},
        {"the notes page",
         [&] {
             tabs->setCurrentIndex(commission::LineTabs::NotesPage);
             tabs->setCurrentIndex(commission::LineTabs::LinePage);
         }},
        {"client Enter",
         [&] {
             code.setFocus();
             QTest::keyClick(&code, Qt::Key_Return);
         }},
        {"a click on the advances", [&] { click(advances(), 1, commission::AdvanceTextCol); }},
    };
    int fee = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->MExec(5, 10, 10);
        type(commission::FeeBox, QString::number(++fee));
        ASSERT_TRUE(window->hasPendingEdit());
        c.act();
        EXPECT_EQ(stored(u"Hosyuu"_s, 10).toCurrency(), yen(fee));
    }
    EXPECT_TRUE(callsOf(CallKind::AskYesNo).isEmpty());
}

TEST_F(MitumoriRowsTest, NotesGoUnderTheShownIntakeAndNoneAfterF1) {
    addEstimate(40, 5);
    open();
    window->MExec(5, 40, 40);
    auto* tabs = window->findChild<commission::LineTabs*>();
    ASSERT_NE(tabs, nullptr);
    commission::IntakeNotesPanel& notes = tabs->notes();
    const auto writeNote = [&](const QString& note) {
        tabs->setCurrentIndex(commission::LineTabs::NotesPage);
        QApplication::processEvents();
        const int row = notes.grid().rows() - 1;
        click(notes.grid(), row, commission::IntakeNotesPanel::TextCol);
        if (!notes.editor().isVisible())
            return;
        notes.editor().setText(note);
        QTest::keyClick(&notes.editor(), Qt::Key_Return);
    };
    writeNote(u"見積の相談"_s);
    EXPECT_EQ(db().scalar(u"SELECT Biko FROM UketukeBiko WHERE Dno = 40 AND Eda = 1"_s).toText(),
              u"見積の相談"_s);

    tabs->setCurrentIndex(commission::LineTabs::LinePage);
    QTest::keyClick(window->focusWidget(), Qt::Key_F1);
    writeNote(u"消えるはずのメモ"_s);
    EXPECT_EQ(storedCount(u"UketukeBiko"_s), 1);
}

// Found by the sequence driver: another staff and another category chosen,
// no content yet, a click on the rows asked to save and stored the
// withholding by the chosen staff while the line kept its own staff, so
// the stored totals no longer added up. Saved totals follow the staff the
// line holds until 変更 applies the choice.
TEST_F(MitumoriRowsTest, TotalsSavedBeforeAStaffChoiceIsAppliedKeepTheLinesWithholding) {
    db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (2, '届出', 1)"_s);
    addEstimate(300, 6);
    open();
    window->init(0);
    EXPECT_EQ(stored(u"Gensen"_s, 300).toCurrency(), yen(10210));
    choose(commission::StaffCombo, 6); // 司法書士: withheld above a deduction
    choose(commission::CategoryCombo, 2);
    ASSERT_LT(combo(commission::ContentCombo).currentIndex(), 0);
    f.services.queueYesNo(true);
    click(expenses(), 1, commission::ExpenseTextCol);
    EXPECT_EQ(callsOf(CallKind::AskYesNo),
              QStringList{u"データが更新されていません。更新しますか"_s});
    EXPECT_EQ(stored(u"Sikaku"_s, 300).toLong(), Sikaku1021);
    EXPECT_EQ(stored(u"Gensen"_s, 300).toCurrency(), yen(10210));
    const QStringList written = rowsOf(u"Mitumori"_s);
    ASSERT_TRUE(commission::recomputeLine(f.session, commission::LineKind::Estimate, 300, 1));
    EXPECT_EQ(rowsOf(u"Mitumori"_s), written);

    choose(commission::CategoryCombo, 1);
    choose(commission::ContentCombo, PlainContent);
    type(commission::FeeBox, u"100000"_s);
    window->screen().cmdUTuika->click();
    EXPECT_EQ(stored(u"Sikaku"_s, 300).toLong(), 6);
    EXPECT_EQ(stored(u"Gensen"_s, 300).toCurrency(), yen(9189));
    EXPECT_EQ(text(commission::WithholdingBox), u"9,189"_s);
}

// Found by the sequence driver: a save declined left the declined fee in
// its box, where the next row typed stored it after all. The boxes show the
// stored line again.
TEST_F(MitumoriRowsTest, ASaveDeclinedShowsTheStoredLineAgain) {
    db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (2, '届出', 1)"_s);
    addEstimate(300, 6);
    open();
    window->init(0);
    choose(commission::CategoryCombo, 2);
    type(commission::FeeBox, u"55555"_s);
    f.services.queueYesNo(false);
    click(expenses(), 1, commission::ExpenseTextCol);
    EXPECT_EQ(callsOf(CallKind::AskYesNo),
              QStringList{u"データが更新されていません。更新しますか"_s});
    EXPECT_EQ(text(commission::FeeBox), u"100,000"_s);
    EXPECT_EQ(combo(commission::CategoryCombo).currentData().toInt(), 1);
    EXPECT_FALSE(window->hasPendingEdit());
    typeExpense(1, u"交通費"_s, u"1000"_s, u"1"_s);
    EXPECT_EQ(stored(u"Hosyuu"_s, 300).toCurrency(), yen(100000));
    EXPECT_EQ(storedCount(u"MKeihi"_s), 1);
}

} // namespace
} // namespace kadrelo::testing
