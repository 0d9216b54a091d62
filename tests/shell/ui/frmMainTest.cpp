// The main window: the first menu screen, every task command with its
// window, argument and Edo page, further instances with Ctrl and Shift,
// the return of the menu screen, the screen-size window beside the menu,
// the style switch, the version box and help, the window menu and closing.
#include "ShellFixture.h"
#include "estimate/ui/newMitumori_frm.h"

#include "masters/ui/Tor_frm.h"
#include "payments/ui/Dny_frm.h"
#include "payments/ui/JikenDny_frm.h"
#include "pickers/ui/ClientRegisterLink.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "shell/core/VersionText.h"
#include "shell/ui/PictureCell.h"
#include "shell/ui/WindowMenu.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace kadrelo::shell::testing {
namespace {

using CallKind = ui::ScriptedUiServices::CallKind;

constexpr std::int16_t NotStored = 4; // a page no command stores

// A window without a FormLayout counts as unscaled, so a false result does not prove that a layout
// is there.
bool isScaled(const QWidget& window) {
    const ui::FormLayout* layout = ui::FormLayout::of(window);
    return layout && layout->isScaled();
}

class FrmMainTest : public ShellFixture {};

// Opens the main window afresh for each menu type and checks the style of its screen: 1 and 5 give
// Edo, 0 gives Modern. A second LoadNewDoc must add no further child window.
TEST_F(FrmMainTest, LoadNewDocOpensTheMenuScreenOfTheStyleOnce) {
    struct Row {
        std::int16_t menuType;
        MenuStyle style;
    };
    for (const Row row :
         {Row{1, MenuStyle::Edo}, Row{0, MenuStyle::Modern}, Row{5, MenuStyle::Edo}}) {
        SCOPED_TRACE(row.menuType);
        // Set before the main window opens, because the menu screen is already there when
        // openMainWindow returns.
        session().gMenuType = row.menuType;
        frmMain& window = openMainWindow();
        EXPECT_EQ(window.windowTitle(), u"VelmoaKadrelo - Zuq Computer"_s);
        EXPECT_EQ(window.pDisp, 1);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->style(), row.style);
        EXPECT_TRUE(isScaled(*menu()));
        EXPECT_EQ(menu()->windowTitle(), u"メニュー"_s);

        window.LoadNewDoc();
        settle();
        EXPECT_EQ(window.windowTitle(), u"VelmoaKadrelo - Zuq Computer"_s);
        EXPECT_EQ(window.mdiArea().subWindowList().size(), 1);
        // The child windows and the main window are taken down within the loop, so the next row
        // starts without a menu screen of the old style.
        windows.closeAll();
        settle();
        main.reset();
    }
}

TEST_F(FrmMainTest, MenuBarInItsOrder) {
    openMainWindow();
    QStringList titles;
    for (QAction* menuAction : main->menuBar()->actions())
        titles << menuAction->text();
    // The whole list is compared, so a menu that is missing, added or moved fails the test.
    EXPECT_EQ(titles, (QStringList{u"入力処理"_s, u"一覧処理"_s, u"期限処理"_s, u"マスター処理"_s,
                                   u"データ処理"_s, u"導入時処理"_s, u"ウィンドウ"_s, u"操作説明"_s,
                                   u"メニュー切替"_s, u"その他"_s}));
    const QMenu* input = main->findChild<QMenu*>(u"mnuFile"_s);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->actions().last()->text(), u"終了"_s);
    EXPECT_EQ(action(u"mnuFileExit"_s).shortcut(), QKeySequence(u"Ctrl+X"_s));
    EXPECT_EQ(action(u"mnuHelpContents"_s).shortcut(), QKeySequence(u"Ctrl+H"_s));
    EXPECT_EQ(main->statusBar()->height(), 20);
}

