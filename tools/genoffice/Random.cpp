/*
 * Advances a 64-bit state and mixes it into a draw; below turns the draw into a bounded number,
 * and the other helpers build on below. Each draw moves the state, so adding or reordering calls
 * changes all later results.
 */
#include "genoffice/Random.h"

#include <numeric>
#include <stdexcept>

namespace kadrelo::genoffice {

std::uint64_t Random::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int64_t Random::below(std::int64_t bound) {
    if (bound <= 0)
        throw std::invalid_argument("Random::below needs a positive bound");
    // Rejection keeps every value equally likely.
    const auto range = static_cast<std::uint64_t>(bound);
    // For a bound of 10 the top six values are rejected, which leaves a count that divides by 10.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = next();
    while (value >= limit)
        value = next();
    return static_cast<std::int64_t>(value % range);
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    // A high below low gives a bound of 0 or less, so below throws.
    return low + below(high - low + 1);
}

bool Random::chance(int percent) {
    return below(100) < percent;
}

QDate Random::dayBetween(QDate first, QDate last) {
    return first.addDays(below(first.daysTo(last) + 1));
}

std::size_t Random::weighted(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    std::int64_t draw = below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 3, 0, 2 the draws 0 to 2 give index 0 and the draws 3 and 4 give index 2; a
        // zero weight is never chosen.
        draw -= weights[i];
        if (draw < 0)
            return i;
    }
    return weights.size() - 1;
}

} // namespace kadrelo::genoffice
