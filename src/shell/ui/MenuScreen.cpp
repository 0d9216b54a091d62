/*
 * Builds a menu screen from its layout and carries out what its pictures are clicked for. The
 * constructor creates the picture cells and text boxes and connects their signals; from then on
 * the page is kept in the session, reached through state(), and derived screens change the
 * pictures with the protected setters. jobHover and jobClick ask the menu core what should happen
 * and apply the answer. Activation queues the first-start check, which may itself choose a job and
 * so close the screen.
 */
#include "shell/ui/MenuScreen.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/WindowFrame.h"
#include "shell/core/FirstStart.h"
#include "shell/core/MenuLinks.h"
#include "shell/ui/MenuScreenDesign.h"
#include "shell/ui/PictureCell.h"
#include "shell/ui/TaskLauncher.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FormScaling.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

constexpr qreal BoxPoints = 9.75;
// An OLE colour holds blue, green and red from the high byte down, so this is red FF, green FF,
// blue C0: a pale yellow.
constexpr std::uint32_t NewsColour = 0x00C0FFFF;

// Makes the name of one control in an array, for example Image0(2) from Image0 and 2.
QString indexed(const QString& name, int index) {
    return u"%1(%2)"_s.arg(name).arg(index);
}

QPlainTextEdit* makeTextBox(QWidget& parent, const QString& name, std::uint32_t colour) {
    auto* box = new QPlainTextEdit(&parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    // A click on the box leaves the focus where it was, so the keys still reach keyPressEvent of
    // the screen.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(ui::designFont(BoxPoints));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ui::colorFromOle(colour));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace

MenuScreen::MenuScreen(AppContext& app, TaskLauncher& launcher, MenuStyle style,
                       const MenuScreenLayout& layout)
    : m_app(app), m_launcher(launcher), m_style(style) {
    setObjectName(menuScreenClass(style));
    setWindowTitle(u"メニュー"_s);
    setFocusPolicy(Qt::StrongFocus);

    Session& session = app.session;
    session.gMenuType = style == MenuStyle::Edo ? 1 : 0;
    const QSize screen = app.screen.screenSize();
    session.gScreenX = screen.width();
    session.gScreenY = screen.height();
    // A request to keep an Excel copy of the documents lasts until a menu
    // screen loads again.
    session.gExcelSave = 0;

    auto* form = new ui::FormLayout(*this, MenuScreenSize);
    auto* background = new PictureCell(style, {ArtPiece::Background}, this);
    form->add(*background, {0, 0, MenuScreenSize.width, MenuScreenSize.height});

    // Making the groups children of the panel counts their places from its corner and draws them
    // above it. Without a panel they sit on the background.
    QWidget* groupHolder = background;
    if (layout.groupPanel) {
        groupHolder = new PictureCell(style, {ArtPiece::GroupPanel}, background);
        groupHolder->setObjectName(u"Picture1(0)"_s);
        form->add(*groupHolder, *layout.groupPanel);
    }
    for (int group = 0; group < MenuGroupCount; ++group) {
        auto* image = new PictureCell(style, {ArtPiece::Group, group}, groupHolder);
        image->setObjectName(indexed(u"Image0"_s, group));
        form->add(*image, layout.groups.at(group));
        // The number is captured by value because the loop variable is gone by the time of a
        // click.
        connect(image, &PictureCell::clicked, this, [this, group] { groupClick(group); });
        m_groups.at(group) = image;
    }
    for (int cell = 0; cell < MenuCellCount; ++cell) {
        // Group 0 is just a start value: the cell stays hidden until showJobCells gives it its
        // picture.
        auto* image = new PictureCell(style, {ArtPiece::Job, 0, cell}, background);
        image->setObjectName(indexed(layout.jobName, cell));
        image->hide();
        form->add(*image, layout.jobs.at(cell));
        connect(image, &PictureCell::clicked, this, [this, cell] { jobClick(cell); });
        connect(image, &PictureCell::pointerMoved, this, [this, cell] { jobHover(cell); });
        m_jobs.at(cell) = image;
    }
    m_title = new PictureCell(style, {ArtPiece::Title}, background);
    m_title->setObjectName(layout.titleName);
    form->add(*m_title, layout.title);

    m_description = makeTextBox(*background, u"eMsg"_s, layout.descriptionColour);
    form->add(*m_description, layout.description);
    m_news = makeTextBox(*background, u"eNews(0)"_s, NewsColour);
    m_news->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_news->setVisible(layout.newsShown);
    form->add(*m_news, layout.news);

    auto* association = new PictureCell(style, {ArtPiece::AssociationLink}, background);
    association->setObjectName(layout.associationName);
    association->setCursor(Qt::PointingHandCursor);
    form->add(*association, layout.associationLink);
    connect(association, &PictureCell::clicked, this, &MenuScreen::associationLinkClick);
    auto* maker = new PictureCell(style, {ArtPiece::MakerLink}, background);
    maker->setObjectName(u"zuqImage"_s);
    maker->setCursor(Qt::PointingHandCursor);
    form->add(*maker, layout.makerLink);
    connect(maker, &PictureCell::clicked, this, &MenuScreen::makerLinkClick);
}

// Puts out the cell that was lit, then lights and describes the new one. Either half may be
// missing from the change, and without a change nothing is redrawn.
void MenuScreen::jobHover(int cell) {
    const std::optional<HoverChange> change = hoverJob(state(), cell);
    if (!change)
        return;
    if (change->offCell)
        m_jobs.at(*change->offCell)->setArt({ArtPiece::Job, state().group, *change->offCell});
    if (change->onCell) {
        m_jobs.at(*change->onCell)->setArt({ArtPiece::Job, state().group, *change->onCell, true});
        // The cell to light has to be one that holds a job, since its entry is read without a
        // test.
        m_description->setPlainText(menuJobAt(state().group, *change->onCell)->description);
    }
}

// Opens the window of the chosen job and then closes this screen. A cell for which chooseJob gives
// no job does nothing.
void MenuScreen::jobClick(int cell) {
    const MenuJob* job = chooseJob(state(), cell);
    if (!job)
        return;
    // The result is used directly below, so a job in the menu needs a matching task command.
    const TaskCommand* command = findTaskCommand(job->command);
    const QWidget* opened =
        m_launcher.openShared(targetWindowClass(*command, m_app.session.gNyukinKubun),
                              initEntry(job->call, m_app.session));
    // The screen goes once the window is there (a window that could not be
    // loaded leaves it in place); it is unloaded after this click. The
    // status bar, written when the window came forward, stops listing it.
    if (!opened)
        return;
    // Looked up before the close, while the screen still sits in the main window; the list is
    // written after it.
    auto* mainWindow = qobject_cast<QMainWindow*>(window());
    ui::windowFrame(*this).close();
    if (mainWindow)
        ShowChildList(*mainWindow);
}

void MenuScreen::associationLinkClick() {
    openLink(associationUrl());
}

void MenuScreen::makerLinkClick() {
    openLink(makerUrl());
}

// Clears the old description, lets the derived screen take its step, and only then looks at the
// size. A minimised or maximised screen stops there, keeping its news text and skipping the
// first-start check. Qt drops the queued check if the screen is destroyed before it runs.
void MenuScreen::activate() {
    clearDescription();
    onActivated();
    if (ui::isMinimised(*this) || ui::isMaximised(*this))
        return;
    m_news->clear();
    // After the activation has run its course: the check may close this
    // screen and open another window.
    QMetaObject::invokeMethod(this, &MenuScreen::firstStartCheck, Qt::QueuedConnection);
}

QString MenuScreen::description() const {
    return m_description->toPlainText();
}

// Made anew for each call, but its group refers to the stored value, so the assignment in
// firstStartCheck outlasts the temporary.
PageState MenuScreen::state() const {
    return pageState(m_app.session, m_style);
}

void MenuScreen::clearDescription() {
    m_description->clear();
}

// A number outside the groups is ignored, as at() would throw on it.
void MenuScreen::setGroupPicture(int group, bool on) {
    if (group >= 0 && group < MenuGroupCount)
        m_groups.at(group)->setArt({ArtPiece::Group, group, 0, on});
}

void MenuScreen::setTitlePicture(int group) {
    m_title->setArt({ArtPiece::Title, group});
}

// A highlighted number that matches no cell of the page leaves the whole page in its off pictures.
void MenuScreen::showJobCells(int group, int highlighted) {
    for (int cell = 0; cell < MenuCellCount; ++cell) {
        PictureCell& image = *m_jobs.at(cell);
        const bool holdsJob = menuJobAt(group, cell) != nullptr;
        // An empty cell goes back to the plain start picture, so it holds nothing of the page
        // shown before.
        image.setArt(holdsJob ? Art{ArtPiece::Job, group, cell, cell == highlighted}
                              : Art{ArtPiece::Job});
        image.setVisible(holdsJob);
    }
}

void MenuScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_F12) {
        m_app.ui.showHelp(HelpContextId);
        return;
    }
    // Other modifiers, such as the keypad flag, are masked out before the comparison. Alt is kept,
    // so Ctrl+Shift+Alt doesn't count as the hidden combination.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The key ends here whether or not the derived screen has a use for it.
        hiddenKey(event->key());
        return;
    }
    // The base class ignores the key, which lets it travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

// Runs from the event loop, when the screen may already be hidden; that is tested first, so the
// database isn't asked in vain.
void MenuScreen::firstStartCheck() {
    if (!isVisible() || !officeRecordMissing(m_app.session.db()))
        return;
    // The group has to be set before the click, because jobClick looks the cell up on the current
    // page.
    state().group = OfficeGroup;
    jobClick(OfficeCell);
}

// An empty address makes the link do nothing.
void MenuScreen::openLink(const QString& address) {
    if (!address.isEmpty())
        m_app.ui.openUrl(QUrl(address));
}

} // namespace kadrelo::shell
