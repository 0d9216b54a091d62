/*
 * Turns typed text into a positive key, with 0 as the answer for no key.
 */
#include "lists/core/KeyNumber.h"

#include "startup/core/Conversions.h"

#include <cmath>
#include <limits>

namespace kadrelo::lists {

std::int32_t keyNumber(QStringView text) {
    // Rounded before the test: "0.5" becomes 0, "1.5" becomes 2.
    const double value = std::nearbyint(ValNum(text));
    if (value <= 0 || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

} // namespace kadrelo::lists
