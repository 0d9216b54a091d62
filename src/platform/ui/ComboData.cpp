/*
 * Reads and sets a combo box's selection by the number kept in its items' data.
 */
#include "platform/ui/ComboData.h"

#include <QComboBox>

namespace kadrelo::ui {

void ComboClear(QComboBox& combo) {
    combo.clear();
}

std::int32_t CboData(const QComboBox& combo) {
    if (combo.currentIndex() < 0)
        return 0;
    return combo.currentData().toInt();
}

void CboSetData(QComboBox& combo, std::int32_t number) {
    for (int i = 0; i < combo.count(); ++i) {
        const QVariant data = combo.itemData(i);
        // Missing data would also read as 0, so isValid keeps a search for 0 off such items.
        if (data.isValid() && data.toInt() == number) {
            combo.setCurrentIndex(i);
            return;
        }
    }
    combo.setCurrentIndex(-1);
}

} // namespace kadrelo::ui
