// The advances and expenses grids of the commission window: typing a row
// through the box (code lookup, refused texts and classes, Up), writing it
// on completion and on leaving the box, the expense tax at the line's rate,
// the F6 item picker, marks that delete and put back (a row whose Eda a
// newer row took gets a fresh one), marked rows closed to editing, and a
// click that first applies a pending edit doing only that.
#include "JutakuFrmFixture.h"

#include "masters/ui/HelpKeihi_frm.h"
#include "platform/ui/EntryGrid.h"

namespace kadrelo::testing {
namespace {

using commission::AdvancesBox;
using commission::ExpensesBox;
using commission::ExpenseTaxBox;
using commission::FeeBox;
using CallKind = ui::ScriptedUiServices::CallKind;

class JutakuGridsTest : public JutakuFrmTest {
protected:
    JutakuGridsTest() {
        db().execute(u"INSERT OR REPLACE INTO Tatekae (Code, Namae) VALUES (1, '印紙代 '), "
                     u"(2, '証紙代'), (3, '')"_s);
        db().execute(u"INSERT OR REPLACE INTO Keihi (Code, Namae) VALUES (1, '交通費')"_s);
    }

    // Commission 130 of client 6 shown, dated `hizuke`.
    void showCommission(const QString& hizuke = u"2024-04-10"_s) {
        addCommission(130, 6, hizuke);
        open();
        window->init(0);
    }

    ui::EntryGrid& advances() const { return *window->screen().advances; }
    ui::EntryGrid& expenses() const { return *window->screen().expenses; }

    void click(ui::EntryGrid& grid, int row, int col) {
        Q_EMIT grid.cellClicked(row, col);
        QApplication::processEvents();
    }
    // Types into the box wherever it lies and presses `key`.
    void typeInBox(ui::EntryGrid& grid, const QString& typed, Qt::Key key = Qt::Key_Return) {
        ASSERT_TRUE(grid.editor().isVisible());
        grid.editor().setText(typed);
        QTest::keyClick(&grid.editor(), key);
    }
    // The cell under the visible box, as row and column.
    std::pair<int, int> boxAt(const ui::EntryGrid& grid) const {
        if (!grid.editor().isVisible())
            return {-1, -1};
        return {grid.editor().row(), grid.editor().col()};
    }
    // A row typed in full from the box on its code cell.
    void typeAdvance(int row, const QString& code, const QString& text, const QString& amount) {
        click(advances(), row, commission::AdvanceCodeCol);
        typeInBox(advances(), code);
        if (boxAt(advances()).second == commission::AdvanceTextCol)
            typeInBox(advances(), text);
        typeInBox(advances(), amount);
    }
    void typeExpense(int row, const QString& text, const QString& amount, const QString& zeiFlag) {
        click(expenses(), row, commission::ExpenseCodeCol);
        typeInBox(expenses(), QString());
        typeInBox(expenses(), text);
        typeInBox(expenses(), amount);
        typeInBox(expenses(), zeiFlag);
    }

    // "Eda:Namae:Gaku" of the stored rows in Eda order.
    QString storedRows(const QString& table) {
        return db()
            .scalar(u"SELECT group_concat(r, ';') FROM (SELECT Eda || ':' || Namae || ':' "
                    u"|| (Gaku / 10000) AS r FROM "_s +
                    table + u" WHERE Dno = 130 ORDER BY Eda)"_s)
            .toText();
    }
};

TEST_F(JutakuGridsTest, CompletingAnAdvanceRowWritesItAndOpensTheNextRow) {
    showCommission();
    ASSERT_EQ(advances().rows(), 2); // the caption and one input row
    typeAdvance(1, u"1"_s, {}, u"1,000"_s);

    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:1000"_s);
    EXPECT_EQ(db().scalar(u"SELECT TatekaeCode FROM JTatekae WHERE Dno = 130"_s).toLong(), 1);
    ASSERT_EQ(advances().rows(), 3);
    EXPECT_EQ(advances().textMatrix(1, commission::AdvanceEdaCol), u"1"_s);
    // The appended row carries the line's keys and no Eda yet.
    EXPECT_EQ(advances().textMatrix(2, commission::AdvanceDnoCol), u"130"_s);
    EXPECT_EQ(advances().textMatrix(2, commission::AdvanceDEdaCol), u"1"_s);
    EXPECT_EQ(advances().textMatrix(2, commission::AdvanceEdaCol), u"0"_s);
    EXPECT_EQ(boxAt(advances()), std::make_pair(2, int{commission::AdvanceCodeCol}));
    EXPECT_EQ(text(AdvancesBox), u"1,000"_s);
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(1000));
    // The line's 合計額 follows the rows at once.
    EXPECT_EQ(text(commission::LineTotalBox), u"111,000"_s);

