// The message and question windows are made afresh for every call and gone
// when it returns, so each question starts from its first choice. The wait
// window lives from showWait to hideWait and the help window for the whole
// run, so a second call reuses them.
#include "platform/ui/QtUiServices.h"

#include "platform/ui/Alert_frm.h"
#include "platform/ui/Confirm_frm.h"
#include "platform/ui/FileFilters.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Message_frm.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

// Message boxes the program gives no title carry the application title.
constexpr char16_t ApplicationTitle[] = u"Kadrelo";

// The return after the switch covers a value that is none of the enumerators.
QMessageBox::Icon boxIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None:
        return QMessageBox::NoIcon;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString boxTitle(const QString& title) {
    return title.isEmpty() ? QString::fromUtf16(ApplicationTitle) : title;
}

} // namespace

QtUiServices::QtUiServices(const QString& dataFolder, os::AccessoryLauncher accessories)
    : m_dataFolder(dataFolder), m_accessories(std::move(accessories)) {}

// A window already destroyed together with the dialog parent has left its guard null, and deleting
// null does nothing, so neither is deleted twice.
QtUiServices::~QtUiServices() {
    delete m_wait;
    delete m_help;
}

// The scaling runs on the finished window but before exec, so the user never sees it at its
// unscaled size.
void QtUiServices::showAlert(const QString& message) {
    Alert_frm window(message, m_dialogParent);
    if (m_scale)
        m_scale(window);
    window.exec();
}

bool QtUiServices::askYesNo(const QString& question, const QString& firstChoice,
                            const QString& secondChoice) {
    Confirm_frm window(question, firstChoice, secondChoice, m_dialogParent);
    if (m_scale)
        m_scale(window);
    window.exec();
    // The result of exec is not used: however the window was ended, the answer is the choice it
    // holds at that moment.
    return window.firstChoiceSelected();
}

// While a wait window is open, another call only changes its text. The dialog parent is read when
// the window is made, so a parent set later counts from the next window on.
void QtUiServices::showWait(const QString& message) {
    if (!m_wait) {
        m_wait = new Message_frm(m_dialogParent);
    }
    m_wait->showMessage(message);
}

// Deleting the window clears the guard, so a repeated call does nothing and the next showWait
// makes a new window.
void QtUiServices::hideWait() {
    delete m_wait;
}

// Makes the window on the first call and only moves it on later ones, so a caption passed later is
// ignored. The cancelled state stays with the dialog because nothing here resets it: after a stop,
// calls go on returning false until hideProgress removes the window.
bool QtUiServices::showProgress(const QString& caption, int done, int total) {
    if (!m_progress) {
        m_progress = new QProgressDialog(m_dialogParent);
        m_progress->setWindowTitle(caption);
        m_progress->setCancelButtonText(u"中止"_s);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(0);
        // By default the dialog resets and hides itself on reaching its maximum. With both
        // switched off it stays until hideProgress, even when done equals total.
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
    }
    // Range and label, such as "3/10", are set before the value, because moving the value lets
    // events run and the window may be painted then.
    m_progress->setRange(0, total);
    m_progress->setLabelText(QString::number(done) + u'/' + QString::number(total));
    // A modal progress window takes the events waiting, Esc and 中止 among
    // them, as its value moves.
    m_progress->setValue(done);
    return !m_progress->wasCanceled();
}

// The next showProgress starts with a new window, its own caption and no cancelled state.
void QtUiServices::hideProgress() {
    delete m_progress;
}

void QtUiServices::messageBox(const QString& text, const QString& title, BoxIcon icon) {
    QMessageBox box(boxIcon(icon), boxTitle(title), text, QMessageBox::Ok, m_dialogParent);
    box.exec();
}

void QtUiServices::messageBoxWithHelp(const QString& text, const QString& title,
                                      int helpContextId) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Ok | QMessageBox::Help,
                    m_dialogParent);
    // Help opens the page and leaves the box open, so the box's own
    // closing on a button press is taken off the Help button.
    QAbstractButton* help = box.button(QMessageBox::Help);
    help->disconnect(&box);
    QObject::connect(help, &QAbstractButton::clicked, &box,
                     [this, helpContextId] { showHelp(helpContextId); });
    // F1 does the same as the Help button while the box is the active window. The shortcut is a
    // child of the box but lives on the stack; being declared after the box it is destroyed first,
    // so the box does not try to delete it.
    QShortcut f1(QKeySequence(Qt::Key_F1), &box);
    QObject::connect(&f1, &QShortcut::activated, &box,
                     [this, helpContextId] { showHelp(helpContextId); });
    box.exec();
}

// Only the OK button gives true; Escape and the close box count as Cancel.
bool QtUiServices::confirmBox(const QString& text, const QString& title, BoxIcon icon) {
    QMessageBox box(boxIcon(icon), boxTitle(title), text, QMessageBox::Ok | QMessageBox::Cancel,
                    m_dialogParent);
    return box.exec() == QMessageBox::Ok;
}

int QtUiServices::execModal(QDialog& dialog) {
    return dialog.exec();
}

QString QtUiServices::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) {
    QFileDialog dialog(ownerOr(parent), caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    applyNameFilters(dialog, filter);
    // A cancelled dialog gives an empty string, which callers must treat as no choice.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// The file mode stays at Qt's default, so a name that does not exist yet can be chosen. Cancel
// gives an empty string, as in openFileName.
QString QtUiServices::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) {
    QFileDialog dialog(ownerOr(parent), caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    applyNameFilters(dialog, filter);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// True means the desktop took the request, not that the page was opened successfully.
bool QtUiServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool QtUiServices::openLocalFile(const QString& path) {
    // fromLocalFile keeps characters such as # as part of the file name; parsed as an address,
    // "a#1.pdf" would lose everything after the "a" to the fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtUiServices::startAccessory(Accessory accessory) {
    return m_accessories.start(accessory);
}

// One window serves every call: a second call changes the page of the open window. Since show does
// nothing for a window already visible, raise and activateWindow are needed to bring it out from
// behind others.
void QtUiServices::showHelp(int contextId) {
    if (!m_help) {
        m_help = new HelpWindow(m_dataFolder, m_dialogParent);
    }
    m_help->showContext(contextId);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

} // namespace kadrelo::ui