// Takes each command through a full round: its action's text and shortcut, the window it opens in
// place of the menu screen, the page it stores, and the menu screen that returns on that page once
// the window is closed.
TEST_F(FrmMainTest, EveryTaskCommandOpensItsWindowPreparedAndBringsTheMenuBack) {
    struct Row {
        QString command;
        QString caption;
        QString shortcut;
        QString windowClass;
        std::int16_t page;
    };
    const Row rows[] = {
        {u"Carte"_s, u"カルテ入力"_s, u"Ctrl+C"_s, u"Carte_frm"_s, 0},
        {u"Mitumori"_s, u"見積入力"_s, u"Ctrl+M"_s, u"newMitumori_frm"_s, 0},
        {u"Jutaku"_s, u"受託入力"_s, u"Ctrl+J"_s, u"newJutaku_frm"_s, 0},
        {u"UketukeList"_s, u"受付一覧表"_s, {}, u"UketukeList_frm"_s, 1},
        {u"JikenList"_s, u"Kadrelo一覧表"_s, {}, u"JikenList_frm"_s, 1},
        {u"ZanList"_s, u"残高一覧表"_s, {}, u"ZanList_frm"_s, 1},
        {u"KobetuTorList"_s, u"得意先別売上入金一覧"_s, {}, u"UriNyukinList_frm"_s, 1},
        {u"SeikyuList"_s, u"請求日一覧表"_s, {}, u"SetSeikyuBi_frm"_s, 1},
        {u"minyu"_s, u"未入金Kadrelo一覧"_s, {}, u"Minyu_frm"_s, 1},
        {u"TorList"_s, u"得意先一覧"_s, {}, u"TorList_frm"_s, 1},
        {u"SinseiBi"_s, u"申請日設定"_s, {}, u"SetSinseiBi_frm"_s, 2},
        {u"NinkaBi"_s, u"認可日設定"_s, {}, u"SetNinkaBi_frm"_s, 2},
        {u"KosinBi"_s, u"更新日設定"_s, {}, u"SetKosinBi_frm"_s, 2},
        {u"Bcode"_s, u"業務分類"_s, {}, u"newBunrui_frm"_s, 3},
        {u"Naiyo"_s, u"業務内容"_s, {}, u"BNaiyo_frm"_s, 3},
        {u"Tatekae"_s, u"立替金内容"_s, {}, u"TatekaeKubun_frm"_s, 3},
        {u"Keihi"_s, u"経費内容"_s, {}, u"KeihiKubun_frm"_s, 3},
        {u"Katagaki"_s, u"肩書登録"_s, {}, u"Katagaki_frm"_s, 3},
        {u"Tor"_s, u"得意先登録"_s, u"Ctrl+T"_s, u"Tor_frm"_s, 3},
        {u"kensaku"_s, u"検索"_s, u"Ctrl+K"_s, u"Kensaku_frm"_s, NotStored},
        {u"backup"_s, u"バックアップ"_s, u"Ctrl+B"_s, u"Backup_frm"_s, NotStored},
        {u"Com"_s, u"事務所情報"_s, {}, u"Kaisya_frm"_s, 5},
        {u"Tantou"_s, u"業務資格"_s, {}, u"Tantou_frm"_s, 5},
        {u"color"_s, u"入力画面(色設定)"_s, {}, u"Color_frm"_s, NotStored},
        {u"dmform"_s, u"DM用紙設定"_s, {}, u"DMLabelSet_frm"_s, NotStored},
        {u"prtstate"_s, u"印刷設定"_s, {}, u"PrtStateSet_frm"_s, NotStored},
        {u"Pass"_s, u"パスワード"_s, {}, u"PassSet_frm"_s, 5},
    };
    session().gMenuType = 1;
    session().gPreview = true;
    openMainWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command.toStdString());
        EXPECT_EQ(action(row.command).text(), row.caption);
        // Rows without a shortcut hold an empty string, which makes an empty key sequence, so they
        // also check that the action has none.
        EXPECT_EQ(action(row.command).shortcut(), QKeySequence(row.shortcut));
        // Puts in a page that no row expects to be stored. A command that stores its page must
        // replace the 4, and for the NotStored rows the 4 must still be there afterwards.
        session().gMenuGroup = NotStored;
        choose(row.command);

        EXPECT_EQ(menu(), nullptr) << "the menu screen closes";
        QWidget* window = shared(row.windowClass);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), row.windowClass);
        ASSERT_NE(main->mdiArea().activeSubWindow(), nullptr);
        // Being registered is not enough: the window must also be the active one in the main
        // window.
        EXPECT_EQ(main->mdiArea().activeSubWindow()->widget(), window);
        EXPECT_TRUE(isScaled(*window));
        EXPECT_EQ(session().gMenuGroup, row.page);

        closeWindow(window);
        ASSERT_NE(menu(), nullptr) << "the last work window closed";
        EXPECT_EQ(menu()->style(), MenuStyle::Edo);
        // Checks that the returned screen opens on the stored page; for the NotStored rows that is
        // the 4 put in above.
        EXPECT_TRUE(menu()->groupImage(row.page).art().on);
    }
}

