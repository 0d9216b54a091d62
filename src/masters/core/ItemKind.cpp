/*
 * Translates between an item kind, its table name and its caption; an unknown table name gives
 * nothing, while an unknown caption still gives a kind, so the caption lookup cannot serve to
 * validate input.
 */
#include "masters/core/ItemKind.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

std::optional<ItemKind> itemKindOf(QStringView tableName) {
    if (tableName == u"Tatekae")
        return ItemKind::Tatekae;
    if (tableName == u"Keihi")
        return ItemKind::Keihi;
    return std::nullopt;
}

ItemKind itemKindOfCaption(QStringView caption) {
    return caption == u"立替金" ? ItemKind::Tatekae : ItemKind::Keihi;
}

QString itemTable(ItemKind kind) {
    return kind == ItemKind::Tatekae ? u"Tatekae"_s : u"Keihi"_s;
}

QString itemCaption(ItemKind kind) {
    return kind == ItemKind::Tatekae ? u"立替金"_s : u"経費"_s;
}

} // namespace kadrelo::masters
