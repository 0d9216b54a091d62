// Money as the ledger keeps it: a signed count of ten-thousandths of a yen,
// never a double. Rounding happens only through the named functions below,
// each named after its rule, so every amount says how it was rounded. An
// amount beyond the 64-bit range raises the overflow error (db::DbError,
// ErrorNo::Overflow) instead of wrapping into a sign-flipped amount.
#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace kadrelo {

// 128-bit intermediate for exact products; a compiler extension.
__extension__ using Int128 = __int128;

class Rate;
class ExactAmount;

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        return Currency(tenThousandths);
    }
    static constexpr Currency fromYen(std::int64_t yen) { return checked(Int128(yen) * Scale); }
    // Reads a plain decimal text ("-1234.5"); more than four decimals are
    // rounded half to even on the digits as written, however many there
    // are, as a currency conversion does. Empty optional when the text is
    // not such a number or does not fit.
    static std::optional<Currency> parse(QStringView text);
    // From a double, rounded half to even at four decimals (VB CCur).
    static std::optional<Currency> fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isWholeYen() const { return m_raw % Scale == 0; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    // Whole yen when the amount has no fraction; throws std::domain_error
    // when it would have to round.
    std::int64_t toYenExact() const;
    // Shortest decimal text: "1234", "1234.5", "-0.0001".
    QString toString() const;

    // Rounded to whole yen by the rule in the name.
    [[nodiscard]] Currency roundHalfEven() const;
    [[nodiscard]] Currency roundHalfAway() const;
    [[nodiscard]] Currency truncate() const; // toward zero (VB Fix)
    [[nodiscard]] Currency floor() const;    // toward minus infinity (VB Int)

    constexpr Currency operator-() const { return checked(-Int128(m_raw)); }
    constexpr Currency& operator+=(Currency o) { return *this = checked(Int128(m_raw) + o.m_raw); }
    constexpr Currency& operator-=(Currency o) { return *this = checked(Int128(m_raw) - o.m_raw); }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

    // Amount × rate, kept exact until one of its rounding functions is called.
    friend ExactAmount operator*(Currency amount, Rate rate);

    // The amount of `tenThousandths` computed wider than 64 bits; the
    // overflow error when it does not fit.
    static constexpr Currency checked(Int128 tenThousandths) {
        if (tenThousandths > std::numeric_limits<std::int64_t>::max() ||
            tenThousandths < std::numeric_limits<std::int64_t>::min())
            throwOverflow();
        return Currency(static_cast<std::int64_t>(tenThousandths));
    }

private:
    constexpr explicit Currency(std::int64_t raw) : m_raw(raw) {}
    [[noreturn]] static void throwOverflow();
    std::int64_t m_raw = 0;
};

// An exact decimal rate with four decimals (a tax rate of 8 % is 0.08), as
// the session keeps rates.
class Rate {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Rate() = default;
    static constexpr Rate fromRaw(std::int64_t tenThousandths) { return Rate(tenThousandths); }
    static constexpr Rate fromPercent(std::int64_t percent) { return Rate(percent * 100); }

    constexpr std::int64_t raw() const { return m_raw; }
    QString toString() const;
    friend constexpr auto operator<=>(Rate, Rate) = default;
    friend constexpr bool operator==(Rate, Rate) = default;

private:
    constexpr explicit Rate(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// The unrounded product of an amount and a rate (in 10^-8 yen, 128 bits).
// Only its rounding functions turn it back into money.
class ExactAmount {
public:
    [[nodiscard]] Currency roundHalfEven() const;
    [[nodiscard]] Currency roundHalfAway() const;
    [[nodiscard]] Currency truncate() const;
    [[nodiscard]] Currency floor() const;

private:
    friend ExactAmount operator*(Currency amount, Rate rate);
    explicit ExactAmount(Int128 value) : m_value(value) {}
    Int128 m_value;
};

// ---- Amounts that carry a rate inside them ----
// The part of `gross` before `rate` was added to it: gross ÷ (1 + rate),
// computed exactly and cut toward zero to whole yen. Through a double,
// 1 100 ÷ 1.1 comes out as 999.99… and is cut to 999. Throws
// std::domain_error for a rate of −100 % or below.
[[nodiscard]] Currency netOfRateTruncated(Currency gross, Rate rate);

} // namespace kadrelo
