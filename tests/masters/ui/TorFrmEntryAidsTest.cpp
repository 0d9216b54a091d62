// The client register's help while the user types: the phone lookup, the
// postal code and its address, the reading from the input method and from
// Enter in the kana box, the honorific presets, the closing day and rank
// rules and the two pickers.
#include "TorFrmFixture.h"

#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/HelpYubin_frm.h"
#include "platform/ui/Grid.h"

#include <QInputMethodEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;
using fixtures::TorFrmTest;

namespace {

// Plays the user at a picker the register opens.
template <typename Picker>
void whenPickerShown(ui::ScriptedUiServices& services, std::function<void(Picker&)> play) {
    services.queueModal([play = std::move(play)](QDialog& dialog) {
        // The register is active again once the modal wait is over.
        QWidget* caller = QApplication::activeWindow();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        play(static_cast<Picker&>(dialog));
        dialog.hide();
        QApplication::setActiveWindow(caller);
        EXPECT_TRUE(QTest::qWaitForWindowActive(caller));
        return dialog.result();
    });
}

void clickRow(ui::Grid& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, 1).center());
}

void sendInputMethod(QWidget& box, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(&box, &event);
}

class TorFrmEntryAidsTest : public TorFrmTest {
protected:
    void addSharedPhoneClients() {
        fixture.db().execute(u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2) VALUES "
                             u"(3, 'ﾔﾏﾀﾞ', '山田', '03', '1234', '5678'), "
                             u"(7, 'ｱｵｷ', '青木', '03', '1234', '5678')"_s);
    }
};

TEST_F(TorFrmEntryAidsTest, PhoneShownByTwoClientsListsThemAndShowsThePick) {
    addSharedPhoneClients();
    open();
    enter(Tel0Box, u"03"_s);
    enter(Tel1Box, u"1234"_s);
    whenPickerShown<HelpTorList_frm>(fixture.services, [](HelpTorList_frm& list) {
        EXPECT_EQ(list.list().textMatrix(1, 1), u"青木"_s);
        EXPECT_EQ(list.list().textMatrix(2, 1), u"山田"_s);
        clickRow(list.list(), 2);
    });
    enter(Tel2Box, u"5678"_s);
    EXPECT_EQ(box(CodeBox).text(), u"3"_s);
    EXPECT_EQ(box(NameBox).text(), u"山田"_s);
    EXPECT_FALSE(window->isNewClient());
    EXPECT_EQ(window->phoneLookupCode(), 3);
    EXPECT_EQ(focused(), &list(KubunList));

    // Enter on the code the lookup showed does not read the client again.
    box(NameBox).setText(u"山田（変更中）"_s);
    enter(CodeBox, u"3"_s);
    EXPECT_EQ(box(NameBox).text(), u"山田（変更中）"_s);

    // Once the screen stops showing that client the code is forgotten, and
    // Enter on it shows the client as stored.
    press(Qt::Key_F1);
    EXPECT_EQ(window->phoneLookupCode(), 0);
    enter(CodeBox, u"3"_s);
    EXPECT_EQ(box(NameBox).text(), u"山田"_s);
    EXPECT_FALSE(window->isNewClient());
}

TEST_F(TorFrmEntryAidsTest, PhoneWithoutClientKeepsTheScreen) {
    addSharedPhoneClients();
    open();
    // Enter in an empty third part stays.
    enter(Tel2Box, QString());
    EXPECT_EQ(focused(), &box(Tel2Box));
    box(Tel0Box).setText(u"06"_s);
    enter(Tel2Box, u"9999"_s);
    EXPECT_TRUE(fixture.services.callsOf(CallKind::ExecModal).empty());
    EXPECT_EQ(box(CodeBox).text(), u"8"_s);
    EXPECT_EQ(box(Tel0Box).text(), u"06"_s);
    EXPECT_EQ(box(Tel2Box).text(), u"9999"_s);
    EXPECT_EQ(focused(), &list(KubunList));

    // The list closed with Esc shows no client either.
    box(Tel0Box).setText(u"03"_s);
    whenPickerShown<HelpTorList_frm>(fixture.services, [](HelpTorList_frm& list) {
        QTest::keyClick(&list.list(), Qt::Key_Escape);
    });
    enter(Tel2Box, u"5678"_s);
    EXPECT_TRUE(window->isNewClient());
    EXPECT_EQ(box(CodeBox).text(), u"8"_s);
    EXPECT_EQ(window->phoneLookupCode(), 0);
}

