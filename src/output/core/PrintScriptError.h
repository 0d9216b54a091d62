// Why a print script stopped: the error number its caller reports, and a
// description naming, where there is one, the line at which it stopped.
#pragma once

#include <QString>

#include <stdexcept>

namespace kadrelo::output {

enum class PbErrorNo {
    InvalidArgument = 5,     // a key without the commas its arguments need
    Overflow = 6,            // a number or position beyond its range
    SubscriptOutOfRange = 9, // a line past the script's last place
    TypeMismatch = 13,       // a picture flag that is no Boolean
    InvalidPropertyValue = 380,
};

class PrintScriptError : public std::runtime_error {
public:
    PrintScriptError(int number, const QString& description);
    // With the standard description of the number.
    explicit PrintScriptError(PbErrorNo number);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace kadrelo::output
