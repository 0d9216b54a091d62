#include "setup/core/OfficeAddress.h"

namespace kadrelo::setup {

namespace {

constexpr qsizetype AddressLength = 50;

} // namespace

std::optional<OfficeAddress> officeAddress(const ZipAddress& town) {
    const QString whole = town.ken + town.kuSiGun + town.machi;
    if (whole.size() <= AddressLength)
        return OfficeAddress{whole, std::nullopt};
    const QString city = town.ken + town.kuSiGun;
    if (city.size() < AddressLength)
        return OfficeAddress{city, town.machi};
    if (town.ken.size() < AddressLength)
        return OfficeAddress{town.ken, town.kuSiGun + town.machi};
    return std::nullopt;
}

} // namespace kadrelo::setup
