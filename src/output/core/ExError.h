// A template report that failed: the spreadsheet engine did not start, the
// template did not open, a cell or format could not be written, or the
// document could not be output or its copy saved. The text is for the
// message window; printed tells whether the document had already reached a
// printer (directly or from the preview), which happens only when the copy
// saved after it failed: such a document is issued all the same.
#pragma once

#include <QString>

#include <stdexcept>

namespace kadrelo::output {

class ExError : public std::runtime_error {
public:
    explicit ExError(const QString& description, bool printed = false);

    QString description() const { return m_description; }
    bool printed() const { return m_printed; }

private:
    QString m_description;
    bool m_printed;
};

} // namespace kadrelo::output
