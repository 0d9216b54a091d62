// The client register's record: opening, saving with its four checks,
// showing, walking, the household button, deleting with its guards, the
// mail button and the commands that leave the window.
#include "TorFrmFixture.h"

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;
using fixtures::TorFrmTest;

namespace {

// With no rows in Tor the offered code is 1 and the record counts as new. The company form list
// starts with a blank entry, while the honorific list starts directly with 御中. Code and lists are
// filled in by then, so the focus can wait in the first phone part.
TEST_F(TorFrmTest, EmptyRegisterOffersCodeOneWithTheFocusInThePhone) {
    open();
    EXPECT_EQ(window->windowTitle(), u"得意先"_s);
    EXPECT_EQ(box(CodeBox).text(), u"1"_s);
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(list(KubunList).currentText(), u"個人"_s);
    EXPECT_EQ(list(KaisyaList).itemText(0), QString());
    EXPECT_EQ(list(KaisyaList).itemText(1), u"株式会社"_s);
    EXPECT_EQ(list(KeisyouList).itemText(0), u"御中"_s);
    EXPECT_EQ(list(KeisyouList).itemText(1), u"様"_s);
    EXPECT_EQ(focused(), &box(Tel0Box));
    // Enter with nothing typed keeps the focus there.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &box(Tel0Box));
    enter(Tel0Box, u"03"_s);
    EXPECT_EQ(focused(), &box(Tel1Box));
}

// The values are read back by SQL because a successful save has already replaced the screen with a
// new record.
TEST_F(TorFrmTest, SaveStoresTheClientAndOffersTheNextCode) {
    open();
    box(Tel0Box).setText(u"03"_s);
    box(Tel2Box).setText(u"1234"_s);
    box(NameBox).setText(u"山田　太郎"_s);
    box(YubinBox).setText(u"1234567"_s);
    box(Addr3Box).setText(u"1-2-3 ﾋﾞﾙ"_s);
    box(SimeBox).setText(u"20"_s);
    // The key press goes to whatever holds the focus, so this checks that F10 reaches the window
    // from inside a text box.
    box(NameBox).setFocus();
    press(Qt::Key_F10);

    EXPECT_EQ(stored(u"SELECT Ryaku FROM Tor WHERE Code = 1"_s), u"山田太郎"_s);
    // The barcode text joins the postal code and the number part of the third address line:
    // 1234567 and 1-2-3 give 12345671-2-3, and the building name after the space is left out.
    EXPECT_EQ(stored(u"SELECT barcode FROM Tor WHERE Code = 1"_s), u"12345671-2-3"_s);
    // The middle phone part was left empty and is stored as one space, so a query must not look
    // for NULL or an empty string here.
    EXPECT_EQ(stored(u"SELECT Tel1 FROM Tor WHERE Code = 1"_s), u" "_s);
    EXPECT_EQ(stored(u"SELECT Sime FROM Tor WHERE Code = 1"_s), u"20"_s);
    EXPECT_EQ(stored(u"SELECT KubunCode FROM Tor WHERE Code = 1"_s), u"1"_s);
    EXPECT_EQ(stored(u"SELECT KabuFlag FROM Tor WHERE Code = 1"_s), u"0"_s);
    // Code 1 is now taken, so the cleared screen offers 2.
    EXPECT_EQ(box(CodeBox).text(), u"2"_s);
    EXPECT_EQ(box(NameBox).text(), QString());
    EXPECT_EQ(focused(), &box(Tel0Box));
    EXPECT_TRUE(alerts().isEmpty());
}

// Each row empties one box of a record that could otherwise be saved, so only the check for that
// box can answer. Message and focus are listed apart because a missing last phone part sends the
// focus to the first phone box, not to the one that was cleared.
TEST_F(TorFrmTest, RefusedSavesSayWhyAndFocusTheirBox) {
    open();
    struct Row {
        TorBox cleared;
        QString message;
        TorBox focus;
    };
    const Row rows[] = {
        {CodeBox, u"コードが入力されていません。"_s, CodeBox},
        {NameBox, u"名前が入力されていません。"_s, NameBox},
        {Tel2Box, u"電話番号が入力されていません。"_s, Tel0Box},
        {SimeBox, u"締日が入力されていません。"_s, SimeBox},
    };
    // The boxes are filled again on each pass because the pass before cleared one of them, and the
    // recorded calls are dropped so that the alert list holds only this click's message.
    for (const Row& row : rows) {
        box(Tel0Box).setText(u"03"_s);
        box(Tel2Box).setText(u"1234"_s);
        box(CodeBox).setText(u"1"_s);
        box(NameBox).setText(u"山田"_s);
        box(SimeBox).setText(u"20"_s);
        box(row.cleared).clear();
        fixture.services.clearCalls();
        window->screen().saveButton->click();
        EXPECT_EQ(alerts(), QStringList{row.message});
        EXPECT_EQ(focused(), &box(row.focus));
    }
    // Counting once after the loop covers all four refusals, since a row written by one of them
    // would still be there.
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Tor"_s), u"0"_s);
}

// A new record whose code is already taken is not refused. It goes under the next free code, here
// 2 instead of 1, and the alert tells the user which one. The code is set without Enter, so the
// existing client is not brought up first.
TEST_F(TorFrmTest, SavingOverATakenCodeTellsTheCodeUsed) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '先客')"_s);
    open();
    box(CodeBox).setText(u"1"_s);
    box(Tel0Box).setText(u"03"_s);
    box(Tel2Box).setText(u"1234"_s);
    box(NameBox).setText(u"後客"_s);
    box(SimeBox).setText(u"31"_s);
    press(Qt::Key_F10);
    EXPECT_EQ(alerts(), QStringList{u"マスターは、No.2で登録しました。"_s});
    EXPECT_EQ(stored(u"SELECT Namae FROM Tor WHERE Code = 2"_s), u"後客"_s);
    EXPECT_EQ(stored(u"SELECT Namae FROM Tor WHERE Code = 1"_s), u"先客"_s);
}

