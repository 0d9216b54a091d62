// Colours as the ledger's settings store them: a 32-bit Windows colour,
// &H00BBGGRR for a fixed colour, or a system colour when the high bit is
// set (&H8000000F is the button face). System colours are taken from the
// application's palette, so they follow the desktop's theme.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace kadrelo::ui {

QColor colorFromOle(std::uint32_t value, const QPalette& palette);
// With the application's palette for system colours.
QColor colorFromOle(std::uint32_t value);

} // namespace kadrelo::ui
