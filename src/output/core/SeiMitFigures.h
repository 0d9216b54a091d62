// What an invoice or estimate of one line shows, read from the database:
// the line's amounts with the amount received and the content name, and
// the detail rows. The details are the rows the line's totals come from, in
// the order the line's entry grids list them (advances, then expenses by
// Eda), so they add up to the total the document prints beneath them.
// Layout 2 adds the taxable expenses into the fee and lists only the others.
#pragma once

#include "output/core/SeiMitKind.h"
#include "platform/db/Currency.h"
#include "startup/core/Session.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::output {

// The two layouts the print pickers offer as pattern 1 and pattern 2.
enum class SeiMitLayout {
    Separate,      // fee, advances and expenses each on their own
    ExpensesInFee, // the taxable expenses and their tax inside the fee lines
};

// Pattern 1 or 2 of a TempDno row; nothing for any other value.
std::optional<SeiMitLayout> layoutOfPatarn(std::int16_t patarn);

struct SeiMitFigures {
    QString contentName;
    Currency hosyuu;
    Currency zei;
    Currency gensen;
    Currency tatekae;
    Currency keihi;
    Currency kzei;
    Currency nzkeihi;
    Currency nebiki;
    Currency nebikiZei;
    // The payments of the line; 0 for an estimate.
    Currency received;

    Currency discount() const { return nebiki + nebikiZei; }
    // The amount requested: the billed total less what was received.
    Currency requested() const;
};

struct DetailRow {
    QString name;
    Currency amount;
};

// Nothing when the line is not stored.
std::optional<SeiMitFigures> readSeiMitFigures(const Session& session, SeiMitKind kind,
                                               std::int32_t dno, std::int16_t deda);
std::vector<DetailRow> readDetailRows(Session& session, SeiMitKind kind, SeiMitLayout layout,
                                      std::int32_t dno, std::int16_t deda);

// The fee block of page 1 as the layout and the tax printing class give it.
struct FeeBlock {
    Currency fee;                     // H18
    std::optional<Currency> subtotal; // H29; none when amounts include tax
    std::optional<Currency> tax;      // H30; likewise
    Currency total;                   // H31
    bool taxInclusive = false;        // rows 29 and 30 hidden
};

FeeBlock feeBlockOf(const SeiMitFigures& figures, SeiMitLayout layout, bool taxInclusive);
// H40: what the detail rows add up to.
Currency detailsTotal(const SeiMitFigures& figures, SeiMitLayout layout);

} // namespace kadrelo::output
