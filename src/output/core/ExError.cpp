/*
 * Keeps the text twice: as UTF-8 for what(), as QString for description().
 */
#include "output/core/ExError.h"

namespace kadrelo::output {

ExError::ExError(const QString& description, bool printed)
    : std::runtime_error(description.toStdString()), m_description(description),
      m_printed(printed) {}

} // namespace kadrelo::output
