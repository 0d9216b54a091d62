// The office record turned into the values table Com stores: texts trimmed,
// one blank when empty and cut to their fields' sizes; the period, rate and
// class boxes as whole numbers; the account types; the change date with the
// rate before it (Null and 0 without a valid date); and the fixed values
// every save writes (NyukinKubun 0, MacAdr one blank).
#pragma once

#include "platform/db/Value.h"
#include "setup/core/OfficeCheck.h"
#include "setup/core/OfficeEntry.h"
#include "setup/core/OfficeTax.h"

#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace kadrelo::setup {

struct OfficeRow {
    // Field name and value, in the order a save writes them.
    std::vector<std::pair<QString, db::Value>> columns;
    OfficeTax tax;
};

// A whole-number box holding anything but a number ("4月", "8%") is refused
// with its caption and the conversion's message, so nothing is stored in
// place of what was typed; so is a rate that comes to a whole 0 (".4").
// The save checks are not made here.
std::variant<OfficeRow, OfficeRefusal> officeRow(const OfficeEntry& entry);

} // namespace kadrelo::setup