// The payment command has no fixed window: mode 1 opens Dny_frm, modes 0 and 3 open JikenDny_frm.
// The mode is changed while the main window is open, so it has to be read when the command runs.
TEST_F(FrmMainTest, PaymentCommandFollowsThePaymentMode) {
    openMainWindow();
    session().gNyukinKubun = 1;
    choose(u"Nyukin"_s);
    auto* slipWindow = qobject_cast<Dny_frm*>(shared(u"Dny_frm"_s));
    ASSERT_NE(slipWindow, nullptr);
    EXPECT_EQ(slipWindow->screen().eBox[payments::SlipNoBox]->text(), u"0"_s);
    EXPECT_TRUE(loaded(u"JikenDny_frm"_s).empty());
    closeWindow(slipWindow);
    // Each window is closed before the next mode is tried; otherwise the count of one loaded
    // payment window below would not hold.
    for (const std::int16_t mode : {0, 3}) {
        session().gNyukinKubun = mode;
        choose(u"Nyukin"_s);
        auto* window = qobject_cast<JikenDny_frm*>(shared(u"JikenDny_frm"_s));
        ASSERT_NE(window, nullptr) << mode;
        // Prepared by its init: the payment date is today's.
        EXPECT_FALSE(window->screen().eBox[payments::PaymentYearBox]->text().isEmpty());
        // Counts both classes together, so opening the right window along with the other one would
        // fail too.
        EXPECT_EQ(loaded(u"Dny_frm"_s).size() + loaded(u"JikenDny_frm"_s).size(), 1u);
        closeWindow(window);
    }
}

