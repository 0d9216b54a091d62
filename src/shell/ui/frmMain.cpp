/*
 * Builds the main window: a QMdiArea for the child windows, a menu bar filled from the task
 * commands, and the launcher that other windows use as well. A chosen command normally closes the
 * menu screen and opens its task window; the registry's menuReturnDue signal brings the menu
 * screen back. The session's gMenuType decides which menu screen is opened and under which name
 * closeMenuScreen finds it. Resizing the main window rescales the menu screen, and closing it
 * closes the registered windows before the program quits.
 */
#include "shell/ui/frmMain.h"

#include "shell/ui/ExitKeyOverBoxes.h"

#include "masters/ui/Tor_frm.h"
#include "pickers/ui/ClientRegisterLink.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowScaling.h"
#include "shell/core/TaskCommands.h"
#include "shell/core/VersionText.h"
#include "shell/ui/TaskLauncher.h"
#include "shell/ui/WindowMenu.h"
#include "shell/ui/menu_frm.h"
#include "shell/ui/newMenu_frm.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FormScaling.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

constexpr ui::TwipsSize MainWindowSize{16805, 12000};
// A twip is 1/1440 inch, so 300 twips come to 20 pixels at 96 dpi.
constexpr double StatusBarTwips = 300;
// Our help has no separate manual: the manual is the help window at its
// start page.
constexpr int HelpManualPage = 0;

QAction* addCommand(QMenu& menu, const QString& name, const QString& caption, char letter = 0) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    // The letter must be a capital from A to Z: 'H' gives Key_A + 7, which makes Ctrl+H. Zero
    // means no shortcut.
    if (letter != 0)
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (letter - 'A'))));
    return action;
}

} // namespace

frmMain::frmMain(AppContext& app)
    : m_app(app), m_area(new QMdiArea(this)),
      m_launcher(std::make_unique<TaskLauncher>(app, *m_area)) {
    // Every window opens the windows it leads to through this launcher.
    app.opener = m_launcher.get();
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"VelmoaKadrelo"_s);
    m_area->setObjectName(u"MDIArea"_s);
    // A child window larger than the area (a small screen, a main window
    // made smaller) can be scrolled into view instead of lying under the
    // status bar.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    new ui::FormLayout(*this, MainWindowSize);
    statusBar()->setObjectName(u"sbStatusBar"_s);
    statusBar()->setFixedHeight(ui::twipsToPixels(StatusBarTwips));
    statusBar()->setVisible(true);
    buildMenus();

    connect(m_area, &QMdiArea::subWindowActivated, this, &frmMain::subWindowActivated);
    connect(&app.windows, &ui::WindowRegistry::menuReturnDue, this,
            [this] { openMenuScreen(true); });
    // "新規登録" in the client picker opens the client register, which hands
    // the new client's code back when it is saved.
    pickers::ClientRegisterLink::lay(app.windows, [this](pickers::ClientHandBack handBack) {
        auto* clientRegister =
            dynamic_cast<Tor_frm*>(m_launcher->open(u"Tor_frm"_s, entries::Init{u"HelpTor_frm"_s}));
        if (clientRegister)
            clientRegister->setPickerHandBack(std::move(handBack));
    });
}

frmMain::~frmMain() {
    // Clears the pointer only while it is still this window's launcher, so one set later by
    // another owner stays.
    if (m_app.opener == m_launcher.get())
        m_app.opener = nullptr;
}

void frmMain::LoadNewDoc() {
    // Runs once: a second pass would add the title suffix again and open another menu screen.
    if (pDisp != 0)
        return;
    setWindowTitle(windowTitle() + u" - "_s + u"Zuq Computer"_s);
    openMenuScreen(true);
    pDisp = 1;
}

void frmMain::switchStyle(MenuStyle style) {
    // The screen in use goes at once, so the one chosen can take its place
    // even when it is the same.
    closeMenuScreen(Unload::Now);
    // Set after the close, because closeMenuScreen finds the open screen through the old
    // gMenuType.
    m_app.session.gMenuType = style == MenuStyle::Edo ? 1 : 0;
    openMenuScreen(style == MenuStyle::Modern);
}