// Here the record on the screen is an existing client, so a taken code is refused rather than
// replaced by a free one as for a new record. Client 6's name and note are both checked because a
// save stores the note lines along with the client.
TEST_F(TorFrmTest, ShownClientRetypedToAnotherClientsCodeWritesNothing) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae, Tel0, Tel2, Sime) VALUES "
                         u"(5, '山田', '03', '1234', 20), (6, '鈴木', '03', '5678', 31)"_s);
    fixture.db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                         u"(6, 1, '連絡', '午前中')"_s);
    open();
    window->Exec(5);
    box(CodeBox).setText(u"6"_s);
    press(Qt::Key_F10);
    EXPECT_EQ(alerts(), QStringList{u"既に存在します。"_s});
    EXPECT_EQ(focused(), &box(CodeBox));
    EXPECT_EQ(stored(u"SELECT Namae FROM Tor WHERE Code = 6"_s), u"鈴木"_s);
    EXPECT_EQ(stored(u"SELECT Namae FROM TorBikou WHERE TorCode = 6"_s), u"午前中"_s);
    // The screen stays on client 5's data.
    EXPECT_EQ(box(NameBox).text(), u"山田"_s);
}

// The row holds the awkward stored values: a NULL closing day is shown as 0 and a single space in
// Katagaki as an empty entry. Three note rows are the header, the one stored line and the empty
// line for typing.
TEST_F(TorFrmTest, ExecShowsTheClientOrANewOneUnderItsCode) {
    fixture.db().execute(
        u"INSERT INTO Tor (Code, Kana, Namae, KubunCode, KabuFlag, Kaisya, Keisyou, Katagaki, "
        u"TKeisyou, Tel0, Tel1, Tel2, Sime, Rank) VALUES "
        u"(5, 'ﾔﾏﾀﾞｼｮｳｼﾞ', '山田商事', 2, 1, '株式会社', '御中', ' ', '様', '03', '1', '2', "
        u"NULL, 'A')"_s);
    fixture.db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                         u"(5, 1, '担当', '経理部')"_s);
    open();
    window->Exec(5);
    EXPECT_FALSE(window->isNewClient());
    EXPECT_EQ(box(NameBox).text(), u"山田商事"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾔﾏﾀﾞｼｮｳｼﾞ"_s);
    EXPECT_EQ(list(KubunList).currentText(), u"法人"_s);
    EXPECT_EQ(list(KaisyaList).currentText(), u"株式会社"_s);
    EXPECT_EQ(list(KeisyouList).currentText(), u"御中"_s);
    EXPECT_EQ(list(KatagakiList).currentText(), QString());
    EXPECT_TRUE(window->screen().option[1]->isChecked());
    EXPECT_EQ(box(SimeBox).text(), u"0"_s);
    EXPECT_EQ(window->screen().notes->textMatrix(1, 2), u"経理部"_s);
    EXPECT_EQ(window->screen().notes->rows(), 3);
    EXPECT_EQ(focused(), &box(CodeBox));

    // Code 9 has no row, so the window keeps the requested 9 instead of offering 6, the next after
    // client 5. The focus also differs: the code box for a client found, the first phone part for
    // a new one.
    window->Exec(9);
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(box(CodeBox).text(), u"9"_s);
    EXPECT_EQ(box(NameBox).text(), QString());
    EXPECT_EQ(focused(), &box(Tel0Box));
}

