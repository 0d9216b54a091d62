// Where Enter and Up send the focus, on windows described as data: the
// wrap past the last field, the jump to the first field at a label, the
// skip over hidden boxes, Up never wrapping, and the search ending when no
// field can take the focus.
#include "platform/ui/TabSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using kadrelo::ui::nextTabStop;
using kadrelo::ui::previousTabStop;
using kadrelo::ui::TabStop;

namespace {

TabStop box(int tabIndex) {
    return {tabIndex, true, true};
}
TabStop hidden(int tabIndex) {
    return {tabIndex, true, false};
}
TabStop label(int tabIndex) {
    return {tabIndex, false, true};
}
TabStop noTabIndex() {
    return {std::nullopt, false, true};
}

struct Row {
    const char* what;
    std::vector<TabStop> controls;
    int from;
    std::optional<int> next;
    std::optional<int> previous;
};

TEST(TabSearchTest, EnterAndUp) {
    const Row rows[] = {
        {"middle field", {box(0), box(1), box(2)}, 1, 2, 0},
        {"last field wraps to the first; Up does not", {box(0), box(1), box(2)}, 2, 0, 1},
        {"first field: Up stays", {box(0), box(1), box(2)}, 0, 1, 0},
        {"a label next jumps to tab index 0", {box(0), box(1), label(2), box(3)}, 1, 0, 0},
        {"a label before: Up goes to tab index 0", {box(0), box(1), label(2), box(3)}, 3, 0, 0},
        {"a hidden box next is passed over", {box(0), box(1), hidden(2), box(3)}, 1, 3, 0},
        {"a hidden box before is passed over downwards",
         {box(0), box(1), hidden(2), box(3)},
         3,
         0,
         1},
        {"the collection order is not the tab order",
         {box(2), noTabIndex(), box(0), box(1)},
         0,
         3,
         2},
        {"hidden at the end wraps", {box(0), box(1), hidden(2)}, 1, 0, 0},
        // Nothing qualifies: the search ends and the focus stays.
        {"tab index 0 is a label", {label(0), box(1), label(2)}, 1, std::nullopt, std::nullopt},
        {"every field hidden", {hidden(0), hidden(1), hidden(2)}, 1, std::nullopt, std::nullopt},
        {"first field hidden, Up from the second", {hidden(0), box(1)}, 1, 1, std::nullopt},
        {"no controls", {}, 0, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(nextTabStop(row.controls, row.from), row.next);
        EXPECT_EQ(previousTabStop(row.controls, row.from), row.previous);
    }
}

} // namespace
