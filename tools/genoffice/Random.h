// The generator's only source of chance: a SplitMix64 sequence from the seed.
// Every draw is plain integer arithmetic, so one seed gives the same office
// on every machine and with every standard library (the distributions of
// <random> are not specified bit for bit).
#pragma once

#include <QDate>

#include <cstdint>
#include <span>

namespace kadrelo::genoffice {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next();
    // A whole number in [0, bound); bound must be above 0.
    std::int64_t below(std::int64_t bound);
    // A whole number in [low, high], both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    // True in `percent` draws out of 100.
    bool chance(int percent);
    // A day in [first, last], both included.
    QDate dayBetween(QDate first, QDate last);
    // An index chosen with the given weights (at least one above 0).
    std::size_t weighted(std::span<const int> weights);

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(below(static_cast<std::int64_t>(items.size())))];
    }

private:
    std::uint64_t m_state;
};

} // namespace kadrelo::genoffice
