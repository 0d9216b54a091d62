// Reading the lines of one number of one client for its window, with the
// names its display combos show. The names are taken whatever the masters'
// display flags say, so a line whose category, content or qualification
// was hidden from the lists still shows its own.
#pragma once

#include "commission/core/LineCalculator.h"
#include "commission/core/LineKind.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::commission {

struct StoredLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    std::int32_t torCode = 0;
    std::int32_t udno = 0;
    std::int32_t twinDno = 0; // MDno of a commission, JDno of an estimate
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;
    std::int16_t sikaku = 0;
    QDate hizuke;
    LineAmounts amounts;
    // Commission only.
    std::int16_t kosinN = 0;
    std::int16_t kosinT = 0;
    QDate validFrom;
    QDate validTo;
    bool billed = false; // SeiPrt / MitPrt
    std::int32_t billingYear = 0;

    QString categoryName; // Bunrui
    QString contentName;  // content and kind
    QString staffName;    // qualification and withholding category
};

// The lines of `dno` of client `torCode` in DEda order; none for a number
// of another client.
std::vector<StoredLine> readLines(const db::Database& db, LineKind kind, std::int32_t dno,
                                  std::int32_t torCode);

} // namespace kadrelo::commission
