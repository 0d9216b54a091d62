// The printers of the machine through CUPS: the list, the default printer
// and the page sizes as Qt's printer information reads them; the device
// address and the user's paper and orientation defaults from lpoptions; the
// default printer and those defaults set with lpoptions, which keeps them
// for the user as the other programs of the desktop do; the printable area
// from the printer's driver; PDF jobs with lp.
#pragma once

#include "platform/print/CupsCommands.h"
#include "platform/print/Printers.h"

namespace kadrelo::print {

class CupsPrinters : public Printers {
public:
    explicit CupsPrinters(CupsCommands commands = CupsCommands());

    QStringList printerNames() const override;
    QString defaultPrinter() const override;
    PrinterSetup setup(const QString& printer) const override;

    PrinterResult setDefaultPrinter(const QString& printer) override;
    PrinterResult setPageDefaults(const QString& printer, const QPageSize& pageSize,
                                  QPageLayout::Orientation orientation) override;
    PrinterResult printPdf(const QString& printer, const QString& pdfPath) override;
    PrinterResult printPdfUnscaled(const QString& printer, const QString& pdfPath) override;

private:
    // lp with the job's options before the file.
    PrinterResult submit(const QString& printer, const QString& pdfPath,
                         const QStringList& options);
    PrinterResult run(const QString& program, const QStringList& arguments);

    CupsCommands m_commands;
};

} // namespace kadrelo::print
