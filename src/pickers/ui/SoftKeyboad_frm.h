// The on-screen kana keyboard "50音キーボード": a small window of its own
// above all the others, one kana pad, that types into the entry box the
// user was working in. How a key acts depends on that box's input-method
// mode: a box for Japanese text (hiragana) receives keystrokes, of romaji
// or of the kana keyboard as the kana lock says; a reading box (half-width
// katakana) gets the key's half-width text appended; any other box takes
// only the digits, the space and the editing keys.
//
// No command of the program opens it: loading it shows it. It never takes
// the activation or the focus, so it types into the box that last had the
// focus in another window of the program, as long as that box is a text
// box or a combo box; a click with the focus on anything else does
// nothing. Resizing it lays its keys out in proportion; closing it unloads
// it.
#pragma once

#include "pickers/core/KanaStrokeGenerator.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kadrelo {

struct AppContext;

namespace pickers {
class KanaKeyPad;
class KeyDelivery;
} // namespace pickers

class SoftKeyboad_frm : public QWidget {
    Q_OBJECT

public:
    explicit SoftKeyboad_frm(QWidget* parent = nullptr);
    ~SoftKeyboad_frm() override;

    static QString windowClassName();

    // A click on a key of the pad (0 to 74).
    void sKana_Click(int index);

    // The box a click types into, or nullptr.
    QWidget* target() const;

    // The keyboard's kana lock; reads off (romaji input) unless set.
    void setKanaLockReading(std::function<bool()> reading) { m_kanaLock = std::move(reading); }
    void setKeyDelivery(std::unique_ptr<pickers::KeyDelivery> delivery);

    pickers::KanaKeyPad& Frame1() const { return *m_pad; }

private:
    void focusMoved(QWidget* now);
    void typeInto(QWidget& box, int index);
    void typeKeystrokes(QWidget& box, int index);

    pickers::KanaKeyPad* m_pad = nullptr;
    QPointer<QWidget> m_lastFocus;
    pickers::KanaStrokeGenerator m_strokes;
    std::function<bool()> m_kanaLock;
    std::unique_ptr<pickers::KeyDelivery> m_delivery;
};

// Loads the keyboard when it is not loaded, which shows it.
SoftKeyboad_frm& loadSoftKeyboard(AppContext& app);

} // namespace kadrelo
