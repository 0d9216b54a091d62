// The lists of the code and name picker HelpKanji_frm: six kinds, each a
// master table listed by code and name, chosen by the kind text its caller
// passes (compared exactly). For every kind this gives the kind label, the
// grid's columns, the column whose text a pick returns and where the
// cursor box starts, the list that opens the picker, the search by a part
// of the name, and the rows a list fills the grid with.
//
// The opening list holds every row of the table (for business contents
// every kind-0 row, of one category when one is given), a row with code 0
// included; a search lists only codes above 0. The typed name reaches the
// query as a bound Jet Like pattern.
#pragma once

#include "platform/db/Database.h"
#include "platform/grid/GridColumn.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace kadrelo::pickers {

enum class KanjiKind { Bunrui, BNaiyo, Tatekae, Keihi, Tantou, Katagaki };

// "Bunrui", "BNaiyo", "Tatekae", "Keihi", "Tantou", "Katagaki"; nothing for
// any other text.
std::optional<KanjiKind> kanjiKindOf(QStringView aState);

struct KanjiLayout {
    QString label; // the kind label beside the name box
    std::vector<ui::GridColumn> columns;
    int codeColumn = 0;   // what a pick returns
    int cursorColumn = 0; // where the cursor box starts
};

// `aSub` is the category text of the contents kind ("" for all categories).
KanjiLayout kanjiLayout(KanjiKind kind, const QString& aSub);

// A list query with its bound values; an empty text lists nothing.
struct ListQuery {
    QString sql;
    db::Params params;
};

ListQuery openingQuery(KanjiKind kind, const QString& aSub);
ListQuery searchQuery(KanjiKind kind, const QString& aSub, QStringView typedName);

// The cell texts of the rows the query lists, in its order.
std::vector<QStringList> kanjiRows(const db::Database& db, KanjiKind kind, const ListQuery& query);

} // namespace kadrelo::pickers
