// The business contents master played as the user types: the category
// with its kinds, the kind grid and its fee editor, the advance tabs with
// their editors and totals, the save, the guarded delete, the picker and
// the walks.
#include "masters/ui/AdvanceTabs.h"
#include "masters/ui/BNaiyo_frm.h"
#include "masters/ui/ContentKindGrid.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/PickerTestSupport.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::testing;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Plays the business contents form with keys and clicks and checks what a user would see, then the
// rows in the database. The form runs on a temporary data folder with scripted UI services, which
// record alerts, message boxes, questions and modal calls and give back the answers a test has
// queued. Keys go mostly to whichever widget has the focus, so a test is a path: an Enter moves
// the focus on, and the next input depends on where it landed.
class BNaiyoFrmTest : public ::testing::Test {
protected:
    BNaiyoFrmTest() {
        // The rows have to be there before init(), which already offers category code 3 as the
        // next free one.
        f.db().execute(u"INSERT INTO Bunrui (Code, Namae, KosinF, TuikaF, ItenF, MasyoF) VALUES "
                       u"(1, '建設業', 1, 0, 0, 0), (2, '宅建業', 0, 0, 1, 0)"_s);
        f.db().execute(u"INSERT INTO Tatekae (Code, Namae) VALUES (1, '証紙代'), (2, '印紙代'), "
                       u"(3, 'O''Brien 手数料')"_s);
        window = std::make_unique<BNaiyo_frm>(f.app);
        showActive(*window);
        window->init();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    // Typing into the focused box: what is typed replaces the selection.
    static void type(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(focused());
        // A failed ASSERT ends this helper and not the test that called it, so the test goes on
        // without the text.
        ASSERT_NE(box, nullptr);
        box->insert(text);
    }
    static void enter() { QTest::keyClick(focused(), Qt::Key_Return); }

    // Category `category` entered, then the content code and its Enter.
    void showContent(const QString& category, const QString& content) {
        // A known category moves the focus to the content box, and the Enter below relies on that.
        // An empty content code asks for a new content and is replaced by the next free code.
        window->ebox(0).setText(category);
        pressEnter(window->ebox(0));
        window->ebox(1).setText(content);
        enter();
    }

    ui::Grid& kinds() { return window->kindGrid().grid(); }
    ui::Grid& advances(int k) { return window->advanceTabs().grid(k); }
    QStringList column(const ui::Grid& grid, int col) {
        // Row 0 is the header, so the texts start at row 1. In the kind grid this puts kind k in
        // row k + 1.
        QStringList texts;
        for (int row = 1; row < grid.rows(); ++row)
            texts << grid.textMatrix(row, col);
        return texts;
    }
    QStringList tabCaptions() {
        QStringList captions;
        for (int k = 0; k < window->advanceTabs().count(); ++k)
            captions << window->advanceTabs().tabText(k);
        return captions;
    }
    QStringList rowsOf(const QString& sql) {
        QStringList rows;
        for (db::Recordset rs = f.db().query(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.columns().size(); ++i)
                cells << rs.field(i).toText();
            rows << cells.join(u'|');
        }
        return rows;
    }
    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }
    void clickAdvance(int k, int row, int col) {
        QTest::mouseClick(advances(k).viewport(), Qt::LeftButton, {},
                          advances(k).cellRect(row, col).center());
    }

    // Declared before window, so that the form is destroyed while the application it was given
    // still exists.
    fixtures::AppOnFolder f;
    std::unique_ptr<BNaiyo_frm> window;
};

