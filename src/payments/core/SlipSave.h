// Saving and deleting a stored slip, as the slip window does; neither ever
// makes a new slip. Each is one transaction, together with the advance fees
// it carries into the intakes, so a failure leaves every row as it was and
// rises to the caller.
//
// The save keeps the lines whose amount is not 0, in their order, as lines
// 1, 2, ... and drops the rest; a save that would drop every line deletes
// nothing and asks the caller to confirm a delete instead. Each kept line keeps its own payment
// kind, case (UDno, DEda) and deleted mark, so closing up never moves a payment to another case. A
// retainer line (its text holds "着手金") whose amount changed carries the new amount into its
// intake's advance fee; a retainer line dropped or deleted sets that advance fee to 0, so the
// client chart's next save cannot bring the deleted payment back.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

struct SlipEditLine {
    std::int16_t storedEda = 0; // the stored line shown here; 0 for none
    Currency amount;            // 0 drops the line
    QString text;
};

struct SlipEdit {
    std::int32_t loadedDno = 0; // the slip the window loaded; 0 for none
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QString dateText;                // year/month/day as typed
    std::int16_t sime = 0;           // the client's closing day, copied into every line
    std::vector<SlipEditLine> lines; // every line the window holds, in screen order
};

enum class SlipSaveResult {
    Saved,
    BadDate,     // the date text is not a date
    NotStored,   // not the slip loaded, or the client has no line under that number
    EmptiesSlip, // every amount is 0: nothing written; deleting it is the caller's question
};

// Only the slip the window loaded is ever written: a number that merely
// stands in the slip-number box (the client's highest, shown after a clear)
// is refused as not stored.
SlipSaveResult saveSlip(db::Database& db, const SlipEdit& edit);
// The line each edit line is stored as after a save: 1, 2, ... for the lines
// kept in their order, 0 for a dropped one. The window keeps these as its
// link to the stored lines, so a second save matches the rows as they now are.
std::vector<std::int16_t> edasAfterSave(const SlipEdit& edit);
// What the window tells the user of a refused save; "" for Saved.
QString refusalMessage(SlipSaveResult result);

// Deletes every line of the slip of that client; false when it has none.
bool deleteSlip(db::Database& db, std::int32_t dno, std::int32_t torCode);

} // namespace kadrelo::payments
