/*
 * Carries one template workbook from opening to closing. ExOpenTemplate sets the book, the base
 * path for copies and a temporary PDF folder together; the cell and format steps then reach the
 * book through onBook, which turns a SheetError into an ExError naming the template. ExFinish
 * recalculates, exports a PDF and hands it to the DocumentOutput, and ExPrintSave adds the copy
 * when the session asks for one. ExQuit drops the book and the folder, so a later step fails until
 * the next open.
 */
#include "output/core/EX.h"

#include "output/core/ExError.h"
#include "output/core/ExcelCopyName.h"
#include "platform/sheet/SheetError.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The gExcelSave value that asks for a copy; with any other value ExFinish only outputs.
constexpr std::int16_t SaveCopy = 1;

// Excel's border line style numbers and the lines they draw.
sheet::LineStyle lineStyleOf(const QString& number) {
    struct Style {
        int number;
        sheet::LineStyle style;
    };
    // Two numbers may share a style: 4 and 13 both draw DashDot.
    static constexpr Style styles[] = {
        {1, sheet::LineStyle::Continuous}, {-4115, sheet::LineStyle::Dash},
        {-4118, sheet::LineStyle::Dot},    {-4119, sheet::LineStyle::Double},
        {4, sheet::LineStyle::DashDot},    {5, sheet::LineStyle::DashDotDot},
        {13, sheet::LineStyle::DashDot},   {-4142, sheet::LineStyle::None},
    };
    // Text that is not a whole number, such as "" or "abc", leaves ok false, so no entry matches
    // and the throw below is reached.
    bool ok = false;
    const int value = number.toInt(&ok);
    for (const Style& style : styles) {
        if (ok && style.number == value)
            return style.style;
    }
    // A SheetError, not an ExError: this runs inside an onBook step, which adds the template's
    // name.
    throw sheet::SheetError(u"罫線の種類が分かりません: "_s + number);
}

} // namespace

// Session, engine and output are kept by reference and must outlive this object. The session is
// read only at ExFinish, so a change of gPreview or gExcelSave after opening still counts.
EX::EX(const Session& session, sheet::SheetEngine& engine, DocumentOutput& output, QString folder)
    : m_session(session), m_engine(engine), m_output(output), m_folder(std::move(folder)) {}

EX::~EX() {
    ExQuit();
}

// Relies on m_templateName, which ExOpenTemplate sets before anything there can fail and ExQuit
// leaves in place.
void EX::fail(const QString& what) const {
    throw ExError(u"帳票「"_s + m_templateName + u"」: "_s + what);
}

// The step runs before this returns, so the callers' lambdas may capture their arguments by
// reference. Exceptions other than SheetError pass through unchanged.
void EX::onBook(const std::function<void(sheet::Sheet&)>& step) {
    if (!gExcelBook)
        fail(u"テンプレートが開かれていません。"_s);
    try {
        step(*gExcelBook);
    } catch (const sheet::SheetError& error) {
        fail(error.description());
    }
}

QString templateFile(const QDir& folder, const QString& name) {
    return folder.filePath(u"Prt/"_s + name + u".xls"_s);
}

void EX::ExOpenTemplate(const QString& name) {
    // Closing first means that a failed open leaves no book at all, rather than the previous
    // template's.
    ExQuit();
    m_templateName = name;
    // Only inside an existing Prt: without it the template is missing anyway.
    QDir(m_folder.filePath(u"Prt"_s)).mkdir(u"Excel"_s);
    // No extension here: excelCopyPath appends the time and ".xls".
    gExcelPath = m_folder.filePath(u"Prt/Excel/"_s + name);
    try {
        gExcelBook = m_engine.openTemplate(templateFile(m_folder, name));
    } catch (const sheet::SheetError& error) {
        fail(error.description());
    }
    // The folder and its PDFs are deleted with this object, so it has to live until output() has
    // returned.
    m_pdfFolder = std::make_unique<QTemporaryDir>();
    // The book is already open here, so it is closed before failing: an open book then implies a
    // usable PDF folder, which outputDocument counts on.
    if (!m_pdfFolder->isValid()) {
        ExQuit();
        fail(u"PDF を置く一時フォルダを作れません。"_s);
    }
}

void EX::ExCenterPage() {
    onBook([](sheet::Sheet& book) { book.centerPage(); });
}

void EX::ExLeftMargin(std::int16_t margin) {
    onBook([&](sheet::Sheet& book) { book.setLeftMargin(margin); });
}

void EX::ExSetCell(const QString& address, const QString& value) {
    onBook([&](sheet::Sheet& book) { book.setCell(address, value); });
}

