// Documents to PDF through the program's own writers: an invoice of one
// line and one of the line with the most detail rows, filled by the
// invoice writer in the run's LibreOffice (its first document, 10 s after
// the office was started as at login, reported apart, beside invoices made
// 10 s after the one before), and an address-label run of about
// 1 000 clients drawn by the label run on a printer's page target. The
// documents are previewed and closed unprinted, so nothing is marked
// issued. Skipped under --quick; the invoices are skipped, with the
// reason, when LibreOffice cannot make a document.
#include "bench/BenchRun.h"
#include "bench/WindowPicks.h"

#include "output/core/DMPublish.h"
#include "output/core/EX.h"
#include "output/core/LabelLayoutStore.h"
#include "output/core/LabelOpener.h"
#include "output/core/SeiMitWriter.h"
#include "platform/db/Database.h"
#include "platform/print/FakePrinters.h"
#include "platform/print/PrinterTarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"documents"_s;
constexpr int LabelClients = 1000;
constexpr std::chrono::seconds IdleBeforeInvoice{10};
constexpr int AfterIdleRuns = 3;
// One-line invoices made: the first, the warm runs and those after idling.
constexpr int OneLineClients = 16;

void addSkipped(BenchRun& run, const QString& what, const QString& why) {
    Figure figure{Group, what};
    figure.note = why;
    run.add(std::move(figure));
}

// Times `issue` (which returns why a document failed, or nothing) and adds
// the figure, noting the first failure before `note`.
template <class F>
void addDocument(BenchRun& run, const QString& what, qint64 rows, F&& issue,
                 const QString& note = {}) {
    QString failure;
    Figure figure{Group, what};
    figure.oursMs = run.time([&] {
        if (const QString why = issue(); failure.isEmpty())
            failure = why;
    });
    figure.rows = rows;
    figure.note = failure.isEmpty() || note.isEmpty() ? failure + note : failure + u"; "_s + note;
    run.add(std::move(figure));
}

// The invoice writer on the run's output, the documents previewed and
// closed unprinted with no copy saved, so no line is marked; the session's
// settings are put back when it goes.
class InvoiceWriter {
public:
    explicit InvoiceWriter(BenchRun& run)
        : m_session(run.session()), m_preview(std::exchange(m_session.gPreview, true)),
          m_excelSave(std::exchange(m_session.gExcelSave, std::int16_t{0})),
          m_ex(m_session, run.output().engine, run.output().documents, run.officeFolder()),
          m_writer(m_session, m_ex) {}
    ~InvoiceWriter() {
        m_session.gPreview = m_preview;
        m_session.gExcelSave = m_excelSave;
    }
    InvoiceWriter(const InvoiceWriter&) = delete;
    InvoiceWriter& operator=(const InvoiceWriter&) = delete;

    // Why the invoice of the line was not made; empty when it was.
    QString issue(const PickedLine& line) {
        const output::SeiMitResult result = m_writer.PrtSeiMit(
            {line.dno, line.deda, m_session.today(), line.torCode, output::SeiMitKind::Invoice,
             output::SeiMitLayout::Separate, QString()});
        if (result.status == output::SeiMitResult::Status::NotIssued)
            return {};
        return result.message.isEmpty() ? u"no invoice was made"_s : result.message;
    }

private:
    Session& m_session;
    bool m_preview;
    std::int16_t m_excelSave;
    output::EX m_ex;
    output::SeiMitWriter m_writer;
};

// The machine idle while the user works, here 10 s, as before the first
// invoice after login.
void idle() {
    QEventLoop working;
    QTimer::singleShot(IdleBeforeInvoice, &working, &QEventLoop::quit);
    working.exec();
}

