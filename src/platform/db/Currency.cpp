/*
 * Rounds, reads and prints amounts held as scaled integers. Rounding to whole yen goes through
 * toWholeYen and divideRounded; the callers differ in the rule and in how many units make one yen:
 * Scale for an amount, Scale × Scale for an amount times a rate, Scale plus the raw rate for a net
 * amount. The quotient is multiplied back to ten-thousandths and range-checked. Text or a double
 * that does not fit gives an empty optional, while arithmetic that does not fit throws.
 */
#include "platform/db/Currency.h"

#include "platform/db/DbError.h"

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// For -2.5 yen (value -25000, unit 10000) the quotient starts at -2 with remainder -5000: HalfEven
// and TowardZero stay at -2, HalfAway and Down give -3.
enum class Rule { HalfEven, HalfAway, TowardZero, Down };

// Divides with the rounding rule applied to the remainder; unit > 0.
Int128 divideRounded(Int128 value, Int128 unit, Rule rule) {
    Int128 quotient = value / unit; // C++ truncates toward zero
    const Int128 remainder = value % unit;
    if (remainder == 0)
        return quotient;
    const bool negative = value < 0;
    // Doubling the remainder instead of halving the unit keeps the comparison exact for an odd
    // unit too.
    const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    switch (rule) {
    case Rule::TowardZero:
        break;
    case Rule::Down:
        // The remainder is not zero here, so truncation has moved a negative value up; exact
        // multiples returned earlier and stay as they are.
        if (negative)
            --quotient;
        break;
    case Rule::HalfAway:
        if (twice >= unit)
            quotient += negative ? -1 : 1;
        break;
    case Rule::HalfEven:
        if (twice > unit || (twice == unit && quotient % 2 != 0))
            quotient += negative ? -1 : 1;
        break;
    }
    return quotient;
}

Currency toWholeYen(Int128 value, Int128 unitsPerYen, Rule rule) {
    // The values divided here are 64-bit amounts or amount × rate products
    // over 10^8, so yen × Scale stays far inside 128 bits; only the
    // narrowing to 64 bits can fail.
    return Currency::checked(divideRounded(value, unitsPerYen, rule) * Currency::Scale);
}

