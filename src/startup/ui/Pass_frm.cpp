/*
 * Takes the program from its start to the main window. load() opens and prepares the database,
 * Enter in the password box leads to checkPassword(), and a match goes on to logIn(). Database
 * steps run through runStep, which shows a failure and drops the database. m_state tells
 * closeEvent whether a close comes from the user or from the code here, so that programEnded is
 * emitted once at most.
 */
#include "startup/ui/Pass_frm.h"

#include "platform/db/DbError.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/WindowScaling.h"
#include "startup/core/BackupTakeover.h"
#include "startup/core/Login.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SeedMasters.h"
#include "startup/core/SettingsLoader.h"
#include "startup/core/ShippedPostalCodes.h"
#include "startup/core/TaxRates.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kadrelo {

Pass_frm::Pass_frm(AppContext& app, os::SingleInstanceGuard& instanceGuard, QString takeoverFolder,
                   std::function<void()> openMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_app(app),
      m_instanceGuard(instanceGuard), m_takeoverFolder(std::move(takeoverFolder)),
      m_openMainWindow(std::move(openMainWindow)), m_message(new QLabel(this)),
      m_ebox(new QLineEdit(this)),
      m_helpImage(new ui::ClickableImage(ui::ClickableImage::Picture::Help,
                                         u"基本操作のヘルプを表示します　(F12)"_s, this)) {
    setObjectName(u"Pass_frm"_s);
    setWindowTitle(u"『VelmoaKadrelo』　"_s);
    m_message->setObjectName(u"Message"_s);
    m_message->setWordWrap(true);
    m_ebox->setObjectName(u"ebox"_s);
    m_ebox->setEchoMode(QLineEdit::Password);
    // The box has the focus and gets the keys first; the filter sees Enter and F12 before the line
    // edit does.
    m_ebox->installEventFilter(this);
    m_helpImage->setObjectName(u"Image1"_s);
    connect(m_helpImage, &ui::ClickableImage::clicked, this, &Pass_frm::openHelp);

    // Never scaled: the window keeps its design size.
    auto* layout = new ui::FormLayout(*this, {6360, 1620});
    layout->add(*m_message, {240, 120, 5040, 600});
    layout->add(*m_ebox, {240, 840, 3000, 360});
    layout->add(*m_helpImage, {5520, 600, 600, 600});
    // The size comes from the layout, so this follows its making.
    setFixedSize(layout->clientSize());
    m_ebox->setFocus();
}

Pass_frm::LoadResult Pass_frm::load() {
    ui::centreWindow(*this, m_app.screen.screenSize());
    const bool firstCopy = m_instanceGuard.acquire();
    // A further copy goes on only while Shift and Ctrl are both held; otherwise it ends here,
    // before the database is opened.
    if (!firstCopy && !(m_app.keyboard.shiftHeld() && m_app.keyboard.ctrlHeld()))
        return LoadResult::EndProgram;
    if (!runStep([&] { loadSession(firstCopy); })) {
        // The caller learns of the end from the result, not from programEnded; Done keeps a later
        // close from emitting it.
        m_state = State::Done;
        return LoadResult::EndProgram;
    }
    return LoadResult::WaitForPassword;
}

void Pass_frm::loadSession(bool firstCopy) {
    m_app.session.gOS = u"WinNT"_s;
    // The wait window appears only if OpenDB calls back for a repair. It is closed below after
    // success, and by runStep when OpenDB throws.
    OpenedDatabase opened = OpenDB(m_app.dataFolder, [this] {
        ShowWait(m_app.ui, u"データベースを修復しています。しばらくお待ち下さい。"_s);
    });
    m_app.session.gDB = std::move(opened.db);
    if (opened.repair) {
        HideWait(m_app.ui);
        ShowAlert(m_app.ui, repairNotice(*opened.repair));
    }
    // A takeover replaces the file under the running copies' feet, so it is
    // offered only to the one copy that runs alone.
    if (firstCopy)
        offerBackup();
    // After the takeover, so the fixed rows go into the database that stays in use.
    SeedMasters(m_app.session.db());
    // Only a database error is passed over, and the login goes on without the list; any other
    // exception still ends the start.
    try {
        fillEmptyPostalDictionary(m_app.session.db());
    } catch (const db::DbError&) {
        // Another copy holds the file: the list goes in at a later start.
    }
    m_message->setText(loginPrompt(m_app.session.db()));
}

void Pass_frm::offerBackup() {
    const TakeoverOutcome outcome = ImportBackup(
        m_app.session.gDB, {m_app.dataFolder, m_takeoverFolder}, m_app.session.now(), [this] {
            return AskYesNo(m_app.ui, u"バックアップを取込みますか"_s, u"はい"_s, u"いいえ"_s);
        });
    // Tested apart from the reason below, so one takeover can show both messages.
    if (outcome.repair)
        ShowAlert(m_app.ui, repairNotice(*outcome.repair));
    if (!outcome.reason.isEmpty())
        ShowAlert(m_app.ui, takeoverFailureText(outcome));
}

// Catches every std::exception, where runReported lets all but two types pass. The text is
// gathered in the handlers and shown after them, and the wait window is closed first so that it
// does not stay up beside the box. The session has no database after a failure, so callers must
// end the program and not go on to session.db().
bool Pass_frm::runStep(const std::function<void()>& step) {
    QString failure;
    try {
        step();
        return true;
    } catch (const db::DbError& error) {
        failure = openFailureText(error.numberValue(), error.description());
    } catch (const std::exception& error) {
        failure =
            openFailureText(static_cast<int>(db::ErrorNo::Other), QString::fromUtf8(error.what()));
    }
    HideWait(m_app.ui);
    m_app.ui.messageBox(failure, u"エラー"_s, ui::BoxIcon::Critical);
    m_app.session.gDB.reset();
    return false;
}

QString Pass_frm::prompt() const {
    return m_message->text();
}

void Pass_frm::checkPassword() {
    // Only a starting value: when the check throws, the function returns before reading it.
    LoginCheck check = LoginCheck::Mismatch;
    if (!runStep([&] { check = checkLogin(m_app.session.db(), m_ebox->text()); })) {
        endProgram();
        return;
    }
    switch (check) {
    case LoginCheck::Match:
        logIn();
        return;
    case LoginCheck::Mismatch:
        endProgram(u"パスワードが異なります。"_s);
        return;
    case LoginCheck::NoPasswordStored:
        endProgram(u"ログインのパスワードがデータベースにないため、ログインできません。"
                   u"データベースの修復で失われた可能性があります。"_s);
        return;
    }
}

void Pass_frm::logIn() {
    const bool handedOver = runStep([this] {
        // Settings and tax rates are loaded before the main window opens, so it finds them in the
        // session.
        LoadSettings(m_app.session, m_app.screen.screenSize());
        LoadZei(m_app.session);
        // The main window is shown before this one closes, so the program
        // never runs for a moment without a window.
        m_openMainWindow();
    });
    if (!handedOver) {
        endProgram();
        return;
    }
    // Set before close(), or closeEvent would take this for the user giving up and end the
    // program.
    m_state = State::Done;
    close();
}

void Pass_frm::endProgram(const QString& message) {
    // Closing keeps closeEvent from calling leaveProgram, so the message is shown and closed
    // before the database is released and the signal goes out.
    m_state = State::Closing;
    close();
    if (!message.isEmpty())
        m_app.ui.messageBoxWithHelp(message, u"Kadrelo"_s, HelpContextId);
    leaveProgram();
}

void Pass_frm::leaveProgram() {
    m_state = State::Done;
    // Released before the signal, so whoever receives it finds the database closed already.
    m_app.session.gDB.reset();
    Q_EMIT programEnded();
}

void Pass_frm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The close box or Alt+F4 while the window waits for the password.
    if (m_state == State::Waiting)
        leaveProgram();
}

void Pass_frm::openHelp() {
    m_app.ui.showHelp(HelpContextId);
    m_ebox->setFocus();
}

void Pass_frm::keyPressEvent(QKeyEvent* event) {
    // Reached when the focus is not in the password box, whose own F12 the event filter takes.
    if (event->key() == Qt::Key_F12) {
        openHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Pass_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_ebox) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            checkPassword();
            // True stops the key here; the line edit does not see it.
            return true;
        }
        if (key->key() == Qt::Key_F12) {
            openHelp();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kadrelo
