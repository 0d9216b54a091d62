/*
 * Draws a round's values from a seeded generator that every draw advances, so saving and checking
 * must make the same calls in the same order.
 */
#include "RoundData.h"

#include "ReliabilitySettings.h"

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

RoundData::RoundData(const QString& path, int round)
    : m_round(round), m_generator(static_cast<std::mt19937::result_type>(
                          pathSeed(path) ^ static_cast<std::uint64_t>(round) * 2654435761U)) {}

int RoundData::number(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_generator);
}

// `high` is reached only if the step divides the range: 1000 to 1250 by 100 gives 1000, 1100 or
// 1200.
Currency RoundData::yen(std::int64_t low, std::int64_t high, std::int64_t step) {
    const std::int64_t steps =
        std::uniform_int_distribution<std::int64_t>(0, (high - low) / step)(m_generator);
    return Currency::fromYen(low + steps * step);
}

QString RoundData::text(int item) const {
    return u"信頼性%1-%2"_s.arg(m_round).arg(item);
}

QStringList receiptWords(const QString& receipt) {
    return receipt.split(u' ', Qt::SkipEmptyParts);
}

// A missing or non-numeric word reads as 0.
std::int32_t receiptNumber(const QString& receipt, int word) {
    return receiptWords(receipt).value(word).toInt();
}

} // namespace kadrelo::reliability