TEST_F(TorFrmTest, CodeEnteredShowsItsClientOrKeepsTheTypedCode) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae, Tel0) VALUES (4, '佐藤', '06')"_s);
    open();
    // Codes below 1 keep the focus in the code box.
    for (const QString& typed : {QString(), u"0"_s, u"abc"_s}) {
        // Empty text and letters are turned away just as 0 is.
        enter(CodeBox, typed);
        EXPECT_EQ(focused(), &box(CodeBox)) << typed.toStdString();
    }
    enter(CodeBox, u"4"_s);
    EXPECT_EQ(box(NameBox).text(), u"佐藤"_s);
    // Entering a code moves on to the first list, whereas Exec leaves the focus in the code box.
    EXPECT_EQ(focused(), &list(KubunList));

    // A code without a client keeps the code and the typed phone parts.
    box(Tel1Box).setText(u"1111"_s);
    enter(CodeBox, u"8"_s);
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(box(CodeBox).text(), u"8"_s);
    // The 06 came from client 4, shown just before, and stays along with the 1111 typed since; the
    // name is cleared.
    EXPECT_EQ(box(Tel0Box).text(), u"06"_s);
    EXPECT_EQ(box(Tel1Box).text(), u"1111"_s);
    EXPECT_EQ(box(NameBox).text(), QString());
}

// The window opens on new code 4. Going left gives 3, then 1 because 2 has no row, and then stays
// at 1. Going right gives 3 and, past the last client, a new record under 4.
TEST_F(TorFrmTest, WalkSkipsGapsAndHouseholdAddsASecondClient) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae, Tel0, Tel2, Addr1, KubunCode, Sime) "
                         u"VALUES (1, '甲', '03', '1111', '東京都', 3, 20), "
                         u"(3, '丙', '03', '3333', '大阪府', 1, 31)"_s);
    open();
    window->screen().cmdLeft->click();
    EXPECT_EQ(box(NameBox).text(), u"丙"_s);
    window->screen().cmdLeft->click();
    EXPECT_EQ(box(CodeBox).text(), u"1"_s);
    window->screen().cmdLeft->click();
    EXPECT_EQ(box(CodeBox).text(), u"1"_s);
    window->screen().cmdRight->click();
    EXPECT_EQ(box(CodeBox).text(), u"3"_s);
    window->screen().cmdRight->click();
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(box(CodeBox).text(), u"4"_s);

    window->Exec(1);
    // The household button starts a new record from the shown client: address, phone and category
    // are carried over, while the name is emptied and gets the focus.
    window->screen().cmdSinki->click();
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(box(CodeBox).text(), u"4"_s);
    EXPECT_EQ(box(NameBox).text(), QString());
    EXPECT_EQ(box(Addr1Box).text(), u"東京都"_s);
    EXPECT_EQ(list(KubunList).currentText(), u"その他"_s);
    EXPECT_EQ(focused(), &box(NameBox));
    box(NameBox).setText(u"甲の妻"_s);
    press(Qt::Key_F10);
    // The joined text reads 東京都, 1111 and category 3. Only the name was typed, yet the save passed
    // the checks on phone and closing day.
    EXPECT_EQ(stored(u"SELECT Addr1 || Tel2 || KubunCode FROM Tor WHERE Code = 4"_s),
              u"東京都11113"_s);
    EXPECT_EQ(stored(u"SELECT Namae FROM Tor WHERE Code = 1"_s), u"甲"_s);
}

