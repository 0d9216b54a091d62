// Placed at a fixed spot near the top left of the screen and never scaled or
// centred. A window that was just shown is painted only once the window
// system has exposed it, so showMessage lets the pending events run (user
// input excluded: the work that follows must not be interrupted) and then
// paints the window before it returns.
#include "platform/ui/Message_frm.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/TwipsGeometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

Message_frm::Message_frm(QWidget* parent)
    : QWidget(parent, Qt::Window), m_message(new QLabel(this)) {
    setObjectName(u"Message_frm"_s);
    useCloseOnlyFrame(*this);
    setWindowTitle(u"Zuq Computer"_s);
    resize(TwipsSize{6630, 780}.toPixels(1, 1));

    addIconImage(*this, style()->standardIcon(QStyle::SP_MessageBoxInformation),
                 TwipsRect{120, 150, 480, 480}.toPixels(1, 1));

    m_message->setObjectName(u"Message"_s);
    m_message->setGeometry(TwipsRect{720, 210, 5790, 360}.toPixels(1, 1));
    m_message->setFont(designFont(11.25));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setTextFormat(Qt::PlainText);
}

void Message_frm::showMessage(const QString& message) {
    m_message->setText(message);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft() + QPoint(twipsToPixels(2250), twipsToPixels(5400)));
    }
    show();
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

} // namespace kadrelo::ui
