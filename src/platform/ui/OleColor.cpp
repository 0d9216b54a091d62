#include "platform/ui/OleColor.h"

#include <QGuiApplication>

#include <array>

namespace kadrelo::ui {

namespace {

constexpr std::uint32_t SystemColorFlag = 0x80000000u;
constexpr std::size_t ButtonFace = 15;

struct PaletteColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colour indexes 0 to 24, each with the palette colour
// that plays its part.
constexpr std::array<PaletteColor, 25> SystemColors = {{
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Window},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Highlight},     // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Mid},             // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // tooltip background
}};

} // namespace

QColor colorFromOle(std::uint32_t value, const QPalette& palette) {
    if (value & SystemColorFlag) {
        const std::uint32_t index = value & 0xFFu;
        // An index Windows does not define reads as the button face.
        const PaletteColor system =
            index < SystemColors.size() ? SystemColors[index] : SystemColors[ButtonFace];
        return palette.color(system.group, system.role);
    }
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

QColor colorFromOle(std::uint32_t value) {
    return colorFromOle(value, QGuiApplication::palette());
}

} // namespace kadrelo::ui
