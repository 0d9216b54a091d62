// Combo boxes whose items carry numbers: a code-table row's Code, or a
// business content's Code × 100 + kind. Windows read and set the selection
// by that number, never by the item's position.
#pragma once

#include <cstdint>

class QComboBox;

namespace kadrelo::ui {

// Removes every item.
void ComboClear(QComboBox& combo);
// The selected item's number; 0 when nothing is selected.
std::int32_t CboData(const QComboBox& combo);
// Selects the first item carrying the number; no item is selected when
// none carries it (-1 clears the selection).
void CboSetData(QComboBox& combo, std::int32_t number);

} // namespace kadrelo::ui