TEST_F(TorFrmEntryAidsTest, PostalCodeIsWrittenWithItsHyphenAndFillsTheAddress) {
    const QString longTown = u"丸の内一丁目丸の内二丁目三番地四"_s;
    fixture.db().execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
                         u"('1000001', '東京都', '千代田区', '千代田'), "
                         u"('1000005', '東京都', '千代田区千代田区千代田区', '"_s +
                         longTown +
                         u"'), "
                         u"('1050011', '東京都', '港区', '芝公園'), "
                         u"('1050011', '東京都', '港区', '芝大門')"_s);
    open();
    enter(YubinBox, u"1000001"_s);
    EXPECT_EQ(box(YubinBox).text(), u"100-0001"_s);
    EXPECT_EQ(box(Addr1Box).text(), u"東京都"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"千代田区千代田"_s);
    EXPECT_EQ(focused(), &box(Addr1Box));

    // A first address box already filled is left alone.
    box(Addr2Box).setText(u"手書き"_s);
    enter(YubinBox, u"1000005"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"手書き"_s);

    // City and town together too long: the town goes to the third box.
    box(Addr1Box).clear();
    enter(YubinBox, u"1000005"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"千代田区千代田区千代田区"_s);
    EXPECT_EQ(box(Addr3Box).text(), longTown);

    // Several towns under one code: the picker opens with them listed.
    box(Addr1Box).clear();
    whenPickerShown<HelpYubin_frm>(fixture.services, [](HelpYubin_frm& picker) {
        EXPECT_EQ(picker.list().rows(), 3);
        clickRow(picker.list(), 2);
    });
    enter(YubinBox, u"105-0011"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"港区芝大門"_s);

    // An empty postal code with an empty first box empties the second.
    box(Addr1Box).clear();
    enter(YubinBox, QString());
    EXPECT_EQ(box(Addr2Box).text(), QString());
    EXPECT_EQ(box(Addr3Box).text(), longTown);
}

TEST_F(TorFrmEntryAidsTest, PostalPickerFillsTheBoxesAndLooksTheCodeUp) {
    fixture.db().execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
                         u"('1080073', '東京都', '港区', '三田')"_s);
    open();
    whenPickerShown<HelpYubin_frm>(fixture.services, [](HelpYubin_frm& picker) {
        EXPECT_EQ(picker.list().rows(), 1);
        picker.Yubinkensaku().setText(u"108"_s);
        picker.Btn_Click();
        clickRow(picker.list(), 1);
    });
    box(YubinBox).setFocus();
    press(Qt::Key_F6);
    EXPECT_EQ(box(YubinBox).text(), u"108-0073"_s);
    EXPECT_EQ(box(Addr1Box).text(), u"東京都"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"港区三田"_s);
    EXPECT_EQ(focused(), &box(Addr1Box));

    // F6 in another box opens nothing; closing the register unloads the
    // postal-code picker.
    box(NameBox).setFocus();
    press(Qt::Key_F6);
    EXPECT_EQ(fixture.services.callsOf(CallKind::ExecModal).size(), 1u);
    ASSERT_NE(fixture.windows.sharedInstance(HelpYubin_frm::windowClassName()), nullptr);
    window->screen().closeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fixture.windows.sharedInstance(HelpYubin_frm::windowClassName()), nullptr);
}

TEST_F(TorFrmEntryAidsTest, ClientPickerShowsThePickedClient) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (6, '鈴木')"_s);
    open();
    int asked = 0;
    std::optional<QString> answer = u"6"_s;
    window->setClientPicker([&] {
        ++asked;
        return answer;
    });
    box(CodeBox).setFocus();
    press(Qt::Key_F6);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box(NameBox).text(), u"鈴木"_s);
    EXPECT_EQ(focused(), &list(KubunList));

    press(Qt::Key_F1);
    answer.reset();
    QTest::mouseClick(window->screen().clientPickerImage, Qt::LeftButton);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(box(CodeBox).text(), u"7"_s);
}

