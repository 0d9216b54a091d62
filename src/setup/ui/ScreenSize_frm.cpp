/*
 * Lets the user type the screen scale and stores it once it is confirmed. The stored text is read
 * when the window is built and put into the box on each focus-in. Enter only converts and checks
 * the text, while leaving the box or pressing the button runs confirm, which checks again, saves
 * and closes. Text out of range empties the box and keeps the window open.
 */
#include "setup/ui/ScreenSize_frm.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "setup/core/ScaleSetting.h"
#include "startup/ui/AppContext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr ui::TwipsSize DesignSize{6420, 2085};

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Leaving the box by the user's move confirms it; a window closing or
// losing its activation does not.
bool isUserMove(Qt::FocusReason reason) {
    // Other reasons are left out on purpose: opening the box's context menu, for example, takes
    // the focus with PopupFocusReason and must not save.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason;
}

} // namespace

ScreenSize_frm::ScreenSize_frm(AppContext& app, QWidget* parent) : AppWindow(app, 0, parent) {
    keepSystemBackground();
    setWindowTitle(u"画面サイズ"_s);
    ui::FormBuilder b(*this, DesignSize);
    b.title(u"画面サイズ"_s, {240, 120, 3000, 360}, 11.25);
    QLabel* note = b.label(u"画面サイズ (最大=1 ～ 0.8 ) これより小さいと入力不可"_s,
                           {1080, 1080, 4800, 285}, 9);
    note->setObjectName(u"message"_s);
    // The dark grey of the design (colour number 4210752).
    note->setStyleSheet(u"color: #404040;"_s);
    m_ebox = b.box({{1080, 570, 3975, 285}});
    m_ebox->setObjectName(u"ebox"_s);
    setEnterNavigation(*m_ebox, false);
    m_ebox->installEventFilter(this);
    // The button confirms without taking the focus, so the box's own
    // confirmation does not run twice.
    m_set = b.button(u"設定"_s, {5235, 585, 630, 345}, ui::TabStop::No);
    m_set->setObjectName(u"Command1"_s);
    m_set->setFocusPolicy(Qt::NoFocus);
    connect(m_set, &QPushButton::clicked, this, &ScreenSize_frm::confirm);
    // Read before init sets the focus, because the focus-in handler copies this text into the box.
    runStep([&] { m_savedScale = setup::storedScaleText(db()); });
}

void ScreenSize_frm::init(const TaskArgument&) {
    m_ebox->setFocus(Qt::OtherFocusReason);
}

bool ScreenSize_frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ebox) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // This replaces whatever was in the box, so unsaved text is lost when the focus comes
            // back.
            m_ebox->setText(m_savedScale);
            m_ebox->selectAll();
            break;
        case QEvent::FocusOut:
            if (isUserMove(static_cast<QFocusEvent*>(event)->reason()))
                QMetaObject::invokeMethod(this, &ScreenSize_frm::confirm, Qt::QueuedConnection);
            break;
        case QEvent::KeyPress:
            if (isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
                // Enter does not save. It leaves the converted text in the box, or an empty box,
                // and the focus stays.
                acceptTyped();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return WorkWindow::eventFilter(watched, event);
}

bool ScreenSize_frm::acceptTyped() {
    // The converted text goes back into the box before the range check, and confirm saves from the
    // box, so what is stored is what was checked. "0.8" stays, while "1.5" is cleared.
    m_ebox->setText(setup::scaleTextAsTyped(m_ebox->text()));
    if (setup::isScaleInRange(m_ebox->text()))
        return true;
    m_ebox->clear();
    return false;
}

void ScreenSize_frm::confirm() {
    // The check is repeated because the box can be left without Enter. If saving fails, the window
    // stays open with the text in place.
    if (!acceptTyped())
        return;
    if (runStep([&] { setup::saveScale(app().session, m_ebox->text()); }))
        closeWindow();
}

} // namespace kadrelo