// Follows one shared estimate window and three further ones opened with the keys held, then shows
// that releasing the keys leads back to the shared one.
TEST_F(FrmMainTest, CtrlShiftOpensNumberedFurtherInstances) {
    openMainWindow();
    choose(u"Mitumori"_s);
    auto* sharedWindow = qobject_cast<newMitumori_frm*>(shared(u"newMitumori_frm"_s));
    ASSERT_NE(sharedWindow, nullptr);
    // Its number box shows what its own init put there until init runs again.
    ui::ShiftJisLineEdit& sharedNumber = *sharedWindow->screen().uebox[commission::NumberBox];
    // A mark that init would overwrite. It must outlast the three further windows and give way to
    // "0" only when the shared window is prepared again at the end.
    sharedNumber.setText(u"shared"_s);

    keyboard.setHeld(true, true);
    for (int i = 0; i < 3; ++i)
        choose(u"Mitumori"_s);
    const std::vector<QWidget*> estimates = loaded(u"newMitumori_frm"_s);
    // One shared window and three further ones. The list is in the order of opening, so index 0 is
    // the shared one and indexes 1 to 3 match the numbers in the titles.
    ASSERT_EQ(estimates.size(), 4u);
    EXPECT_EQ(estimates.at(0), sharedWindow);
    for (int number = 1; number <= 3; ++number) {
        auto* further = qobject_cast<newMitumori_frm*>(estimates.at(number));
        ASSERT_NE(further, nullptr);
        EXPECT_EQ(further->windowTitle(), u"見積入力 %1"_s.arg(number));
        // Prepared by init(0): the highest number, none yet.
        EXPECT_EQ(further->screen().uebox[commission::NumberBox]->text(), u"0"_s);
        EXPECT_TRUE(isScaled(*further));
    }
    EXPECT_EQ(sharedWindow->windowTitle(), u"見積入力"_s);
    EXPECT_EQ(sharedNumber.text(), u"shared"_s) << "the shared window is left alone";
    EXPECT_EQ(main->mdiArea().activeSubWindow()->widget(), estimates.back());

    // Counters are per command.
    choose(u"Jutaku"_s);
    // The first further commission window is numbered 1 although the estimates have reached 3, and
    // it is not registered as the shared one.
    ASSERT_EQ(loaded(u"newJutaku_frm"_s).size(), 1u);
    EXPECT_EQ(loaded(u"newJutaku_frm"_s).front()->windowTitle(), u"受託入力 1"_s);
    EXPECT_EQ(shared(u"newJutaku_frm"_s), nullptr);
    // A command without a further-instance title opens its shared window.
    choose(u"TorList"_s);
    choose(u"TorList"_s);
    EXPECT_EQ(loaded(u"TorList_frm"_s).size(), 1u);
    EXPECT_NE(shared(u"TorList_frm"_s), nullptr);

    // Without the keys: the shared window comes forward and is prepared again.
    keyboard.setHeld(false, false);
    choose(u"Mitumori"_s);
    // Still four: the command brings the shared window forward and makes no fifth.
    EXPECT_EQ(loaded(u"newMitumori_frm"_s).size(), 4u);
    EXPECT_EQ(main->mdiArea().activeSubWindow()->widget(), sharedWindow);
    EXPECT_EQ(sharedNumber.text(), u"0"_s);
}

// Only work windows hold the menu screen back. Two are opened and closed in turn while two
// pickers, one hidden and one visible, stay registered throughout.
TEST_F(FrmMainTest, MenuReturnsWhenTheLastWorkWindowClosesPickersAside) {
    session().gMenuType = 0;
    openMainWindow();
    choose(u"Carte"_s);
    choose(u"TorList"_s);
    // A picker the chart used, hidden after its pick, and the kana keyboard.
    QWidget picker;
    // Registered as a picker but never shown, as a picker is after its pick.
    windows.addShared(&picker, u"HelpTor_frm"_s, ui::WindowKind::Picker);
    QWidget kanaKeyboard;
    windows.addShared(&kanaKeyboard, u"SoftKeyboad_frm"_s, ui::WindowKind::Picker);
    kanaKeyboard.show();

    closeWindow(shared(u"Carte_frm"_s));
    EXPECT_EQ(menu(), nullptr) << "another work window is open";
    closeWindow(shared(u"TorList_frm"_s));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->style(), MenuStyle::Modern);
    EXPECT_TRUE(isScaled(*menu()));
    // The menu screen is the only child window left, as the pickers were never placed in the main
    // window's area.
    EXPECT_EQ(main->mdiArea().subWindowList().size(), 1);
}

// Unlike the work windows, this one leaves the menu screen open, is not scaled and does not touch
// the stored page.
TEST_F(FrmMainTest, ScreenSizeOpensBesideTheMenuScreen) {
    openMainWindow();
    session().gMenuGroup = 2;
    // Kept to compare by address: it must be the very same screen later, not one closed and built
    // again.
    MenuScreen* opened = menu();
    choose(u"screensize"_s);
    QWidget* window = shared(u"ScreenSize_frm"_s);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(menu(), opened) << "the menu screen stays";
    EXPECT_FALSE(isScaled(*window));
    EXPECT_EQ(session().gMenuGroup, 2);

    choose(u"screensize"_s);
    EXPECT_EQ(loaded(u"ScreenSize_frm"_s).size(), 1u);
    closeWindow(window);
    EXPECT_EQ(menu(), opened);
    // A count of 1 shows that closing the window did not bring a second menu screen beside the
    // first.
    EXPECT_EQ(main->mdiArea().subWindowList().size(), 1);
}

