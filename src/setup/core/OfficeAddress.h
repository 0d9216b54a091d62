// The office address filled from a postal code's town: prefecture, city and
// town in the first address box when they fit its 50 characters, otherwise
// split so that the first box holds as much as fits whole and the second
// box the rest.
#pragma once

#include "startup/core/MasterSearches.h"

#include <QString>

#include <optional>

namespace kadrelo::setup {

struct OfficeAddress {
    QString addr1;
    // Nothing when the second box keeps what it holds.
    std::optional<QString> addr2;

    friend bool operator==(const OfficeAddress&, const OfficeAddress&) = default;
};

// Nothing when even the prefecture alone does not fit.
std::optional<OfficeAddress> officeAddress(const ZipAddress& town);

} // namespace kadrelo::setup
