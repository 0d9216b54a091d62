/*
 * Loads the label-sheet settings from UserOP, rejects those that cannot be used, and converts the
 * rest to twips for drawing. ReadDMLayout() yields counts and millimetre lengths, which
 * layoutInTwips() turns into positions and a line pitch. Typed settings are checked by
 * holdsLabels() with the same count rule as stored ones. Lengths are scaled in integer arithmetic
 * to avoid binary fractions.
 */
#include "output/core/DMLayout.h"

#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"

#include <cmath>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int FirstLayoutCode = 10;
constexpr int LastLayoutCode = 17;
// 56.7 twips a millimetre, in tenths.
constexpr int TenthTwipsPerMillimetre = 567;
constexpr int LinesPerLabel = 9;
constexpr int DefaultPitch = 240;

// A count of labels: 1 to the 16-bit limit.
std::optional<std::int16_t> labelCount(double value) {
    // Halves go to the even neighbour, so 0.5 becomes 0 and is refused, while 1.5 becomes 2. The
    // negated test also refuses NaN, for which both comparisons are false.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= 1 && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// The quotient rounded half to even.
Int128 dividedHalfEven(Int128 numerator, Int128 denominator) {
    // The denominator must be positive. 25/10 stays at 2 and 35/10 goes to 4. The direction comes
    // from the remainder, because a quotient of 0 has lost its sign: -7/10 must give -1.
    Int128 quotient = numerator / denominator;
    const Int128 twiceRemainder = (numerator % denominator) * 2;
    const Int128 magnitude = twiceRemainder < 0 ? -twiceRemainder : twiceRemainder;
    if (magnitude > denominator || (magnitude == denominator && quotient % 2 != 0))
        quotient += twiceRemainder < 0 ? -1 : 1;
    return quotient;
}

} // namespace

std::optional<DMLayout> ReadDMLayout(const db::Database& db) {
    std::map<int, double> numbers;
    db::Recordset rs = db.query(u"SELECT Code, contents FROM UserOP WHERE Code BETWEEN ? AND ?"_s,
                                {FirstLayoutCode, LastLayoutCode});
    for (; !rs.eof(); rs.moveNext())
        numbers[static_cast<int>(rs.field(0).toLong())] = ValNum(NzStr(rs.field(1)));
    // The query limits the keys to 10 to 17, so eight distinct keys mean that none is missing; a
    // repeated code does not make up for an absent one.
    if (numbers.size() != LastLayoutCode - FirstLayoutCode + 1)
        return std::nullopt;
    const auto across = labelCount(numbers[10]);
    const auto down = labelCount(numbers[11]);
    if (!across || !down)
        return std::nullopt;
    DMLayout layout{*across, *down, {}, {}, {}, {}, {}, {}};
    // The order here must follow codes 12 to 17, as the loop pairs them by position.
    Currency* const lengths[] = {&layout.left,   &layout.top,  &layout.width,
                                 &layout.height, &layout.gapX, &layout.gapY};
    int code = 12;
    for (Currency* length : lengths) {
        const std::optional<Currency> millimetres = Currency::fromDouble(numbers[code++]);
        if (!millimetres)
            return std::nullopt;
        *length = *millimetres;
    }
    return layout;
}

QString DMLayoutRefusal() {
    return u"DMシール設定を確認して下さい。"_s;
}

bool holdsLabels(QStringView across, QStringView down, QStringView width, QStringView height) {
    return labelCount(ValNum(across)) && labelCount(ValNum(down)) && ValNum(width) > 0 &&
           ValNum(height) > 0;
}

// 10 mm is 100000 in raw units; times 567 and divided by 10 that is 5670000, or 567 twips.
Currency twipsOfMillimetres(Currency millimetres) {
    return Currency::checked(
        dividedHalfEven(Int128(millimetres.raw()) * TenthTwipsPerMillimetre, 10));
}

DMLayoutTwips layoutInTwips(const DMLayout& layout, QPoint offsetMm) {
    DMLayoutTwips twips;
    twips.across = layout.across;
    twips.down = layout.down;
    // Drawing starts at the printable corner, so the offset comes off the margins alone: 10 mm
    // with an offset of 4 leaves 6 mm, or 340.2 twips. Sizes and gaps are distances and stay
    // unshifted.
    twips.left = twipsOfMillimetres(layout.left - Currency::fromYen(offsetMm.x()));
    twips.top = twipsOfMillimetres(layout.top - Currency::fromYen(offsetMm.y()));
    twips.width = twipsOfMillimetres(layout.width);
    twips.height = twipsOfMillimetres(layout.height);
    twips.gapX = twipsOfMillimetres(layout.gapX);
    twips.gapY = twipsOfMillimetres(layout.gapY);
    // A height of 42 mm is 2381.4 twips, rounded to 2381, and gives a pitch of 264. A pitch of 0
    // would put every line of a label at the same height, hence the default.
    const std::int64_t wholeHeight = twips.height.roundHalfEven().raw() / Currency::Scale;
    const std::int64_t pitch = wholeHeight / LinesPerLabel;
    twips.pitch = pitch == 0 ? DefaultPitch : pitch;
    return twips;
}

} // namespace kadrelo::output
