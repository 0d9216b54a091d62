// The search behind Enter and Up: which control of a window takes the focus
// next, by tab index. Plain data in, a position out, so the rules can be
// checked without any widget. The search always ends: when it comes back
// to where it already failed, no control is found and the focus stays.
#pragma once

#include <optional>
#include <span>

namespace kadrelo::ui {

// One control of a window, in the window's own order of its controls.
struct TabStop {
    // Controls without a tab index (lines, images) have none.
    std::optional<int> tabIndex;
    // A text box, combo box or command button that is a tab stop.
    bool eligible = false;
    // Shown and enabled, so it can take the focus.
    bool reachable = false;
};

// Enter: the field after `tabIndex`. Past the last field, and where the
// wanted tab index belongs to no eligible control (a label), the search
// starts again at tab index 0; an unreachable control is passed over.
std::optional<int> nextTabStop(std::span<const TabStop> controls, int tabIndex);

// Up: the field before `tabIndex`, never wrapping past tab index 0; where
// the wanted tab index belongs to no eligible control the search goes to
// tab index 0, and an unreachable control is passed over downwards.
std::optional<int> previousTabStop(std::span<const TabStop> controls, int tabIndex);

} // namespace kadrelo::ui