// An invoice 10 s after the one before, three times: what the first invoice
// after login is to be compared with, as it too comes after the office and
// the machine were left idle.
template <class F>
void addAfterIdle(BenchRun& run, const QString& what, qint64 rows, F&& issue) {
    Figure figure{Group, what};
    QString failure;
    for (int i = 0; i < AfterIdleRuns; ++i) {
        idle();
        QElapsedTimer timer;
        timer.start();
        if (const QString why = issue(); failure.isEmpty())
            failure = why;
        figure.oursMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    figure.rows = rows;
    figure.note = failure;
    run.add(std::move(figure));
}

void invoiceFigures(BenchRun& run) {
    const db::Database& db = run.session().db();
    // Each invoice of one line is another client's, with texts the office has
    // not laid out yet, as in the office's day.
    const std::vector<PickedLine> singles = bareCommissionLines(db, OneLineClients);
    const std::optional<PickedLine> detailed = busiestLine(db, commission::LineKind::Commission);
    // As the program does at login: the office starts early while the user
    // works, here 10 s, before the first invoice.
    const bool starting = run.output().engine.processId() == 0;
    if (starting) {
        run.output().engine.startEarly(
            output::templateFile(QDir(run.officeFolder()), output::SeiMitTemplate.toString()));
        idle();
    }
    const QString first = starting
                              ? u"invoice, first document 10 s after login (office started then)"_s
                              : u"invoice, first document (LibreOffice running already)"_s;
    const QString oneLine = u"invoice of one line without rows, warm, each of another client"_s;
    const QString manyRows = u"invoice of the line with the most detail rows, warm"_s;
    const QString afterIdle =
        u"invoice of one line without rows, 10 s after the one before, each of another client"_s;
    const auto skipAll = [&](const QString& why) {
        for (const QString& what : {first, oneLine, manyRows, afterIdle})
            addSkipped(run, what, why);
    };
    if (singles.empty() || !detailed) {
        skipAll(u"no commission line in the office"_s);
        return;
    }
    InvoiceWriter invoices(run);
    std::size_t nextSingle = 0;
    const auto issueSingle = [&] { return invoices.issue(singles[nextSingle++ % singles.size()]); };
    QElapsedTimer timer;
    timer.start();
    if (const QString failure = issueSingle(); !failure.isEmpty()) {
        skipAll(u"LibreOffice made no document: "_s + failure);
        return;
    }
    Figure cold{Group, first};
    cold.oursMs = {static_cast<double>(timer.nsecsElapsed()) / 1e6};
    cold.note = u"one run"_s;
    run.add(std::move(cold));
    addDocument(run, oneLine, 0, issueSingle);
    addDocument(run, manyRows, detailed->rows, [&] { return invoices.issue(*detailed); });
    addAfterIdle(run, afterIdle, 0, issueSingle);
}

// A printer that takes each page's PDF and keeps nothing of it, so a long
// run holds no pages in memory.
class PageSink : public print::FakePrinters {
public:
    print::PrinterResult printPdfUnscaled(const QString&, const QString& pdfPath) override {
        if (QFileInfo(pdfPath).size() <= 0)
            return print::PrinterResult::failed(u"no page was drawn"_s);
        return print::PrinterResult::success();
    }
};

// The label window's part of a run: the sheets go to the sink's printer.
class SinkSteps : public output::DMPublishSteps {
public:
    SinkSteps(PageSink& printers, const QString& printer)
        : m_printers(printers), m_printer(printer) {}

    std::optional<output::DMDestination> choosePrinter() override {
        m_target = std::make_unique<print::PrinterTarget>(m_printers, m_printer);
        return output::DMDestination{m_target.get(), m_target->printableOffsetMm()};
    }
    void showWait(const QString&) override {}
    void hideWait() override {}

private:
    PageSink& m_printers;
    QString m_printer;
    std::unique_ptr<print::PrinterTarget> m_target;
};

// The office's layout in use; an A4 sheet of 3 × 7 labels is stored when
// it has none. Returns the note saying so.
QString ensureLabelLayout(Session& session) {
    if (output::ReadDMLayout(session.db()))
        return {};
    output::SaveLayout(session, {u"3"_s, u"7"_s, u"0"_s, u"15"_s, u"70"_s, u"38"_s, u"0"_s, u"0"_s,
                                 QString(), u"A4"_s, u"kadrelo-bench"_s});
    return u"the office had no label layout: A4 3 × 7 stored"_s;
}

void labelFigures(BenchRun& run) {
    Session& session = run.session();
    std::vector<output::DMLabelChoice> chosen;
    for (db::Recordset rs = session.db().query(
             u"SELECT Code, Namae FROM Tor ORDER BY Code LIMIT ?"_s, {LabelClients});
         !rs.eof(); rs.moveNext())
        chosen.push_back({rs.field(0).toText(), rs.field(1).toText()});
    const QString what = u"address labels to PDF, the first 1 000 clients"_s;
    if (!output::FillTempDM(session.db(), chosen)) {
        addSkipped(run, what, u"no client in the office"_s);
        return;
    }
    const QString layoutNote = ensureLabelLayout(session);
    const QString printer = u"kadrelo-bench"_s;
    PageSink printers;
    printers.addPrinter(printer, {u"file:/dev/null"_s,
                                  QPageSize(QPageSize::A4),
                                  QPageLayout::Portrait,
                                  {QPageSize(QPageSize::A4)},
                                  QMargins(4, 4, 4, 4)});
    printers.makeDefault(printer);
    output::PB pb(session);
    addDocument(
        run, what, static_cast<qint64>(chosen.size()),
        [&] {
            SinkSteps steps(printers, printer);
            const output::DMPublishResult result =
                output::DMPublish(session, pb, steps).print(u"1"_s, u"1"_s);
            return result.outcome == output::DMPublishOutcome::Printed
                       ? QString()
                       : u"the label run stopped: "_s + result.message;
        },
        layoutNote);
}

} // namespace

void documentFigures(BenchRun& run) {
    if (run.quick()) {
        addSkipped(run, u"invoices and address labels"_s, u"skipped under --quick"_s);
        return;
    }
    invoiceFigures(run);
    labelFigures(run);
}

} // namespace kadrelo::bench
