#include "platform/print/FakePrinters.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

void FakePrinters::addPrinter(const QString& name, PrinterSetup setup) {
    m_printers.push_back({name, std::move(setup)});
}

QStringList FakePrinters::printerNames() const {
    QStringList names;
    for (const Printer& printer : m_printers)
        names << printer.name;
    return names;
}

std::optional<std::size_t> FakePrinters::indexOf(const QString& name) const {
    for (std::size_t index = 0; index < m_printers.size(); ++index) {
        if (m_printers[index].name == name)
            return index;
    }
    return std::nullopt;
}

PrinterSetup FakePrinters::setup(const QString& printer) const {
    const auto index = indexOf(printer);
    return index ? m_printers[*index].setup : PrinterSetup{};
}

QString FakePrinters::refusal(const QString& printer) const {
    if (!m_failure.isEmpty())
        return m_failure;
    if (!indexOf(printer))
        return u"プリンタ %1 はありません。"_s.arg(printer);
    return {};
}

PrinterResult FakePrinters::setDefaultPrinter(const QString& printer) {
    if (const QString why = refusal(printer); !why.isEmpty())
        return PrinterResult::failed(why);
    m_default = printer;
    m_defaultChanges << printer;
    return PrinterResult::success();
}

PrinterResult FakePrinters::setPageDefaults(const QString& printer, const QPageSize& pageSize,
                                            QPageLayout::Orientation orientation) {
    if (const QString why = refusal(printer); !why.isEmpty())
        return PrinterResult::failed(why);
    PrinterSetup& setup = m_printers[*indexOf(printer)].setup;
    setup.pageSize = pageSize;
    setup.orientation = orientation;
    return PrinterResult::success();
}

PrinterResult FakePrinters::printPdf(const QString& printer, const QString& pdfPath) {
    return keepJob(printer, pdfPath, false);
}

PrinterResult FakePrinters::printPdfUnscaled(const QString& printer, const QString& pdfPath) {
    return keepJob(printer, pdfPath, true);
}

PrinterResult FakePrinters::keepJob(const QString& printer, const QString& pdfPath, bool unscaled) {
    if (const QString why = refusal(printer); !why.isEmpty())
        return PrinterResult::failed(why);
    if (m_failingJob && m_jobs.size() + 1 >= *m_failingJob)
        return PrinterResult::failed(m_jobFailure);
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return PrinterResult::failed(u"印刷するファイルがありません: "_s + pdfPath);
    m_jobs.push_back({printer, file.readAll(), unscaled});
    return PrinterResult::success();
}

} // namespace kadrelo::print
