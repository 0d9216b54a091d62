#include "pickers/ui/SoftKeyboad_frm.h"

#include "pickers/core/KanaTextAction.h"
#include "pickers/ui/BoxTyping.h"
#include "pickers/ui/KanaKeyPad.h"
#include "pickers/ui/QtKeyDelivery.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ImeModeMark.h"
#include "platform/ui/WindowControls.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr ui::TwipsSize DesignSize{5385, 2460};
constexpr ui::TwipsRect PadPlace{105, 90, pickers::KanaKeyPad::DesignSize.width,
                                 pickers::KanaKeyPad::DesignSize.height};
// Where the window opens on the screen: neither centred nor scaled.
constexpr double LeftTwips = 60;
constexpr double TopTwips = 450;

// The focused control as the keyboard sees it: the edit part of a combo
// box stands for the combo box.
QWidget* controlOf(QWidget* focused) {
    if (qobject_cast<QLineEdit*>(focused)) {
        if (auto* combo = qobject_cast<QComboBox*>(focused->parentWidget()))
            return combo;
    }
    return focused;
}

} // namespace

SoftKeyboad_frm::SoftKeyboad_frm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_pad(new pickers::KanaKeyPad(this)), m_kanaLock([] { return false; }),
      m_delivery(std::make_unique<pickers::QtKeyDelivery>()) {
    setObjectName(windowClassName());
    setWindowTitle(u"50音キーボード"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new ui::FormLayout(*this, DesignSize);
    layout->add(*m_pad, PadPlace);
    for (const auto& [control, place] : m_pad->designPlaces())
        layout->add(*control, place);
    move(ui::twipsToPixels(LeftTwips), ui::twipsToPixels(TopTwips));

    m_lastFocus = controlOf(QApplication::focusWidget());
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
    connect(m_pad, &pickers::KanaKeyPad::keyClicked, this, &SoftKeyboad_frm::sKana_Click);
}

SoftKeyboad_frm::~SoftKeyboad_frm() = default;

QString SoftKeyboad_frm::windowClassName() {
    return u"SoftKeyboad_frm"_s;
}

void SoftKeyboad_frm::sKana_Click(int index) {
    const QPointer<QWidget> box = target();
    if (!box)
        return;
    typeInto(*box, index);
    // A window system that activated the keyboard on the click gets the
    // box's window back, so the user's own typing goes on there.
    if (box && isActiveWindow())
        box->window()->activateWindow();
}

void SoftKeyboad_frm::typeInto(QWidget& box, int index) {
    switch (ui::imeModeOf(box)) {
    case ui::ImeMode::Hiragana:
        typeKeystrokes(box, index);
        break;
    case ui::ImeMode::HalfKatakana:
        pickers::applyTextAction(
            *m_delivery, box, pickers::textActionOf(index, pickers::TextTarget::KeyboardHalfWidth));
        break;
    case ui::ImeMode::NoControl:
    case ui::ImeMode::Off:
        pickers::applyTextAction(*m_delivery, box,
                                 pickers::textActionOf(index, pickers::TextTarget::Plain));
        break;
    }
}

QWidget* SoftKeyboad_frm::target() const {
    QWidget* box = m_lastFocus;
    if (!box || !box->isVisible() || !box->isEnabled())
        return nullptr;
    return ui::isTextBox(*box) || ui::isComboBox(*box) ? box : nullptr;
}

void SoftKeyboad_frm::setKeyDelivery(std::unique_ptr<pickers::KeyDelivery> delivery) {
    m_delivery = std::move(delivery);
}

void SoftKeyboad_frm::focusMoved(QWidget* now) {
    // Losing the focus to no window of the program keeps the last box.
    if (now && now->window() != this)
        m_lastFocus = controlOf(now);
}

void SoftKeyboad_frm::typeKeystrokes(QWidget& box, int index) {
    // Pending events run before the kana lock is read; the box found at
    // the click stays the target if it is still there.
    const QPointer<QWidget> target(&box);
    QCoreApplication::processEvents();
    if (!target)
        return;
    const pickers::KanaInput input = pickers::kanaInputOf(m_kanaLock());
    m_pad->showInput(input);
    pickers::sendToBox(*m_delivery, *target, m_strokes.strokes(index, input), input);
}

SoftKeyboad_frm& loadSoftKeyboard(AppContext& app) {
    const QString name = SoftKeyboad_frm::windowClassName();
    if (auto* loaded = qobject_cast<SoftKeyboad_frm*>(app.windows.sharedInstance(name)))
        return *loaded;
    auto* keyboard = new SoftKeyboad_frm();
    // Like the pickers it never counts as an open work window.
    app.windows.addShared(keyboard, name, ui::WindowKind::Picker);
    keyboard->show();
    return *keyboard;
}

} // namespace kadrelo
