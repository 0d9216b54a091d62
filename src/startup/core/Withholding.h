// The withholding tax on a fee: the category (GensenKubun code) found from
// the text of the staff combo box, and the amount that category withholds.
// The commission and estimate windows compute every withholding here.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>

#include <cstdint>

namespace kadrelo {

// The withholding of `fee` under category `gensenKubun`, cut toward zero to
// whole yen and never below 0:
//   2: F × 10 %
//   3: F × 10 % up to 1 000 000 yen, above it F × 20 % − 100 000
//   4: (F − 10 000) × 10 %
//   6: F × 10.21 %
//   7: F × 10.21 % up to 1 000 000 yen, above it F × 20.42 % − 102 100
//   8: (F − 10 000) × 10.21 %
// Any other code withholds nothing. Codes 3 and 7 follow the law's two
// bands, which meet at 1 000 000 yen. Every line's withholding comes from
// here; a line stored under an older rule is corrected when it is next
// shown, as showing a line recomputes and saves it.
Currency withholdingTax(std::int16_t gensenKubun, Currency fee);

// The first GensenKubun row, by ascending Code, whose trimmed name occurs
// in `text` (compared character by character, `text` not trimmed); 0 when
// none does or the text is empty. The staff combo box shows the
// qualification's name, a blank and its category's name, so the category
// is found by its name within that text.
std::int16_t GensenCode(const db::Database& db, const QString& text);

// The category of a qualification (Tantou code), found as the staff combo
// box finds it from the text it shows.
std::int16_t StaffGensenCode(const db::Database& db, std::int16_t sikaku);

} // namespace kadrelo
