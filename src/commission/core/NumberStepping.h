// Stepping through the numbers and clients of the commission and estimate
// windows: the nearest number of the same client in the stepping
// direction, else the nearest number of any client, and the neighbouring
// client code, each one indexed query; and whether a client exists.
#pragma once

#include "commission/core/LineKind.h"

#include <cstdint>
#include <optional>

namespace kadrelo::commission {

struct SteppedNumber {
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    friend bool operator==(const SteppedNumber&, const SteppedNumber&) = default;
};

enum class StepDirection { Previous, Next };

// The first number from `from` on (Next: ≥, Previous: ≤) of the client,
// else of any client; nothing when there is none.
std::optional<SteppedNumber> stepNumber(const db::Database& db, LineKind kind, std::int32_t from,
                                        std::int32_t torCode, StepDirection direction);

// The nearest client code from `from` on in the direction (Next: ≥,
// Previous: ≤); nothing when there is none.
std::optional<std::int32_t> stepClient(const db::Database& db, std::int32_t from,
                                       StepDirection direction);

// True when a client row bears the code.
bool clientExists(const db::Database& db, std::int32_t torCode);

} // namespace kadrelo::commission
