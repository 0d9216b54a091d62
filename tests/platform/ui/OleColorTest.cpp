// Colour settings as stored (&H00BBGGRR, or a system colour with the high
// bit set) turned into the colours shown.
#include "platform/ui/OleColor.h"

#include "support/WidgetTestApp.h"

#include <gtest/gtest.h>

using kadrelo::ui::colorFromOle;

namespace {

TEST(OleColorTest, FixedAndSystemColours) {
    kadrelo::testing::widgetTestApp();
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(10, 11, 12));

    const std::pair<std::uint32_t, QColor> rows[] = {
        {0x00FFFFFFu, QColor(255, 255, 255)},
        // The input colour's default: red FF, green E0, blue C0.
        {0x00C0E0FFu, QColor(0xFF, 0xE0, 0xC0)},
        {0x000000FFu, QColor(255, 0, 0)},
        {0x00FF0000u, QColor(0, 0, 255)},
        {0x00000000u, QColor(0, 0, 0)},
        {0x8000000Fu, QColor(1, 2, 3)},
        {0x80000005u, QColor(4, 5, 6)},
        {0x8000000Du, QColor(7, 8, 9)},
        {0x80000011u, QColor(10, 11, 12)},
        // Beyond the system colours Windows defines: the button face.
        {0x800000FFu, QColor(1, 2, 3)},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(colorFromOle(value, palette), expected);
    }
}

} // namespace
