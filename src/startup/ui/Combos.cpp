#include "startup/ui/Combos.h"

#include "platform/ui/ComboData.h"
#include "startup/core/ComboItems.h"

#include <QComboBox>

namespace kadrelo {

namespace {

void fill(QComboBox& combo, const std::vector<ComboItem>& items) {
    for (const ComboItem& item : items)
        combo.addItem(item.text, item.number);
    combo.setCurrentIndex(-1);
}

} // namespace

void ComboFill(const db::Database& db, const QString& sql, QComboBox& combo,
               const db::Params& params) {
    ui::ComboClear(combo);
    fill(combo, comboItems(db, sql, params));
}

void ComboFillKubun(const db::Database& db, const QString& sql, QComboBox& combo,
                    const db::Params& params) {
    ui::ComboClear(combo);
    fill(combo, kubunComboItems(db, sql, params));
}

} // namespace kadrelo