    // A zero sum shows blank after a grid change, as 0 on a shown line.
    typeAdvance(2, u"1"_s, {}, u"-1000"_s);
    EXPECT_EQ(text(AdvancesBox), QString());
    window->init(0);
    EXPECT_EQ(text(AdvancesBox), u"0"_s);
}

// Letters in an amount cell are refused with "金額を正しく入れて下さい。":
// nothing is written and the box stays on the cell with the text typed.
TEST_F(JutakuGridsTest, LettersInAnAmountCellAreRefused) {
    showCommission();
    typeAdvance(1, u"1"_s, {}, u"abc"_s);
    EXPECT_EQ(storedRows(u"JTatekae"_s), QString());
    EXPECT_EQ(boxAt(advances()), std::make_pair(1, int{commission::AdvanceAmountCol}));
    EXPECT_EQ(advances().editor().text(), u"abc"_s);
    const auto alerts = f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].texts.first(), u"金額を正しく入れて下さい。"_s);
    typeInBox(advances(), u"１,０００"_s); // full-width digits are a number
    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:1000"_s);
}

TEST_F(JutakuGridsTest, CodeLookupTextAndClassDecideWhereTheBoxGoes) {
    showCommission();
    struct Case {
        const char* name;
        int col;
        QString typed;
        int boxCol;       // where the box goes
        QString codeCell; // afterwards
        QString textCell;
    };
    const Case cases[] = {
        {"an item's code takes its name", commission::ExpenseCodeCol, u"1"_s,
         commission::ExpenseAmountCol, u"1"_s, u"交通費"_s},
        {"no such item empties the code",
         commission::ExpenseCodeCol,
         u"99"_s,
         commission::ExpenseTextCol,
         {},
         {}},
        {"code 0 stays as typed",
         commission::ExpenseCodeCol,
         u"0"_s,
         commission::ExpenseTextCol,
         u"0"_s,
         {}},
        {"a code without digits stays as typed",
         commission::ExpenseCodeCol,
         u"ab"_s,
         commission::ExpenseTextCol,
         u"ab"_s,
         {}},
        {"a blank text is refused",
         commission::ExpenseTextCol,
         u"  "_s,
         commission::ExpenseTextCol,
         {},
         {}},
        {"a text moves on",
         commission::ExpenseTextCol,
         u"資料代"_s,
         commission::ExpenseAmountCol,
         {},
         u"資料代"_s},
        {"class 3 is refused",
         commission::ExpenseClassCol,
         u"3"_s,
         commission::ExpenseClassCol,
         {},
         {}},
        {"a class without digits is refused",
         commission::ExpenseClassCol,
         u"x"_s,
         commission::ExpenseClassCol,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col = commission::ExpenseCodeCol; col <= commission::ExpenseClassCol; ++col)
            expenses().setTextMatrix(1, col, QString());
        click(expenses(), 1, c.col);
        typeInBox(expenses(), c.typed);
        EXPECT_EQ(boxAt(expenses()), std::make_pair(1, c.boxCol));
        EXPECT_EQ(expenses().textMatrix(1, commission::ExpenseCodeCol), c.codeCell);
        EXPECT_EQ(expenses().textMatrix(1, commission::ExpenseTextCol), c.textCell);
    }
    EXPECT_EQ(storedRows(u"JKeihi"_s), QString());

    // Up goes back along the row and keeps the cell as it was.
    expenses().setTextMatrix(1, commission::ExpenseAmountCol, u"500"_s);
    click(expenses(), 1, commission::ExpenseAmountCol);
    typeInBox(expenses(), u"900"_s, Qt::Key_Up);
    EXPECT_EQ(boxAt(expenses()), std::make_pair(1, int{commission::ExpenseTextCol}));
    EXPECT_EQ(expenses().textMatrix(1, commission::ExpenseAmountCol), u"500"_s);
    // Nothing typed over the tax cell reaches the grid.
    click(expenses(), 1, commission::ExpenseTaxCol);
    typeInBox(expenses(), u"123"_s);
    EXPECT_EQ(expenses().textMatrix(1, commission::ExpenseTaxCol), QString());
    EXPECT_EQ(storedRows(u"JKeihi"_s), QString());
}

