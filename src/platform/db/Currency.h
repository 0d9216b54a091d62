// Money as the ledger keeps it: a signed count of ten-thousandths of a yen,
// never a double. Rounding happens only through the named functions below,
// each named after its rule, so every amount says how it was rounded.
#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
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
    static constexpr Currency fromYen(std::int64_t yen) { return Currency(yen * Scale); }
    // Reads a plain decimal text ("-1234.5"); more than four decimals are
    // rounded half to even, as a currency conversion does. Empty optional
    // when the text is not such a number or does not fit.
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

    constexpr Currency operator-() const { return Currency(-m_raw); }
    constexpr Currency& operator+=(Currency o) {
        m_raw += o.m_raw;
        return *this;
    }
    constexpr Currency& operator-=(Currency o) {
        m_raw -= o.m_raw;
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

    // Amount × rate, kept exact until one of its rounding functions is called.
    friend ExactAmount operator*(Currency amount, Rate rate);

private:
    constexpr explicit Currency(std::int64_t raw) : m_raw(raw) {}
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

} // namespace kadrelo
