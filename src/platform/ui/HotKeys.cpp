/*
 * Tests key presses against the shared hot keys; accessoryOfKey looks at the key alone, so its
 * caller checks the modifiers with isCtrlShift.
 */
#include "platform/ui/HotKeys.h"

namespace kadrelo::ui {

bool isCtrlShift(Qt::KeyboardModifiers modifiers) {
    // Other modifiers, such as the keypad's, are masked out and don't spoil the match.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return held == (Qt::ControlModifier | Qt::ShiftModifier);
}

std::optional<Accessory> accessoryOfKey(int key) {
    switch (key) {
    case Qt::Key_D:
        return Accessory::Calculator;
    case Qt::Key_N:
        return Accessory::TextEditor;
    case Qt::Key_K:
        return Accessory::CharacterMap;
    case Qt::Key_M:
        return Accessory::Magnifier;
    default:
        return std::nullopt;
    }
}

bool isCopyListsKey(const QKeyEvent& event) {
    return isCtrlShift(event.modifiers()) && event.key() == Qt::Key_E;
}

} // namespace kadrelo::ui
