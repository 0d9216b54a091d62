// Printers for tests: a list of printers with their set-ups and a default
// that change only in this object, and print jobs kept with the bytes of
// their PDFs instead of printed. Every change can be made to fail.
#pragma once

#include "platform/print/Printers.h"

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace kadrelo::print {

class FakePrinters : public Printers {
public:
    struct Job {
        QString printer;
        QByteArray pdf;
        bool unscaled = false;
    };

    // In the order the system is to list them.
    void addPrinter(const QString& name, PrinterSetup setup = {});
    // The default as it stands before the code under test changes it.
    void makeDefault(const QString& name) { m_default = name; }
    // When set, every change and every job fails with this text.
    void failWith(QString failure) { m_failure = std::move(failure); }
    // When set, the jobs from the given one on (counted from 1) fail with
    // this text; the jobs before it print.
    void failJobsFrom(std::size_t jobNumber, QString failure) {
        m_failingJob = jobNumber;
        m_jobFailure = std::move(failure);
    }

    const std::vector<Job>& jobs() const { return m_jobs; }
    // Each printer made the default, in order.
    const QStringList& defaultChanges() const { return m_defaultChanges; }

    QStringList printerNames() const override;
    QString defaultPrinter() const override { return m_default; }
    PrinterSetup setup(const QString& printer) const override;

    PrinterResult setDefaultPrinter(const QString& printer) override;
    PrinterResult setPageDefaults(const QString& printer, const QPageSize& pageSize,
                                  QPageLayout::Orientation orientation) override;
    PrinterResult printPdf(const QString& printer, const QString& pdfPath) override;
    PrinterResult printPdfUnscaled(const QString& printer, const QString& pdfPath) override;

private:
    struct Printer {
        QString name;
        PrinterSetup setup;
    };

    std::optional<std::size_t> indexOf(const QString& name) const;
    // Why the step fails, or nothing.
    QString refusal(const QString& printer) const;
    PrinterResult keepJob(const QString& printer, const QString& pdfPath, bool unscaled);

    std::vector<Printer> m_printers;
    QString m_default;
    QString m_failure;
    std::optional<std::size_t> m_failingJob;
    QString m_jobFailure;
    QStringList m_defaultChanges;
    std::vector<Job> m_jobs;
};

} // namespace kadrelo::print
