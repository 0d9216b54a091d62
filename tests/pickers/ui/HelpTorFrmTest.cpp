// The client picker played as the user plays it: opening empty, searching
// by reading, name and phone, the list as it shows clients, the pick by
// Enter or click handed back to the caller, Esc, クリア, 新規登録 with the
// client the register saves, and the kana pad typing into the search boxes.
#include "pickers/ui/HelpTor_frm.h"

#include "KanaPadKeys.h"

#include "pickers/core/KanaKeys.h"
#include "pickers/ui/ClientRegisterLink.h"
#include "pickers/ui/KanaKeyPad.h"
#include "pickers/ui/PickClient.h"
#include "pickers/ui/PickerLoader.h"
#include "pickers/ui/RecordingKeyDelivery.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "startup/core/ClientLookups.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/ScriptedModal.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::keyOf;
using kadrelo::testing::pressed;
using pickers::KeyEvent;
using pickers::KeyStrokes;

namespace kadrelo::pickers {
void PrintTo(const KeyEvent& event, std::ostream* out) {
    *out << event.vk << (event.up ? '-' : '+');
}
} // namespace kadrelo::pickers

namespace {

// What an input method does when the user has typed and committed text.
void typeByInputMethod(QWidget& box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&box, &event);
}

// A window with a client-code box whose Enter looks the client up, as the
// picker's callers do.
struct Caller : QWidget {
    explicit Caller(AppContext& context) : app(context) {}

    void pickWithF6() {
        pickers::pickOrRegisterClient(app, *this, [this](const QString& code) {
            codeBox.setText(code);
            shownName = TorDispName(app.session.db(), code.toInt());
        });
    }

    AppContext& app;
    QLineEdit codeBox{this};
    QString shownName;
};

class HelpTorFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        fixture.db().execute(
            u"INSERT INTO Tor (Code, Kana, Namae, KubunCode, KabuFlag, Kaisya, Tel0, Tel1, Tel2) "
            u"VALUES (0, 'ﾔﾏｼﾀ', '山下', 1, 0, NULL, '03', '1111', '1111'), "
            u"(5, 'ﾔﾏﾀﾞ', '山田', 1, 0, NULL, '03', '1234', '5678'), "
            u"(4, 'ﾔﾏﾀﾞ', '山田花子', 1, 0, NULL, '045', '9123', '4567'), "
            u"(2, 'ﾔﾏﾓﾄ', '山本', 2, 2, '商店', NULL, NULL, NULL), "
            u"(3, 'ﾀﾅｶ', '田中', 2, 1, '株式会社', '06', '5555', '0000'), "
            u"(6, 'ｵﾌﾞﾗｲｴﾝ', 'O''Brien', 1, 0, NULL, NULL, NULL, NULL)"_s);
        picker = &pickers::loadPicker<HelpTor_frm>(fixture.app);
    }

    // The picker shown and active, as the modal wait shows it.
    void showPicker() {
        picker->init(u"Tor"_s, QString());
        picker->show();
        QApplication::setActiveWindow(picker);
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    }

    // Plays the user at the picker a caller shows modally.
    void whenShown(std::function<void(HelpTor_frm&)> play) {
        kadrelo::testing::whenShownModally(fixture.services, std::move(play));
    }

    QLineEdit& box(HelpTor_frm::SearchBox which) const { return picker->searchBox(which); }

    void search(const QString& kana, const QString& name = {}) {
        box(HelpTor_frm::KanaBox).setText(kana);
        box(HelpTor_frm::NameBox).setText(name);
        picker->SearchClients();
    }

    QStringList column(int col) const {
        QStringList texts;
        for (int row = 0; row < picker->list().rows(); ++row)
            texts << picker->list().textMatrix(row, col);
        return texts;
    }

    void clickRow(int row) {
        ui::Grid& grid = picker->list();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, 1).center());
    }

    void clickKey(const QString& caption) {
        QTest::mouseClick(&picker->Frame1().key(keyOf(caption)), Qt::LeftButton);
    }

    pickers::RecordingKeyDelivery& recordKeys() {
        auto recording = std::make_unique<pickers::RecordingKeyDelivery>();
        pickers::RecordingKeyDelivery& recorded = *recording;
        picker->setKeyDelivery(std::move(recording));
        return recorded;
    }

    fixtures::AppOnFolder fixture;
    HelpTor_frm* picker = nullptr;
};

