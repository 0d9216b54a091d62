// The office window: its screen on a first start and with a stored record,
// the Enter path and the help on the way (required names, the period's end,
// the postal lookup, the change date), the save with its refusals and the
// close, the help page and the focus colours.
#include "KaisyaFrmFixture.h"

#include "pickers/ui/HelpYubin_frm.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/OleColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;
using kadrelo::testing::KaisyaFrmTest;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Each test opens the office window on its own data folder, works it by keys, clicks and box
// texts, and judges it by the focus, the screen, the Com table, the session and the calls recorded
// by the scripted services. Data that the opening has to show is put in place before open().
// Recorded alerts and calls add up over a whole test, so the order of the steps decides the lists
// expected at its end. Tests that look for the closing attach a spy to the closed signal before
// the save or close they watch.
TEST_F(KaisyaFrmTest, FirstStartShowsAnEmptyScreenWithItsLimits) {
    open();
    EXPECT_EQ(window->windowTitle(), u"事務所情報"_s);
    const ui::TwipsSize design = ui::FormLayout::of(*window)->designSize();
    EXPECT_EQ(design.width, 8055);
    EXPECT_EQ(design.height, 9300);
    EXPECT_EQ(focused(), &box(KaisyaBox));

    struct Limit {
        OfficeBox box;
        int limit;
    };
    // The nine bank boxes are sampled by Bk1, Stn2 and Koza3, so each of the three rows and each
    // kind of bank box is met once.
    const Limit limits[] = {
        {KaisyaBox, 50},  {DaihyoBox, 30}, {YubinBox, 8},   {Addr1Box, 50},   {Addr2Box, 50},
        {SyozokuBox, 50}, {TelBox, 12},    {FaxBox, 12},    {StTukiBox, 2},   {StHiBox, 2},
        {EdTukiBox, 2},   {EdHiBox, 2},    {ZeirituBox, 2}, {ZeiKubunBox, 1}, {MeigiBox, 50},
        {Bk1Box, 255},    {Stn2Box, 255},  {Koza3Box, 255},
    };
    for (const Limit& l : limits) {
        EXPECT_EQ(box(l.box).text(), QString()) << l.box;
        // maxBytes and maxLength are separate limits. A full-width character takes two bytes, so a
        // 50-byte box is full after 25 kanji, long before its 50 characters are used up.
        EXPECT_EQ(box(l.box).maxBytes(), l.limit) << l.box;
        if (l.limit > 0) {
            EXPECT_EQ(box(l.box).maxLength(), l.limit) << l.box;
        }
    }
    // Ten characters are just enough for a date with a two-digit month and day, such as
    // 2019/10/01.
    EXPECT_EQ(zeiHizuke().maxLength(), 10);
    EXPECT_EQ(zenZei().maxLength(), 2);
    for (int row = 0; row < AccountCount; ++row) {
        ASSERT_EQ(accountType(row).count(), 3);
        EXPECT_EQ(accountType(row).itemText(1), u"普通"_s);
        // A combo box selects its first entry when it is filled, so the window has to clear that
        // choice for an unset account type to show as blank.
        EXPECT_EQ(accountType(row).currentIndex(), -1);
        EXPECT_FALSE(accountType(row).isEditable());
    }
}

TEST_F(KaisyaFrmTest, StoredRecordIsShown) {
    // The row goes in before open() so that the window finds it, and its values each need a
    // conversion: a padded name is trimmed, NULL becomes an empty box and an ISO date is shown
    // with slashes.
    f.db().execute(u"INSERT INTO Com (Kaisya, Daihyo, StTuki, Zeiritu, ZeiKubun, S2, "
                   u"ZeiHizuke, ZenZeiritu) VALUES (' 山田事務所 ', NULL, 0, 10, 0, 2, "
                   u"'2019-10-01', 8)"_s);
    open();
    EXPECT_EQ(box(KaisyaBox).text(), u"山田事務所"_s);
    EXPECT_EQ(box(DaihyoBox).text(), QString());
    // A zero start month is shown as empty, while the zero in ZeiKubun below stays visible as a
    // value of its own.
    EXPECT_EQ(box(StTukiBox).text(), QString());
    EXPECT_EQ(box(ZeirituBox).text(), u"10"_s);
    EXPECT_EQ(box(ZeiKubunBox).text(), u"0"_s);
    EXPECT_EQ(accountType(0).currentIndex(), -1);
    // The stored number is not the list index: 2 selects 普通, which stands at index 1, and S1, left
    // out of the INSERT, selects nothing.
    EXPECT_EQ(accountType(1).currentText(), u"普通"_s);
    EXPECT_EQ(zeiHizuke().text(), u"2019/10/01"_s);
    EXPECT_EQ(zenZei().text(), u"8"_s);
    EXPECT_TRUE(box(KaisyaBox).hasSelectedText());
}

