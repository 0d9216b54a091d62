/*
 * Turns a staff text into a category code and a category code with a fee into the tax. GensenCode
 * finds the code, rawWithholding applies its formula, and withholdingTax raises a negative result
 * to zero. StaffGensenCode reaches the same lookup from a qualification code.
 */
#include "startup/core/Withholding.h"

#include "startup/core/EmptyValues.h"
#include "startup/core/MasterLookups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr Rate TenPercent = Rate::fromPercent(10);
constexpr Rate TwentyPercent = Rate::fromPercent(20);
constexpr Rate TenPointTwentyOne = Rate::fromRaw(1021);
constexpr Rate TwentyPointFortyTwo = Rate::fromRaw(2042);
constexpr Currency BandThreshold = Currency::fromYen(1'000'000);
constexpr Currency BasicDeduction = Currency::fromYen(10'000);

// The law's two bands: up to 1 000 000 yen the lower rate, above it twice
// the rate less what makes the bands meet at 1 000 000 yen.
Currency banded(Currency fee, Rate lower, Rate upper, Currency subtracted) {
    // The threshold itself belongs to the lower band. In category 3 a fee of 1 000 000 gives 100
    // 000, and 1 500 000 gives 300 000 − 100 000 = 200 000.
    if (fee <= BandThreshold)
        return (fee * lower).truncate();
    return (fee * upper).truncate() - subtracted;
}

Currency rawWithholding(std::int16_t gensenKubun, Currency fee) {
    switch (gensenKubun) {
    case 2:
        return (fee * TenPercent).truncate();
    case 3:
        return banded(fee, TenPercent, TwentyPercent, Currency::fromYen(100'000));
    case 4:
        return ((fee - BasicDeduction) * TenPercent).truncate();
    case 6:
        return (fee * TenPointTwentyOne).truncate();
    case 7:
        return banded(fee, TenPointTwentyOne, TwentyPointFortyTwo, Currency::fromYen(102'100));
    case 8:
        return ((fee - BasicDeduction) * TenPointTwentyOne).truncate();
    // The seeded codes 5 and 9 to 12 also end here and withhold nothing.
    default:
        return {};
    }
}

} // namespace

Currency withholdingTax(std::int16_t gensenKubun, Currency fee) {
    // A fee below the 10 000 deduction goes negative: 5 000 in category 4 gives −500, returned as
    // 0.
    return std::max(rawWithholding(gensenKubun, fee), Currency());
}

std::int16_t GensenCode(const db::Database& db, const QString& text) {
    if (text.isEmpty())
        return 0;
    // The order decides when several names occur in the text: the seeded name of code 6 also
    // contains "10", the name of code 9, and 6 is met first.
    db::Recordset rs = db.query(u"SELECT Code, Namae FROM GensenKubun ORDER BY Code"_s);
    for (; !rs.eof(); rs.moveNext()) {
        if (text.contains(NzStr(rs.field(1)), Qt::CaseSensitive))
            return static_cast<std::int16_t>(rs.field(0).toLong());
    }
    return 0;
}

std::int16_t StaffGensenCode(const db::Database& db, std::int16_t sikaku) {
    return GensenCode(db, TantouFullName(db, sikaku));
}

} // namespace kadrelo
