// The seventeen entry-screen colours of the colour window (zSysFunc codes
// 16 and 160 to 175) and the fixed palette of 24 colours they are chosen
// from. Colours are Windows colour numbers (blue × 65536 + green × 256 +
// red) stored as decimal text.
#pragma once

#include "startup/core/Session.h"

#include <QString>

#include <array>
#include <vector>

namespace kadrelo::setup {

inline constexpr int ColorSettingCount = 17;
inline constexpr int PaletteSize = 24;

// The palette, by the index of its box.
const std::array<OleColor, PaletteSize>& colorPalette();

// One row of the window: the setting's name, the colour it shows and the
// text of its number (as stored; a missing code shows white for the focus
// colour and light grey for every other row).
struct ColorRow {
    QString name;
    OleColor colour;
    QString number;
};

// The seventeen rows in the window's order.
std::vector<ColorRow> readColorRows(const db::Database& db);

// Stores the number ValNum reads in each of the seventeen texts (in the
// window's order) under its code, all in one unit of work, and then sets the
// session's colours.
void saveColorRows(Session& session, const std::vector<QString>& numbers);

} // namespace kadrelo::setup