// Switches between the two menu screens alone, then beside a work window, and last checks which
// style comes back after a work window closes.
TEST_F(FrmMainTest, StyleSwitch) {
    session().gMenuType = 1;
    openMainWindow();
    // The two screens keep their pages apart: gMenuGroup holds the Edo page and gMenuGroup2 the
    // Modern one. Different values show up a screen that reads the wrong one.
    session().gMenuGroup = 3;
    session().gMenuGroup2 = 1;

    choose(u"modan"_s);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->style(), MenuStyle::Modern);
    EXPECT_EQ(session().gMenuType, 0);
    EXPECT_TRUE(isScaled(*menu()));
    EXPECT_TRUE(menu()->groupImage(1).art().on) << "each screen opens on its own group";
    EXPECT_EQ(loaded(u"newMenu_frm"_s).size(), 0u);

    choose(u"samurai"_s);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->style(), MenuStyle::Edo);
    EXPECT_EQ(session().gMenuType, 1);
    EXPECT_FALSE(isScaled(*menu())) << "the Edo command shows its screen unscaled";
    EXPECT_TRUE(menu()->groupImage(3).art().on);
    // At its design size, its frame around it, its background filling it.
    const QSize design = ui::FormLayout::of(*menu())->designSize().toPixels(1, 1);
    EXPECT_EQ(menu()->size(), design);
    EXPECT_EQ(menu()->parentWidget()->size(), design);
    EXPECT_TRUE(menu()->parentWidget()->isVisible());
    EXPECT_EQ(menu()->childrenRect(), QRect(QPoint(0, 0), design));

    // A QPointer becomes null when its object is destroyed. Comparing plain addresses would not
    // do, as the new screen could be given the address of the old one.
    const QPointer<MenuScreen> before = menu();
    choose(u"samurai"_s);
    EXPECT_TRUE(before.isNull()) << "the same style opens afresh";
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(main->mdiArea().subWindowList().size(), 1);

    // Beside a work window; the return rule then leaves it alone.
    choose(u"Carte"_s);
    // Opening the chart has closed the menu screen, so this command puts a new one beside it,
    // which makes two child windows.
    choose(u"modan"_s);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(main->mdiArea().subWindowList().size(), 2);
    closeWindow(shared(u"Carte_frm"_s));
    // Closing the last work window would normally open a menu screen. One is there already, so
    // there must still be just one.
    EXPECT_EQ(loaded(u"menu_frm"_s).size(), 1u);
    EXPECT_EQ(main->mdiArea().subWindowList().size(), 1);

    // A window closed later brings back the style chosen last.
    choose(u"samurai"_s);
    choose(u"Carte"_s);
    closeWindow(shared(u"Carte_frm"_s));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->style(), MenuStyle::Edo);
}

// The page is not reset between the rows, so their order matters: kensaku comes first and must
// leave the 2 set here, and the later rows replace it with their own page.
TEST_F(FrmMainTest, EdoPageAfterCommandsThatStoreItOrNot) {
    session().gMenuType = 1;
    openMainWindow();
    struct Row {
        QString command;
        QString windowClass;
        int page;
    };
    session().gMenuGroup = 2;
    for (const Row& row :
         {Row{u"kensaku"_s, u"Kensaku_frm"_s, 2}, Row{u"Com"_s, u"Kaisya_frm"_s, 5},
          Row{u"Tantou"_s, u"Tantou_frm"_s, 5}, Row{u"Pass"_s, u"PassSet_frm"_s, 5},
          Row{u"TorList"_s, u"TorList_frm"_s, 1}}) {
        SCOPED_TRACE(row.command.toStdString());
        choose(row.command);
        closeWindow(shared(row.windowClass));
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(session().gMenuGroup, row.page);
        EXPECT_TRUE(menu()->groupImage(row.page).art().on);
        EXPECT_EQ(menu()->titleImage().art().group, row.page);
    }
}

