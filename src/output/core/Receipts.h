// The receipts of payments, each printed on the template "領収証" through
// the template procedures, as the printer choice made before says; printing
// writes nothing to the database. A failure of the engine, the template or
// the output rises as ExError.
#pragma once

#include "output/core/EX.h"
#include "startup/core/Session.h"

#include <cstdint>

namespace kadrelo::output {

// The receipt of slip `dno` with each line captioned by its payment kind
// (the case payment window's slip receipt). Nothing when the slip has no
// lines or they add up to 0.
void PrtRyosyuDny(const Session& session, EX& ex, std::int32_t dno);

// The receipt of the whole billed amount of line 1 of commission `dno`.
// Not written yet: it reports "準備中" as its failure and prints nothing.
void PrtRyosyuJut(const Session& session, EX& ex, std::int32_t dno);

// The slip window's receipt of slip `dno`: a slip that pays its commission
// (the commission numbered as the slip's case) in full gets the
// commission's receipt, any other the slip receipt with each line
// captioned "入金額". Nothing when the slip has no lines or adds up to 0.
void slipWindowReceipt(const Session& session, EX& ex, std::int32_t dno);

} // namespace kadrelo::output
