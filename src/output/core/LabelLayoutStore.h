// The stored label-sheet layouts behind the layout window and its picker:
// the layout in use in UserOP codes 10 to 20 (eight lengths and counts,
// the layout's number, a sheet-size text and a remark), and every layout
// ever saved as a numbered row of DMinf, the one in use flagged 1. Values
// are kept as typed ("12mm" stays "12mm") and read by ValNum wherever a
// number is needed.
#pragma once

#include "platform/db/Database.h"
#include "startup/core/Session.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::output {

// The window's eleven boxes, as texts.
struct DMLayoutBoxes {
    QString across; // labels across the sheet
    QString down;   // labels down the sheet
    QString left;   // margins, label size and gaps in millimetres
    QString top;
    QString width;
    QString height;
    QString gapX;
    QString gapY;
    QString number; // the saved layout's number
    QString size;   // sheet size, such as "A4"
    QString remark;

    friend bool operator==(const DMLayoutBoxes&, const DMLayoutBoxes&) = default;
};

// The layout in use as the boxes show it: counts and the number through
// "##0", lengths through "###.#0", "0" for a missing row; size and remark
// trimmed, empty when missing.
DMLayoutBoxes DMLayoutInUse(const db::Database& db);

// The saved layout whose number ValNum reads in the text, as the boxes show
// it; nothing for 0 or a number without a saved layout.
std::optional<DMLayoutBoxes> DMSavedLayout(const db::Database& db, const QString& number);

// Saves the boxes as the layout in use, in one unit of work: an empty or 0
// number makes a new DMinf row under the next free number; another number
// rewrites its row, if there is one; the row written is flagged 1 and every
// other 0; UserOP codes 10 to 20 take the boxes' texts (code 18 the number).
// After the commit the session's layout follows. Returns the number.
std::int64_t SaveLayout(Session& session, const DMLayoutBoxes& boxes);

// A row of the saved-layout picker.
struct DMSavedLayoutRow {
    QString code;
    QString size;
    QString remark;
    QString flag; // "1" for the layout in use

    friend bool operator==(const DMSavedLayoutRow&, const DMSavedLayoutRow&) = default;
};

// Every saved layout, by number.
std::vector<DMSavedLayoutRow> DMSavedLayouts(const db::Database& db);

} // namespace kadrelo::output
