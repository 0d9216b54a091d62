/*
 * Joins two sources: Qt's printer information for names and driver data, and the CUPS commands for
 * saved options and jobs. Reading a setup starts from Qt's values and lays the parsed lpoptions
 * output over them. Changes and print jobs are turned into argument lists that go through run,
 * which reduces the command's outcome to a PrinterResult.
 */
#include "platform/print/CupsPrinters.h"

#include "platform/print/CupsOptions.h"
#include "platform/print/DevicePort.h"
#include "platform/print/MediaPageSize.h"
#include "platform/print/PrintableMargins.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

// The values of the IPP option "orientation-requested".
constexpr int IppPortrait = 3;
constexpr int IppLandscape = 4;
constexpr int IppReverseLandscape = 5;

// The minimum margins the printer's driver gives for the page as set up.
QMargins driverMarginsMm(const QPrinterInfo& info, const PrinterSetup& setup) {
    // Without a known printer or page there is no layout to ask, and the margins stay 0.
    if (info.isNull() || !setup.pageSize.isValid())
        return {};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(setup.pageSize);
    printer.setPageOrientation(setup.orientation);
    return printableMarginsMm(printer.pageLayout());
}

} // namespace

CupsPrinters::CupsPrinters(CupsCommands commands) : m_commands(std::move(commands)) {}

QStringList CupsPrinters::printerNames() const {
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrinters::defaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

PrinterSetup CupsPrinters::setup(const QString& printer) const {
    PrinterSetup setup;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    setup.supportedPageSizes = info.supportedPageSizes();
    setup.pageSize = info.defaultPageSize();
    // When lpoptions fails, the caller still gets Qt's page sizes, but no port and no margins.
    const CupsCommands::Outcome listed = m_commands.run(u"lpoptions"_s, {u"-p"_s, printer});
    if (!listed.succeeded)
        return setup;
    const QMap<QString, QString> options = parseCupsOptions(listed.output);
    setup.port = portWithoutCredentials(options.value(u"device-uri"_s));
    // The user's own choice of paper comes before the printer's default.
    if (const QPageSize chosen = pageSizeOfMedia(options.value(u"media"_s)); chosen.isValid())
        setup.pageSize = chosen;
    // A missing or non-numeric option gives 0 and leaves the orientation as it was. Both landscape
    // values, 4 and 5, become Landscape.
    const int orientation = options.value(u"orientation-requested"_s).toInt();
    if (orientation == IppLandscape || orientation == IppReverseLandscape)
        setup.orientation = QPageLayout::Landscape;
    // Comes last because the margins depend on the paper and orientation settled above.
    setup.printableMarginsMm = driverMarginsMm(info, setup);
    return setup;
}

PrinterResult CupsPrinters::setDefaultPrinter(const QString& printer) {
    return run(u"lpoptions"_s, {u"-d"_s, printer});
}

// For A4 in landscape the arguments end in -o media=A4 -o orientation-requested=4. An invalid page
// size passes no media option, while the orientation is passed even for portrait, so that it
// replaces an earlier landscape.
PrinterResult CupsPrinters::setPageDefaults(const QString& printer, const QPageSize& pageSize,
                                            QPageLayout::Orientation orientation) {
    QStringList arguments{u"-p"_s, printer};
    if (pageSize.isValid())
        arguments << u"-o"_s << u"media="_s + pageSize.key();
    const int requested = orientation == QPageLayout::Landscape ? IppLandscape : IppPortrait;
    arguments << u"-o"_s << u"orientation-requested=%1"_s.arg(requested);
    return run(u"lpoptions"_s, arguments);
}

PrinterResult CupsPrinters::printPdf(const QString& printer, const QString& pdfPath) {
    return submit(printer, pdfPath, {});
}

PrinterResult CupsPrinters::printPdfUnscaled(const QString& printer, const QString& pdfPath) {
    return submit(printer, pdfPath, {u"-o"_s, u"print-scaling=none"_s});
}

PrinterResult CupsPrinters::submit(const QString& printer, const QString& pdfPath,
                                   const QStringList& options) {
    if (printer.isEmpty())
        return PrinterResult::failed(u"印刷するプリンタがありません。"_s);
    const QFileInfo file(pdfPath);
    if (!file.isFile())
        return PrinterResult::failed(u"印刷するファイルがありません: "_s + pdfPath);
    // The "--" ends lp's options, so the job's options must stand before it and what follows is
    // taken as a file.
    return run(u"lp"_s, QStringList{u"-d"_s, printer} + options +
                            QStringList{u"--"_s, file.absoluteFilePath()});
}

// For lp, success means that the job was accepted into the queue, not that it has been printed.
PrinterResult CupsPrinters::run(const QString& program, const QStringList& arguments) {
    const CupsCommands::Outcome outcome = m_commands.run(program, arguments);
    return outcome.succeeded ? PrinterResult::success() : PrinterResult::failed(outcome.failure);
}

} // namespace kadrelo::print