TEST_F(HelpTorFrmTest, OpensEmptyAndListsTheClientsFound) {
    picker->init(u"Tor"_s, QString());
    EXPECT_EQ(picker->windowTitle(), u"さがす"_s);
    EXPECT_EQ(picker->kindCaption().text(), u"得意先"_s);
    EXPECT_EQ(picker->list().rows(), 0);

    search(u"ﾔﾏ"_s);
    // Code 0 is never listed; equal readings go by code.
    EXPECT_EQ(column(0), QStringList({u"4"_s, u"5"_s, u"2"_s}));
    EXPECT_EQ(picker->list().cols(), 6);
    EXPECT_EQ(picker->list().colWidthTwips(5), 3500);

    search(QString(), u"＊中"_s);
    EXPECT_EQ(column(2), QStringList{u"株式会社 田中"_s});
    EXPECT_EQ(column(3), QStringList{u"06-5555-0000"_s});
    search(u"ﾔﾏﾓ"_s);
    EXPECT_EQ(column(2), QStringList{u"山本商店"_s});
    EXPECT_EQ(column(3), QStringList{u"--"_s});

    // Typed text is only ever matched: no error, just no client.
    search(QString(), u"O'Brien%"_s);
    EXPECT_EQ(picker->list().rows(), 0);
    EXPECT_EQ(picker->list().cols(), 6);
    search(QString(), u"O'Brien"_s);
    EXPECT_EQ(column(0), QStringList{u"6"_s});
    EXPECT_TRUE(fixture.services.calls().empty());

    // A new opening forgets the search.
    picker->init(u"Tor"_s, QString());
    EXPECT_EQ(box(HelpTor_frm::NameBox).text(), QString());
    EXPECT_EQ(picker->list().rows(), 0);
}

TEST_F(HelpTorFrmTest, HiraganaInTheReadingBoxFindsTheHalfWidthReadings) {
    showPicker();
    QLineEdit& kana = box(HelpTor_frm::KanaBox);
    kana.setFocus();
    typeByInputMethod(kana, u" やま "_s);
    QTest::keyClick(&kana, Qt::Key_Return);
    EXPECT_EQ(kana.text(), u" ﾔﾏ "_s);
    EXPECT_EQ(QApplication::focusWidget(), &box(HelpTor_frm::NameBox));

    picker->SearchClients();
    EXPECT_EQ(kana.text(), u"ﾔﾏ"_s);
    EXPECT_EQ(column(0), QStringList({u"4"_s, u"5"_s, u"2"_s}));

    // Leaving the box by the mouse folds it too.
    kana.setFocus();
    kana.setText(u"たなか"_s);
    picker->searchButton().setFocus();
    EXPECT_EQ(kana.text(), u"ﾀﾅｶ"_s);
}

