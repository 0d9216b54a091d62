// Lookups of what hangs off one intake line (its estimate, its commission,
// its payment slips and its retainer slip) and a few values by document
// number or client. Each reads the committed database and writes nothing;
// a missing row gives the value named on each function, and a database
// error passes to the caller.
//
// Keys: the estimate and commission of an intake line carry UDno/UEda = the
// intake's Dno/Eda and DEda = its Eda, so "UDno, DEda" and "UDno, UEda" find
// the same row. A slip line names the commission line it pays by
// Dny.UDno/Dny.DEda; Dny.DelF is not consulted anywhere here.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo {

struct DnoDEda {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    friend bool operator==(const DnoDEda&, const DnoDEda&) = default;
};

// The retainer slip of an intake line: of the Dny rows of the line in
// ascending Hizuke, the first whose Naiyo contains "着手金".
struct RetainerSlip {
    std::int32_t dno = 0;
    QDate hizuke;
};

// Dates come back as "yyyy/mm/dd"; "" when there is no row or no date.
QString JutHizuke(const db::Database& db, std::int32_t udno, std::int16_t deda);
QString MitHizuke(const db::Database& db, std::int32_t udno, std::int16_t deda);

// Dno of the commission / estimate of the intake line for that client; 0 when none.
std::int32_t JutDnoByUke(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                         std::int32_t torCode);
std::int32_t MitDnoByUke(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                         std::int32_t torCode);

// Dno and DEda of the commission / estimate of the intake line; 0 and 0 when none.
DnoDEda GetJutDnoEda(const db::Database& db, std::int32_t udno, std::int16_t deda);
DnoDEda GetMitDnoEda(const db::Database& db, std::int32_t udno, std::int16_t ueda);
// As above, for the intake's client only: a commission or estimate of
// another client that names the intake is not its line.
DnoDEda GetJutDnoEda(const db::Database& db, std::int32_t udno, std::int16_t deda,
                     std::int32_t torCode);
DnoDEda GetMitDnoEda(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                     std::int32_t torCode);

// A slip line whose text holds "着手金" is a retainer line: its amount
// mirrors the advance fee of the intake it names.
bool isRetainerText(QStringView naiyo);
// The same rule as an SQL condition on a Naiyo column of a query.
QString retainerTextCondition(QStringView column);

std::optional<RetainerSlip> findRetainerSlip(const db::Database& db, std::int32_t udno,
                                             std::int16_t deda);
// Dno of the retainer slip; 0 when none.
std::int32_t ChakuDno(const db::Database& db, std::int32_t udno, std::int16_t deda);

// Sum of Dny.Gaku over the slip rows of the line, negative ones included; 0 when none.
Currency DnySum(const db::Database& db, std::int32_t udno, std::int16_t deda);
// Dno of the first slip row of the line; 0 when none.
std::int32_t DnyDno(const db::Database& db, std::int32_t udno, std::int16_t deda);
// The latest slip date of the line as "yyyy/mm/dd"; "" when none.
QString DnyLastDate(const db::Database& db, std::int32_t udno, std::int16_t deda);

// The client's highest estimate / commission number; 0 when none.
std::int32_t MaxMitDno(const db::Database& db, std::int32_t torCode);
std::int32_t MaxJutDno(const db::Database& db, std::int32_t torCode);

// The client of an estimate / commission number; 0 when no row bears it.
// When a number names more than one line, the lowest DEda is read.
std::int32_t MitTorCode(const db::Database& db, std::int32_t dno);
std::int32_t JutTorCode(const db::Database& db, std::int32_t dno);

bool UkeExists(const db::Database& db, std::int32_t dno);
bool BNaiyoExists(const db::Database& db, std::int32_t bcode, std::int32_t code,
                  std::int16_t kubun);

// The billed total of commission `dno` (its lowest DEda): Hosyuu + Zei +
// Tatekae + Keihi + KZei + NZKeihi + Nebiki + NebikiZei − Gensen, an empty
// field counting 0. IraiGaku is not part of it. 0 when no row.
Currency JutTotal(const db::Database& db, std::int32_t dno);
// The same total from a row holding those Jutaku fields by their names.
Currency JutTotalOf(const db::Recordset& rs);
// The same sum before the withholding is deducted.
Currency JutGrossOf(const db::Recordset& rs);

} // namespace kadrelo
