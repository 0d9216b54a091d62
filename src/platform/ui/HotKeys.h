// The hot keys every window of the ledger shares, held with Ctrl and Shift:
// E copies the window's lists, D, N, K and M start the calculator, the text
// editor, the character map and the screen magnifier.
#pragma once

#include "platform/os/AccessoryLauncher.h"

#include <QKeyEvent>

#include <optional>

namespace kadrelo::ui {

using os::Accessory;

// Ctrl and Shift held, and neither Alt.
bool isCtrlShift(Qt::KeyboardModifiers modifiers);

// The accessory the key starts with Ctrl and Shift held; none for others.
std::optional<Accessory> accessoryOfKey(int key);

// Ctrl+Shift+E: the copy of the lists.
bool isCopyListsKey(const QKeyEvent& event);

} // namespace kadrelo::ui
