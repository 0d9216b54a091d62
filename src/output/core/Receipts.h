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

// The receipts of line 1 of commission `dno`; nothing when that line does
// not exist. Block 1 (rows 1 to 39) carries the fee part and the receipt
// amount; the detail lines (line 1's advances of its business content,
// line 1's expenses with their tax, the discount with its tax) take rows 21
// to 27 of each block, seven a block, and a receipt has only the blocks its
// lines fill. The date is the latest payment date of the line. With the
// tax printing class not 0 the fee part is one amount including tax.
//
// PrtRyosyuJut: the whole billed amount.
void PrtRyosyuJut(Session& session, EX& ex, std::int32_t dno);
// PrtRyosyuMinyu: the unpaid part; what the line was paid so far (the
// paid-to-date of the payment lists) follows the details as "入金額".
void PrtRyosyuMinyu(Session& session, EX& ex, std::int32_t dno);

// The slip window's receipt of slip `dno`: a slip that pays its commission
// (the commission numbered as the slip's case) in full gets the
// commission's receipt, any other the slip receipt with each line
// captioned "入金額". Nothing when the slip has no lines or adds up to 0.
void slipWindowReceipt(Session& session, EX& ex, std::int32_t dno);

} // namespace kadrelo::output
