// The two icon menu screens: their pages, the pointer over the jobs, job
// clicks with the page state they leave, the help and hidden keys, the
// links, the fixed rows and the Excel-copy request reset at load, and the
// first start of an office.
#include "ShellFixture.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "setup/ui/ZipUpdate_frm.h"
#include "shell/core/MenuJobs.h"
#include "shell/ui/PictureCell.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace kadrelo::shell::testing {
namespace {

using CallKind = ui::ScriptedUiServices::CallKind;

// Gives the session value that selects a screen: 1 for Edo and 0 for modern, which menuStyleOf
// turns back into the same style.
std::int16_t menuTypeOf(MenuStyle style) {
    return style == MenuStyle::Edo ? 1 : 0;
}

// Also used as the suffix of the parameterised test names, so it must stay unique per style and
// hold only letters, digits or underscores.
std::string styleName(MenuStyle style) {
    return style == MenuStyle::Edo ? "Edo" : "modern";
}

// The helpers read what the screen displays, its visible cells and the art they carry, and not the
// session's page state, so a test can check the two against each other.
class MenuScreensTest : public ShellFixture {
protected:
    // Sets the menu type before the main window opens, because the screen is chosen while it
    // loads. It throws where a test would use ASSERT_NE, since the ASSERT macros can only return
    // from void functions. The reference holds only as long as this screen stays loaded; after a
    // job click or a switch of menus, call menu() again.
    MenuScreen& openMenu(MenuStyle style) {
        session().gMenuType = menuTypeOf(style);
        openMainWindow();
        if (!menu())
            throw std::logic_error("no menu screen");
        return *menu();
    }

    std::vector<int> visibleCells() const {
        std::vector<int> cells;
        for (int cell = 0; cell < MenuCellCount; ++cell) {
            // isVisibleTo asks whether the cell would show if the menu did, so the result does not
            // depend on the window really being on a screen.
            if (menu()->jobImage(cell).isVisibleTo(menu()))
                cells.push_back(cell);
        }
        return cells;
    }

    // Returns all lit cells in ascending order, so a light left on beside the new one makes the
    // comparison fail.
    std::vector<int> litCells() const {
        std::vector<int> cells;
        for (int cell = 0; cell < MenuCellCount; ++cell) {
            if (menu()->jobImage(cell).art().on)
                cells.push_back(cell);
        }
        return cells;
    }

