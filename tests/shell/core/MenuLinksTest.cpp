// The addresses of the menu screens' link images.
#include "shell/core/MenuLinks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(MenuLinksTest, EmptyUnlessTheInstallationGivesThem) {
    // The environment of the test run may already hold these names, so they are cleared before the
    // empty case.
    qunsetenv("KADRELO_ASSOCIATION_URL");
    qunsetenv("KADRELO_MAKER_URL");
    EXPECT_EQ(associationUrl(), QString());
    EXPECT_EQ(makerUrl(), QString());
    // Set after the first calls, so an address remembered from them would fail the checks below.
    qputenv("KADRELO_ASSOCIATION_URL", "https://association.example/");
    qputenv("KADRELO_MAKER_URL", "https://maker.example/");
    EXPECT_EQ(associationUrl(), u"https://association.example/"_s);
    EXPECT_EQ(makerUrl(), u"https://maker.example/"_s);
    qunsetenv("KADRELO_ASSOCIATION_URL");
    qunsetenv("KADRELO_MAKER_URL");
}

} // namespace
} // namespace kadrelo::shell
