/*
 * Pairs an error number with its text and sorts numbers into the groups that callers test.
 */
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::db {

DbError::DbError(ErrorNo number, const QString& description, int engineCode)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
      m_engineCode(engineCode) {}

bool DbError::isKeyExists() const {
    return m_number == ErrorNo::KeyExists || m_number == ErrorNo::KeyExistsIndex;
}

bool DbError::isLocked() const {
    return m_number == ErrorNo::Locked || m_number == ErrorNo::RowChanged;
}

// The number and engine code carry over, so isLocked() and isKeyExists() answer as before; "Save"
// and "disk full" give "Save: disk full".
DbError DbError::withContext(const QString& context) const {
    return DbError(m_number, context + u": "_s + m_description, m_engineCode);
}

} // namespace kadrelo::db