TEST_F(KaisyaFrmTest, EnterRunsDownTheBoxesToTheSaveButton) {
    open();
    fillRequired();
    // Enter does not leave an empty period start, so both start boxes need a value or the walk
    // would stop at the first of them.
    box(StTukiBox).setText(u"4"_s);
    box(StHiBox).setText(u"1"_s);
    box(KaisyaBox).setFocus();
    QList<QWidget*> visited{focused()};
    // The full path has 28 entries. The cap of 40 ends the loop if the focus gets stuck or
    // circles, and the comparison below then fails instead of the test hanging.
    while (focused() != window->screen().saveButton && visited.size() < 40) {
        press(Qt::Key_Return);
        visited << focused();
    }
    const auto& e = window->screen().ebox;
    const auto& c = window->screen().cbox;
    // The walk goes from the tax class straight to the account holder box and then through each
    // bank row. The change date and the previous rate are not on this path.
    const QList<QWidget*> expected{
        e[KaisyaBox],  e[DaihyoBox],   e[YubinBox],  e[Addr1Box],
        e[Addr2Box],   e[SyozokuBox],  e[TelBox],    e[FaxBox],
        e[StTukiBox],  e[StHiBox],     e[EdTukiBox], e[EdHiBox],
        e[ZeirituBox], e[ZeiKubunBox], e[MeigiBox],  e[Bk1Box],
        e[Stn1Box],    c[0],           e[Koza1Box],  e[Bk2Box],
        e[Stn2Box],    c[1],           e[Koza2Box],  e[Bk3Box],
        e[Stn3Box],    c[2],           e[Koza3Box],  window->screen().saveButton};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(officeRows(), 0) << "reaching the button does not save";

    // Down moves on as Enter does, Tab stands for Enter and Up goes back,
    // never past the office name.
    pressIn(box(TelBox), Qt::Key_Down);
    EXPECT_EQ(focused(), &box(FaxBox));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), &box(StTukiBox));
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), &box(FaxBox));
    pressIn(box(KaisyaBox), Qt::Key_Up);
    EXPECT_EQ(focused(), &box(KaisyaBox));
}

TEST_F(KaisyaFrmTest, BlankOfficeNameAndRepresentativeKeepTheFocus) {
    open();
    for (const OfficeBox index : {KaisyaBox, DaihyoBox}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
            // Setting the text again clears the selection left by the previous key, so the check
            // below sees only what this key selected.
            box(index).setText(u"   "_s);
            pressIn(box(index), key);
            EXPECT_EQ(focused(), &box(index)) << index << " " << key;
            EXPECT_EQ(box(index).selectedText(), u"   "_s) << index << " " << key;
        }
    }
}

