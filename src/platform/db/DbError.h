// The one error type of the database layer. It carries the engine error
// numbers the rest of the program relies on (the numbers the office's
// original engine used), the engine's own text, and what the user was doing.
#pragma once

#include <QString>

#include <stdexcept>

namespace kadrelo::db {

enum class ErrorNo : int {
    FileNotFound = 3024,
    KeyExists = 3022,
    KeyExistsIndex = 3146,
    RowChanged = 3197,
    Locked = 3260,
    Damaged = 3343,
    Conversion = 13, // a value that cannot be stored in its field
    Overflow = 6,    // a number beyond its field's range
    Other = 3000,
};

class DbError : public std::runtime_error {
public:
    DbError(ErrorNo number, const QString& description, int engineCode = 0);

    ErrorNo number() const { return m_number; }
    int numberValue() const { return static_cast<int>(m_number); }
    QString description() const { return m_description; }
    // The engine's extended result code, 0 when the error did not come from it.
    int engineCode() const { return m_engineCode; }

    bool isKeyExists() const;
    bool isLocked() const;

    // Adds what the caller was doing in front of the description.
    DbError withContext(const QString& context) const;

private:
    ErrorNo m_number;
    QString m_description;
    int m_engineCode;
};

} // namespace kadrelo::db