TEST_F(JutakuGridsTest, ExpenseTaxIsCutAtTheLineRateAndShownAsStored) {
    // Dated on the change day: the former 8 %.
    showCommission(u"2019-09-30"_s);
    typeExpense(1, u"印刷代"_s, u"999"_s, u"1"_s);
    typeExpense(2, u"返金"_s, u"-999"_s, u"1"_s);
    typeExpense(3, u"郵送料"_s, u"300"_s, u"2"_s);

    EXPECT_EQ(db().scalar(u"SELECT group_concat(Zei / 10000, ';') FROM (SELECT Zei FROM JKeihi "
                          u"WHERE Dno = 130 ORDER BY Eda)"_s)
                  .toText(),
              u"79;-79;0"_s);
    EXPECT_EQ(expenses().textMatrix(1, commission::ExpenseTaxCol), u"79"_s);
    EXPECT_EQ(expenses().textMatrix(2, commission::ExpenseTaxCol), u"-79"_s);
    EXPECT_EQ(expenses().textMatrix(3, commission::ExpenseTaxCol), QString());
    EXPECT_EQ(text(ExpensesBox), u"0"_s); // 999 - 999 after a grid change
    EXPECT_EQ(stored(u"KZei"_s, 130).toCurrency(), yen(0));
    EXPECT_EQ(stored(u"NZKeihi"_s, 130).toCurrency(), yen(300));

    // A class entry shows the tax in plain digits.
    typeExpense(4, u"会場費"_s, u"20000"_s, u"1"_s);
    EXPECT_EQ(expenses().textMatrix(4, commission::ExpenseTaxCol), u"1600"_s);

    // Shown again: every stored tax as an amount, a zero expense box blank.
    window->init(0);
    EXPECT_EQ(expenses().textMatrix(3, commission::ExpenseTaxCol), u"0"_s);
    EXPECT_EQ(expenses().textMatrix(4, commission::ExpenseTaxCol), u"1,600"_s);
    typeExpense(4, u"会場費"_s, u"0"_s, u"1"_s);
    EXPECT_EQ(text(ExpensesBox), u"0"_s);
    window->init(0);
    EXPECT_EQ(text(ExpensesBox), QString());
}

TEST_F(JutakuGridsTest, LeavingTheBoxWritesTheRowAsTheGridHoldsIt) {
    showCommission();
    click(expenses(), 1, commission::ExpenseTextCol);
    typeInBox(expenses(), u"交通費"_s);
    typeInBox(expenses(), u"2000"_s);
    // Typed over the class but not entered: dropped.
    expenses().editor().setText(u"1"_s);
    box(FeeBox).setFocus();
    QApplication::processEvents();

    EXPECT_FALSE(expenses().editor().isVisible());
    EXPECT_EQ(storedRows(u"JKeihi"_s), u"1:交通費:2000"_s);
    EXPECT_EQ(db().scalar(u"SELECT ZeiFlag FROM JKeihi WHERE Dno = 130"_s).toLong(), 0);
    // A row without a class is not taxed, and counts as such.
    EXPECT_EQ(text(commission::NonTaxableBox), u"2,000"_s);
    EXPECT_EQ(stored(u"NZKeihi"_s, 130).toCurrency(), yen(2000));
}

// Completing the row above a row marked "×" goes past it: leaving the box
// writes nothing there, and taking the mark off puts back exactly one row.
TEST_F(JutakuGridsTest, ARowMarkedDeletedStaysDeleted) {
    showCommission();
    typeAdvance(1, u"1"_s, {}, u"1,000"_s);
    typeAdvance(2, u"2"_s, {}, u"300"_s);
    click(advances(), 2, 0);
    ASSERT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:1000"_s);

    click(advances(), 1, commission::AdvanceAmountCol);
    typeInBox(advances(), u"1,000"_s);
    EXPECT_NE(boxAt(advances()).first, 2) << "the marked row takes no box";
    box(FeeBox).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:1000"_s);
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(1000));

    click(advances(), 2, 0);
    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:1000;2:証紙代:300"_s);
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(1300));
}

TEST_F(JutakuGridsTest, UnmarkingARowWhoseEdaANewerRowTookKeepsBoth) {
    showCommission();
    typeAdvance(1, u"1"_s, {}, u"100"_s);
    typeAdvance(2, u"2"_s, {}, u"200"_s);
    ASSERT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:100;2:証紙代:200"_s);

    click(advances(), 2, 0);
    EXPECT_EQ(advances().textMatrix(2, 0), u"×"_s);
    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:100"_s);
    EXPECT_EQ(text(AdvancesBox), u"100"_s);
    // A marked row takes no box.
    click(advances(), 2, commission::AdvanceAmountCol);
    EXPECT_EQ(boxAt(advances()), std::make_pair(3, int{commission::AdvanceCodeCol}));

    // The next row takes Eda 2 again; the struck-out row comes back under 3.
    typeAdvance(3, u"0"_s, u"郵送料"_s, u"300"_s);
    click(advances(), 2, 0);
    EXPECT_EQ(advances().textMatrix(2, 0), QString());
    EXPECT_EQ(advances().textMatrix(2, commission::AdvanceEdaCol), u"3"_s);
    EXPECT_EQ(storedRows(u"JTatekae"_s), u"1:印紙代:100;2:郵送料:300;3:証紙代:200"_s);
    EXPECT_EQ(text(AdvancesBox), u"600"_s);
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(600));

    // Marking the empty input row only sets the mark.
    click(advances(), 4, 0);
    EXPECT_EQ(advances().textMatrix(4, 0), u"×"_s);
    EXPECT_EQ(stored(u"Tatekae"_s, 130).toCurrency(), yen(600));
}