TEST_F(KaisyaFrmTest, PeriodStartMovesOnOnlyWithinItsBoundsAndOffersTheEnd) {
    struct Case {
        OfficeBox start;
        QString typed;
        QString endBefore;
        Qt::Key key;
        bool movesOn;
        QString endAfter;
    };
    // The end offered is the start minus one, wrapping at the bottom: month 4 gives 3 and month 1
    // gives 12, day 21 gives 20 and day 1 gives 31. An end already typed is kept, as 9 and 25
    // show, and a start that is empty or too large offers nothing.
    const Case cases[] = {
        {StTukiBox, u"4"_s, u""_s, Qt::Key_Return, true, u"3"_s},
        {StTukiBox, u"1"_s, u""_s, Qt::Key_Down, true, u"12"_s},
        {StTukiBox, u"4"_s, u"9"_s, Qt::Key_Return, true, u"9"_s},
        {StTukiBox, u""_s, u""_s, Qt::Key_Return, false, u""_s},
        {StTukiBox, u"13"_s, u""_s, Qt::Key_Down, false, u""_s},
        {StHiBox, u"1"_s, u""_s, Qt::Key_Return, true, u"31"_s},
        {StHiBox, u"21"_s, u""_s, Qt::Key_Return, true, u"20"_s},
        {StHiBox, u"21"_s, u"25"_s, Qt::Key_Return, true, u"25"_s},
        {StHiBox, u"32"_s, u""_s, Qt::Key_Return, false, u""_s},
    };
    open();
    for (const Case& c : cases) {
        const OfficeBox end = c.start == StTukiBox ? EdTukiBox : EdHiBox;
        // The cases share one window, so both boxes are set each time to keep one case's offered
        // end out of the next.
        box(c.start).setText(c.typed);
        box(end).setText(c.endBefore);
        pressIn(box(c.start), c.key);
        const std::string label = c.typed.toStdString() + " in " + std::to_string(c.start);
        EXPECT_EQ(focused() != &box(c.start), c.movesOn) << label;
        EXPECT_EQ(box(end).text(), c.endAfter) << label;
    }
}

TEST_F(KaisyaFrmTest, PostalCodeBecomesHalfWidthAndFillsAnEmptyAddress) {
    // With 東京都 this makes 23 full-width characters, 46 bytes, which fit the 50 of the first
    // address box. Adding 丸の内 makes 26 characters, 52 bytes, so the town has to go elsewhere.
    const QString longCity = QString(20, u'区');
    f.db().execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
                   u"('1000001', '東京都', '千代田区', '千代田'), "
                   u"('1000005', '東京都', ?, '丸の内'), "
                   u"('1050011', '東京都', '港区', '芝公園'), "
                   u"('1050011', '東京都', '港区', '芝大門')"_s,
                   {longCity});
    open();
    box(YubinBox).setText(u"１０００００１"_s);
    pressIn(box(YubinBox), Qt::Key_Return);
    EXPECT_EQ(box(YubinBox).text(), u"1000001"_s);
    EXPECT_EQ(box(Addr1Box).text(), u"東京都千代田区千代田"_s);
    EXPECT_EQ(focused(), &box(Addr1Box));

    // A first box holding text is never changed, nor then the second.
    box(Addr2Box).setText(u"一丁目"_s);
    // The dictionary holds 1000005 without a hyphen, so the lookup has to ignore the one typed
    // here.
    box(YubinBox).setText(u"100-0005"_s);
    pressIn(box(YubinBox), Qt::Key_Down);
    EXPECT_EQ(box(Addr1Box).text(), u"東京都千代田区千代田"_s);
    EXPECT_EQ(box(Addr2Box).text(), u"一丁目"_s);

    // Too long for one box: the town goes to the second.
    box(Addr1Box).clear();
    // The same code is looked up again, now with the first box empty. That box alone decides: the
    // second still holds 一丁目, which is overwritten by the town.
    pressIn(box(YubinBox), Qt::Key_Return);
    EXPECT_EQ(box(Addr1Box).text(), u"東京都"_s + longCity);
    EXPECT_EQ(box(Addr2Box).text(), u"丸の内"_s);

    // Several towns: the picker chooses; leaving it changes nothing.
    box(Addr1Box).clear();
    box(Addr2Box).clear();
    // The answer is queued before the key press because the picker opens and ends within it.
    // Returning 0 stands for leaving the picker without a choice.
    f.services.queueModal([](QDialog& dialog) {
        auto& picker = static_cast<HelpYubin_frm&>(dialog);
        EXPECT_EQ(picker.list().rows(), 3);
        return 0;
    });
    box(YubinBox).setText(u"105-0011"_s);
    pressIn(box(YubinBox), Qt::Key_Return);
    EXPECT_EQ(box(Addr1Box).text(), QString());
    EXPECT_EQ(box(Addr2Box).text(), QString());
    // This proves that the picker really opened. Without it, the two empty address boxes would
    // also pass if the lookup had done nothing.
    EXPECT_EQ(f.services.unusedAnswers(), 0u);
}