TEST_F(TorFrmEntryAidsTest, ReadingOfTheNameFromTheInputMethod) {
    open();
    box(NameBox).setFocus();
    sendInputMethod(box(NameBox), u"やまだ"_s, QString());
    sendInputMethod(box(NameBox), u"山田"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"山田"_s);
    EXPECT_EQ(box(NameBox).text(), u"山田"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾔﾏﾀﾞ"_s);
    sendInputMethod(box(NameBox), u"たろう"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"太郎"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾔﾏﾀﾞﾀﾛｳ"_s);
    // Plain typing brings no reading.
    QTest::keyClicks(&box(NameBox), u"x"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾔﾏﾀﾞﾀﾛｳ"_s);

    // A kana fixed by Enter is not overwritten by later readings.
    enter(KanaBox, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s);
    box(NameBox).setFocus();
    sendInputMethod(box(NameBox), u"じろう"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"次郎"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾔﾏﾀﾞ ﾀﾛｳ"_s);

    // After a clear the next client's reading starts afresh, and typing
    // alone does not bring back the earlier client's reading.
    press(Qt::Key_F1);
    box(NameBox).setFocus();
    QTest::keyClicks(&box(NameBox), u"ABC"_s);
    EXPECT_EQ(box(KanaBox).text(), QString());
    sendInputMethod(box(NameBox), u"すずき"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"鈴木"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ｽｽﾞｷ"_s);
}

TEST_F(TorFrmEntryAidsTest, ShownClientsReadingIsKept) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (2, 'ｻﾄｳ', '佐藤'), "
                         u"(3, NULL, '加藤')"_s);
    open();
    window->Exec(2);
    box(NameBox).setFocus();
    sendInputMethod(box(NameBox), u"さとう"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"佐藤"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ｻﾄｳ"_s);
    // A client without a reading gathers one.
    window->Exec(3);
    box(NameBox).setFocus();
    sendInputMethod(box(NameBox), u"かとう"_s, QString());
    sendInputMethod(box(NameBox), QString(), u"加藤"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ｶﾄｳ"_s);
}

TEST_F(TorFrmEntryAidsTest, EnterInTheKanaClosingDayAndRankBoxes) {
    open();
    enter(KanaBox, u"ひらがな"_s);
    EXPECT_EQ(box(KanaBox).text(), u"ﾋﾗｶﾞﾅ"_s);
    EXPECT_EQ(focused(), &box(YagouBox));

    for (const QString& day : {u"0"_s, u"32"_s, QString()}) {
        enter(SimeBox, day);
        EXPECT_EQ(focused(), &box(SimeBox)) << day.toStdString();
    }
    enter(SimeBox, u"31"_s);
    EXPECT_EQ(focused(), &box(SyokaiBox));

    // Rank with an empty name: back to the name box.
    enter(RankBox, u"ab"_s);
    EXPECT_EQ(box(RankBox).text(), u"Ab"_s);
    EXPECT_EQ(focused(), &box(NameBox));
    // With a name the notes take the focus at their first line.
    box(NameBox).setText(u"山田"_s);
    enter(RankBox, u"cd"_s);
    EXPECT_EQ(focused(), window->findChild<QLineEdit*>(u"TortBox"_s));
}

TEST_F(TorFrmEntryAidsTest, CategoryPresetsTheHonorificsOfANewClientOnly) {
    fixture.db().execute(u"INSERT INTO Katagaki (Code, Namae) VALUES (1, '代表取締役')"_s);
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, Keisyou) VALUES "
                         u"(9, '既存', 2, '先生')"_s);
    open();
    list(KubunList).setFocus();
    list(KubunList).setCurrentIndex(0);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &box(NameBox));
    // A private client (個人) is addressed 様, an organisation 御中.
    EXPECT_EQ(list(KeisyouList).currentText(), u"様"_s);
    EXPECT_EQ(list(KaisyaList).currentIndex(), -1);
    EXPECT_EQ(list(TKeisyouList).currentIndex(), -1);

    list(KubunList).setFocus();
    list(KubunList).setCurrentIndex(1);
    press(Qt::Key_Return);
    EXPECT_EQ(list(KeisyouList).currentText(), u"御中"_s);
    EXPECT_EQ(list(KaisyaList).currentText(), u"株式会社"_s);
    EXPECT_EQ(list(KatagakiList).currentText(), u"代表取締役"_s);
    EXPECT_EQ(list(TKeisyouList).currentText(), u"様"_s);
    // Enter moves on from a list that also takes typed text.
    list(KeisyouList).setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &box(KanaBox));

    // Back to the first category: the lists that select nothing show nothing.
    list(KubunList).setFocus();
    list(KubunList).setCurrentIndex(0);
    press(Qt::Key_Return);
    EXPECT_EQ(list(KaisyaList).currentText(), QString());
    EXPECT_EQ(list(KatagakiList).currentText(), QString());
    list(KubunList).setCurrentIndex(1);

    // Up moves back without changing the choice.
    list(KubunList).setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(list(KubunList).currentIndex(), 1);
    EXPECT_EQ(focused(), &box(CodeBox));

    window->Exec(9);
    list(KubunList).setFocus();
    list(KubunList).setCurrentIndex(0);
    press(Qt::Key_Return);
    EXPECT_EQ(list(KeisyouList).currentText(), u"先生"_s);
}

} // namespace
