// The consumption-tax settings of a saved office record and the session's
// tax variables that follow them. The session takes them from the values
// as stored, by the rules of the login load, so the rest of the run and
// the next login compute tax alike.
#pragma once

#include <QDate>

#include <cstdint>
#include <optional>

namespace kadrelo {
class Session;
}

namespace kadrelo::setup {

struct OfficeTax {
    // Whole percent, as stored in Zeiritu, ZenZeiritu and ZeiKubun.
    std::int16_t zeiritu = 0;
    std::int16_t zeiKubun = 0;
    // The date of the last rate change and the rate before it; nothing
    // when the change-date box held no valid date.
    std::optional<QDate> zeiHizuke;
    std::int16_t zenZeiritu = 0;
};

// gZeiritu, gZeiKubun, gZenZeiritu and gZeiHizuke from the settings, and
// gNyukinKubun 0 (every save stores 0): without a change date the previous
// rate is 0 and the change date 1910/01/01, so all work takes the rate.
void applyOfficeTax(Session& session, const OfficeTax& tax);

} // namespace kadrelo::setup
