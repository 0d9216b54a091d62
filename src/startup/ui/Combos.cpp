/*
 * Refills a combo box in three steps: clear it, read the items, then add them with their numbers
 * as item data. The database variants differ only in the reader they use and in who writes the
 * query.
 */
#include "startup/ui/Combos.h"

#include "platform/db/DbError.h"
#include "platform/ui/ComboData.h"
#include "startup/core/Catalog.h"
#include "startup/core/ComboItems.h"

#include <QComboBox>

namespace kadrelo {

using namespace Qt::StringLiterals;

namespace {

// The catalog's spelling of a table that has a Code and a Namae.
QString codeTableName(QStringView table) {
    const QString name = schema::tableName(table);
    // Both columns are checked here because the query built from the name selects them.
    if (!schema::findField(name, u"Code") || !schema::findField(name, u"Namae"))
        throw db::DbError(db::ErrorNo::Other, u"コード表ではありません: "_s + name);
    return name;
}

void fill(QComboBox& combo, const std::vector<ComboItem>& items) {
    for (const ComboItem& item : items)
        combo.addItem(item.text, item.number);
    // Qt selects the first item added to an empty combo, so the selection is taken back.
    combo.setCurrentIndex(-1);
}

} // namespace

void ComboFillItems(QComboBox& combo, const std::vector<ComboItem>& items) {
    ui::ComboClear(combo);
    fill(combo, items);
}

void ComboFill(const db::Database& db, const QString& sql, QComboBox& combo,
               const db::Params& params) {
    ui::ComboClear(combo);
    fill(combo, comboItems(db, sql, params));
}

void ComboFillCodes(const db::Database& db, QStringView table, QComboBox& combo) {
    // Cleared before the name is checked, so a rejected table name leaves no old items behind
    // either.
    ui::ComboClear(combo);
    ComboFill(db, u"SELECT Code, Namae FROM %1 ORDER BY Code"_s.arg(codeTableName(table)), combo);
}

void ComboFillKubun(const db::Database& db, const QString& sql, QComboBox& combo,
                    const db::Params& params) {
    ui::ComboClear(combo);
    fill(combo, kubunComboItems(db, sql, params));
}

} // namespace kadrelo
