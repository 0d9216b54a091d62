// Commission lines and estimate lines are kept by one store: what differs
// between the two kinds is described here once (their tables, the line a
// save or a row write addresses, the fields only a commission writes, the
// payment guard, how a kind finds its own line of an intake line and its
// twin, and the back-link columns).
#pragma once

#include "platform/db/Database.h"
#include "startup/core/CaseLookups.h"

#include <QString>

#include <cstdint>

namespace kadrelo::commission {

enum class LineKind { Commission, Estimate };

struct LineTraits {
    LineKind kind;
    QString lineTable;    // Jutaku / Mitumori
    QString advanceTable; // JTatekae / MTatekae
    QString expenseTable; // JKeihi / MKeihi
    // The line's back-link to its twin: MDno/MEda in Jutaku, JDno/JEda in Mitumori.
    QString twinDnoColumn;
    QString twinEdaColumn;
    // A commission number has one line, and its saves and rows address line 1
    // whatever line is shown; an estimate addresses the shown line.
    bool addressesLineOne;
    // Renewal interval, validity dates and DelF are commission fields.
    bool savesRenewal;
    // A commission with a payment slip cannot be deleted.
    bool guardedByPayments;
    // "受託No n は既に使われています。" / "見積No n は既に使われています。"
    QString numberWord;

    LineKind twinKind() const;
    std::int16_t addressedLine(std::int16_t deda) const { return addressesLineOne ? 1 : deda; }
    // The line of this kind made from the intake line; 0 and 0 when none.
    DnoDEda ownLine(const db::Database& db, std::int32_t udno, std::int16_t line) const;
    // As ownLine, for the intake's client only.
    DnoDEda ownLine(const db::Database& db, std::int32_t udno, std::int16_t line,
                    std::int32_t torCode) const;
    // The next free Eda of the line's rows in `rowTable` (its advance or
    // expense table).
    std::int16_t nextRowEda(const db::Database& db, const QString& rowTable, std::int32_t dno,
                            std::int16_t deda) const;
    // The message that a line's key is held by another row.
    QString keyHeldMessage(std::int32_t dno) const;
};

const LineTraits& traitsOf(LineKind kind);

} // namespace kadrelo::commission