TEST_F(BNaiyoFrmTest, ACategoryPresetsItsKindsForANewContent) {
    EXPECT_EQ(window->ebox(0).text(), u"3"_s); // the next free category code
    window->ebox(0).setText(u"1"_s);
    pressEnter(window->ebox(0));
    EXPECT_EQ(window->categoryName().text(), u"建設業"_s);
    EXPECT_EQ(focused(), &window->ebox(1));
    EXPECT_EQ(window->ebox(1).text(), u"1"_s);
    EXPECT_TRUE(window->kindCheck(1).isChecked());
    EXPECT_FALSE(window->kindCheck(2).isChecked());
    // 新規 has no flag among the category's columns and starts as used, 更新 is on through KosinF, and
    // the other three are marked × by their 0 flags.
    EXPECT_EQ(column(kinds(), 0), (QStringList{u""_s, u""_s, u"×"_s, u"×"_s, u"×"_s}));
    EXPECT_EQ(column(kinds(), 1),
              (QStringList{u"新規"_s, u"更新"_s, u"追加"_s, u"移転"_s, u"抹消"_s}));
    EXPECT_EQ(column(kinds(), 2), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(tabCaptions(), (QStringList{u"新規"_s, u"更新"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(advances(0).rows(), 2); // the header and one empty line
    EXPECT_EQ(advances(1).rows(), 2);
    // A kind not used keeps the header alone and its grid is hidden.
    EXPECT_EQ(advances(2).rows(), 1);
    EXPECT_TRUE(advances(2).isHidden());
    EXPECT_TRUE(window->advanceTabs().total(0).text().isEmpty());
}

TEST_F(BNaiyoFrmTest, FeesAndAdvanceLinesShowTheirTotalsAndSaveTheirRows) {
    showContent(u"1"_s, u""_s);
    EXPECT_EQ(focused(), &window->ebox(2));
    EXPECT_EQ(window->ebox(1).text(), u"1"_s);
    type(u"建設業許可申請"_s);
    enter();
    // One editor serves the whole grid: its row and column tell which cell is being typed in,
    // starting with the fee of 新規 in row 1.
    ui::GridCellEditor& fee = window->kindGrid().editor();
    ASSERT_EQ(focused(), &fee);
    EXPECT_EQ(fee.row(), 1);
    EXPECT_EQ(fee.col(), 2);
    type(u"120000"_s);
    enter();
    EXPECT_EQ(kinds().textMatrix(1, 2), u"120000"_s); // as typed
    EXPECT_EQ(fee.row(), 2);
    // The total of a tab follows as soon as its fee is entered, before there is any advance line.
    EXPECT_EQ(window->advanceTabs().total(0).text(), u"120,000"_s);
    type(u"50,000"_s);
    enter();
    // The editor stands on row 3 after the second fee. Two Enters pass 追加 and 移転 without a fee.
    enter();
    enter();
    enter(); // the 抹消 fee: on to the first advance line of 新規
    ui::GridCellEditor& line = window->advanceTabs().editor(0);
    ASSERT_EQ(focused(), &line);
    EXPECT_EQ(line.row(), 1);
    EXPECT_EQ(line.col(), 1);

    type(u"1"_s); // a registered advance item: its name fills the text
    enter();
    EXPECT_EQ(advances(0).textMatrix(1, 2), u"証紙代"_s);
    EXPECT_EQ(line.col(), 2);
    // The text filled in from code 1 is kept as it stands and the editor goes on to the amount.
    enter();
    type(u"90000"_s);
    enter(); // the last line's amount opens a new line
    EXPECT_EQ(advances(0).rows(), 3);
    EXPECT_EQ(line.row(), 2);
    EXPECT_EQ(line.col(), 1);
    type(u"2"_s);
    enter();
    enter();
    type(u"5000"_s);
    enter();
    enter(); // no code
    enter(); // no text
    type(u"300"_s);
    enter();
    // The header, three lines with an amount and the empty one opened by the last Enter.
    EXPECT_EQ(advances(0).rows(), 5);

    clickAdvance(0, 2, 0); // strike out the 印紙代 line
    EXPECT_EQ(advances(0).textMatrix(2, 0), u"×"_s);
    clickAdvance(0, 3, 0); // a line without text keeps no mark
    EXPECT_EQ(advances(0).textMatrix(3, 0), u""_s);
    QTest::keyClick(focused(), Qt::Key_Down);
    // 90,000 + 300: the struck 5,000 is left out and the line without text counts. The total adds
    // the 120,000 of 新規 and not the 50,000 of 更新, which belongs to tab 1.
    EXPECT_EQ(window->advanceTabs().advancesTotal(0).text(), u"90,300"_s);
    EXPECT_EQ(window->advanceTabs().total(0).text(), u"210,300"_s);

    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(rowsOf(u"SELECT BCode, Code, Kubun, Namae, Gaku, Disp FROM BNaiyo ORDER BY Kubun"_s),
              (QStringList{u"1|1|0|建設業許可申請|1200000000|1"_s,
                           u"1|1|1|建設業許可申請|500000000|1"_s, u"1|1|2|建設業許可申請|0|0"_s,
                           u"1|1|3|建設業許可申請|0|0"_s, u"1|1|4|建設業許可申請|0|0"_s}));
    // The struck 印紙代 line and the 300 without text get no row.
    EXPECT_EQ(rowsOf(u"SELECT Kubun, Eda, TatekaeCode, Namae, Gaku FROM BTatekae"_s),
              (QStringList{u"0|1|1|証紙代|900000000"_s}));
    // The category stays and the next content is offered.
    EXPECT_EQ(window->ebox(0).text(), u"1"_s);
    EXPECT_EQ(window->ebox(1).text(), u"2"_s);
    // Only the header is left, and this is the state that the second F10 is refused for.
    EXPECT_EQ(kinds().rows(), 1);

    // Nothing shown in the kind grid: a save is refused and writes nothing.
    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_EQ(alerts(), QStringList{u"業務内容を表示してから保存して下さい。"_s});
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM BNaiyo"_s), QStringList{u"5"_s});
}

TEST_F(BNaiyoFrmTest, AnAdvanceCodeIsTakenOnlyOnALineWithoutText) {
    showContent(u"1"_s, u""_s);
    window->ebox(2).setText(u"x"_s);
    pressEnter(window->ebox(2));
    // Five Enters pass the five fees and land on the code of the first advance line of 新規.
    window->kindGrid().startFeeEdit();
    for (int i = 0; i < 5; ++i)
        enter();
    type(u"9"_s); // no such item: nothing stored
    enter();
    EXPECT_EQ(advances(0).textMatrix(1, 1), u""_s);
    type(u"手書き"_s);
    enter();
    QTest::keyClick(focused(), Qt::Key_Up); // on line 1: stays, nothing written
    // Back to the code cell of a line that now has a text. Code 2 is a registered item, yet it is
    // neither stored nor allowed to replace 手書き with 印紙代.
    clickAdvance(0, 1, 1);
    type(u"2"_s);
    enter();
    EXPECT_EQ(advances(0).textMatrix(1, 1), u""_s);
    EXPECT_EQ(advances(0).textMatrix(1, 2), u"手書き"_s);
    QTest::keyClick(focused(), Qt::Key_Down); // the last line: Down adds none
    EXPECT_EQ(advances(0).rows(), 2);
}

TEST_F(BNaiyoFrmTest, TheUseMarkOfAKindFollowsItsCheckBox) {
    showContent(u"1"_s, u""_s);
    // Row 2 is kind 1, 更新. One click on its mark has to reach the check box, the tab caption and
    // the grid of the tab.
    QTest::mouseClick(kinds().viewport(), Qt::LeftButton, {}, kinds().cellRect(2, 0).center());
    EXPECT_EQ(kinds().textMatrix(2, 0), u"×"_s);
    EXPECT_FALSE(window->kindCheck(1).isChecked());
    EXPECT_EQ(tabCaptions()[1], u""_s);
    EXPECT_TRUE(advances(1).isHidden());
    // The other way round: the box of kind 3 clears the mark in row 4.
    window->kindCheck(3).setChecked(true);
    EXPECT_EQ(kinds().textMatrix(4, 0), u""_s);
    EXPECT_EQ(tabCaptions()[3], u"移転"_s);
    // 新規 has no box: only its mark changes.
    QTest::mouseClick(kinds().viewport(), Qt::LeftButton, {}, kinds().cellRect(1, 0).center());
    EXPECT_EQ(kinds().textMatrix(1, 0), u"×"_s);
    EXPECT_EQ(tabCaptions()[0], u"新規"_s);
    // A tab of a kind not used opens no editor.
    window->advanceTabs().setCurrentIndex(2);
    EXPECT_FALSE(window->advanceTabs().editor(2).isVisible());
}

TEST_F(BNaiyoFrmTest, StoredRowsShowAgainAndACategoryMustBeShownFirst) {
    f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp) VALUES "
                   u"(2, 5, 0, '宅建免許', 120000000, 1), (2, 5, 3, '宅建免許', 0, 1)"_s);
    f.db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                   u"VALUES (2, 5, 3, 1, 1, '証紙代', 25000000)"_s);
    // No category shown: the content box refuses the focus.
    window->ebox(0).setText(u"9"_s);
    // Category 9 does not exist. Enter keeps the focus and says nothing; the alert comes only when
    // the content box is entered.
    pressEnter(window->ebox(0));
    EXPECT_EQ(focused(), &window->ebox(0));
    EXPECT_TRUE(alerts().isEmpty());
    window->ebox(1).setFocus();
    EXPECT_EQ(alerts(), QStringList{u"分類が選択されていません。"_s});
    EXPECT_EQ(focused(), &window->ebox(0));

    showContent(u"2"_s, u"5"_s);
    EXPECT_EQ(window->ebox(2).text(), u"宅建免許"_s);
    // 120000000 shows as 12,000, while a stored fee of 0 and a kind without a row both show as
    // empty.
    EXPECT_EQ(column(kinds(), 2), (QStringList{u"12,000"_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(column(kinds(), 0), (QStringList{u""_s, u"×"_s, u"×"_s, u""_s, u"×"_s}));
    EXPECT_EQ(tabCaptions(), (QStringList{u"新規"_s, u""_s, u""_s, u"移転"_s, u""_s}));
    EXPECT_EQ(column(advances(3), 2), (QStringList{u"証紙代"_s, u""_s}));
    EXPECT_EQ(column(advances(3), 3), (QStringList{u"2,500"_s, u""_s}));
}

TEST_F(BNaiyoFrmTest, ShownContentRetypedToAnotherContentsCodeWritesNothing) {
    f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp) VALUES "
                   u"(2, 5, 0, '宅建免許', 120000000, 1), (2, 6, 0, '変更届', 30000000, 1)"_s);
    f.db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                   u"VALUES (2, 6, 0, 1, 1, '証紙代', 25000000)"_s);
    showContent(u"2"_s, u"5"_s);
    window->ebox(1).setText(u"6"_s);
    // F10 comes without an Enter in the code box, so content 5 is still the shown one when its
    // code reads 6. Storing it there would replace 変更届 and its advance line.
    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_EQ(alerts(), QStringList{u"既に存在します。"_s});
    EXPECT_EQ(rowsOf(u"SELECT Code, Kubun, Namae, Gaku FROM BNaiyo ORDER BY Code, Kubun"_s),
              (QStringList{u"5|0|宅建免許|120000000"_s, u"6|0|変更届|30000000"_s}));
    EXPECT_EQ(rowsOf(u"SELECT Code, Namae, Gaku FROM BTatekae"_s),
              QStringList{u"6|証紙代|25000000"_s});
    EXPECT_EQ(window->ebox(2).text(), u"宅建免許"_s);
}

TEST_F(BNaiyoFrmTest, DeleteIsGuardedAndTakesTheAdvanceLines) {
    f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 4, 0, 'a'), "
                   u"(1, 5, 0, 'b')"_s);
    f.db().execute(
        u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, Namae) VALUES (1, 5, 0, 1, 'x')"_s);
    f.db().execute(u"INSERT INTO Uketuke (Dno, Eda, BCode, Code) VALUES (1, 1, 1, 4)"_s);
    showContent(u"1"_s, u"4"_s);
    QTest::keyClick(focused(), Qt::Key_F2);
    // The guard answers with a message box. The single question counted further down shows that
    // this delete did not ask for a confirmation.
    const auto boxes = f.services.callsOf(CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts.first(), u"このコードは受付で使用されています。"_s);
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM BNaiyo"_s), QStringList{u"2"_s});

    showContent(u"1"_s, u"5"_s);
    // The answer is queued before the click, as the question is put while the click is handled.
    // This delete goes through the button, the first one through F2.
    f.services.queueConfirm(true);
    window->command(2).click();
    const auto questions = f.services.callsOf(CallKind::ConfirmBox);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].texts, (QStringList{u"コード : 5\r\nを削除してよろしいですか？"_s,
                                               u"削除"_s, u"critical"_s}));
    EXPECT_EQ(rowsOf(u"SELECT Code FROM BNaiyo"_s), QStringList{u"4"_s});
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM BTatekae"_s), QStringList{u"0"_s});
    EXPECT_EQ(window->ebox(0).text(), u"3"_s); // cleared to a new category
}

