// A payment slip as stored: the Dny lines of one slip number in Eda order.
// All lines of a slip belong to one client; the first line gives the
// slip's client and date. Reading writes nothing.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "startup/core/CaseLookups.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::payments {

// The text a retainer slip line's Naiyo ends with: the business content's
// full name, then this.
inline constexpr char16_t RetainerSuffix[] = u"　着手金";

struct SlipLine {
    std::int16_t eda = 0;
    std::int32_t torCode = 0;
    QDate hizuke;  // null when not a date
    Currency gaku; // Null reads 0
    QString naiyo; // trimmed; Null reads ""
    std::int16_t kubun = 0;
    std::int32_t udno = 0;
    std::int16_t deda = 0;
};

struct Slip {
    std::int32_t dno = 0;
    std::vector<SlipLine> lines; // never empty

    std::int32_t torCode() const { return lines.front().torCode; }
    QDate hizuke() const { return lines.front().hizuke; }
    // The sum of the stored amounts of every line.
    Currency total() const;
};

// Every line with that number, whatever its client; nothing when none.
std::optional<Slip> loadSlip(const db::Database& db, std::int32_t dno);

// True when the client has a line under that slip number.
bool hasSlip(const db::Database& db, std::int32_t dno, std::int32_t torCode);

enum class StepDirection { Previous, Next };

// The client's nearest slip number below or above `dno`; 0 when none.
std::int32_t adjacentSlip(const db::Database& db, std::int32_t torCode, std::int32_t dno,
                          StepDirection direction);

} // namespace kadrelo::payments
