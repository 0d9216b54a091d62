// The label-sheet layout as the address-label run reads it: UserOP codes 10
// to 17 (labels across and down, left and top margin, label width and
// height, horizontal and vertical gap), each text read by ValNum, the
// lengths in millimetres. The run turns it into twips at 56.7 twips a
// millimetre, the margins counted from the corner of the chosen printer's
// printable area.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QPoint>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::output {

// Fixed-point lengths with four decimals, as the layout is kept.
struct DMLayout {
    std::int16_t across = 0;
    std::int16_t down = 0;
    Currency left;
    Currency top;
    Currency width;
    Currency height;
    Currency gapX;
    Currency gapY;
};

// Nothing when one of the rows is missing or the layout holds no label:
// fewer than one label across or down, or more than 16 bits count, or a
// length beyond a fixed-point amount. The label run refuses such a layout.
std::optional<DMLayout> ReadDMLayout(const db::Database& db);

// What the label run and the layout window tell of a layout that holds no
// label: "DMシール設定を確認して下さい。"
QString DMLayoutRefusal();
// The layout window's check before a layout replaces the one in use: at
// least one label across and down, and a label width and height above 0.
bool holdsLabels(QStringView across, QStringView down, QStringView width, QStringView height);

// The layout in twips (four decimals kept) for a printer whose printable
// area begins offsetMm (whole millimetres) in from the paper's corner, and
// the line pitch of the labels.
struct DMLayoutTwips {
    std::int16_t across = 0;
    std::int16_t down = 0;
    Currency left;
    Currency top;
    Currency width;
    Currency height;
    Currency gapX;
    Currency gapY;
    // The label height in whole twips divided by 9, the remainder dropped;
    // 240 when that gives 0.
    std::int64_t pitch = 0;
};

DMLayoutTwips layoutInTwips(const DMLayout& layout, QPoint offsetMm);

// 56.7 twips a millimetre, rounded half to even at four decimals.
Currency twipsOfMillimetres(Currency millimetres);

} // namespace kadrelo::output