TEST_F(BNaiyoFrmTest, ThePickersAndTheWalks) {
    f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 2, 0, '許可'), "
                   u"(1, 6, 0, '更新申請'), (2, 4, 0, '他')"_s);
    // The content picture does nothing without a category.
    window->ebox(0).clear();
    QTest::mouseClick(&window->pickerImage(1), Qt::LeftButton);
    EXPECT_TRUE(f.services.callsOf(CallKind::ExecModal).empty());

    queuePick(f.services, 0); // categories: code 1
    QTest::mouseClick(&window->pickerImage(0), Qt::LeftButton);
    EXPECT_EQ(window->ebox(0).text(), u"1"_s);
    EXPECT_EQ(window->categoryName().text(), u"建設業"_s);
    // The pick counts rows from 0 within the list of category 1, which holds 2 and 6; content 4 of
    // category 2 is not in it.
    queuePick(f.services, 1); // contents of category 1: code 6
    window->ebox(1).setFocus();
    QTest::keyClick(&window->ebox(1), Qt::Key_F6);
    EXPECT_EQ(window->ebox(1).text(), u"6"_s);
    EXPECT_EQ(window->ebox(2).text(), u"更新申請"_s);

    window->previousButton(1).click();
    EXPECT_EQ(window->ebox(1).text(), u"2"_s);
    EXPECT_EQ(window->ebox(2).text(), u"許可"_s);
    EXPECT_EQ(focused(), &window->ebox(2));
    // The first click reaches 6, the second finds no row and offers 6 + 1.
    window->nextButton(1).click();
    window->nextButton(1).click(); // past the last: a new content
    EXPECT_EQ(window->ebox(1).text(), u"7"_s);
    EXPECT_TRUE(window->ebox(2).text().isEmpty());

    window->nextButton(0).click();
    EXPECT_EQ(window->ebox(0).text(), u"2"_s);
    EXPECT_EQ(window->categoryName().text(), u"宅建業"_s);
    EXPECT_TRUE(window->kindCheck(3).isChecked());
    EXPECT_EQ(focused(), &window->ebox(1));
    // 7 is offered here too, although category 2 ends at 4, because codes are free across all
    // categories.
    EXPECT_EQ(window->ebox(1).text(), u"7"_s);
}

TEST_F(BNaiyoFrmTest, AdvanceItemSearch) {
    window->itemSearchBox().setText(u" O'Brien "_s);
    pressEnter(window->itemSearchBox());
    EXPECT_EQ(window->itemSearchBox().text(), u"O'Brien"_s);
    EXPECT_EQ(focused(), &window->itemSearchButton());
    EXPECT_EQ(window->itemList().rows(), 1); // Enter does not search
    window->itemSearchButton().click();
    // The apostrophe has to reach the query as part of the text and not as the end of an SQL
    // string.
    EXPECT_EQ(column(window->itemList(), 0), QStringList{u"3"_s});
    window->itemSearchBox().clear();
    window->itemSearchButton().click();
    EXPECT_EQ(column(window->itemList(), 1),
              (QStringList{u"証紙代"_s, u"印紙代"_s, u"O'Brien 手数料"_s}));
}

} // namespace