TEST_F(KaisyaFrmTest, ChangeDateLeadsToThePreviousRateOnlyWhenValid) {
    open();
    struct Case {
        QString date;
        bool movesOn;
    };
    // A one-digit day is accepted. A month of 13, an era date in words and an empty box all keep
    // the focus where it is.
    for (const Case& c : {Case{u"2019/10/1"_s, true}, Case{u"2019/13/1"_s, false},
                          Case{u"令和元年"_s, false}, Case{u""_s, false}}) {
        zeiHizuke().setText(c.date);
        pressIn(zeiHizuke(), Qt::Key_Return);
        EXPECT_EQ(focused(), c.movesOn ? &zenZei() : &zeiHizuke()) << c.date.toStdString();
    }
    // The previous rate is the end of its path: Enter stays there whether the rate is 0 or 8.
    for (const QString& rate : {u"0"_s, u"8"_s}) {
        zenZei().setText(rate);
        pressIn(zenZei(), Qt::Key_Return);
        EXPECT_EQ(focused(), &zenZei()) << rate.toStdString();
    }
}

TEST_F(KaisyaFrmTest, AccountTypeEnterGoesToTheRowsAccountNumber) {
    open();
    const OfficeBox numbers[] = {Koza1Box, Koza2Box, Koza3Box};
    for (int row = 0; row < AccountCount; ++row) {
        // The number box needs some text, since a selection in an empty box could not be seen.
        box(numbers[row]).setText(u"1234567"_s);
        pressIn(accountType(row), Qt::Key_Return);
        EXPECT_EQ(focused(), &box(numbers[row])) << row;
        EXPECT_EQ(box(numbers[row]).selectedText(), u"1234567"_s) << row;
    }
}

TEST_F(KaisyaFrmTest, RefusedSaveTellsWhyAndKeepsTheWindowOpen) {
    open();
    QSignalSpy closed(window.get(), &ui::WorkWindow::closed);
    // On the empty screen only the missing office name is told. A refused save stops at one
    // reason, so the three tries of this test give three alerts.
    press(Qt::Key_F10);
    box(KaisyaBox).setText(u"山田行政書士事務所"_s);
    box(DaihyoBox).setText(u"山田太郎"_s);
    box(SyozokuBox).setText(u"東京都行政書士会"_s);
    box(TelBox).setText(u"03-1234-5678"_s);
    // A rate of 0 is refused with the same message as a missing one, and the box is selected for
    // retyping.
    box(ZeirituBox).setText(u"0"_s);
    press(Qt::Key_F10);
    EXPECT_EQ(focused(), &box(ZeirituBox));
    EXPECT_EQ(box(ZeirituBox).selectedText(), u"0"_s);
    box(ZeirituBox).setText(u"10"_s);
    // The rate is valid by now, which leaves the phone number as the only reason for the third
    // refusal.
    box(TelBox).clear();
    window->screen().saveButton->click();
    EXPECT_EQ(focused(), &box(TelBox));

    EXPECT_EQ(alerts(),
              (QStringList{u"事務所名が入力されていません。"_s, u"消費税率が入力されていません。"_s,
                           u"電話番号が入力されていません。"_s}));
    EXPECT_EQ(officeRows(), 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KaisyaFrmTest, SaveStoresTheScreenSetsTheTaxAndCloses) {
    open();
    fillRequired();
    // Only the second row gets an account type, so the saved record must show 0 in S1 for no
    // choice and 3 in S2 for 郵便局.
    accountType(1).setCurrentIndex(accountType(1).findText(u"郵便局"_s));
    box(Bk2Box).setText(u"ゆうちょ銀行"_s);
    zeiHizuke().setText(u"2019/10/1"_s);
    zenZei().setText(u"8"_s);
    // Starting from 1 makes sure that the 0 found after the save was set by the save and is not
    // just an initial value.
    f.session.gNyukinKubun = 1;
    QSignalSpy closed(window.get(), &ui::WorkWindow::closed);
    press(Qt::Key_F10);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(alerts().isEmpty()) << "no message confirms the save";
    EXPECT_EQ(officeRows(), 1);
    const db::Recordset com = f.db().query(u"SELECT * FROM Com"_s);
    EXPECT_EQ(com.field(u"Kaisya").toText(), u"山田行政書士事務所"_s);
    EXPECT_EQ(com.field(u"S1").toLong(), 0);
    EXPECT_EQ(com.field(u"S2").toLong(), 3);
    EXPECT_EQ(com.field(u"Bk2").toText(), u"ゆうちょ銀行"_s);
    EXPECT_EQ(com.field(u"ZeiHizuke").toDate(), QDate(2019, 10, 1));
    EXPECT_EQ(f.session.gZeiritu, Rate::fromPercent(10));
    EXPECT_EQ(f.session.gZenZeiritu, Rate::fromPercent(8));
    EXPECT_EQ(f.session.gZeiHizuke, QDate(2019, 10, 1));
    EXPECT_EQ(f.session.gNyukinKubun, 0);
}

TEST_F(KaisyaFrmTest, FailedSaveIsToldOnceAndKeepsTheWindowOpen) {
    open();
    fillRequired();
    // The table is dropped only after the window has opened and been filled, so that the save is
    // the step that fails.
    f.db().execute(u"DROP TABLE Com"_s);
    QSignalSpy closed(window.get(), &ui::WorkWindow::closed);
    press(Qt::Key_F10);

    const QStringList told = alerts();
    ASSERT_EQ(told.size(), 1);
    // Only the start of the message is compared; the error number and what follows it are left
    // open.
    EXPECT_TRUE(told.front().startsWith(u"事務所情報\n保存できませんでした。\nエラー番号 "_s))
        << told.front().toStdString();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KaisyaFrmTest, CloseButtonDropsTheChanges) {
    open();
    // The filled screen would pass the checks of a save, so the missing row below shows that
    // closing did not try one.
    fillRequired();
    QSignalSpy closed(window.get(), &ui::WorkWindow::closed);
    window->screen().closeButton->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(officeRows(), 0);
    EXPECT_TRUE(f.services.calls().empty()) << "no question is asked";
}

TEST_F(KaisyaFrmTest, HelpKeyAndPictureOpenTheWindowsPage) {
    open();
    press(Qt::Key_F12);
    auto* image = window->findChild<QLabel*>(u"Image1"_s);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->toolTip(), u"事務所情報のヘルプを表示します　(F12)"_s);
    QTest::mouseClick(image, Qt::LeftButton);
    const auto help = f.services.callsOf(CallKind::ShowHelp);
    // The size is asserted because the next lines index the list. The key and the picture must
    // each ask once, and for the same page.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].texts, QStringList{u"10063"_s});
    EXPECT_EQ(help[1].texts, QStringList{u"10063"_s});
}

