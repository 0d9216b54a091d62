// The data of one round, drawn from a generator seeded by the run's seed,
// the path and the round's number: the child draws it to save, the check
// draws it again to know what the round stored (both read the seed from
// the same environment). Rounds differ, and every run of a round agrees.
#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace kadrelo::reliability {

class RoundData {
public:
    RoundData(const QString& path, int round);

    int number(int low, int high);
    // Whole yen from `low` to `high`, in steps of `step`.
    Currency yen(std::int64_t low, std::int64_t high, std::int64_t step = 100);
    // A short Japanese text naming the round, e.g. "信頼性12-3".
    QString text(int item) const;
    int round() const { return m_round; }

private:
    int m_round;
    std::mt19937 m_generator;
};

// Receipts are words separated by blanks; these read them.
QStringList receiptWords(const QString& receipt);
std::int32_t receiptNumber(const QString& receipt, int word);

} // namespace kadrelo::reliability
