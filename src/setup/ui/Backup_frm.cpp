/*
 * Offers a folder box with start and cancel buttons and runs the backup from the start button. The
 * steps have a fixed order: refuse a blank folder, close the other windows, store a changed
 * folder, make the copy, release the database, report and end the program. A blank folder, a
 * window that stays open or a failed store returns early with the program still running. Once the
 * copy has been tried, the program ends whether it succeeded or not.
 */
#include "setup/ui/Backup_frm.h"

#include "platform/text/Blanks.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowFrame.h"
#include "setup/core/DatabaseBackup.h"
#include "startup/core/SettingsStore.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr ui::TwipsSize DesignSize{6180, 2280};
constexpr int BackupFolderCode = 3;

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Backup_frm::Backup_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent), m_endProgram([] { QCoreApplication::quit(); }) {
    setWindowTitle(u"BackUp"_s);
    ui::FormBuilder b(*this, DesignSize);
    QLabel* heading = b.label(u" データのバックアップを行います。"_s, {120, 120, 5280, 360});
    heading->setObjectName(u"Label1"_s);
    heading->setStyleSheet(u"color: white; background-color: blue;"_s);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"バックアップのヘルプを表示します　(F12)"_s,
                {5520, 60, 480, 480});
    help->setObjectName(u"Image2"_s);
    connect(help, &ui::ClickableImage::clicked, this, &Backup_frm::onF12);
    m_eBack = b.box({{120, 720, 5880, 330}});
    m_eBack->setObjectName(u"eBack"_s);
    // Enter in this box is handled by eventFilter, which moves to the start button, so the general
    // Enter navigation is turned off for it.
    setEnterNavigation(*m_eBack, false);
    m_eBack->installEventFilter(this);
    m_start = b.button(u"開始"_s, {2880, 1320, 1440, 420}, ui::TabStop::Yes);
    m_start->setObjectName(u"Command"_s);
    m_start->installEventFilter(this);
    m_cancel = b.button(u"キャンセル"_s, {4440, 1320, 1440, 420}, ui::TabStop::Yes);
    m_cancel->setObjectName(u"Command2"_s);
    connect(m_start, &QPushButton::clicked, this, &Backup_frm::startBackup);
    connect(m_cancel, &QPushButton::clicked, this, &Backup_frm::closeWindow);
    m_eBack->setText(
        setup::proposedBackupFolder(app.session.gBackupPath, app.dataFolder, QDir::homePath()));
}

void Backup_frm::init(const TaskArgument&) {
    m_eBack->setFocus();
}

bool Backup_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_eBack && isEnterKey(key)) {
            m_start->setFocus();
            return true;
        }
        if (watched == m_start && key == Qt::Key_Escape) {
            closeWindow();
            return true;
        }
    }
    return WorkWindow::eventFilter(watched, event);
}

bool Backup_frm::closeOtherWindows() {
    // Stops at the first window that refuses; those closed before it stay closed.
    for (QWidget* window : app().windows.loadedWindows()) {
        if (window != this && !ui::windowFrame(*window).close())
            return false;
    }
    return true;
}

void Backup_frm::startBackup() {
    Session& session = app().session;
    // Taken once at the start, so the time handed to the copy does not depend on how long closing
    // the windows takes.
    const QDateTime now = session.now();
    const QString typed = m_eBack->text();
    // Refused before any window is closed or anything is stored.
    if (trimBlanks(typed).isEmpty()) {
        ShowAlert(ui(), setup::noBackupFolderText());
        m_eBack->setFocus();
        return;
    }
    if (!closeOtherWindows())
        return;
    // An unchanged folder needs no write. When the write fails the backup stops here, before any
    // copy is made.
    if (typed != session.gBackupPath &&
        !runStep([&] { writeSetting(db(), SettingsTable::User, BackupFolderCode, typed); }))
        return;
    const QString folder = setup::backupFolderOf(typed);
    ShowWait(ui(), u"バックアップしています…"_s);
    const std::optional<QString> copy = setup::backupDatabase(db(), folder, now);
    HideWait(ui());
    // The copy needs the open database, so the session lets go of it only now. Nothing after this
    // line may use it through the session.
    session.gDB.reset();
    ShowAlert(ui(), copy ? setup::backupDoneText(folder) : setup::backupFailedText());
    m_endProgram();
}

} // namespace kadrelo
