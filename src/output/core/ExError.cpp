#include "output/core/ExError.h"

namespace kadrelo::output {

ExError::ExError(const QString& description, bool documentOutput)
    : std::runtime_error(description.toStdString()), m_description(description),
      m_documentOutput(documentOutput) {}

} // namespace kadrelo::output
