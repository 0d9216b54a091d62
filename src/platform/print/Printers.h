// The printers of the machine as the program uses them: the installed
// printers, the user's default printer, how a printer is set up (where it is
// connected, its paper and orientation, the papers it takes), and PDF print
// jobs. The program uses CupsPrinters; tests use FakePrinters, so no test
// ever changes the machine's printer settings or prints.
#pragma once

#include <QList>
#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace kadrelo::print {

// What a step of the printing system did; the failure is a text for the
// message window.
struct PrinterResult {
    bool succeeded = false;
    QString failure;

    static PrinterResult success() { return {true, {}}; }
    static PrinterResult failed(const QString& why) { return {false, why}; }
};

// A printer's present set-up: the page size and orientation its jobs get
// unless they ask for others. An invalid page size when it is not known.
struct PrinterSetup {
    // The device address, never with a user name or password in it.
    QString port;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<QPageSize> supportedPageSizes;
    // The printable area of that page, as whole millimetres (halves to
    // even) in from each edge; left and top are the offsets of the
    // printer's drawing origin from the paper's corner. Zero when unknown.
    QMargins printableMarginsMm;
};

class Printers {
public:
    virtual ~Printers() = default;

    // In the order in which the system lists them.
    virtual QStringList printerNames() const = 0;
    // The user's default printer; an empty text when there is none.
    virtual QString defaultPrinter() const = 0;
    // Empty values for a printer the system does not know.
    virtual PrinterSetup setup(const QString& printer) const = 0;

    // Makes the printer the user's default, for every program from now on.
    virtual PrinterResult setDefaultPrinter(const QString& printer) = 0;
    // The page size and orientation the printer's jobs get from now on.
    virtual PrinterResult setPageDefaults(const QString& printer, const QPageSize& pageSize,
                                          QPageLayout::Orientation orientation) = 0;
    // Hands the PDF to the printing system as one job for the printer and
    // returns once the system holds it, so the file may be removed then.
    virtual PrinterResult printPdf(const QString& printer, const QString& pdfPath) = 0;
    // As printPdf, asking the printing system to print the pages at their
    // actual size, never scaled to fit, so what is drawn at a place on the
    // page lands there on the paper.
    virtual PrinterResult printPdfUnscaled(const QString& printer, const QString& pdfPath) = 0;
};

} // namespace kadrelo::print
