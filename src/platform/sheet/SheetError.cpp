/*
 * Stores each message twice: as UTF-8 for what(), unconverted for description().
 */
#include "platform/sheet/SheetError.h"

namespace kadrelo::sheet {

SheetError::SheetError(const QString& description)
    : std::runtime_error(description.toStdString()), m_description(description) {}

} // namespace kadrelo::sheet