TEST_F(FrmMainTest, VersionBoxAndHelpManual) {
    openMainWindow();
    choose(u"mnuHelpAbout"_s);
    const auto boxes = services.callsOf(CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // Fixes only the form, three numbers parted by dots, so 1.2.3 passes and 1.2 does not. The
    // test need not change with the version.
    EXPECT_TRUE(QRegularExpression(u"^ﾊﾞｰｼﾞｮﾝ \\d+\\.\\d+\\.\\d+$"_s)
                    .match(boxes.front().texts.at(0))
                    .hasMatch())
        << boxes.front().texts.at(0).toStdString();
    EXPECT_EQ(boxes.front().texts.at(1), u"Kadrelo"_s);

    choose(u"mnuHelpContents"_s);
    const auto help = services.callsOf(CallKind::ShowHelp);
    ASSERT_EQ(help.size(), 1u);
    // The contents command asks for page 0, while a window asks for a page of its own with F12, as
    // a later test shows.
    EXPECT_EQ(help.front().texts, QStringList{u"0"_s});
}

// Ctrl+C is both the shortcut of the chart command and the copy key. The same key is pressed first
// in a text box and then in the main window's area, and only the second may open the chart.
TEST_F(FrmMainTest, MenuShortcutsLeaveTheTextBoxesTheirEditingKeys) {
    openMainWindow();
    choose(u"TorList"_s);
    auto* box = new QLineEdit(u"コピーする文字"_s, shared(u"TorList_frm"_s));
    box->show();
    box->setFocus();
    box->selectAll();
    settle();
    // Without the focus in the box, the check that no chart opens would prove nothing about text
    // boxes.
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    settle();
    EXPECT_EQ(shared(u"Carte_frm"_s), nullptr) << "Ctrl+C copies in a text box";

    box->clearFocus();
    // The area is given the focus so that no text box can claim the key before the shortcut does.
    main->mdiArea().setFocus();
    QTest::keyClick(&main->mdiArea(), Qt::Key_C, Qt::ControlModifier);
    settle();
    EXPECT_NE(shared(u"Carte_frm"_s), nullptr) << "elsewhere it is the command";
}

// The opposite of Ctrl+C: here the command goes before the cut that a line edit makes with this
// key. All the text is selected, so a cut would have had something to take.
TEST_F(FrmMainTest, CtrlXEndsTheProgramFromATextBox) {
    openMainWindow();
    choose(u"TorList"_s);
    // The list window is the parent and owns the box, so the test does not delete it and leaves it
    // alone once the key is pressed.
    auto* box = new QLineEdit(u"切り取らない文字"_s, shared(u"TorList_frm"_s));
    box->show();
    box->setFocus();
    box->selectAll();
    settle();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(windows.loadedWindows().empty());
}

TEST_F(FrmMainTest, StatusBarAndWindowMenuListTheChildWindows) {
    openMainWindow();
    choose(u"Carte"_s);
    choose(u"Mitumori"_s);
    EXPECT_EQ(main->statusBar()->currentMessage(), u"カルテ入力 - 見積入力 - "_s);
    // An open menu shows the status tip of the command under the pointer
    // through the menu bar that opened it.
    action(u"Jutaku"_s).showStatusText(main->menuBar());
    // By itself a QMainWindow answers a status tip by replacing the message, and an empty tip
    // clears it. The unchanged list shows that the tip was kept from the status bar.
    EXPECT_EQ(main->statusBar()->currentMessage(), u"カルテ入力 - 見積入力 - "_s);

    auto* windowMenu = main->findChild<WindowMenu*>(u"mnuWindow"_s);
    ASSERT_NE(windowMenu, nullptr);
    // Emitted by hand in place of opening the menu, which would need a real popup.
    Q_EMIT windowMenu->aboutToShow();
    QList<QAction*> listed;
    for (QAction* entry : windowMenu->actions()) {
        // The child windows are the checkable entries, and the tick marks the active one. This
        // keeps the menu's other commands out of the count.
        if (entry->isCheckable())
            listed << entry;
    }
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0)->text(), u"カルテ入力"_s);
    EXPECT_FALSE(listed.at(0)->isChecked());
    EXPECT_TRUE(listed.at(1)->isChecked());
    listed.at(0)->trigger();
    EXPECT_EQ(main->mdiArea().activeSubWindow()->widget(), shared(u"Carte_frm"_s));

    const QRect room = main->mdiArea().viewport()->rect();
    choose(u"mnuWindowTileHorizontal"_s);
    // Creation order keeps the chart at index 0 and the estimate at 1, although the chart has just
    // been activated.
    const QList<QMdiSubWindow*> frames = main->mdiArea().subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(frames.size(), 2);
    // Tiling horizontally stacks the windows: in an area 700 px high each gets the full width and
    // 350 px, and the second starts at y = 350. The vertical command splits the width in the same
    // way.
    EXPECT_EQ(frames.at(0)->geometry(), QRect(0, 0, room.width(), room.height() / 2));
    EXPECT_EQ(frames.at(1)->y(), room.height() / 2);
    choose(u"mnuWindowTileVertical"_s);
    EXPECT_EQ(frames.at(0)->geometry(), QRect(0, 0, room.width() / 2, room.height()));
    EXPECT_EQ(frames.at(1)->x(), room.width() / 2);
    choose(u"mnuWindowCascade"_s);
    EXPECT_NE(frames.at(0)->pos(), frames.at(1)->pos());
}

