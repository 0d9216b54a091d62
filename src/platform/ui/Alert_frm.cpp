// Laid out at its design sizes in twips. The label wraps its text; when the
// window is shown, a text that needs more lines than the design holds grows
// the label, and the window and OK with it, so no message is ever cut (up to
// the height of the screen). OK is the only control that takes the focus, so
// Enter or Space closes the window.
#include "platform/ui/Alert_frm.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/TwipsGeometry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

Alert_frm::Alert_frm(const QString& message, QWidget* parent)
    : PlainKeysDialog(parent), m_message(new QLabel(message, this)),
      m_ok(new QPushButton(u"OK"_s, this)) {
    setObjectName(u"Alert_frm"_s);
    setWindowTitle(u"メッセージ"_s);
    // Laid out from its design in twips, so the session's scaling scales it whole.
    auto* layout = new FormLayout(*this, TwipsSize{5970, 1530});

    const TwipsRect imagePlace{180, 180, 480, 480};
    layout->add(*addIconImage(*this, style()->standardIcon(QStyle::SP_MessageBoxInformation),
                              imagePlace.toPixels(1, 1)),
                imagePlace);

    m_message->setObjectName(u"Message"_s);
    m_message->setFont(designFont(11.25));
    layout->add(*m_message, TwipsRect{840, 180, 4965, 540});
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setTextFormat(Qt::PlainText);

    m_ok->setObjectName(u"Btn"_s);
    m_ok->setFont(designFont(9.75));
    layout->add(*m_ok, TwipsRect{4590, 870, 1215, 390});
    m_ok->setAutoDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Alert_frm::showEvent(QShowEvent* event) {
    fitMessage();
    PlainKeysDialog::showEvent(event);
}

void Alert_frm::fitMessage() {
    int missing = m_message->heightForWidth(m_message->width()) - m_message->height();
    // The window's frame and the screen's panels take some of the room.
    const int room = screen()->availableGeometry().height() * 9 / 10 - height();
    missing = std::min(missing, room);
    growDesign(*this, {0, missing}, {m_message}, {m_ok});
}

} // namespace kadrelo::ui
