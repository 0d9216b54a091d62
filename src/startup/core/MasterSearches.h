// The two searches that end in a picker when the answer is not unique: a
// client by phone number and a town by postal code. Core code cannot open
// a window, so the caller hands in the picker step as a function; the
// window layer passes one that prepares the picker and shows it through
// ui::UiServices::execModal, and tests pass a scripted one.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kadrelo {

// What the client-list picker HelpTorList_frm is opened with: the text of
// its heading label sKubun and the query (with its parameter values) its
// init lists.
struct TorListRequest {
    QString heading;
    QString sql;
    db::Params params;
};

// Loads HelpTorList_frm, sets sKubun to request.heading, calls its init with
// request.sql and request.params and shows it modally. Returns its
// receiveValue (the picked client's code) when receiveFlg is true, nothing
// when the user pressed Esc or closed it.
using TorListPicker = std::function<std::optional<QString>(const TorListRequest& request)>;

// The clients (Code above 0) whose Tel0, Tel1 and Tel2 equal the parts
// typed, each part trimmed of half-width blanks and only when it is not
// blank; ordered by Kana, then Code. Any hit, even a single one, goes to
// the picker. 0 when all three parts are blank (nothing is searched), when
// nothing matches, or when the picker returns nothing.
std::int32_t FindTorByTel(const db::Database& db, const QString& tel0, const QString& tel1,
                          const QString& tel2, const TorListPicker& pickClient);

struct ZipAddress {
    QString ken;     // prefecture
    QString kuSiGun; // city, ward or district
    QString machi;   // town
    friend bool operator==(const ZipAddress&, const ZipAddress&) = default;
};

// Loads HelpYubin_frm, calls its init, puts `yubin` into its postal-code box
// Yubinkensaku, runs its search (Btn_Click) and shows it modally. Returns
// receiveValue2 to receiveValue4 when receiveFlg is true, nothing when the
// user pressed Esc or closed it.
using YubinPicker = std::function<std::optional<ZipAddress>(const QString& yubin)>;

// The town of a postal code: every half-width "-" is removed (nothing else,
// so a full-width hyphen stays and matches nothing), then the Zip rows with
// exactly that code are read. One row gives its trimmed fields, several go
// to the picker with the hyphen-free code, none (or nothing picked) gives
// three empty texts.
ZipAddress FindYubin(const db::Database& db, const QString& yubin, const YubinPicker& pickTown);

} // namespace kadrelo
