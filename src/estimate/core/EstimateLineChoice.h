// The staff, category and content an estimate line is chosen with: the
// lists its window's combos hold, and the choice stored with the line when
// "変更" applies it (an estimate line takes its business from its editor,
// not only from the client chart).
#pragma once

#include "platform/db/Database.h"
#include "startup/core/ComboItems.h"

#include <cstdint>
#include <vector>

namespace kadrelo::estimate {

// Every qualification with its withholding category ("name category"),
// numbered by its code, in the order the join gives them.
std::vector<ComboItem> staffItems(const db::Database& db);

struct LineChoice {
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;
    std::int16_t sikaku = 0;
};

// Writes the choice into the estimate line `dno`/`deda`; nothing when the
// line is not stored. A line given another content with no advance rows of
// its own takes the new content's standard advances as its rows (the
// advances its window proposed on the choice).
void storeLineChoice(db::Database& db, std::int32_t dno, std::int16_t deda,
                     const LineChoice& choice);

} // namespace kadrelo::estimate