    // Looks at every group image, so a test can tell that exactly one is lit.
    std::vector<int> litGroups() const {
        std::vector<int> groups;
        for (int group = 0; group < MenuGroupCount; ++group) {
            if (menu()->groupImage(group).art().on)
                groups.push_back(group);
        }
        return groups;
    }
};

// The cases both screens share, run once for each.
class BothMenuScreensTest : public MenuScreensTest,
                            public ::testing::WithParamInterface<MenuStyle> {};

TEST_P(BothMenuScreensTest, PagesFollowThePageTable) {
    // Indexed by group; the numbers are the cells that hold a job, in the ascending order
    // visibleCells() returns.
    const std::vector<int> pages[MenuGroupCount] = {
        {1, 3, 5, 7}, {0, 2, 3, 4, 5, 6, 8}, {3, 4, 5}, {0, 1, 3, 4, 6, 7},
        {3, 5},       {0, 1, 3, 4, 5, 6},
    };
    const MenuStyle style = GetParam();
    openMenu(style);
    EXPECT_EQ(visibleCells(), pages[0]) << "a run starts on group 0";
    EXPECT_EQ(litGroups(), std::vector<int>{0});
    // The order jumps up and down and ends on group 0, so cells left over from an earlier page
    // would show up.
    for (const int group : {3, 5, 1, 4, 2, 0}) {
        // The pointer moves on the page still shown, with a cell number taken from the next page.
        // Going from group 3 to 5 it lights cell 0 of group 3, so the click has a light and a
        // description to clear. In the first round cell 0 of group 0 is empty and nothing lights.
        menu()->jobHover(pages[group].front());
        menu()->groupClick(group);
        EXPECT_EQ(visibleCells(), pages[group]) << group;
        EXPECT_EQ(litGroups(), std::vector<int>{group});
        EXPECT_EQ(menu()->titleImage().art().group, group);
        EXPECT_TRUE(litCells().empty());
        EXPECT_EQ(menu()->description(), QString());
        for (const int cell : pages[group])
            EXPECT_EQ(menu()->jobImage(cell).art().group, group);
    }
}

TEST_F(MenuScreensTest, EdoScreenKeepsItemZeroAtTheStartOfARun) {
    openMenu(MenuStyle::Edo);
    EXPECT_EQ(session().gMenuGroup, 0);
    // Item 0 is the session's start value and not a job: cell 0 of group 0 is empty. The first
    // click on another group replaces it with -1, no item.
    EXPECT_EQ(session().gMenuItem, 0);
    menu()->groupClick(2);
    EXPECT_EQ(session().gMenuItem, -1);
}

TEST_P(BothMenuScreensTest, PointerOverTheJobsLightsOneAndDescribesIt) {
    const MenuStyle style = GetParam();
    MenuScreen& screen = openMenu(style);
    screen.groupClick(1);
    screen.jobHover(2);
    EXPECT_EQ(litCells(), std::vector<int>{2});
    EXPECT_EQ(screen.description(), u"Kadreloの一覧表を表示、印刷します。"_s);
    // A second move over the same cell must neither switch the light off nor light anything else.
    screen.jobHover(2);
    EXPECT_EQ(litCells(), std::vector<int>{2});
    screen.jobHover(8);
    EXPECT_EQ(litCells(), std::vector<int>{8});
    EXPECT_EQ(screen.description(), u"得意先の一覧表を表示、印刷します。"_s);
    // Over an empty cell: the last job goes off, its description stays.
    screen.jobHover(7);
    EXPECT_TRUE(litCells().empty());
    EXPECT_EQ(screen.description(), u"得意先の一覧表を表示、印刷します。"_s);

    // Real pointer moves reach the same handler.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // jobImage() returns a const reference, hence the cast. sendEvent delivers the move before it
    // returns, so no settle() is needed before the checks.
    QCoreApplication::sendEvent(const_cast<PictureCell*>(&screen.jobImage(3)), &move);
    EXPECT_EQ(litCells(), std::vector<int>{3});
    EXPECT_EQ(screen.description(), u"得意先の残高一覧表を表示、印刷します。"_s);

    // A click on the shown group clears the light and the description.
    screen.groupClick(1);
    EXPECT_TRUE(litCells().empty());
    EXPECT_EQ(screen.description(), QString());
}

TEST_P(BothMenuScreensTest, EveryJobOpensItsWindowPreparedAsTheMenuBarDoesButPrintSettings) {
    struct Row {
        int group;
        int cell;
        QString windowClass;
    };
    // One row for each job, as group, cell and window class. Group 0 cell 7 is the payment job,
    // which gives JikenDny_frm for any payment mode but 1.
    const Row rows[] = {
        {0, 1, u"Carte_frm"_s},      {0, 3, u"newMitumori_frm"_s},   {0, 5, u"newJutaku_frm"_s},
        {0, 7, u"JikenDny_frm"_s},   {1, 0, u"UketukeList_frm"_s},   {1, 2, u"JikenList_frm"_s},
        {1, 3, u"ZanList_frm"_s},    {1, 4, u"UriNyukinList_frm"_s}, {1, 5, u"SetSeikyuBi_frm"_s},
        {1, 6, u"Minyu_frm"_s},      {1, 8, u"TorList_frm"_s},       {2, 3, u"SetSinseiBi_frm"_s},
        {2, 4, u"SetNinkaBi_frm"_s}, {2, 5, u"SetKosinBi_frm"_s},    {3, 0, u"newBunrui_frm"_s},
        {3, 1, u"BNaiyo_frm"_s},     {3, 3, u"TatekaeKubun_frm"_s},  {3, 4, u"KeihiKubun_frm"_s},
        {3, 6, u"Katagaki_frm"_s},   {3, 7, u"Tor_frm"_s},           {4, 3, u"Kensaku_frm"_s},
        {4, 5, u"Backup_frm"_s},     {5, 0, u"Kaisya_frm"_s},        {5, 1, u"Tantou_frm"_s},
        {5, 3, u"Color_frm"_s},      {5, 4, u"DMLabelSet_frm"_s},    {5, 5, u"PrtStateSet_frm"_s},
        {5, 6, u"PassSet_frm"_s},
    };
    // A job added to the menu table fails here until it has a row of its own.
    ASSERT_EQ(std::size(rows), menuJobs().size());
    const MenuStyle style = GetParam();
    openMenu(style);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowClass.toStdString());
        // The menu screen goes away with each job, so it is fetched through menu() again in every
        // round and never kept in a variable.
        menu()->groupClick(row.group);
        QTest::mouseClick(const_cast<PictureCell*>(&menu()->jobImage(row.cell)), Qt::LeftButton);
        settle();
        EXPECT_EQ(menu(), nullptr);
        QWidget* window = shared(row.windowClass);
        ASSERT_NE(window, nullptr);
        // The click records group and cell in the session, which outlives the screen; the screen
        // that comes back builds its page from them.
        const PageState state = pageState(session(), style);
        EXPECT_EQ(state.group, row.group);
        EXPECT_EQ(state.item, row.cell);

