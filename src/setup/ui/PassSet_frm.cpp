/*
 * Changes the login password in two steps. Opening the window reads the stored password into
 * m_stored, and Enter in the old-password box compares the typed text with it and leads to the new
 * one. Saving hands the stored value and both typed texts to changeLoginPassword, which decides
 * the outcome itself. That second check is needed because Tab or the mouse can reach the new
 * password without Enter.
 */
#include "setup/ui/PassSet_frm.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "setup/core/PasswordChange.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr ui::TwipsSize DesignSize{6540, 2865};
constexpr ui::FormRows Rows{720, 480, 330};
constexpr double LabelLeft = 1200;
constexpr double BoxLeft = 2520;
constexpr double BoxWidth = 2400;

const QString WrongPassword = u"パスワードが異なります。"_s;

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PassSet_frm::PassSet_frm(AppContext& app, QWidget* parent) : AppWindow(app, HelpContextId, parent) {
    keepSystemBackground();
    setWindowTitle(u"パスワード"_s);
    ui::FormBuilder b(*this, DesignSize, Rows);
    b.label(u"パスワード設定"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    m_help = b.image(ui::ClickableImage::Picture::Help,
                     u"パスワード設定のヘルプを表示します　(F12)"_s, {5880, 120, 480, 480});
    m_help->setObjectName(u"Image1"_s);
    b.labels({{u"旧パスワード"_s, b.at(0, LabelLeft, 1200)},
              {u"新パスワード"_s, b.at(1, LabelLeft, 1200)}});
    // The number i is at once the row, the object name and the index in m_ebox: 0 for the old
    // password, 1 for the new one.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = b.box({b.at(i, BoxLeft, BoxWidth)});
        box->setObjectName(u"ebox%1"_s.arg(i));
        box->setEchoMode(QLineEdit::Password);
        // Enter has this window's own meaning in both boxes.
        setEnterNavigation(*box, false);
        // eventFilter gives Enter its meaning here, so the window has to watch both boxes itself.
        box->installEventFilter(this);
        m_ebox.at(i) = box;
    }
    m_close = b.button(u"閉じる"_s, {2520, 1800, 1200, 420}, ui::TabStop::Yes);
    m_save = b.button(u"保存(F10)"_s, {3840, 1800, 1200, 420}, ui::TabStop::Yes);
    connect(m_close, &QPushButton::clicked, this, &PassSet_frm::closeWindow);
    connect(m_save, &QPushButton::clicked, this, &PassSet_frm::onF10);
    connect(m_help, &ui::ClickableImage::clicked, this, &PassSet_frm::onF12);
}

void PassSet_frm::init(const TaskArgument&) {
    // Read once per opening; the Enter check and the save both compare against this copy.
    runStep([&] { m_stored = setup::storedLoginPassword(db()); });
    ui::FocusSelect(*m_ebox[0]);
}

void PassSet_frm::onF10() {
    // Any alert is shown inside this call, before the window closes.
    PassSetSave();
    closeWindow();
}

bool PassSet_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == m_ebox[0]) {
            oldPasswordEntered();
            return true;
        }
        // Enter in the new password is swallowed: it neither saves nor moves the focus.
        if (watched == m_ebox[1])
            return true;
    }
    return WorkWindow::eventFilter(watched, event);
}

void PassSet_frm::oldPasswordEntered() {
    // On a mismatch the typed text stays in the box. On a match the new-password box gets the
    // focus with its content selected.
    if (!setup::oldPasswordMatches(m_stored, m_ebox[0]->text())) {
        ShowAlert(ui(), WrongPassword);
        m_ebox[0]->setFocus();
        return;
    }
    ui::FocusSelect(*m_ebox[1]);
}

void PassSet_frm::PassSetSave() {
    // Starting from Unchanged means that a step which fails before assigning a result does not
    // also raise the wrong-password alert.
    setup::PasswordChange outcome = setup::PasswordChange::Unchanged;
    runStep([&] {
        outcome = setup::changeLoginPassword(db(), m_stored, m_ebox[0]->text(), m_ebox[1]->text());
    });
    if (outcome == setup::PasswordChange::WrongOldPassword)
        ShowAlert(ui(), WrongPassword);
}

} // namespace kadrelo
