// The master window shell on the titles, advance-item and expense-item
// masters: new and edit mode, the save with its renumbering and refusals,
// the walk, the picker on F6, the delete question and the help pages.
#include "masters/ui/Katagaki_frm.h"
#include "masters/ui/KeihiKubun_frm.h"
#include "masters/ui/TatekaeKubun_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/EmptyValues.h"
#include "support/AppFixture.h"
#include "support/PickerTestSupport.h"
#include "support/QtPrinters.h"

#include <QPushButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::testing;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Drives the windows that edit simple code-and-name tables by filling their boxes and sending real
// key presses and clicks, then checks the table, the screen and the calls recorded by the scripted
// services. Rows have to be in the table before the window is prepared, because the proposed new
// code depends on them. Answers to questions and pickers are queued before the key or click that
// uses them. The recorded calls add up over a test, so an exact comparison also shows that nothing
// else was reported.
class CodeMasterWindowTest : public ::testing::Test {
protected:
    // The advance-items window over items 1 to 3, shown and prepared.
    void openAdvanceItems(std::initializer_list<int> codes = {1, 2, 3}) {
        // With the default rows 1, 2 and 3 the window proposes code 4; with 1, 3 and 7 it would be
        // 8.
        for (int code : codes)
            f.db().execute(u"INSERT INTO Tatekae (Code, Namae) VALUES (?, ?)"_s,
                           {code, u"項目%1"_s.arg(code)});
        window = std::make_unique<TatekaeKubun_frm>(f.app);
        showActive(*window);
        window->init();
    }

    // Joins the texts of the recorded alerts in call order, so an empty list means that no alert
    // was shown.
    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }
    // A missing row gives an empty string, so comparing with QString() is how the tests check that
    // a row is gone.
    QString nameOf(int code) {
        return NzStr(f.db().scalar(u"SELECT Namae FROM Tatekae WHERE Code = ?"_s, {code}));
    }
    // Asks the window, not the application, so the answer is the child holding the focus inside
    // this window.
    QWidget* focused() const { return window->focusWidget(); }

    // Declared before the window, so it is destroyed after it and the window's reference to the
    // application stays valid.
    fixtures::AppOnFolder f;
    std::unique_ptr<masters::CodeMasterWindow> window;
};

TEST_F(CodeMasterWindowTest, SavingOverAUsedCodeAddsTheNextFreeCodeAndSaysSo) {
    openAdvanceItems();
    EXPECT_EQ(window->codeBox().text(), u"4"_s);
    EXPECT_TRUE(window->newFlg());
    // Code 2 is taken. In new mode that is no error: the row goes in under 4 and row 2 keeps its
    // name.
    window->codeBox().setText(u"2"_s);
    window->nameBox().setText(u"印紙代"_s);
    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_EQ(nameOf(4), u"印紙代"_s);
    EXPECT_EQ(nameOf(2), u"項目2"_s);
    EXPECT_EQ(alerts(), (QStringList{u"マスターは、No.4で登録しました。"_s}));
    // The screen is cleared to the next new record.
    EXPECT_EQ(window->codeBox().text(), u"5"_s);
    EXPECT_TRUE(window->nameBox().text().isEmpty());
    EXPECT_EQ(focused(), &window->codeBox());
}

TEST_F(CodeMasterWindowTest, WalkSkipsGapsAndEndsInANewRecord) {
    // Codes 2 and 4 to 6 are missing, so a walk that merely added 1 would land on a code without a
    // row.
    openAdvanceItems({1, 3, 7});
    // Enter is not pressed here: the walk starts from the number typed in the box, even if that
    // row was not read.
    window->codeBox().setText(u"3"_s);
    window->nextButton().click();
    EXPECT_EQ(window->codeBox().text(), u"7"_s);
    EXPECT_EQ(window->nameBox().text(), u"項目7"_s);
    EXPECT_FALSE(window->newFlg());
    // There is no row after 7, so the step forward opens a new record under 7 + 1 = 8.
    window->nextButton().click();
    EXPECT_EQ(window->codeBox().text(), u"8"_s);
    EXPECT_TRUE(window->nameBox().text().isEmpty());
    EXPECT_TRUE(window->newFlg());

    window->codeBox().setText(u"3"_s);
    window->previousButton().click();
    EXPECT_EQ(window->codeBox().text(), u"1"_s);
    EXPECT_EQ(window->nameBox().text(), u"項目1"_s);
    // At the lowest code a step back stays on the shown row and in edit mode; it does not open a
    // new record.
    window->previousButton().click();
    EXPECT_EQ(window->codeBox().text(), u"1"_s);
    EXPECT_FALSE(window->newFlg());
}