TEST_F(JutakuGridsTest, F6InTheCodeCellPicksAnItem) {
    showCommission();
    click(advances(), 1, commission::AdvanceTextCol);
    QTest::keyClick(&advances().editor(), Qt::Key_F6);
    EXPECT_TRUE(f.services.callsOf(CallKind::ExecModal).empty());

    for (const bool picks : {false, true}) {
        SCOPED_TRACE(picks ? "picked" : "left with Esc");
        click(advances(), 1, commission::AdvanceCodeCol);
        f.services.queueModal([picks](QDialog& dialog) {
            auto& picker = static_cast<HelpKeihi_frm&>(dialog);
            picker.show();
            if (picks)
                QTest::mouseClick(picker.list().viewport(), Qt::LeftButton, {},
                                  picker.list().cellRect(2, 1).center());
            else
                QTest::keyClick(&picker, Qt::Key_Escape);
            return dialog.result();
        });
        QTest::keyClick(&advances().editor(), Qt::Key_F6);
        EXPECT_EQ(advances().textMatrix(1, commission::AdvanceCodeCol), picks ? u"2"_s : QString());
        EXPECT_EQ(advances().textMatrix(1, commission::AdvanceTextCol),
                  picks ? u"証紙代"_s : QString());
    }
    EXPECT_EQ(boxAt(advances()), std::make_pair(1, int{commission::AdvanceAmountCol}));
    EXPECT_EQ(storedRows(u"JTatekae"_s), QString());
}

TEST_F(JutakuGridsTest, AClickThatAppliesAPendingEditDoesOnlyThat) {
    showCommission();
    type(FeeBox, u"50000"_s);
    ASSERT_TRUE(window->hasPendingEdit());
    click(advances(), 1, commission::AdvanceCodeCol);
    EXPECT_FALSE(window->hasPendingEdit());
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), yen(50000));
    EXPECT_FALSE(advances().editor().isVisible());
    click(advances(), 1, commission::AdvanceCodeCol);
    EXPECT_TRUE(advances().editor().isVisible());
}

TEST_F(JutakuGridsTest, AClearedWindowTakesNoClick) {
    open();
    window->init(1);
    click(advances(), 1, commission::AdvanceCodeCol);
    click(expenses(), 0, 0);
    EXPECT_EQ(advances().rows(), 1);
    EXPECT_FALSE(advances().editor().isVisible());
    EXPECT_FALSE(expenses().editor().isVisible());
}

// The other policy a window may pass: the expense box stops at the class
// and leaving it writes nothing.
class QuietGridsWindow : public commission::LineEntryWindow {
public:
    explicit QuietGridsWindow(AppContext& app)
        : LineEntryWindow(app, commission::LineKind::Commission, design(), 0) {}

private:
    static commission::LineEntryDesign design() {
        return {.title = u"受託入力"_s,
                .lineCaption = u"受託"_s,
                .numberCaption = u"受託No"_s,
                .twinCaption = u"見積No"_s,
                .dateCaption = u"受託日"_s,
                .closeCaption = u"受託を閉じる"_s,
                .printCaption = u"個別請求書印刷(F9)"_s,
                .helpToolTip = {},
                .backColour = &Session::gColorJutaku,
                .rowGrids = {.lastExpenseEditorCol = commission::ExpenseClassCol,
                             .leavingWrites = false}};
    }
    void showLineStatus(const commission::StoredLine&) override {}
};

TEST_F(JutakuGridsTest, APolicyWithoutLeavingWritesKeepsTheTableAsItWas) {
    addCommission(130, 6);
    QuietGridsWindow quiet(f.app);
    quiet.show();
    QApplication::setActiveWindow(&quiet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quiet));
    quiet.init(0);
    ui::EntryGrid& grid = *quiet.screen().expenses;
    Q_EMIT grid.cellClicked(1, commission::ExpenseTaxCol);
    EXPECT_FALSE(grid.editor().isVisible());

    Q_EMIT grid.cellClicked(1, commission::ExpenseTextCol);
    grid.editor().setText(u"交通費"_s);
    QTest::keyClick(&grid.editor(), Qt::Key_Return);
    grid.editor().setText(u"2000"_s);
    QTest::keyClick(&grid.editor(), Qt::Key_Return);
    quiet.screen().uebox[FeeBox]->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(grid.editor().isVisible());
    EXPECT_EQ(storedRows(u"JKeihi"_s), QString());
    EXPECT_EQ(grid.textMatrix(1, commission::ExpenseAmountCol), u"2000"_s);
}

} // namespace
} // namespace kadrelo::testing
