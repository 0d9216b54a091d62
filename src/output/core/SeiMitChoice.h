// The lines of one document offered by the print picker, and the choice it
// hands to the print route through the connection's scratch table TempDno:
// one row per chosen line with its document date and its layout. A line is
// offered for printing at first only when it has no document date and is
// not flagged printed.
#pragma once

#include "output/core/SeiMitFigures.h"
#include "output/core/SeiMitKind.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::output {

struct PickLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QString category;
    // The content name and its kind word; "" for a kind outside 0 to 4.
    QString content;
    QDate date; // SeikyuHizuke / MitumoriHizuke; null while none
    bool printed = false;
};

// The lines of the client's document whose category and content (with its
// kind) have master rows, in DEda order.
std::vector<PickLine> readPickLines(const db::Database& db, SeiMitKind kind, std::int32_t torCode,
                                    std::int32_t dno);

// Whether the line (Dno, DEda) of the kind's table is stored.
bool isLineStored(const db::Database& db, SeiMitKind kind, std::int32_t dno, std::int16_t deda);

struct PrintChoice {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QDate date;
    SeiMitLayout layout = SeiMitLayout::Separate;
    friend bool operator==(const PrintChoice&, const PrintChoice&) = default;
};

void clearPrintChoices(db::Database& db);
// Replaces the scratch rows by the choices, in one unit of work.
void writePrintChoices(db::Database& db, const std::vector<PrintChoice>& choices);
// The scratch rows by Dno and Eda; a row with a pattern other than 1 or 2
// or without a date is left out.
std::vector<PrintChoice> readPrintChoices(const db::Database& db);

} // namespace kadrelo::output
