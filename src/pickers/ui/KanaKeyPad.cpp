/*
 * Builds the pad's labels from the table of key data, places them from design coordinates and
 * turns mouse releases into key indexes. keyPlace finds the rectangle of an index, designPlaces
 * pairs the rectangles with the controls, and the constructor applies them at scale 1. One index
 * ties the steps together: it selects the entry read by kanaKey, the position in m_keys and the
 * order of the list given to setControlArray, from which eventFilter reads back the number that
 * keyClicked carries.
 */
#include "pickers/ui/KanaKeyPad.h"

#include "pickers/core/KanaKeys.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/WindowControls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

// Design units that leave a gap between neighbours: the column at 75 ends at 75 + 270 = 345,
// before the next one at 390, and a key at top 195 ends at 450, before the row at 480.
constexpr double KeyWidth = 270;
constexpr double KeyHeight = 255;
constexpr double EditingKeyWidth = 645;
constexpr double EditingKeyHeight = 280;
constexpr double EditingRowTop = 1875;

// Tops of the rows of the あ, い, う, え and お sounds.
constexpr std::array<double, 5> RowTops{195, 480, 765, 1065, 1350};

// The left edge of each kana column, あ column first, and the row of each
// key of the columns that are not full.
struct KanaColumn {
    // The i-th entry of rows belongs to key firstIndex + i, so a changed column length shifts the
    // columns after it: や starts at 35 with three keys, hence ら starts at 38.
    int firstIndex;
    double left;
    std::array<int, 5> rows; // -1 ends the column
};

constexpr std::array<KanaColumn, 13> KanaColumns{{
    {0, 3810, {0, 1, 2, 3, 4}},    // あ
    {5, 3495, {0, 1, 2, 3, 4}},    // か
    {10, 3180, {0, 1, 2, 3, 4}},   // さ
    {15, 2865, {0, 1, 2, 3, 4}},   // た
    {20, 2565, {0, 1, 2, 3, 4}},   // な
    {25, 2250, {0, 1, 2, 3, 4}},   // は
    {30, 1950, {0, 1, 2, 3, 4}},   // ま
    {35, 1635, {0, 2, 4, -1, -1}}, // や ゆ よ
    {38, 1335, {0, 1, 2, 3, 4}},   // ら
    {43, 1020, {0, 1, 2, -1, -1}}, // わ を ん
    {46, 705, {0, 1, 2, 3, 4}},    // ぁ
    {51, 390, {0, 1, 2, 3, -1}},   // っ ゃ ゅ ょ
    {55, 75, {0, 1, -1, -1, -1}},  // ゛ ゜ (ー below them is key 74)
}};

// Editing keys from left to right.
constexpr std::array<std::pair<int, double>, 7> EditingKeys{{
    {kanakey::Space, 165},
    {kanakey::Convert, 862},
    {kanakey::BackSpace, 1559},
    {kanakey::Delete, 2256},
    {kanakey::Enter, 2953},
    {kanakey::Left, 3650},
    {kanakey::Right, 4350},
}};

constexpr std::array<double, 3> DigitColumns{4185, 4485, 4785};

ui::TwipsRect smallKey(double left, double top) {
    return {left, top, KeyWidth, KeyHeight};
}

// Key 36 is entry 1 of the column that starts at 35; its row is 2, so it lands at left 1635, top
// 765.
ui::TwipsRect keyPlace(int index) {
    for (const KanaColumn& column : KanaColumns) {
        for (std::size_t i = 0; i < column.rows.size() && column.rows[i] >= 0; ++i) {
            if (column.firstIndex + static_cast<int>(i) == index)
                return smallKey(column.left, RowTops[static_cast<std::size_t>(column.rows[i])]);
        }
    }
    if (index == kanakey::LongVowel)
        return smallKey(75, RowTops[2]);
    if (index == kanakey::Digit0)
        return smallKey(DigitColumns[0], RowTops[3]);
    // Relies on Digit1 to Digit9 being nine consecutive indexes ending just before Digit0; a
    // longer range would make the row 2 - digit / 3 negative. The seventh of them has digit 6:
    // column 6 % 3 = 0, row 2 - 2 = 0, the top left of the block.
    if (index >= kanakey::Digit1 && index < kanakey::Digit0) {
        // 7 8 9 on top, 1 2 3 at the bottom, as on a numeric keypad.
        const int digit = index - kanakey::Digit1;
        return smallKey(DigitColumns[static_cast<std::size_t>(digit % 3)],
                        RowTops[static_cast<std::size_t>(2 - digit / 3)]);
    }
    for (const auto& [editingIndex, left] : EditingKeys) {
        if (editingIndex == index)
            return {left, EditingRowTop, EditingKeyWidth, EditingKeyHeight};
    }
    // An index that no table knows gets a default rectangle instead of an error.
    return {};
}