// A work window whose closing steps refuse to let it go.
class StubbornWindow : public QWidget {
protected:
    // An ignored close event makes close() return false and leaves the window open.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Opens a shared window, a further instance and a hidden picker, one of each kind that closing has
// to deal with, then ends the program by its menu command.
TEST_F(FrmMainTest, ClosingTheMainWindowClosesEverything) {
    openMainWindow();
    choose(u"Carte"_s);
    keyboard.setHeld(true, true);
    choose(u"Jutaku"_s);
    auto* picker = new QWidget;
    windows.addShared(picker, u"HelpKanji_frm"_s, ui::WindowKind::Picker);
    // The picker has no parent and the test keeps no owner for it, so it has to delete itself when
    // it is closed.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Set up before the exit, as a spy counts only the signals sent after it was made.
    QSignalSpy menuReturns(&windows, &ui::WindowRegistry::menuReturnDue);

    choose(u"mnuFileExit"_s);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(windows.loadedWindows().empty()) << "hidden pickers included";
    EXPECT_EQ(menuReturns.count(), 0) << "no menu screen while closing";
}

TEST_F(FrmMainTest, AWindowThatRefusesKeepsTheProgramRunning) {
    openMainWindow();
    auto* stubborn = new StubbornWindow;
    windows.addShared(stubborn, u"Carte_frm"_s, ui::WindowKind::Work);
    main->mdiArea().addSubWindow(stubborn)->show();
    settle();

    EXPECT_FALSE(main->close());
    settle();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(shared(u"Carte_frm"_s), stubborn);
    // Deleting the frame takes the window inside it along and sends no close event, which this
    // window would refuse.
    delete stubborn->parentWidget();
    settle();
}

} // namespace
TEST_F(FrmMainTest, MasterCommandsOpenTheRealWindows) {
    const std::pair<QString, QString> rows[] = {
        {u"Bcode"_s, u"newBunrui_frm"_s},      {u"Naiyo"_s, u"BNaiyo_frm"_s},
        {u"Tatekae"_s, u"TatekaeKubun_frm"_s}, {u"Keihi"_s, u"KeihiKubun_frm"_s},
        {u"Katagaki"_s, u"Katagaki_frm"_s},    {u"Tor"_s, u"Tor_frm"_s},
        {u"Com"_s, u"Kaisya_frm"_s},
    };
    openMainWindow();
    for (const auto& [command, windowClass] : rows) {
        SCOPED_TRACE(command.toStdString());
        choose(command);
        QWidget* window = shared(windowClass);
        ASSERT_NE(window, nullptr);
        // The blue title at its design size of 14.25 pt.
        if (const auto* title = window->findChild<QLabel*>(u"Title"_s)) {
            // Compared as a real number, since the whole-number pointSize() could not hold the
            // quarter point.
            EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 14.25);
        }
        closeWindow(window);
    }
}

