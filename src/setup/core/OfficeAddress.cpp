/*
 * Tries three splits of the address, from the fullest first box to the prefecture alone, and takes
 * the first that fits, measured in Shift-JIS bytes.
 */
#include "setup/core/OfficeAddress.h"

#include "platform/text/ShiftJis.h"

namespace kadrelo::setup {

namespace {

// The address boxes hold 50 Shift-JIS bytes.
constexpr qsizetype AddressLength = 50;

} // namespace

std::optional<OfficeAddress> officeAddress(const ZipAddress& town) {
    const QString whole = town.ken + town.kuSiGun + town.machi;
    if (shiftJisLength(whole) <= AddressLength)
        return OfficeAddress{whole, std::nullopt};
    const QString city = town.ken + town.kuSiGun;
    // Exactly 50 bytes passes only for the whole address; a split needs at most 49 in the first
    // box.
    if (shiftJisLength(city) < AddressLength)
        return OfficeAddress{city, town.machi};
    if (shiftJisLength(town.ken) < AddressLength)
        return OfficeAddress{town.ken, town.kuSiGun + town.machi};
    return std::nullopt;
}

} // namespace kadrelo::setup
