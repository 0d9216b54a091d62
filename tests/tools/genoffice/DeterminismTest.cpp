// One seed, one office: two runs with the same options store the same rows;
// another seed gives another office.
#include "GeneratedOffice.h"

#include <gtest/gtest.h>

using namespace kadrelo::genoffice::testing;

namespace {

TEST(DeterminismTest, SameSeedSameOfficeOtherSeedOtherOffice) {
    const QStringList first = contentsOf(*makeOffice(200, 2, 11).db);
    const QStringList again = contentsOf(*makeOffice(200, 2, 11).db);
    const QStringList other = contentsOf(*makeOffice(200, 2, 12).db);
    ASSERT_GT(first.size(), 1000);
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
}

} // namespace
