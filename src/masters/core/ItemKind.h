// The two lists of the advance and expense item picker: advance items
// (table Tatekae, shown as "立替金") and expense items (table Keihi, "経費").
// The kind is chosen by its table name, compared exactly.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo::masters {

enum class ItemKind { Tatekae, Keihi };

// "Tatekae" or "Keihi", letter case included; nothing for any other text.
std::optional<ItemKind> itemKindOf(QStringView tableName);
// The search goes by the caption the window shows: "立替金" searches the
// advance items, any other caption the expense items.
ItemKind itemKindOfCaption(QStringView caption);

QString itemTable(ItemKind kind);
QString itemCaption(ItemKind kind);

} // namespace kadrelo::masters
