/*
 * Turns the one alternative a value holds into the type a caller asks for. The number and text
 * getters try each alternative in turn and end with zero or an empty text for Null, while toDate()
 * looks at texts only.
 */
#include "platform/db/Value.h"

#include "platform/db/PlainIsoDate.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

Value::Value(const QDate& v) {
    if (v.isValid())
        m_data = v.toString(Qt::ISODate);
}

std::int64_t Value::toLong() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_data))
        return *i;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (const auto* d = std::get_if<double>(&m_data))
        return static_cast<std::int64_t>(std::nearbyint(*d));
    if (const auto* s = std::get_if<QString>(&m_data))
        return s->trimmed().toLongLong();
    return 0;
}

double Value::toDouble() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_data))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&m_data))
        return *d;
    if (const auto* s = std::get_if<QString>(&m_data))
        return s->trimmed().toDouble();
    return 0;
}

Currency Value::toCurrency() const {
    // A double too counts as ten-thousandths, not as yen: 12345.6 becomes the raw amount 12346.
    if (const auto* d = std::get_if<double>(&m_data))
        return Currency::fromRaw(static_cast<std::int64_t>(std::nearbyint(*d)));
    return Currency::fromRaw(toLong());
}

QString Value::toText() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_data))
        return QString::number(*i);
    // Fifteen significant digits drop the noise of binary fractions, so 0.1 + 0.2 is written as
    // 0.3.
    if (const auto* d = std::get_if<double>(&m_data))
        return QString::number(*d, 'g', 15);
    if (const auto* s = std::get_if<QString>(&m_data))
        return *s;
    return {};
}

QDate Value::toDate() const {
    const auto* s = std::get_if<QString>(&m_data);
    if (!s || s->size() < 10)
        return {};
    // Only the first ten characters count, so "2024-03-05 12:30:00" gives 5 March 2024.
    const QStringView date = QStringView(*s).left(10);
    if (const std::optional<QDate> plain = plainIsoDate(date.utf16()))
        return *plain;
    return QDate::fromString(date, Qt::ISODate);
}

} // namespace kadrelo::db
