// Saving and deleting a stored slip, as the slip window does; neither ever
// makes a new slip. Each is one transaction, together with the advance fees
// it carries into the intakes, so a failure leaves every row as it was and
// rises to the caller.
//
// The save keeps the lines whose amount is not 0, in their order, as lines
// 1, 2, ... and drops the rest. Each kept line keeps its own payment kind,
// case (UDno, DEda) and deleted mark, so closing up never moves a payment
// to another case. A retainer line (its text holds "着手金") whose amount
// changed carries the new amount into its intake's advance fee; a retainer
// line dropped or deleted sets that advance fee to 0, so the client chart's
// next save cannot bring the deleted payment back.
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
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QString dateText;                // year/month/day as typed
    std::int16_t sime = 0;           // the client's closing day, copied into every line
    std::vector<SlipEditLine> lines; // every line the window holds, in screen order
};

enum class SlipSaveResult {
    Saved,
    BadDate,   // the date text is not a date
    NotStored, // the client has no line under that number
};

SlipSaveResult saveSlip(db::Database& db, const SlipEdit& edit);
// What the window tells the user of a refused save; "" for Saved.
QString refusalMessage(SlipSaveResult result);

// Deletes every line of the slip of that client; false when it has none.
bool deleteSlip(db::Database& db, std::int32_t dno, std::int32_t torCode);

} // namespace kadrelo::payments
