// A field value as the engine hands it over or takes it: Null, a whole
// number, a double or a text. Dates travel as ISO text "YYYY-MM-DD",
// currency as whole ten-thousandths of a yen, yes/no as -1/0; the typed
// getters turn them back, and each getter says what Null becomes.
#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <variant>

namespace kadrelo::db {

class Value {
public:
    Value() = default; // Null
    Value(int v) : m_data(std::int64_t(v)) {}
    Value(long v) : m_data(std::int64_t(v)) {}
    Value(long long v) : m_data(std::int64_t(v)) {}
    Value(bool v) : m_data(std::int64_t(v ? -1 : 0)) {}
    Value(double v) : m_data(v) {}
    Value(const QString& v) : m_data(v) {}
    Value(const char16_t* v) : m_data(QString::fromUtf16(v)) {}
    Value(Currency v) : m_data(v.raw()) {}
    // An invalid date is Null, the engine's "not set".
    Value(const QDate& v);

    static Value null() { return {}; }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_data); }
    bool isDouble() const { return std::holds_alternative<double>(m_data); }
    bool isText() const { return std::holds_alternative<QString>(m_data); }

    // Null gives 0; a text gives the number it spells, else 0.
    std::int64_t toLong() const;
    double toDouble() const;
    // Whole numbers are ten-thousandths of a yen; Null gives 0.
    Currency toCurrency() const;
    // Non-zero is true (yes/no fields hold -1/0).
    bool toBool() const { return toLong() != 0; }
    // Null gives the empty text; numbers are written in decimal.
    QString toText() const;
    // An ISO date text gives its date; anything else an invalid QDate.
    QDate toDate() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, QString> m_data;
};

} // namespace kadrelo::db
