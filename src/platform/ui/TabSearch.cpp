#include "platform/ui/TabSearch.h"

namespace kadrelo::ui {

namespace {

// The first eligible control carrying the tab index, by position.
std::optional<int> eligibleAt(std::span<const TabStop> controls, int tabIndex) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].eligible && controls[i].tabIndex == tabIndex)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> nextTabStop(std::span<const TabStop> controls, int tabIndex) {
    int wanted = tabIndex + 1;
    bool restarted = false;
    // Each round either moves the wanted index up or restarts at 0, and a
    // second restart would only repeat the first, so the loop is bounded.
    while (true) {
        const std::optional<int> found = eligibleAt(controls, wanted);
        if (!found) {
            if (restarted)
                return std::nullopt;
            restarted = true;
            wanted = 0;
        } else if (!controls[*found].reachable) {
            ++wanted;
        } else {
            return found;
        }
    }
}

std::optional<int> previousTabStop(std::span<const TabStop> controls, int tabIndex) {
    int wanted = tabIndex > 0 ? tabIndex - 1 : 0;
    // The wanted index only goes down, and a failure at 0 is final.
    while (true) {
        const std::optional<int> found = eligibleAt(controls, wanted);
        if (found && controls[*found].reachable)
            return found;
        if (wanted == 0)
            return std::nullopt;
        wanted = found ? wanted - 1 : 0;
    }
}

} // namespace kadrelo::ui