QString decimalText(std::int64_t raw, std::int64_t scale, int decimals) {
    const bool negative = raw < 0;
    // Negated as unsigned because the smallest 64-bit value has no positive signed counterpart.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(raw)
                                                  : static_cast<unsigned long long>(raw);
    const auto whole = magnitude / static_cast<unsigned long long>(scale);
    auto fraction = magnitude % static_cast<unsigned long long>(scale);
    QString text = QString::number(whole);
    if (fraction != 0) {
        // The leading zeros have to come back before trailing ones go: raw 10050 leaves fraction
        // 50, padded to "0050", cut to "005", giving "1.005". The loop ends because the fraction
        // is not zero.
        QString digits = QString::number(fraction).rightJustified(decimals, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

} // namespace

std::optional<Currency> Currency::parse(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Far beyond the 64-bit range, so growing stops long before 128 bits do.
    constexpr Int128 WholeYenLimit = Int128(1) << 80;
    Int128 wholeYen = 0;
    Int128 fraction = 0; // the first four decimals, in ten-thousandths
    int decimals = 0;
    int firstDropped = 0; // the fifth decimal
    bool restNonZero = false;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        seenDigit = true;
        const int digit = c.unicode() - u'0';
        if (!seenPoint) {
            wholeYen = wholeYen * 10 + digit;
            if (wholeYen > WholeYenLimit)
                return std::nullopt;
        } else if (++decimals <= 4) {
            fraction = fraction * 10 + digit;
        } else if (decimals == 5) {
            firstDropped = digit;
        } else if (digit != 0) {
            restNonZero = true;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    // Brings a short fraction to ten-thousandths: "1.5" has read 5, which becomes 5000.
    for (int d = decimals; d < 4; ++d)
        fraction *= 10;
    // Half to even, decided on the digits themselves: a power of ten for
    // the dropped decimals would not fit any integer type.
    Int128 magnitude = wholeYen * Scale + fraction;
    // An exact tie goes to the even neighbour: "0.00005" stays 0 and "0.00015" becomes 2
    // ten-thousandths, while "0.000051" is above the tie and becomes 1.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || magnitude % 2 != 0)))
        ++magnitude;
    const Int128 raw = negative ? -magnitude : magnitude;
    // Compared after the sign is applied, since the negative range reaches one unit further than
    // the positive.
    if (raw > std::numeric_limits<std::int64_t>::max() ||
        raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Currency(static_cast<std::int64_t>(raw));
}

std::optional<Currency> Currency::fromDouble(double value) {
    const double scaled = std::nearbyint(value * Scale); // default mode: ties to even
    // The bound lies a little below 2^63, so the cast stays in range; the few amounts between the
    // two are refused as well. Infinity and NaN fail the first test.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        return std::nullopt;
    return Currency(static_cast<std::int64_t>(scaled));
}

std::int64_t Currency::toYenExact() const {
    if (!isWholeYen())
        throw std::domain_error("amount has a fraction of a yen");
    return m_raw / Scale;
}

QString Currency::toString() const {
    return decimalText(m_raw, Scale, 4);
}

Currency Currency::roundHalfEven() const {
    return toWholeYen(m_raw, Scale, Rule::HalfEven);
}
Currency Currency::roundHalfAway() const {
    return toWholeYen(m_raw, Scale, Rule::HalfAway);
}
Currency Currency::truncate() const {
    return toWholeYen(m_raw, Scale, Rule::TowardZero);
}
Currency Currency::floor() const {
    return toWholeYen(m_raw, Scale, Rule::Down);
}

void Currency::throwOverflow() {
    throw db::DbError(db::ErrorNo::Overflow, u"金額が扱える範囲を超えました。"_s);
}

QString Rate::toString() const {
    return decimalText(m_raw, Scale, 4);
}

ExactAmount operator*(Currency amount, Rate rate) {
    // Widened before multiplying, so the product of two 64-bit values cannot overflow.
    return ExactAmount(Int128(amount.raw()) * rate.raw());
}

namespace {
// 105 yen at 8 % is 1050000 × 800 = 840000000; divided by these 10^8 units it is 8.4 yen.
constexpr Int128 ProductUnitsPerYen = Int128(Currency::Scale) * Rate::Scale;
}

Currency ExactAmount::roundHalfEven() const {
    return toWholeYen(m_value, ProductUnitsPerYen, Rule::HalfEven);
}
Currency ExactAmount::roundHalfAway() const {
    return toWholeYen(m_value, ProductUnitsPerYen, Rule::HalfAway);
}
Currency ExactAmount::truncate() const {
    return toWholeYen(m_value, ProductUnitsPerYen, Rule::TowardZero);
}
Currency ExactAmount::floor() const {
    return toWholeYen(m_value, ProductUnitsPerYen, Rule::Down);
}

// ---- Amounts that carry a rate inside them ----
Currency netOfRateTruncated(Currency gross, Rate rate) {
    // gross yen ÷ (1 + r) = raw ÷ (Scale + r × Scale) yen, with rate.raw() = r × Scale.
    const Int128 divisor = Int128(Rate::Scale) + rate.raw();
    // Keeps the divisor positive, as divideRounded requires.
    if (divisor <= 0)
        throw std::domain_error("a rate of -100 % or below has no net amount");
    // The Scale in the raw amount cancels the one in the divisor, so the quotient is already yen:
    // 1100 yen at 10 % is 11000000 ÷ 11000 = 1000.
    return toWholeYen(gross.raw(), divisor, Rule::TowardZero);
}

} // namespace kadrelo
