/*
 * Holds what differs between the six kinds of the code and name picker: label, columns, SQL and
 * row cells. The kind text is first turned into a KanjiKind; the layout and a query are then built
 * from it, and kanjiRows runs that query with the same kind. The column order of kanjiLayout and
 * the cell order of kanjiRows have to stay in step, as do the fields of each SELECT and the names
 * kanjiRows reads.
 */
#include "pickers/core/KanjiList.h"

#include "masters/core/CodeNameSearch.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

struct KindInfo {
    KanjiKind kind;
    const char16_t* aState;
    const char16_t* label;
};

// A new kind needs its row here: the first text serves both as the text callers pass and as the
// table name in the SQL, the second as the label shown.
constexpr std::array<KindInfo, 6> Kinds{{
    {KanjiKind::Bunrui, u"Bunrui", u"業務分類"},
    {KanjiKind::BNaiyo, u"BNaiyo", u"業務内容"},
    {KanjiKind::Tatekae, u"Tatekae", u"立替金"},
    {KanjiKind::Keihi, u"Keihi", u"経費"},
    {KanjiKind::Tantou, u"Tantou", u"担当者"},
    {KanjiKind::Katagaki, u"Katagaki", u"肩書"},
}};

const KindInfo& infoOf(KanjiKind kind) {
    for (const KindInfo& info : Kinds) {
        if (info.kind == kind)
            return info;
    }
    // Reached only by a kind without a row in Kinds; all six enumerators have one.
    return Kinds.front();
}

// The table of a code and name kind: its kind text is its table name.
QString tableOf(KanjiKind kind) {
    return QString::fromUtf16(infoOf(kind).aState);
}

// The category a contents list is narrowed to, as ValNum reads it.
long long categoryOf(const QString& aSub) {
    // Rounds to the nearest whole number, halves away from zero, so a value of 2.5 selects
    // category 3.
    return std::llround(ValNum(aSub));
}

// The trailing blank lets a WHERE clause be joined on directly, as the leading blank of
// ContentOrder lets the order follow it.
const QString ContentFields = u"SELECT BCode, Code, Kubun, Namae, Gaku, KosinN FROM BNaiyo "_s;
const QString ContentOrder = u" ORDER BY BCode, Code, Kubun"_s;

} // namespace

std::optional<KanjiKind> kanjiKindOf(QStringView aState) {
    for (const KindInfo& info : Kinds) {
        // The comparison is case-sensitive: "Bunrui" is found, "bunrui" is not.
        if (aState == QStringView(info.aState))
            return info.kind;
    }
    return std::nullopt;
}

KanjiLayout kanjiLayout(KanjiKind kind, const QString& aSub) {
    KanjiLayout layout;
    layout.label = QString::fromUtf16(infoOf(kind).label);
    switch (kind) {
    case KanjiKind::Bunrui:
        layout.columns = {{800, ui::GridAlignment::Right},
                          {2500, ui::GridAlignment::Left},
                          {500, ui::GridAlignment::Left}};
        break;
    case KanjiKind::BNaiyo: {
        const bool withCategory = !aSub.isEmpty();
        // With one category its column is a hidden key column, and the
        // cursor starts on the content code.
        layout.columns = {withCategory ? ui::GridColumn{1, ui::GridAlignment::Left}
                                       : ui::GridColumn{400, ui::GridAlignment::Right},
                          {400, ui::GridAlignment::Left},
                          {400, ui::GridAlignment::Left},
                          {3500, ui::GridAlignment::Left},
                          {1200, ui::GridAlignment::Left}};
        // Column 0 holds the category BCode here, so a pick returns the content code from column
        // 1, whether the category column is shown or hidden.
        layout.codeColumn = 1;
        layout.cursorColumn = withCategory ? 1 : 0;
        break;
    }
    case KanjiKind::Tatekae:
    case KanjiKind::Keihi:
    case KanjiKind::Tantou:
    case KanjiKind::Katagaki:
        layout.columns = {{800, ui::GridAlignment::Right}, {3500, ui::GridAlignment::Left}};
        break;
    }
    return layout;
}

