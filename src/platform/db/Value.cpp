#include "platform/db/Value.h"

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
    if (const auto* d = std::get_if<double>(&m_data))
        return Currency::fromRaw(static_cast<std::int64_t>(std::nearbyint(*d)));
    return Currency::fromRaw(toLong());
}

QString Value::toText() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_data))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&m_data))
        return QString::number(*d, 'g', 15);
    if (const auto* s = std::get_if<QString>(&m_data))
        return *s;
    return {};
}

namespace {

// "YYYY-MM-DD" read digit by digit: lists read a date a column for every
// row, and Qt's parser costs more than the row's query step.
std::optional<QDate> plainIsoDate(QStringView text) {
    int fields[3] = {0, 0, 0};
    int field = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        const char16_t c = text[i].unicode();
        if (i == 4 || i == 7) {
            if (c != u'-')
                return std::nullopt;
            ++field;
        } else if (c >= u'0' && c <= u'9') {
            fields[field] = fields[field] * 10 + (c - u'0');
        } else {
            return std::nullopt;
        }
    }
    return QDate(fields[0], fields[1], fields[2]);
}

} // namespace

QDate Value::toDate() const {
    const auto* s = std::get_if<QString>(&m_data);
    if (!s || s->size() < 10)
        return {};
    const QStringView date = QStringView(*s).left(10);
    if (const std::optional<QDate> plain = plainIsoDate(date))
        return *plain;
    return QDate::fromString(date, Qt::ISODate);
}

} // namespace kadrelo::db
