// Every activation gives the focus to OK, so Enter at once takes the choice
// already selected; the user moves between the choices with the mouse, the
// arrow keys or Tab. The close box (or Alt+F4) selects the second choice
// before the window goes, so a question closed without an answer never
// counts as the first choice, whatever was selected before. When shown, the
// window widens for a question or a choice longer than its design holds.
#include "platform/ui/Confirm_frm.h"
#include "platform/ui/CaptionFrame.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/TwipsGeometry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

// &H00C00000: the dark blue of the question.
const QColor QuestionColor{0x00, 0x00, 0xC0};

} // namespace

Confirm_frm::Confirm_frm(const QString& question, const QString& firstChoice,
                         const QString& secondChoice, QWidget* parent)
    : PlainKeysDialog(parent), m_frame(new CaptionFrame(question, this)),
      m_first(new QRadioButton(firstChoice, m_frame)),
      m_second(new QRadioButton(secondChoice, m_frame)), m_ok(new QPushButton(u"OK"_s, this)) {
    setObjectName(u"Confirm_frm"_s);
    setWindowTitle(u"選択"_s);
    // Laid out from its design in twips, so the session's scaling scales it whole.
    auto* layout = new FormLayout(*this, TwipsSize{6600, 2205});

    const TwipsRect imagePlace{180, 240, 480, 480};
    layout->add(*addIconImage(*this, style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                              imagePlace.toPixels(1, 1)),
                imagePlace);

    m_frame->setObjectName(u"Frame"_s);
    m_frame->setFont(designFont(11.25));
    layout->add(*m_frame, TwipsRect{840, 60, 5580, 1470});
    QPalette palette = m_frame->palette();
    palette.setColor(QPalette::WindowText, QuestionColor);
    m_frame->setPalette(palette);

    // The choices keep the ordinary text colour, not the frame's blue.
    QPalette choicePalette = this->palette();
    choicePalette.setColor(QPalette::WindowText, choicePalette.color(QPalette::WindowText));
    const QFont choiceFont = designFont(9.75);
    double top = 480;
    for (QRadioButton* choice : {m_first, m_second}) {
        choice->setObjectName(u"OptBtn"_s);
        choice->setFont(choiceFont);
        layout->add(*choice, TwipsRect{360, top, 5040, 360});
        choice->setPalette(choicePalette);
        top += 450;
    }
    m_first->setChecked(true);

    m_ok->setObjectName(u"Btn"_s);
    m_ok->setFont(choiceFont);
    layout->add(*m_ok, TwipsRect{5205, 1650, 1215, 390});
    m_ok->setAutoDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool Confirm_frm::firstChoiceSelected() const {
    return m_first->isChecked();
}

void Confirm_frm::showEvent(QShowEvent* event) {
    fitTexts();
    PlainKeysDialog::showEvent(event);
}

void Confirm_frm::fitTexts() {
    const QRect title = m_frame->captionRect();
    // The same margin on the right as on the left.
    int needed = title.right() + 1 + title.left();
    for (const QRadioButton* choice : {m_first, m_second})
        needed = std::max(needed, choice->x() + choice->sizeHint().width() + choice->x());
    const int room = screen()->availableGeometry().width() * 9 / 10 - width();
    const int missing = std::min(needed - m_frame->width(), room);
    growDesign(*this, {missing, 0}, {m_frame, m_first, m_second}, {m_ok});
}

void Confirm_frm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_ok->setFocus(Qt::ActiveWindowFocusReason);
    }
    PlainKeysDialog::changeEvent(event);
}

void Confirm_frm::closeEvent(QCloseEvent* event) {
    m_second->setChecked(true);
    PlainKeysDialog::closeEvent(event);
}

} // namespace kadrelo::ui