        // With the only work window closed, the main window brings the menu back; closeWindow()
        // settles, so this has already happened at the next line.
        closeWindow(window);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(litGroups(), std::vector<int>{row.group}) << "back on the job's group";
        // The modern screen shows the job it opened; the Edo one none.
        if (style == MenuStyle::Modern) {
            EXPECT_EQ(litCells(), std::vector<int>{row.cell});
        } else {
            EXPECT_TRUE(litCells().empty());
        }
    }
}

TEST_F(MenuScreensTest, PaymentJobFollowsThePaymentMode) {
    openMenu(MenuStyle::Modern);
    struct Row {
        std::int16_t mode;
        QString windowClass;
    };
    // Only 1 selects Dny_frm. 0 and the unlisted 9 both fall to JikenDny_frm.
    for (const Row& row :
         {Row{1, u"Dny_frm"_s}, Row{0, u"JikenDny_frm"_s}, Row{9, u"JikenDny_frm"_s}}) {
        // Changed while the main window stays open, so the mode has to be read at the click and
        // not when the menu loads.
        session().gNyukinKubun = row.mode;
        menu()->groupClick(0);
        menu()->jobClick(7);
        settle();
        ASSERT_NE(shared(row.windowClass), nullptr) << row.mode;
        closeWindow(shared(row.windowClass));
    }
}

TEST_F(MenuScreensTest, EmptyCellDoesNothing) {
    MenuScreen& screen = openMenu(MenuStyle::Edo);
    screen.groupClick(4);
    // Group 4 has jobs in cells 3 and 5 only, so cell 0 is empty.
    screen.jobClick(0);
    settle();
    EXPECT_EQ(menu(), &screen);
    // Still a single loaded window, so the click has not loaded one unseen either.
    EXPECT_EQ(windows.loadedWindows().size(), 1u);
    // The -1 comes from the group click; a click on an empty cell must not record its number.
    EXPECT_EQ(session().gMenuItem, -1);
}

TEST_P(BothMenuScreensTest, HelpKeys) {
    const MenuStyle style = GetParam();
    MenuScreen& screen = openMenu(style);
    // Drops whatever was recorded while the window opened, so the count below covers the two key
    // presses alone.
    services.clearCalls();
    QTest::keyClick(&screen, Qt::Key_F1);
    QTest::keyClick(&screen, Qt::Key_F12);
    const auto help = services.callsOf(CallKind::ShowHelp);
    ASSERT_EQ(help.size(), 2u) << styleName(style);
    EXPECT_EQ(help.at(0).texts, QStringList{u"10000"_s});
    EXPECT_EQ(help.at(1).texts, QStringList{u"10000"_s});
}

