// Printed lists fill every page but the last.
#include "payments/core/ListPages.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kadrelo::payments;

namespace {

// Each expected page holds its number from 1, the index of its first row from 0, and its row
// count: 71 rows at 35 a page leave {3, 70, 1}.
TEST(ListPagesTest, EveryPageFullButTheLast) {
    using Pages = std::vector<ListPage>;
    EXPECT_EQ(listPages(0, 35), Pages{});
    EXPECT_EQ(listPages(1, 35), (Pages{{1, 0, 1}}));
    EXPECT_EQ(listPages(35, 35), (Pages{{1, 0, 35}}));
    EXPECT_EQ(listPages(70, 35), (Pages{{1, 0, 35}, {2, 35, 35}}));
    EXPECT_EQ(listPages(71, 35), (Pages{{1, 0, 35}, {2, 35, 35}, {3, 70, 1}}));
    EXPECT_EQ(listPages(37, 37), (Pages{{1, 0, 37}}));
    EXPECT_EQ(listPages(38, 37), (Pages{{1, 0, 37}, {2, 37, 1}}));
    // A page size of 0 is refused.
    EXPECT_THROW((void)listPages(3, 0), std::invalid_argument);
}

} // namespace
