// A key typed into a condition box or shown in a list cell (a client code,
// a commission number), read as the screens read numbers.
#pragma once

#include <QStringView>

#include <cstdint>

namespace kadrelo::lists {

// The number rounded to a whole one; 0 when it is none, not positive or
// beyond a Long.
std::int32_t keyNumber(QStringView text);

} // namespace kadrelo::lists