TEST_F(CodeMasterWindowTest, EnterOnTheCodeBox) {
    openAdvanceItems();
    struct Case {
        const char16_t* typed;
        const char16_t* code; // the code box afterwards
        const char16_t* name;
        bool newMode;
        bool focusOnName;
    };
    // Empty, zero and non-numeric input keep the focus in the code box. Code 2 has a row and is
    // read; 9 has none and is kept as typed, not replaced by 4. The case with 9 must stay last,
    // because the save after the loop relies on it.
    const Case cases[] = {
        {u"", u"", u"", true, false},       {u"0", u"0", u"", true, false},
        {u"abc", u"abc", u"", true, false}, {u"2", u"2", u"項目2", false, true},
        {u"9", u"9", u"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Returns to new mode, so that the row read for 2 does not affect the case with 9.
        window->init();
        window->codeBox().setText(QString::fromUtf16(c.typed));
        pressEnter(window->codeBox());
        EXPECT_EQ(window->codeBox().text(), QString::fromUtf16(c.code));
        EXPECT_EQ(window->nameBox().text(), QString::fromUtf16(c.name));
        EXPECT_EQ(window->newFlg(), c.newMode);
        EXPECT_EQ(focused(), c.focusOnName ? static_cast<QWidget*>(&window->nameBox())
                                           : static_cast<QWidget*>(&window->codeBox()));
    }
    // A new row under the code of the user's choice; Up goes back.
    window->nameBox().setText(u"  交通費  "_s);
    pressEnter(window->nameBox());
    // Enter in a filled name box moves to the save button, and a second Enter there does the save.
    EXPECT_EQ(focused(), &window->command(3));
    QTest::keyClick(focused(), Qt::Key_Return);
    // The outer spaces are cut off before the save, and since 9 was free no alert about another
    // number appears.
    EXPECT_EQ(nameOf(9), u"交通費"_s);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(CodeMasterWindowTest, EditModeSavesTheRowOrReportsItGone) {
    openAdvanceItems();
    window->codeBox().setText(u"2"_s);
    pressEnter(window->codeBox());
    window->nameBox().setText(u"証紙代"_s);
    EXPECT_TRUE(window->Register());
    EXPECT_EQ(nameOf(2), u"証紙代"_s);

    window->codeBox().setText(u"3"_s);
    pressEnter(window->codeBox());
    f.db().execute(u"DELETE FROM Tatekae WHERE Code = 3"_s); // another user
    window->nameBox().setText(u"郵送料"_s);
    // The save must notice that its row has gone. Row 3 is not inserted again, as the empty name
    // below shows.
    EXPECT_FALSE(window->Register());
    EXPECT_EQ(alerts(), (QStringList{u"データが異常です。"_s}));
    EXPECT_EQ(nameOf(3), QString());
    EXPECT_EQ(window->nameBox().text(), u"郵送料"_s); // the screen stays
}

// A used code is renumbered in new mode but refused in edit mode. Otherwise the change meant for
// row 2 would overwrite row 3 or turn into an extra row.
TEST_F(CodeMasterWindowTest, ShownRowRetypedToAnotherRowsCodeWritesNothing) {
    openAdvanceItems();
    window->codeBox().setText(u"2"_s);
    pressEnter(window->codeBox());
    // Without Enter row 3 is not read, so the record being edited is still 2.
    window->codeBox().setText(u"3"_s);
    window->nameBox().setText(u"証紙代"_s);
    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_EQ(alerts(), (QStringList{u"既に存在します。"_s}));
    EXPECT_EQ(nameOf(2), u"項目2"_s);
    EXPECT_EQ(nameOf(3), u"項目3"_s);
    EXPECT_FALSE(window->newFlg());
    EXPECT_EQ(window->nameBox().text(), u"証紙代"_s);
    EXPECT_EQ(focused(), &window->codeBox());
}

TEST_F(CodeMasterWindowTest, CodesOutsideTheFieldAreRefused) {
    openAdvanceItems();
    // 40000 lies above the upper limit of 32767, and the refusal comes before any renumbering: the
    // count stays at 3.
    window->codeBox().setText(u"40000"_s);
    window->nameBox().setText(u"x"_s);
    EXPECT_FALSE(window->Register());
    EXPECT_EQ(alerts(), (QStringList{u"コードは 1 から 32767 までの数で入力して下さい。"_s}));
    EXPECT_EQ(f.db().scalar(u"SELECT COUNT(*) FROM Tatekae"_s).toLong(), 3);
}

TEST_F(CodeMasterWindowTest, BlankNamesPerWindow) {
    struct Case {
        // Builds the window under test, so one loop can run the same steps on three classes
        // through their common base.
        std::function<std::unique_ptr<masters::CodeMasterWindow>(AppContext&)> make;
        const char16_t* message; // empty: refused without a word
        bool enterGoesToSave;
        int helpContext;
    };
    const Case cases[] = {
        {[](AppContext& app) { return std::make_unique<Katagaki_frm>(app); }, u"", true, 10036},
        {[](AppContext& app) { return std::make_unique<TatekaeKubun_frm>(app); },
         u"立替金名が入力されていません。", false, 10031},
        {[](AppContext& app) { return std::make_unique<KeihiKubun_frm>(app); },
         u"名称が入力されていません。", false, 10032},
    };
    for (const Case& c : cases) {
        // The new window is built first, then the assignment destroys the one from the previous
        // case.
        window = c.make(f.app);
        SCOPED_TRACE(window->objectName().toStdString());
        showActive(*window);
        window->init();
        // Drops what earlier cases recorded; without this the alert list and the count of two help
        // calls would be wrong from the second case on.
        f.services.clearCalls();
        window->nameBox().setText(u"   "_s);
        pressEnter(window->nameBox());
        // Compares two truth values, so it also fails when the focus reaches the save button in a
        // window that should hold it back.
        EXPECT_EQ(focused() == &window->command(3), c.enterGoesToSave);
        // On the titles window Enter has already moved the focus to the save button, so it is put
        // back for the same start in each case.
        window->nameBox().setFocus();
        QTest::keyClick(focused(), Qt::Key_F10);
        const QString message = QString::fromUtf16(c.message);
        EXPECT_EQ(alerts(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(window->codeBox().text(), u"1"_s); // nothing saved, no clear
        QTest::keyClick(focused(), Qt::Key_F12);
        QTest::mouseClick(&window->helpImage(), Qt::LeftButton);
        const auto help = f.services.callsOf(CallKind::ShowHelp);
        // Stops here if a call is missing, since the next lines index both entries: first F12,
        // then the help picture.
        ASSERT_EQ(help.size(), 2u);
        EXPECT_EQ(help[0].texts, QStringList{QString::number(c.helpContext)});
        EXPECT_EQ(help[1].texts, QStringList{QString::number(c.helpContext)});
    }
}

TEST_F(CodeMasterWindowTest, DeleteAsksAndClearsOnOk) {
    openAdvanceItems();
    window->codeBox().setText(u"3"_s);
    pressEnter(window->codeBox());
    // A refused question must leave both the row and the screen as they were.
    f.services.queueConfirm(false);
    QTest::keyClick(focused(), Qt::Key_F2);
    EXPECT_EQ(nameOf(3), u"項目3"_s);
    EXPECT_EQ(window->codeBox().text(), u"3"_s);

    f.services.queueConfirm(true);
    window->command(2).click();
    EXPECT_EQ(nameOf(3), QString());
    // The highest code left is 2, so the cleared screen proposes 3 again.
    EXPECT_EQ(window->codeBox().text(), u"3"_s); // the deleted code was the highest
    EXPECT_TRUE(window->nameBox().text().isEmpty());
    const auto questions = f.services.callsOf(CallKind::ConfirmBox);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].texts,
              (QStringList{u"コード : 3\r\n項目3\r\nを削除してよろしいですか？"_s, u"削除"_s,
                           u"critical"_s}));

    // A code without a row: nothing is asked, nothing said.
    window->codeBox().setText(u"9"_s);
    // The count of questions stays at the two from before, which proves that the missing row was
    // noticed before asking.
    EXPECT_FALSE(window->Delete());
    EXPECT_EQ(f.services.callsOf(CallKind::ConfirmBox).size(), 2u);
    EXPECT_TRUE(f.services.callsOf(CallKind::MessageBox).empty());
}

TEST_F(CodeMasterWindowTest, PickerPickWritesTheCodeAndRunsItsEnter) {
    openAdvanceItems();
    // Row 1 counted from 0 is the second item, code 2.
    queuePick(f.services, 1); // the list starts at row 0 with code 1
    window->codeBox().setFocus();
    QTest::keyClick(&window->codeBox(), Qt::Key_F6);
    EXPECT_EQ(window->codeBox().text(), u"2"_s);
    EXPECT_EQ(window->nameBox().text(), u"項目2"_s);
    // Writing the code alone would leave the window in new mode; edit mode, name and focus show
    // that the row was read as after Enter.
    EXPECT_FALSE(window->newFlg());
    EXPECT_EQ(focused(), &window->nameBox());

    // Esc changes nothing; the picture opens the same picker.
    queuePick(f.services, -1);
    QTest::mouseClick(&window->pickerImage(), Qt::LeftButton);
    EXPECT_EQ(window->codeBox().text(), u"2"_s);
    const auto modals = f.services.callsOf(CallKind::ExecModal);
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[1].texts, QStringList{u"HelpKanji_frm"_s});
}

TEST_F(CodeMasterWindowTest, ClosingUnloadsThePickerExceptByTheTitlesCloseBox) {
    openAdvanceItems();
    HelpKanji_frm* picker = &pickers::loadPicker<HelpKanji_frm>(f.app);
    window->command(0).click();
    EXPECT_TRUE(picker->isUnloading());

    // The picker loaded above is being unloaded, so it is loaded again below for the titles
    // window.
    window = std::make_unique<Katagaki_frm>(f.app);
    showActive(*window);
    picker = &pickers::loadPicker<HelpKanji_frm>(f.app);
    window->close();
    EXPECT_FALSE(picker->isUnloading());
    // close() only hid the window, which the test still owns, so it can be shown again and left by
    // its button, which does unload the picker.
    showActive(*window);
    window->command(0).click();
    EXPECT_TRUE(picker->isUnloading());
}

} // namespace
