// The one error type of the spreadsheet layer: the engine could not start, a
// file could not be opened or written, an address was not understood, or the
// engine failed or did not answer a call. The text says what was being done
// and, where the engine gave one, its own reason.
#pragma once

#include <QString>

#include <stdexcept>

namespace kadrelo::sheet {

class SheetError : public std::runtime_error {
public:
    explicit SheetError(const QString& description);

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace kadrelo::sheet
