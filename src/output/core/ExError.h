// A template report that failed: the spreadsheet engine did not start, the
// template did not open, a cell or format could not be written, or the
// document could not be output or its copy saved. The text is for the
// message window; documentOutput tells whether the document had already
// reached the preview or the printer, which happens only when the copy
// saved after it failed.
#pragma once

#include <QString>

#include <stdexcept>

namespace kadrelo::output {

class ExError : public std::runtime_error {
public:
    explicit ExError(const QString& description, bool documentOutput = false);

    QString description() const { return m_description; }
    bool documentOutput() const { return m_documentOutput; }

private:
    QString m_description;
    bool m_documentOutput;
};

} // namespace kadrelo::output
