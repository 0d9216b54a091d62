// The checks an office record passes before it is stored: the office name,
// the representative, the association, a rate and the phone, in that order
// (the phone last although its box comes before the rate on the screen).
#pragma once

#include "setup/core/OfficeEntry.h"

#include <QString>

#include <optional>

namespace kadrelo::setup {

// Why a save was refused and which box the user is sent back to.
struct OfficeRefusal {
    OfficeBox box;
    QString message;

    friend bool operator==(const OfficeRefusal&, const OfficeRefusal&) = default;
};

// The first check that fails; nothing when the record may be stored.
std::optional<OfficeRefusal> KaisyaCheck(const OfficeEntry& entry);

} // namespace kadrelo::setup