TEST_F(MenuScreensTest, HiddenKeysOpenTheirWindowBesideTheirOwnScreenOnly) {
    MenuScreen* screen = &openMenu(MenuStyle::Edo);
    // Ctrl+Shift+Y belongs to the modern screen and Ctrl+Shift+C to the Edo one; each is tried
    // first on the screen where it must do nothing.
    QTest::keyClick(screen, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(shared(u"ZipUpdate_frm"_s), nullptr);
    QTest::keyClick(screen, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    QWidget* colours = shared(u"Color_frm"_s);
    ASSERT_NE(colours, nullptr);
    // Its init filled the seventeen colours.
    EXPECT_EQ(colours->findChild<ui::Grid*>(u"List"_s)->rows(), 18);
    EXPECT_FALSE(ui::FormLayout::of(*colours)->isScaled());
    // Unlike a job click, a hidden key leaves the menu screen loaded, and closing the window does
    // not build a new one.
    EXPECT_EQ(menu(), screen);
    closeWindow(colours);
    EXPECT_EQ(menu(), screen);

    choose(u"modan"_s);
    // The old pointer belonged to the Edo screen, which the switch has replaced.
    screen = menu();
    QTest::keyClick(screen, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(shared(u"Color_frm"_s), nullptr);
    QTest::keyClick(screen, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    auto* zip = qobject_cast<ZipUpdate_frm*>(shared(u"ZipUpdate_frm"_s));
    ASSERT_NE(zip, nullptr);
    EXPECT_TRUE(zip->isWindow()) << "a window of its own";
    EXPECT_TRUE(zip->isVisible());
    EXPECT_TRUE(zip->sNewZip().text().isEmpty());
    EXPECT_FALSE(zip->optKaitou().isChecked());
    EXPECT_EQ(menu(), screen);
    closeWindow(zip);
    EXPECT_EQ(menu(), screen);
}

TEST_P(BothMenuScreensTest, LinksOpenTheirAddressesWhenGiven) {
    const MenuStyle style = GetParam();
    MenuScreen& screen = openMenu(style);
    // The screen is already open when the variables are cleared and later set, so the addresses
    // must be looked up at each click.
    qunsetenv("KADRELO_ASSOCIATION_URL");
    qunsetenv("KADRELO_MAKER_URL");
    screen.associationLinkClick();
    screen.makerLinkClick();
    EXPECT_TRUE(services.callsOf(CallKind::OpenUrl).empty());

    qputenv("KADRELO_ASSOCIATION_URL", "https://association.example/");
    qputenv("KADRELO_MAKER_URL", "https://maker.example/");
    // The association's image has a different object name on each screen, the maker's the same on
    // both. The order here is the order of the recorded calls checked below.
    const QString linkNames[] = {style == MenuStyle::Edo ? u"kansyuImage"_s : u"kansyuu"_s,
                                 u"zuqImage"_s};
    for (const QString& name : linkNames) {
        auto* link = screen.findChild<PictureCell*>(name);
        ASSERT_NE(link, nullptr) << name.toStdString();
        QTest::mouseClick(link, Qt::LeftButton);
    }
    settle();
    const auto opened = services.callsOf(CallKind::OpenUrl);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.at(0).texts.at(0), u"https://association.example/"_s);
    EXPECT_EQ(opened.at(1).texts.at(0), u"https://maker.example/"_s);
    EXPECT_EQ(menu(), &screen) << "the screen stays";
    // The environment belongs to the whole process, so the values are removed before other tests
    // run.
    qunsetenv("KADRELO_ASSOCIATION_URL");
    qunsetenv("KADRELO_MAKER_URL");
    services.clearCalls();
}

TEST_F(MenuScreensTest, EachLoadResetsTheExcelCopyAndReadsTheScreen) {
    session().gExcelSave = 1;
    // The fixture has already put 1920 by 1200 into the session, so finding 1280 by 800 there
    // shows that the load reads the screen again.
    screenMetrics.setScreenSize(QSize(1280, 800));
    openMenu(MenuStyle::Edo);
    EXPECT_EQ(session().gExcelSave, 0);
    EXPECT_EQ(session().gScreenX, 1280);
    EXPECT_EQ(session().gScreenY, 800);
    // Set once more, because the modern screen has to reset it at its own load as well.
    session().gExcelSave = 1;
    choose(u"modan"_s);
    EXPECT_EQ(session().gExcelSave, 0);
}

TEST_F(MenuScreensTest, ModernScreenAddsTheMissingFixedRowsAtLoad) {
    data.folder.db().execute(u"DELETE FROM Tantou"_s);
    data.folder.db().execute(u"DELETE FROM GensenKubun"_s);
    // The Edo screen loads first and leaves Tantou empty, which shows that the rows found later
    // come from the modern screen's load.
    openMenu(MenuStyle::Edo);
    EXPECT_TRUE(data.folder.db().scalar(u"SELECT COUNT(*) FROM Tantou"_s).toLong() == 0);
    choose(u"modan"_s);
    EXPECT_GT(data.folder.db().scalar(u"SELECT COUNT(*) FROM Tantou"_s).toLong(), 0);
    EXPECT_GT(data.folder.db().scalar(u"SELECT COUNT(*) FROM GensenKubun"_s).toLong(), 0);
}

TEST_P(BothMenuScreensTest, FirstStartOpensTheOfficeWindowUntilAnOfficeIsSaved) {
    const MenuStyle style = GetParam();
    data.folder.db().execute(u"DELETE FROM Com"_s);
    // Both pairs start on a group other than the office's, so the first start itself has to move
    // the page.
    session().gMenuGroup = 2;
    session().gMenuGroup2 = 2;
    // openMenu() cannot be used here: it throws when no menu screen is left after opening, which
    // is the expected outcome.
    session().gMenuType = menuTypeOf(style);
    openMainWindow();
    ASSERT_EQ(menu(), nullptr);
    QWidget* office = shared(u"Kaisya_frm"_s);
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(pageState(session(), style).group, OfficeGroup);
    EXPECT_EQ(pageState(session(), style).item, OfficeCell);

    // Closed without saving: the menu screen comes back and sends the
    // user to the office window again.
    closeWindow(office);
    EXPECT_EQ(menu(), nullptr);
    office = shared(u"Kaisya_frm"_s);
    ASSERT_NE(office, nullptr);

    // Stands for saving in the office window; a row in Com is all that the check looks for.
    data.folder.db().execute(u"INSERT INTO Com (Kaisya) VALUES (?)"_s, {u"事務所"_s});
    closeWindow(office);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(shared(u"Kaisya_frm"_s), nullptr);
    EXPECT_EQ(litGroups(), std::vector<int>{OfficeGroup});
    // The modern screen lights the recorded item when it comes back, while the Edo screen lights
    // none.
    if (style == MenuStyle::Modern) {
        EXPECT_EQ(litCells(), std::vector<int>{OfficeCell});
    }
}

TEST_F(MenuScreensTest, MenuScreenFollowsTheMainWindowWithoutDrift) {
    // Currency counts in ten-thousandths, so a raw value of 9000 is a scale of 0.9.
    session().gScale = Currency::fromRaw(9000);
    MenuScreen& screen = openMenu(MenuStyle::Modern);
    const ui::FormLayout& layout = *ui::FormLayout::of(screen);
    EXPECT_DOUBLE_EQ(layout.widthFactor(), 0.9);

    const QSize first = main->size();
    // Only the width grows, by about a tenth, so the width factor goes to about 0.99 while the
    // height factor stays at 0.9. The expected value uses the width the window really got, since
    // the integer division rounds down.
    main->resize(first.width() * 11 / 10, first.height());
    EXPECT_NEAR(layout.widthFactor(), 0.9 * main->width() / first.width(), 1e-9);
    EXPECT_DOUBLE_EQ(layout.heightFactor(), 0.9);
    main->resize(first);
    EXPECT_NEAR(layout.widthFactor(), 0.9, 1e-9);

    // Repeated because a factor worked out from the previous one would gather an error that a
    // single round could hide.
    for (int round = 0; round < 3; ++round) {
        main->showMaximized();
        settle();
        EXPECT_NEAR(layout.widthFactor(), 0.9, 1e-9) << "maximising never shrinks it further";
        main->showNormal();
        settle();
        EXPECT_NEAR(layout.widthFactor(), 0.9, 1e-9);
    }
}

// Runs each shared case once per style, under names such as
// Styles/BothMenuScreensTest.HelpKeys/Edo.
INSTANTIATE_TEST_SUITE_P(Styles, BothMenuScreensTest,
                         ::testing::Values(MenuStyle::Edo, MenuStyle::Modern),
                         [](const ::testing::TestParamInfo<MenuStyle>& param) {
                             return styleName(param.param);
                         });

} // namespace
} // namespace kadrelo::shell::testing
