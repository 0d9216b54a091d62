// The session: the open database and every session variable the windows
// read, under the names the whole program uses for them. One object per run
// (tests build a fresh one); nothing here is process-wide state. Before the
// login every variable holds 0, an empty text or the zero date; the loading
// at login gives each its default or stored value.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kadrelo {

// A 32-bit Windows colour value: &H00BBGGRR, or a system colour when the
// high bit is set (&H8000000F is the button face).
using OleColor = std::uint32_t;

// The date VB and Jet count from; the "zero date" of an unset date variable.
inline const QDate ZeroDate{1899, 12, 30};

class Session {
public:
    Session();

    // "Today" and "now" come from here, so tests can fix them.
    QDateTime now() const { return m_clock(); }
    QDate today() const { return now().date(); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    db::Database& db() const { return *gDB; }
    bool hasDatabase() const { return gDB != nullptr; }

    std::unique_ptr<db::Database> gDB;
    QString gOS;
    std::int32_t gScreenX = 0;
    std::int32_t gScreenY = 0;
    Currency gScale;
    bool gPreview = false;
    std::int16_t gMadoFutou = 0;
    std::int16_t gPrtSinki = 0;

    OleColor gColorWhite = 0;
    OleColor gColorButton = 0;
    OleColor gColorInput = 0;
    OleColor gColorCarte = 0;
    OleColor gColorCarteTor = 0;
    OleColor gColorCarteUketuke = 0;
    OleColor gColorCarteRireki = 0;
    OleColor gColorMitumori = 0;
    OleColor gColorMitumoriTor = 0;
    OleColor gColorMitumoriUketuke = 0;
    OleColor gColorMitumoriTatekae = 0;
    OleColor gColorMitumoriKeihi = 0;
    OleColor gColorJutaku = 0;
    OleColor gColorJutakuTor = 0;
    OleColor gColorJutakuUketuke = 0;
    OleColor gColorJutakuTatekae = 0;
    OleColor gColorJutakuKeihi = 0;
    OleColor gColorEtc = 0;
    OleColor gColorButtonFocus = 0;

    std::int16_t gMenuType = 0;
    std::int16_t gWareki = 0;
    QString gBackupPath;

    std::int16_t gDMRetu = 0;
    std::int16_t gDMGyou = 0;
    Currency gDMspX;
    Currency gDMspY;
    Currency gDMx;
    Currency gDMy;
    Currency gDMxx;
    Currency gDMyy;

    Rate gZeiritu;
    Rate gZenZeiritu;
    QDate gZeiHizuke = ZeroDate;
    std::int16_t gZeiKubun = 0;
    std::int16_t gNyukinKubun = 0;

    std::int16_t gExcelSave = 0;

    std::int16_t gMenuGroup = 0;
    std::int16_t gMenuItem = 0;
    std::int16_t gMenuGroup2 = 0;
    std::int16_t gMenuItem2 = 0;

private:
    std::function<QDateTime()> m_clock;
};

} // namespace kadrelo
