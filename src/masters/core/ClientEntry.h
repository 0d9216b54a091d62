// One client of the register as its screen holds it: the texts of the
// boxes and combos as typed, the category's code and the organisation-word
// option. The register reads a client into it, checks it and saves it; the
// computed fields (Ryaku, barcode) are derived from it when it is written.
#pragma once

#include <QString>

#include <cstdint>

namespace kadrelo::masters {

// Where the organisation word stands beside the name (KabuFlag).
enum class KabuFlag : std::int16_t { None = 0, Before = 1, After = 2 };

struct ClientEntry {
    QString tel0;
    QString tel1;
    QString tel2;
    QString code;
    std::int32_t kubunCode = 0; // 0 when no category is chosen
    QString namae;
    QString keisyou;
    QString kana;
    QString yagou;
    QString kaisya;
    // As stored; a value other than 0, 1 or 2 leaves the options alone.
    std::int16_t kabuFlag = 0;
    QString katagaki;
    QString tanto;
    QString tKeisyou;
    QString yubin;
    QString addr1;
    QString addr2;
    QString addr3;
    QString fax;
    QString keitai;
    QString eMail;
    QString sime;
    QString syokai;
    QString rank;

    friend bool operator==(const ClientEntry&, const ClientEntry&) = default;
};

} // namespace kadrelo::masters