// Opens the windows of the task commands at two scales and checks that each lies wholly inside the
// area, centred, at its layout's size and with the right frame buttons.
TEST_F(FrmMainTest, WorkWindowsOpenInsideTheMainWindowWithTheirFrameButtons) {
    // The master windows (the qualifications too), the print settings and
    // the backup have no minimise or maximise button.
    const QStringList closeOnly{u"newBunrui_frm"_s,   u"BNaiyo_frm"_s,   u"TatekaeKubun_frm"_s,
                                u"KeihiKubun_frm"_s,  u"Katagaki_frm"_s, u"Tor_frm"_s,
                                u"PrtStateSet_frm"_s, u"Backup_frm"_s,   u"Tantou_frm"_s};
    for (const double scale : {1.0, 0.9}) {
        // The raw value counts ten-thousandths, so 1.0 becomes 10000 and 0.9 becomes 9000. It is
        // set before the main window opens.
        session().gScale = Currency::fromRaw(std::int64_t(scale * 10000));
        openMainWindow();
        const QRect room = main->mdiArea().viewport()->rect();
        for (const TaskCommand& command : taskCommands()) {
            SCOPED_TRACE(command.name.toStdString() + " at " + std::to_string(scale));
            choose(command.name);
            // The payment mode is passed along because the window of the payment command depends
            // on it.
            QWidget* window = shared(targetWindowClass(command, session().gNyukinKubun));
            ASSERT_NE(window, nullptr);
            auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(room.contains(frame->geometry()))
                << "frame " << frame->geometry().height() << " high in " << room.height();
            // Halving odd sizes can shift a centre by a pixel each way, so across and down
            // together may differ by 2.
            EXPECT_LE((frame->geometry().center() - room.center()).manhattanLength(), 2);
            EXPECT_EQ(frame->widget()->size(), ui::FormLayout::of(*window)->clientSize());
            const bool minMax = !closeOnly.contains(window->objectName());
            EXPECT_EQ(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), minMax);
            EXPECT_EQ(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), minMax);
            EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            closeWindow(window);
        }
        // The next scale needs a new main window, so everything is closed and the old one dropped
        // first.
        windows.closeAll();
        settle();
        main.reset();
    }
}

TEST_F(FrmMainTest, ContentsWindowOpensItsOwnHelpPage) {
    openMainWindow();
    choose(u"Naiyo"_s);
    QWidget* window = shared(u"BNaiyo_frm"_s);
    ASSERT_NE(window, nullptr);
    // Sent to the child with the focus, where a typed key would arrive, or to the window itself if
    // no child has it.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F12);
    const auto help = services.callsOf(CallKind::ShowHelp);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help.front().texts, QStringList{u"10025"_s});
    // The number asked for is also the name of the page's file, so the page has to be there in the
    // data folder.
    EXPECT_TRUE(QFileInfo::exists(data.folder.path() + u"/Help/10025.html"_s));
}

TEST_F(FrmMainTest, AWindowLargerThanTheAreaCanBeScrolledIntoView) {
    openMainWindow();
    choose(u"kensaku"_s);
    // Made small only after the window is open: a work window opened in a main window too small
    // for it gives that its standard size again, and no scroll bars would be needed.
    main->resize(600, 400);
    settle();
    EXPECT_TRUE(main->mdiArea().verticalScrollBar()->isVisible());
    EXPECT_TRUE(main->mdiArea().horizontalScrollBar()->isVisible());
}

TEST_F(FrmMainTest, NewClientFromThePickerOpensTheClientRegister) {
    openMainWindow();
    ASSERT_TRUE(pickers::ClientRegisterLink::open(windows, [](const QString&) {}));
    QWidget* window = shared(u"Tor_frm"_s);
    ASSERT_NE(window, nullptr);
    // Checks the class of the object as well, because the name it is registered under does not
    // prove what it is.
    EXPECT_NE(dynamic_cast<Tor_frm*>(window), nullptr);
}

} // namespace kadrelo::shell::testing
