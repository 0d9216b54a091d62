// The on-screen kana pad: 75 key labels (a 50-sound kana grid read from
// right to left, small kana and marks, a digit block like a numeric keypad
// and a row of editing keys) and two disabled option buttons that show
// whether the pad types by romaji ("ﾛｰﾏ字") or by kana keys ("ｶﾅ"). The
// client picker carries one in its top left corner, the stand-alone kana
// keyboard is one. A click on an enabled key reports the key's index; the
// keys never take the focus, so the focus stays in the box being typed in.
#pragma once

#include "pickers/core/KanaStrokeGenerator.h"
#include "platform/ui/TwipsGeometry.h"

#include <QFrame>

#include <utility>
#include <vector>

class QLabel;
class QRadioButton;

namespace kadrelo::pickers {

class KanaKeyPad : public QFrame {
    Q_OBJECT

public:
    static constexpr ui::TwipsSize DesignSize{5175, 2280};

    explicit KanaKeyPad(QWidget* parent = nullptr);

    // `index` is 0 to 74.
    QLabel& key(int index) const;
    QRadioButton& romajiOption() const { return *m_options[0]; }
    QRadioButton& kanaOption() const { return *m_options[1]; }

    void showInput(KanaInput input);
    // 変換 and the editing keys Enter, ｽﾍﾟｰｽ, BS, Del, ← and →: all
    // enabled, with 変換 enabled only when the box takes Japanese input.
    void enableEditingKeys(bool withConvert);

    // Every control with its design place inside the pad, for a window
    // that lays the pad out at a scale of its own.
    std::vector<std::pair<QWidget*, ui::TwipsRect>> designPlaces() const;

Q_SIGNALS:
    void keyClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QLabel*> m_keys;
    std::vector<QRadioButton*> m_options;
};

} // namespace kadrelo::pickers