TEST_F(KaisyaFrmTest, BoxesTakeTheFocusColourButTheAccountTypesKeepTheirs) {
    f.session.gColorInput = 0xC0E0FF;
    f.session.gColorWhite = 0xFFFFFF;
    open();
    // An OLE colour keeps red in its lowest byte, so 0xC0E0FF is red 0xFF, green 0xE0 and blue
    // 0xC0, the reverse of the usual RGB order.
    const QColor input = ui::colorFromOle(f.session.gColorInput);
    pressIn(box(Bk1Box), Qt::Key_Return);
    EXPECT_EQ(box(Bk1Box).palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(box(Stn1Box).palette().color(QPalette::Base), input);
    // The list's colour is read before Enter moves the focus into it, to have something to compare
    // with afterwards.
    const QColor listColour = accountType(0).palette().color(QPalette::Base);
    press(Qt::Key_Return);
    // If the focus had not arrived, the unchanged colour would prove nothing, so the test stops
    // here in that case.
    ASSERT_EQ(focused(), &accountType(0));
    EXPECT_EQ(accountType(0).palette().color(QPalette::Base), listColour);
    zeiHizuke().setFocus();
    EXPECT_EQ(zeiHizuke().palette().color(QPalette::Base), input);
}

TEST_F(KaisyaFrmTest, RightClickInABoxSelectsItsText) {
    open();
    box(Addr2Box).setText(u"丸の内一丁目"_s);
    // This local event hides the fixture's press helper for the rest of the test. It is sent
    // without a release, so the press alone has to focus the box and select its text.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                      box(Addr2Box).mapToGlobal(QPointF(2, 2)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box(Addr2Box), &press);
    EXPECT_EQ(focused(), &box(Addr2Box));
    EXPECT_EQ(box(Addr2Box).selectedText(), u"丸の内一丁目"_s);
}

} // namespace