void frmMain::showVersionBox() {
    m_app.ui.messageBox(versionBoxText(QStringLiteral(KADRELO_VERSION)), u"Kadrelo"_s,
                        ui::BoxIcon::None);
}

void frmMain::openHelpManual() {
    m_app.ui.showHelp(HelpManualPage);
}

void frmMain::runTaskCommand(const TaskCommand& command) {
    Session& session = m_app.session;
    if (command.besideMenu) {
        // Such a command leaves the menu screen open, makes no entry call and shows the window
        // unscaled.
        m_launcher->openShared(command.windowClass, std::nullopt, TaskLauncher::Scaling::None);
        return;
    }
    if (command.edoPage)
        session.gMenuGroup = *command.edoPage;
    closeMenuScreen(Unload::Later);
    const QString windowClass = targetWindowClass(command, session.gNyukinKubun);
    const std::optional<TaskEntry> entry = initEntry(command.call, session);
    // Ctrl and Shift held together open a further window, but only for a command that carries a
    // title for it.
    const bool further =
        !command.furtherTitle.isEmpty() && m_app.keyboard.ctrlHeld() && m_app.keyboard.shiftHeld();
    if (further)
        m_launcher->openFurther(windowClass, command.furtherTitle, entry);
    else
        m_launcher->openShared(windowClass, entry);
}

MenuScreen* frmMain::menuScreen() const {
    // Tries both class names instead of relying on gMenuType. qobject_cast passes null through, so
    // a style that is not open is skipped, and a null result means no menu screen is open.
    for (const MenuStyle style : {MenuStyle::Edo, MenuStyle::Modern}) {
        if (auto* screen =
                qobject_cast<MenuScreen*>(m_app.windows.sharedInstance(menuScreenClass(style))))
            return screen;
    }
    return nullptr;
}

bool frmMain::event(QEvent* event) {
    // A menu command's status tip would replace the list of open windows
    // while a menu is open; the commands carry no tips of their own.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The normal size is the baseline for the ratios in resizeEvent; a minimised or maximised
        // size would distort them.
        if (!isMinimized() && !isMaximized())
            m_previousSize = size();
        m_activated = true;
    }
    QMainWindow::changeEvent(event);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Until the first activation changeEvent has recorded no size to compare with, so earlier
    // resizes are ignored.
    if (!m_activated || isMinimized())
        return;
    MenuScreen* screen = menuScreen();
    const ui::FormLayout* layout = screen ? ui::FormLayout::of(*screen) : nullptr;
    if (isMaximized()) {
        // The menu screen at the program's scale, however often the window
        // is maximised.
        if (layout) {
            const double scale = m_app.session.gScale.toDouble();
            // Dividing by the layout's factor gives the step still needed: a scale of 1.5 with a
            // layout at 1.2 gives 1.25, and a layout already at 1.5 gives 1.
            RescaleMenu(*this, scale / layout->widthFactor(), scale / layout->heightFactor());
        }
        // Leaves m_previousSize alone, so it still holds the last normal size when the window is
        // restored.
        return;
    }
    const QSize previous = m_previousSize;
    m_previousSize = size();
    // An empty previous size could lead to a division by zero below.
    if (previous.isEmpty() || previous == size())
        return;
    // Going from 1000 x 800 to 1200 x 800 passes 1.2 and 1.
    RescaleMenu(*this, double(width()) / previous.width(), double(height()) / previous.height());
}

