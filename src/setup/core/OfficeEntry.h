// The office record as the office-information window holds it: the text of
// each entry box, numbered as the window numbers its boxes, the change date
// and previous rate beside the rate, and the account type chosen in each of
// the three account rows. The store reads the record into this form and
// saves it from this form, so the window only copies texts in and out.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kadrelo::setup {

// The entry boxes by their index in the window's box array; the change date
// and the previous rate stand outside the array.
enum OfficeBox : int {
    KaisyaBox = 0,
    DaihyoBox = 1,
    YubinBox = 2,
    Addr1Box = 3,
    Addr2Box = 4,
    SyozokuBox = 5,
    TelBox = 6,
    FaxBox = 7,
    StTukiBox = 8,
    StHiBox = 9,
    EdTukiBox = 10,
    EdHiBox = 11,
    ZeirituBox = 12,
    ZeiKubunBox = 13,
    Bk1Box = 14,
    Stn1Box = 15,
    Koza1Box = 16,
    Bk2Box = 17,
    Stn2Box = 18,
    Koza2Box = 19,
    Bk3Box = 20,
    Stn3Box = 21,
    Koza3Box = 22,
    MeigiBox = 23,
    ZeiHizukeBox = 24,
    ZenZeiBox = 25,
};

// The boxes of the array, MeigiBox the last.
inline constexpr int OfficeBoxCount = 24;

inline constexpr int AccountCount = 3;

struct OfficeEntry {
    std::array<QString, OfficeBoxCount> ebox;
    QString zeiHizuke;
    QString zenZei;
    // Syubetu.Code of each account row; 0 when none is chosen.
    std::array<std::int32_t, AccountCount> accountTypes{};

    friend bool operator==(const OfficeEntry&, const OfficeEntry&) = default;
};

} // namespace kadrelo::setup