// Client 1 is used by a reception row and client 2 by a payment row, while client 3 has only a
// note. The guards come before the question, so a refused delete never asks for confirmation.
TEST_F(TorFrmTest, DeleteIsGuardedConfirmedAndTakesTheNotes) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '甲'), (2, '乙'), (3, '丙')"_s);
    fixture.db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode) VALUES (1, 1, 1)"_s);
    fixture.db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode) VALUES (1, 1, 2)"_s);
    fixture.db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                         u"(3, 1, 'a', 'b')"_s);
    open();
    const std::pair<int, QString> refused[] = {{1, u"このコードは受付で使用されています。"_s},
                                               {2, u"このコードは入金で使用されています。"_s}};
    for (const auto& [code, message] : refused) {
        window->Exec(code);
        fixture.services.clearCalls();
        press(Qt::Key_F2);
        const auto boxes = fixture.services.callsOf(CallKind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].texts.first(), message);
        EXPECT_TRUE(fixture.services.callsOf(CallKind::ConfirmBox).empty());
    }

    window->Exec(3);
    // The answer must be queued before the click, because the scripted service replies during the
    // call. With no as the answer, both the row and the screen stay as they were.
    fixture.services.queueConfirm(false);
    window->screen().deleteButton->click();
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Tor WHERE Code = 3"_s), u"1"_s);
    EXPECT_EQ(box(NameBox).text(), u"丙"_s);

    fixture.services.clearCalls();
    fixture.services.queueConfirm(true);
    press(Qt::Key_F2);
    const auto asked = fixture.services.callsOf(CallKind::ConfirmBox);
    ASSERT_EQ(asked.size(), 1u);
    // Only the question and its title are compared; further texts of the call are left open.
    EXPECT_EQ(asked[0].texts.mid(0, 2),
              QStringList({u"コード : 3を削除してよろしいですか？"_s, u"削除"_s}));
    EXPECT_EQ(alerts(), QStringList{u"削除しました。"_s});
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM Tor WHERE Code = 3"_s), u"0"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM TorBikou"_s), u"0"_s);
    EXPECT_TRUE(window->isNewClient());

    // A code without a client is not reported as deleted.
    fixture.services.clearCalls();
    // The code is looked up before the user is asked, so a missing client gives a message and no
    // question.
    box(CodeBox).setText(u"7"_s);
    press(Qt::Key_F2);
    EXPECT_EQ(alerts(), QStringList{u"このコードは登録されていません。"_s});
    EXPECT_TRUE(fixture.services.callsOf(CallKind::ConfirmBox).empty());
}

TEST_F(TorFrmTest, MailButtonOpensOnlyACheckedAddress) {
    open();
    window->screen().cmdmail->click();
    box(MailBox).setText(u"  "_s);
    window->screen().cmdmail->click();
    // An empty box and one with only spaces do nothing at all: no address is opened and no alert
    // is shown, since the list covers calls of every kind.
    EXPECT_TRUE(fixture.services.calls().empty());

    box(MailBox).setText(u"yamada@example.jp"_s);
    window->screen().cmdmail->click();
    const auto opened = fixture.services.callsOf(CallKind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts, QStringList{u"mailto:yamada@example.jp"_s});

    // In a mailto link a question mark starts header fields, so this text would add a blind copy
    // recipient. It is refused, and the count stays at the one link opened before.
    box(MailBox).setText(u"yamada@example.jp?bcc=x@example.jp"_s);
    window->screen().cmdmail->click();
    EXPECT_EQ(fixture.services.callsOf(CallKind::OpenUrl).size(), 1u);
    EXPECT_EQ(alerts(), QStringList{u"メールアドレスが正しくありません。"_s});
}

TEST_F(TorFrmTest, RegisterOpenedByTheClientPickerHandsTheSavedClientBack) {
    open(u"HelpTor_frm"_s);
    QStringList handedBack;
    window->setPickerHandBack([&handedBack](const QString& code) { handedBack << code; });
    const auto fill = [this](const QString& name) {
        box(Tel0Box).setText(u"03"_s);
        box(Tel2Box).setText(u"1234"_s);
        box(NameBox).setText(name);
        box(SimeBox).setText(u"20"_s);
    };
    // F10 saves and clears to a new client; the window stays.
    fill(u"甲"_s);
    press(Qt::Key_F10);
    EXPECT_TRUE(handedBack.isEmpty());
    EXPECT_EQ(box(CodeBox).text(), u"2"_s);
    EXPECT_TRUE(window->isVisible());
    // A refused save keeps the window open.
    window->screen().saveButton->click();
    EXPECT_TRUE(window->isVisible());
    fill(u"乙"_s);
    window->screen().saveButton->click();
    // One entry proves that only the button's save handed a code back, and that it was the new
    // client's 2, not the 1 saved with F10.
    EXPECT_EQ(handedBack, QStringList{u"2"_s});
    EXPECT_FALSE(window->isVisible());
}

// The check inside the callback fixes the order: the register is hidden before the list opens. The
// counter proves the callback ran, without which that check would pass unnoticed.
TEST_F(TorFrmTest, ClientListTakesTheRegistersPlace) {
    open();
    int opened = 0;
    window->setClientListOpener([this, &opened] {
        EXPECT_FALSE(window->isVisible());
        ++opened;
    });
    press(Qt::Key_F9);
    EXPECT_EQ(opened, 1);
}

TEST_F(TorFrmTest, HelpAndNoGridCopy) {
    open();
    press(Qt::Key_F12);
    const auto help = fixture.services.callsOf(CallKind::ShowHelp);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].texts, QStringList{u"10026"_s});
    fixture.services.clearCalls();
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // A missing wait call is the sign that the key combination started no copy.
    EXPECT_TRUE(fixture.services.callsOf(CallKind::ShowWait).empty());
}

} // namespace