void frmMain::closeEvent(QCloseEvent* event) {
    // When closeAll reports false, the main window stays open and the program goes on.
    if (!m_app.windows.closeAll()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Quits explicitly, so a separate top-level window does not keep the event loop running.
    QCoreApplication::quit();
}

void frmMain::buildMenus() {
    const QList<BarMenu> menus{
        BarMenu::Nyuryoku, BarMenu::Ichiran, BarMenu::Kigen, BarMenu::Master, BarMenu::Data,
        BarMenu::Donyu,    BarMenu::Window,  BarMenu::Help,  BarMenu::Style,  BarMenu::Other};
    // Indexed by the numeric value of BarMenu, so the names must follow the order of that enum,
    // not the order of the list above.
    const QStringList menuNames{u"mnuFile"_s,    u"mnuEdit"_s, u"Kosin"_s,     u"mnuView"_s,
                                u"datasyori"_s,  u"etc"_s,     u"mnuWindow"_s, u"mnuHelp"_s,
                                u"samplemenu"_s, u"etc2"_s};
    for (const BarMenu barMenu : menus) {
        const QString name = menuNames.at(int(barMenu));
        if (barMenu == BarMenu::Window) {
            // WindowMenu sets its own caption and object name and takes none of the task commands.
            menuBar()->addMenu(new WindowMenu(*m_area, this));
            continue;
        }
        QMenu* menu = menuBar()->addMenu(barMenuCaption(barMenu));
        menu->setObjectName(name);
        for (const TaskCommand& command : taskCommands()) {
            if (command.menu != barMenu)
                continue;
            QAction* action =
                addCommand(*menu, command.name, command.caption, command.shortcutLetter);
            // The lambda keeps a reference to the command, so the list behind taskCommands must
            // live as long as the menus.
            connect(action, &QAction::triggered, this,
                    [this, &command] { runTaskCommand(command); });
        }
        switch (barMenu) {
        case BarMenu::Nyuryoku: {
            menu->addSeparator();
            QAction* exit = addCommand(*menu, u"mnuFileExit"_s, u"終了"_s, 'X');
            // Goes through closeEvent, so leaving by this command can be refused too.
            connect(exit, &QAction::triggered, this, &QWidget::close);
            new ExitKeyOverBoxes(*exit);
            break;
        }
        case BarMenu::Help:
            connect(addCommand(*menu, u"mnuHelpContents"_s, u"操作説明"_s, 'H'),
                    &QAction::triggered, this, &frmMain::openHelpManual);
            connect(addCommand(*menu, u"mnuHelpAbout"_s, u"ﾊﾞｰｼﾞｮﾝ情報"_s), &QAction::triggered,
                    this, &frmMain::showVersionBox);
            break;
        case BarMenu::Style:
            connect(addCommand(*menu, u"samurai"_s, u"江戸風"_s), &QAction::triggered, this,
                    [this] { switchStyle(MenuStyle::Edo); });
            connect(addCommand(*menu, u"modan"_s, u"現代風"_s), &QAction::triggered, this,
                    [this] { switchStyle(MenuStyle::Modern); });
            break;
        default:
            break;
        }
    }
}

void frmMain::openMenuScreen(bool scale) {
    const MenuStyle style = menuStyleOf(m_app.session.gMenuType);
    MenuScreen* screen = nullptr;
    if (style == MenuStyle::Edo)
        screen = new newMenu_frm(m_app, *m_launcher);
    else
        screen = new menu_frm(m_app, *m_launcher);
    // Registered under the same name by which closeMenuScreen and menuScreen look it up.
    m_app.windows.addShared(screen, menuScreenClass(style), ui::WindowKind::Menu);
    QMdiSubWindow* frame = m_area->addSubWindow(screen, Qt::FramelessWindowHint);
    ui::fitFrameToLayout(*screen);
    if (scale)
        FormScale(m_app.session, *screen);
    else
        FormCenter(m_app.session, *screen);
    frame->show();
}

void frmMain::closeMenuScreen(Unload unload) {
    QWidget* screen =
        m_app.windows.sharedInstance(menuScreenClass(menuStyleOf(m_app.session.gMenuType)));
    if (!screen)
        return;
    QWidget& frame = ui::windowFrame(*screen);
    // The close can be refused, and then nothing is deleted. Unload::Now deletes the frame at
    // once, and the screen with it; Unload::Later stops at the close.
    if (frame.close() && unload == Unload::Now)
        delete &frame;
}

void frmMain::subWindowActivated() {
    ShowChildList(*this);
    // The signal also comes when no child window is active any more; then only ShowChildList runs.
    if (QMdiSubWindow* active = m_area->activeSubWindow()) {
        m_app.windows.noteActivated(active->widget());
        if (auto* screen = qobject_cast<MenuScreen*>(active->widget()))
            screen->activate();
    }
}

} // namespace kadrelo::shell
