// The CUPS command-line programs the printers are driven through: lp for
// print jobs and lpoptions for the default printer and a printer's options
// (Debian's cups-client). Each is run directly with its arguments, never
// through a shell, so a printer or file name is only ever one argument; each
// run is bounded in time. Tests point them at a folder of stand-ins.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace kadrelo::print {

class CupsCommands {
public:
    struct Outcome {
        bool succeeded = false;
        // Standard output, when the program succeeded.
        QString output;
        // For the message window, when it did not.
        QString failure;
    };

    // folder: where the programs are; empty for the program search path.
    explicit CupsCommands(QString folder = {},
                          std::chrono::milliseconds timeout = std::chrono::seconds(60));

    Outcome run(const QString& program, const QStringList& arguments) const;

private:
    QString m_folder;
    std::chrono::milliseconds m_timeout;
};

} // namespace kadrelo::print