ListQuery openingQuery(KanjiKind kind, const QString& aSub) {
    switch (kind) {
    case KanjiKind::Bunrui:
        return {u"SELECT Code, Namae, Disp FROM Bunrui ORDER BY Code"_s, {}};
    case KanjiKind::BNaiyo:
        // Only an empty text means all categories; "0" is a category like any other and binds 0.
        if (aSub.isEmpty())
            return {ContentFields + u"WHERE Kubun = 0"_s + ContentOrder, {}};
        return {ContentFields + u"WHERE BCode = ? AND Kubun = 0"_s + ContentOrder,
                {categoryOf(aSub)}};
    case KanjiKind::Tatekae:
    case KanjiKind::Keihi:
    case KanjiKind::Tantou:
    case KanjiKind::Katagaki:
        break;
    }
    // A table name can't be bound as a parameter, so it is put into the text; it comes from Kinds,
    // not from the caller's string.
    return {u"SELECT Code, Namae FROM %1 ORDER BY Code"_s.arg(tableOf(kind)), {}};
}

// Builds the text in a fixed sequence: the kind's SELECT with its WHERE, the name condition, then
// the order, which has to come last. Each kind starts with a WHERE of its own, so later conditions
// can be added to it.
ListQuery searchQuery(KanjiKind kind, const QString& aSub, QStringView typedName) {
    ListQuery query;
    QString order = u" ORDER BY Code"_s;
    switch (kind) {
    case KanjiKind::Bunrui:
        query.sql = u"SELECT Code, Namae, Disp FROM Bunrui WHERE Code > 0"_s;
        break;
    case KanjiKind::BNaiyo:
        query.sql = ContentFields + u"WHERE Code > 0 AND Kubun = 0"_s;
        if (!aSub.isEmpty()) {
            query.sql += u" AND BCode = ?"_s;
            // Bound before the name condition is added, because the values are matched to the
            // question marks by position: category first, then name.
            query.params.emplace_back(categoryOf(aSub));
        }
        order = ContentOrder;
        break;
    case KanjiKind::Tatekae:
    case KanjiKind::Keihi:
    case KanjiKind::Tantou:
    case KanjiKind::Katagaki:
        query.sql = u"SELECT Code, Namae FROM %1 WHERE Code > 0"_s.arg(tableOf(kind));
        break;
    }
    masters::addNameCondition(query.sql, query.params, typedName);
    query.sql += order;
    return query;
}

std::vector<QStringList> kanjiRows(const db::Database& db, KanjiKind kind, const ListQuery& query) {
    std::vector<QStringList> rows;
    // An empty query lists nothing and never reaches the database.
    if (query.sql.isEmpty())
        return rows;
    for (db::Recordset rs = db.query(query.sql, query.params); !rs.eof(); rs.moveNext()) {
        switch (kind) {
        case KanjiKind::Bunrui:
            // Cells are read by field name and laid out in the grid's column order; Disp is shown
            // as a circle when it is 1 and as an empty cell for every other value.
            rows.push_back({NzStr(rs.field(u"Code")), NzStr(rs.field(u"Namae")),
                            rs.field(u"Disp").toLong() == 1 ? u"○"_s : QString()});
            break;
        case KanjiKind::BNaiyo:
            // Five cells for the five content columns; an amount of 1234567 is shown as
            // "1,234,567".
            rows.push_back({NzNum(rs.field(u"BCode")).toText(), NzNum(rs.field(u"Code")).toText(),
                            NzNum(rs.field(u"Kubun")).toText(), NzStr(rs.field(u"Namae")),
                            formatDisplay(rs.field(u"Gaku").toCurrency(), u"#,###,###")});
            break;
        case KanjiKind::Tatekae:
        case KanjiKind::Keihi:
        case KanjiKind::Tantou:
        case KanjiKind::Katagaki:
            rows.push_back({NzStr(rs.field(u"Code")), NzStr(rs.field(u"Namae"))});
            break;
        }
    }
    return rows;
}

} // namespace kadrelo::pickers