void EX::ExSetCells(const QString& topLeft, const std::vector<QStringList>& rows) {
    onBook([&](sheet::Sheet& book) { book.setCells(topLeft, rows); });
}

void EX::ExCopyRows(const QString& destination, const QString& sourceRows) {
    onBook([&](sheet::Sheet& book) {
        // The sheet takes the source first, the reverse of this method's parameters.
        book.copyRows(sourceRows, destination);
        book.startPage(destination);
    });
}

void EX::ExNumFormat(const QString& address) {
    onBook([&](sheet::Sheet& book) { book.setNumberFormat(address, u"#,##0"_s); });
}

void EX::ExSetFormula(const QString& address, const QString& formula) {
    onBook([&](sheet::Sheet& book) { book.setFormula(address, formula); });
}

void EX::ExFontSize(const QString& address, const QString& size) {
    onBook([&](sheet::Sheet& book) {
        bool ok = false;
        const double points = size.toDouble(&ok);
        // Refuses zero, negative sizes and text that is not a number; "10.5" passes.
        if (!ok || points <= 0)
            throw sheet::SheetError(u"文字の大きさが正しくありません: "_s + size);
        book.setFontSize(address, points);
    });
}

void EX::ExBottomLine(const QString& address) {
    onBook([&](sheet::Sheet& book) {
        book.setBorder(address, sheet::Edge::Bottom,
                       {sheet::LineStyle::Continuous, sheet::LineWeight::Hairline});
    });
}

void EX::ExTopLine(const QString& address, const QString& lineStyle) {
    // The style is looked up inside the step, before the border is set, so an unknown number is
    // reported with the template's name and changes no cell.
    onBook([&](sheet::Sheet& book) {
        book.setBorder(address, sheet::Edge::Top,
                       {lineStyleOf(lineStyle), sheet::LineWeight::Thin});
    });
}

void EX::ExHideRows(const QString& address) {
    onBook([&](sheet::Sheet& book) { book.hideRows(address); });
}

void EX::ExRowHeight(const QString& address, Currency height) {
    onBook([&](sheet::Sheet& book) { book.setRowHeight(address, height.toDouble()); });
}

void EX::ExPrintArea(const QString& address) {
    onBook([&](sheet::Sheet& book) { book.setPrintArea(address); });
}

ExOutcome EX::ExFinish() {
    // Checked before the branch: in copy mode the output and the saving would otherwise each
    // report the missing book, giving the same message twice.
    if (!gExcelBook)
        fail(u"テンプレートが開かれていません。"_s);
    if (m_session.gExcelSave == SaveCopy)
        return ExPrintSave();
    return {outputDocument(), false};
}

bool EX::outputDocument() {
    QString pdf;
    onBook([&](sheet::Sheet& book) {
        // Each finish gets its own file, 1.pdf, 2.pdf and so on, until ExQuit resets the counter.
        pdf = m_pdfFolder->filePath(u"%1.pdf"_s.arg(++m_outputs));
        // Before the export, so formulas show results that match the cells written last.
        book.recalculate();
        book.exportPdf(pdf);
    });
    const auto mode =
        m_session.gPreview ? DocumentOutput::Mode::Preview : DocumentOutput::Mode::Print;
    const OutputResult result = m_output.output(pdf, mode);
    if (!result.succeeded)
        fail(result.failure);
    return result.printed;
}

ExOutcome EX::ExPrintSave() {
    // Named at the time of the output, as the copy is; saved after the
    // output even when that failed, so the filled workbook is kept.
    const QTime time = m_session.now().time();
    QString failures;
    ExOutcome outcome;
    try {
        outcome.printed = outputDocument();
    } catch (const ExError& error) {
        // Held back, not rethrown, so the copy below is still attempted.
        failures = error.description();
    }
    try {
        onBook([&](sheet::Sheet& book) { book.saveCopyAsXls(excelCopyPath(gExcelPath, time)); });
        outcome.copySaved = true;
    } catch (const ExError& error) {
        failures += (failures.isEmpty() ? QString() : u"\n"_s) + error.description();
    }
    // Thrown directly because the collected texts already name the template; fail() would put the
    // name in front again.
    if (!failures.isEmpty())
        throw ExError(failures, outcome.printed);
    return outcome;
}

// Resetting an empty pointer does nothing, so this may run repeatedly or before any open.
void EX::ExQuit() noexcept {
    gExcelBook.reset();
    m_pdfFolder.reset();
    m_outputs = 0;
}

} // namespace kadrelo::output