QFont keyFont() {
    QFont font;
    font.setFamilies({u"ＭＳ ゴシック"_s, u"Noto Sans Mono CJK JP"_s, u"Noto Sans CJK JP"_s});
    font.setPointSizeF(9.75);
    return font;
}

void styleKey(QLabel& key, KanaKeyKind kind) {
    QString background = u"#ffffc0"_s; // light yellow: kana and marks
    QFont font = keyFont();
    if (kind == KanaKeyKind::Digit) {
        background = u"#ffffff"_s;
    } else if (kind == KanaKeyKind::Space || kind == KanaKeyKind::Convert ||
               kind == KanaKeyKind::Editing) {
        background = u"#e0e0e0"_s;
        font = ui::designFont(9);
    }
    key.setFont(font);
    key.setAlignment(Qt::AlignCenter);
    key.setStyleSheet(
        u"QLabel { background-color: %1; border: 1px solid black; }"_s.arg(background));
}

} // namespace

KanaKeyPad::KanaKeyPad(QWidget* parent) : QFrame(parent) {
    setObjectName(u"Frame1"_s);
    setFrameShape(QFrame::StyledPanel);
    QList<QWidget*> keys;
    for (int index = 0; index < KanaKeyCount; ++index) {
        const KanaKey& info = kanaKey(index);
        auto* key = new QLabel(info.caption, this);
        styleKey(*key, info.kind);
        // QLabel has no click signal, so the pad watches each label's mouse events itself.
        key->installEventFilter(this);
        m_keys.push_back(key);
        keys << key;
    }
    // The list must stay in key order, because the array index read back on a click is what
    // listeners receive.
    ui::setControlArray(u"sKana"_s, keys);
    for (const QString& caption : {u"ﾛｰﾏ字"_s, u"ｶﾅ"_s}) {
        auto* option = new QRadioButton(caption, this);
        option->setFont(ui::designFont(8.25));
        option->setEnabled(false);
        m_options.push_back(option);
    }
    ui::setControlArray(u"Option1"_s, {m_options[0], m_options[1]});
    romajiOption().setChecked(true);
    // designPlaces reads m_keys and both options, so it can run only after the two loops have
    // filled them.
    for (const auto& [control, place] : designPlaces())
        control->setGeometry(place.toPixels(1, 1));
    resize(DesignSize.toPixels(1, 1));
}

// An index outside the pad, negative ones included, makes at() throw std::out_of_range.
QLabel& KanaKeyPad::key(int index) const {
    return *m_keys.at(static_cast<std::size_t>(index));
}

// Radio buttons under one parent exclude each other, so checking one clears the other.
void KanaKeyPad::showInput(KanaInput input) {
    (input == KanaInput::KanaKeys ? kanaOption() : romajiOption()).setChecked(true);
}

// Only 変換 depends on the argument; the other six keys in the row are enabled either way.
void KanaKeyPad::enableEditingKeys(bool withConvert) {
    for (const auto& [index, left] : EditingKeys)
        key(index).setEnabled(index != kanakey::Convert || withConvert);
}

std::vector<std::pair<QWidget*, ui::TwipsRect>> KanaKeyPad::designPlaces() const {
    std::vector<std::pair<QWidget*, ui::TwipsRect>> places;
    for (int index = 0; index < KanaKeyCount; ++index)
        places.emplace_back(&key(index), keyPlace(index));
    places.emplace_back(&romajiOption(), ui::TwipsRect{2865, 1620, 1200, 240});
    places.emplace_back(&kanaOption(), ui::TwipsRect{4200, 1620, 825, 240});
    return places;
}

bool KanaKeyPad::eventFilter(QObject* watched, QEvent* event) {
    // A key counts on release, and only if the pointer is still over it, so dragging off a key
    // before letting go cancels the click.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* key = qobject_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && key && key->isEnabled() &&
            key->rect().contains(mouse->position().toPoint())) {
            if (const std::optional<int> index = ui::controlArrayIndex(*key))
                Q_EMIT keyClicked(*index);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kadrelo::pickers
