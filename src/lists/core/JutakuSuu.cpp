/*
 * Reads, parses and stores the count of one commission line, keyed by Dno and DEda. A screen would
 * pass typed text through typedSuu first and give SaveSuu only a value that came back.
 */
#include "lists/core/JutakuSuu.h"

#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

std::int16_t ReadSuu(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    const db::Value suu =
        db.scalar(u"SELECT Suu FROM JutakuSuu WHERE Dno = ? AND DEda = ?"_s, {dno, deda});
    return static_cast<std::int16_t>(NzNum(suu).toLong());
}

std::optional<std::int16_t> typedSuu(QStringView text) {
    // Rounding comes before the range test: "32767.4" gives 32767, "32767.5" rounds to 32768 and
    // gives nothing.
    const double value = std::nearbyint(ValNum(text));
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// One upsert, so callers need not check for a row first; it relies on (Dno, DEda) being unique.
void SaveSuu(db::Database& db, std::int32_t dno, std::int16_t deda, std::int16_t suu) {
    db.execute(u"INSERT INTO JutakuSuu (Dno, DEda, Suu) VALUES (?, ?, ?)"
               u" ON CONFLICT (Dno, DEda) DO UPDATE SET Suu = excluded.Suu"_s,
               {dno, deda, suu});
}

} // namespace kadrelo::lists