// A pasted text of any size is cut to as many characters as the box's
// field holds, so the search stays quick.
TEST_F(HelpTorFrmTest, SearchBoxesTakeAtMostTheirFieldsLength) {
    showPicker();
    const struct {
        HelpTor_frm::SearchBox box;
        int length;
    } rows[] = {
        {HelpTor_frm::KanaBox, 20}, {HelpTor_frm::NameBox, 50}, {HelpTor_frm::Tel0Box, 4},
        {HelpTor_frm::Tel1Box, 4},  {HelpTor_frm::Tel2Box, 4},  {HelpTor_frm::KeitaiBox, 13},
    };
    QApplication::clipboard()->setText(u"ﾔﾏﾀﾞ"_s + QString(100'000, u'9'));
    for (const auto& row : rows) {
        QLineEdit& pasted = box(row.box);
        pasted.setFocus();
        pasted.paste();
        EXPECT_EQ(pasted.text().size(), row.length) << pasted.objectName().toStdString();
        if (row.box != HelpTor_frm::KanaBox)
            pasted.clear();
    }
    picker->SearchClients();
    EXPECT_EQ(picker->list().rows(), 0);
}

TEST_F(HelpTorFrmTest, EnterWalksTheBoxesToTheSearchButton) {
    showPicker();
    const HelpTor_frm::SearchBox chain[] = {HelpTor_frm::KanaBox, HelpTor_frm::NameBox,
                                            HelpTor_frm::Tel0Box, HelpTor_frm::Tel1Box,
                                            HelpTor_frm::Tel2Box, HelpTor_frm::KeitaiBox};
    box(HelpTor_frm::KanaBox).setFocus();
    box(HelpTor_frm::Tel1Box).setText(u"23"_s);
    for (const HelpTor_frm::SearchBox from : chain) {
        EXPECT_EQ(QApplication::focusWidget(), &box(from));
        EXPECT_EQ(picker->padTarget(), from);
        QTest::keyClick(&box(from), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), &picker->searchButton());
    QTest::keyClick(&picker->searchButton(), Qt::Key_Return);
    EXPECT_EQ(column(0), QStringList({u"4"_s, u"5"_s}));
    // The cursor box stands on the first client's code, selected.
    ui::GridCellEditor* cursor = picker->cursorBox();
    EXPECT_EQ(QApplication::focusWidget(), cursor);
    EXPECT_EQ(cursor->row(), 0);
    EXPECT_EQ(cursor->selectedText(), u"4"_s);
    // The pad still types into the phone box used last.
    EXPECT_EQ(picker->padTarget(), HelpTor_frm::KeitaiBox);

    QTest::keyClick(cursor, Qt::Key_Down);
    QTest::keyClick(cursor, Qt::Key_Down);
    EXPECT_EQ(cursor->row(), 1);
    QTest::keyClick(cursor, Qt::Key_Up);
    QTest::keyClick(cursor, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), &box(HelpTor_frm::KanaBox));
    EXPECT_FALSE(cursor->isVisible());

    // Ctrl+Shift+E copies the whole list.
    QTest::keyClick(&box(HelpTor_frm::KanaBox), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"4\tﾔﾏﾀﾞ\t山田花子\t045-9123-4567\t\t\r\n5\tﾔﾏﾀﾞ\t山田\t03-1234-5678\t\t\r\n"_s);
}

TEST_F(HelpTorFrmTest, EnterOnARowHandsItsCodeToTheCaller) {
    Caller caller(fixture.app);
    caller.codeBox.setText(u"1"_s);
    whenShown([this](HelpTor_frm& shown) {
        search(u"ﾔﾏ"_s);
        ui::GridCellEditor* cursor = shown.cursorBox();
        QTest::keyClick(cursor, Qt::Key_Down);
        // What is typed into the cursor box is not the pick.
        QTest::keyClicks(cursor, u"77"_s);
        QTest::keyClick(cursor, Qt::Key_Return);
    });
    caller.pickWithF6();
    EXPECT_EQ(caller.codeBox.text(), u"5"_s);
    EXPECT_EQ(caller.shownName, u"山田"_s);
    EXPECT_TRUE(picker->receiveFlg());
    EXPECT_EQ(picker->receiveValueSub(), QString());
    EXPECT_TRUE(picker->isHidden());

    // A click picks at once and hands the name over as well.
    whenShown([this](HelpTor_frm&) {
        search(u"ﾀﾅｶ"_s);
        clickRow(0);
    });
    EXPECT_EQ(pickers::pickClient(fixture.app), u"3"_s);
    EXPECT_EQ(picker->receiveValueSub(), u"株式会社 田中"_s);

    // Esc: no pick, the caller's box unchanged.
    whenShown([this](HelpTor_frm& shown) {
        search(u"ﾔﾏ"_s);
        QTest::keyClick(shown.cursorBox(), Qt::Key_Escape);
    });
    caller.pickWithF6();
    EXPECT_EQ(caller.codeBox.text(), u"5"_s);
    EXPECT_FALSE(picker->receiveFlg());
    EXPECT_EQ(picker->receiveValue(), QString());
}

TEST_F(HelpTorFrmTest, ClearEmptiesAndReturnsToTheBoxUsedLast) {
    showPicker();
    QTest::mouseClick(&picker->ClrBtn(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &box(HelpTor_frm::KanaBox));

    box(HelpTor_frm::Tel1Box).setFocus();
    QTest::keyClicks(&box(HelpTor_frm::Tel1Box), u"123"_s);
    search(u"ﾔﾏ"_s, u"山"_s);
    ASSERT_EQ(picker->list().rows(), 2);
    QTest::mouseClick(&picker->ClrBtn(), Qt::LeftButton);
    for (const HelpTor_frm::SearchBox which :
         {HelpTor_frm::KanaBox, HelpTor_frm::NameBox, HelpTor_frm::Tel1Box})
        EXPECT_EQ(box(which).text(), QString());
    EXPECT_EQ(picker->list().rows(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &box(HelpTor_frm::Tel1Box));
}

TEST_F(HelpTorFrmTest, NewClientFromTheRegisterReachesTheCaller) {
    std::vector<pickers::ClientHandBack> opened;
    pickers::ClientRegisterLink::lay(fixture.windows, [&opened](pickers::ClientHandBack handBack) {
        opened.push_back(std::move(handBack));
    });
    Caller caller(fixture.app);
    caller.codeBox.setText(u"1"_s);
    whenShown([](HelpTor_frm& shown) {
        QTest::mouseClick(&shown.registerButton(), Qt::LeftButton);
        EXPECT_TRUE(shown.isHidden());
    });
    caller.pickWithF6();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(picker->receiveFlg());
    EXPECT_EQ(caller.codeBox.text(), u"1"_s);

    // Another opening in between, by another window, is not the one that
    // receives the new client.
    fixture.db().execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (9, 'ｼﾝｷ', '新木')"_s);
    {
        Caller other(fixture.app);
        whenShown([](HelpTor_frm& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
        other.pickWithF6();
        opened.front()(u"9"_s);
        EXPECT_EQ(other.codeBox.text(), QString());
    }
    EXPECT_EQ(caller.codeBox.text(), u"9"_s);
    EXPECT_EQ(caller.shownName, u"新木"_s);

    // A caller gone before the save receives nothing.
    auto gone = std::make_unique<Caller>(fixture.app);
    whenShown([](HelpTor_frm& shown) { shown.registerNewClient(); });
    gone->pickWithF6();
    gone.reset();
    ASSERT_EQ(opened.size(), 2u);
    opened.back()(u"9"_s);
}

TEST_F(HelpTorFrmTest, PadTypesHalfWidthKanaIntoTheReadingBox) {
    showPicker();
    QLineEdit& kana = box(HelpTor_frm::KanaBox);
    kana.setFocus();
    kana.setText(u"ﾔﾏ"_s);
    kana.setCursorPosition(0);
    for (const QString& key : {u"か"_s, u"゛"_s, u"ゃ"_s, u"ー"_s, u"ｽﾍﾟｰｽ"_s, u"1"_s})
        clickKey(key);
    EXPECT_EQ(kana.text(), u"ﾔﾏｶﾞｬ 1"_s);
    EXPECT_EQ(kana.cursorPosition(), kana.text().size());
    EXPECT_EQ(QApplication::focusWidget(), &kana);
    // 変換 means nothing here: it is greyed and takes no click.
    EXPECT_FALSE(picker->Frame1().key(pickers::kanakey::Convert).isEnabled());

    // The pad's BS and Enter are keys for the box: Enter moves on to the
    // name box, which the pad then types into.
    clickKey(u"BS"_s);
    EXPECT_EQ(kana.text(), u"ﾔﾏｶﾞｬ "_s);
    clickKey(u"Enter"_s);
    EXPECT_EQ(QApplication::focusWidget(), &box(HelpTor_frm::NameBox));
    EXPECT_EQ(picker->padTarget(), HelpTor_frm::NameBox);
    EXPECT_TRUE(picker->Frame1().key(pickers::kanakey::Convert).isEnabled());
}

TEST_F(HelpTorFrmTest, PadSendsKeystrokesToTheNameBox) {
    pickers::RecordingKeyDelivery& recorded = recordKeys();
    bool kanaLock = false;
    picker->setKanaLockReading([&kanaLock] { return kanaLock; });
    showPicker();
    QLineEdit& name = box(HelpTor_frm::NameBox);
    name.setFocus();
    EXPECT_TRUE(picker->Frame1().romajiOption().isChecked());

    clickKey(u"゛"_s); // nothing to voice yet
    clickKey(u"ち"_s);
    ASSERT_EQ(recorded.batches().size(), 1u);
    EXPECT_EQ(recorded.batches()[0].box, &name);
    EXPECT_EQ(recorded.batches()[0].strokes, pressed({'T', 'I'}));
    recorded.clear();

    // The kana lock switched on between two clicks: the next click types by
    // kana keys, and the options follow it.
    kanaLock = true;
    clickKey(u"を"_s);
    EXPECT_TRUE(picker->Frame1().kanaOption().isChecked());
    clickKey(u"か"_s);
    clickKey(u"な"_s);
    clickKey(u"゛"_s);
    ASSERT_EQ(recorded.batches().size(), 4u);
    EXPECT_EQ(recorded.batches()[0].strokes,
              (KeyStrokes{{16, false}, {'0', false}, {16, true}, {'0', true}}));
    EXPECT_EQ(recorded.batches()[0].input, pickers::KanaInput::KanaKeys);
    EXPECT_EQ(recorded.batches()[3].strokes, pressed({8, 'T', 192}));

    kanaLock = false;
    clickKey(u"゛"_s);
    EXPECT_EQ(recorded.batches().back().strokes, pressed({8, 'G', 'A'}));
    EXPECT_EQ(name.text(), QString());
}

TEST_F(HelpTorFrmTest, PadTypesKanaIntoTheNameBoxThroughTheInputMethodStandIn) {
    showPicker();
    QLineEdit& name = box(HelpTor_frm::NameBox);
    name.setFocus();
    for (const QString& key : {u"や"_s, u"ま"_s, u"た"_s, u"゛"_s})
        clickKey(key);
    EXPECT_EQ(name.text(), u"やまだ"_s);
    // With the focus elsewhere the pad still types into the name box.
    picker->list().setFocus();
    clickKey(u"BS"_s);
    EXPECT_EQ(name.text(), u"やま"_s);
}

TEST_F(HelpTorFrmTest, PadTypesDigitsIntoThePhoneBoxes) {
    showPicker();
    QLineEdit& tel = box(HelpTor_frm::Tel0Box);
    tel.setFocus();
    for (const QString& key : {u"0"_s, u"か"_s, u"ｽﾍﾟｰｽ"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s})
        clickKey(key);
    // A part holds four characters, from the pad as from the keyboard.
    EXPECT_EQ(tel.text(), u"0345"_s);
    clickKey(u"←"_s);
    EXPECT_EQ(tel.cursorPosition(), 3);

    QLineEdit& mobile = box(HelpTor_frm::KeitaiBox);
    mobile.setFocus();
    picker->searchButton().setFocus();
    clickKey(u"9"_s);
    EXPECT_EQ(mobile.text(), u"9"_s);
    EXPECT_EQ(QApplication::focusWidget(), &picker->searchButton());
}

} // namespace
