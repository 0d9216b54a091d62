#include "pickers/core/PickerColumn.h"

namespace kadrelo::pickers {

int scaledTwips(const PickerColumn& column, Currency scale) {
    if (column.hidden())
        return column.twips;
    // Whole twips, to the nearest: the scale has four decimals.
    const std::int64_t product = std::int64_t{column.twips} * scale.raw();
    return static_cast<int>((product + Currency::Scale / 2) / Currency::Scale);
}

} // namespace kadrelo::pickers
