/*
 * Reads the figures and detail rows of one line, fills the template through EX and then has the
 * line marked. PrtSeiMit holds the sequence and turns failures into a status with a message, while
 * writeDocument does the sheet work in a fixed order: prepare page 1, copy it, then fill the
 * copies. The EX object is shared state, so each way out after the reads have begun to fail or the
 * sheet was opened goes through ExQuit. Marking comes last and has its own error handling, because
 * by then the document is out.
 */
#include "output/core/SeiMitWriter.h"

#include "output/core/ExError.h"
#include "output/core/SeiMitHead.h"
#include "output/core/SeiMitMarks.h"
#include "output/core/SeiMitPage.h"
#include "platform/db/DbError.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr std::int16_t WindowEnvelope = 1;
constexpr int ShownHeight = 15;

// "##,###,###": an amount of 0 leaves the cell empty.
QString amountText(Currency value) {
    return formatDisplay(value, u"##,###,###");
}

// The two numbers are filled in first; the last call then replaces %3 to %5 in one pass, so a
// percent sign inside the reason is not taken for a place marker.
QString failureText(const SeiMitRequest& request, const QString& what, const QString& reason) {
    return u"No.%1-%2 の%3%4\n%5"_s.arg(request.dno)
        .arg(request.deda)
        .arg(documentName(request.kind), what, reason);
}

} // namespace

QString notOutputMessage(const SeiMitRequest& request, const QString& reason) {
    return failureText(request, u"を出力できませんでした。"_s, reason);
}

QString copyNotSavedMessage(const SeiMitRequest& request, const QString& reason) {
    return failureText(request, u"は印刷しましたが、Excelの写しを保存できませんでした。"_s, reason);
}

// Both are kept by reference and must outlive the writer.
SeiMitWriter::SeiMitWriter(Session& session, EX& ex) : m_session(session), m_ex(ex) {}

SeiMitResult SeiMitWriter::PrtSeiMit(const SeiMitRequest& request) {
    using Status = SeiMitResult::Status;
    // The first check that fails decides the answer. A missing number gives no message, while a
    // missing client or line does.
    if (request.torCode == 0)
        return {Status::Refused, u"得意先が選択されていません。"_s};
    if (request.dno == 0)
        return {Status::NoDocument, {}};
    if (request.deda == 0)
        return {Status::Refused, u"業務が選択されていません。"_s};

    ExOutcome outcome;
    // The reads share this try with the sheet work, so ExQuit is also reached when no template has
    // been opened and must cope with that.
    try {
        const auto figures = readSeiMitFigures(m_session, request.kind, request.dno, request.deda);
        if (!figures)
            return {Status::NoDocument, {}};
        const std::vector<DetailRow> details =
            readDetailRows(m_session, request.kind, request.layout, request.dno, request.deda);
        outcome = writeDocument(request, *figures, details);
    } catch (const ExError& error) {
        // An exception inside writeDocument skips the ExQuit at its end, so both handlers call it
        // before they build a result.
        m_ex.ExQuit();
        // On paper already: it is issued, and only its copy is missing.
        if (error.printed())
            return mark(request, copyNotSavedMessage(request, error.description()));
        return {Status::Failed, notOutputMessage(request, error.description())};
    } catch (const db::DbError& error) {
        m_ex.ExQuit();
        return {Status::Failed, notOutputMessage(request, error.description())};
    }
    if (!outcome.issued())
        return {Status::NotIssued, {}};
    // Outside the try on purpose: a database failure while marking needs a different message from
    // one before the output.
    return mark(request);
}

ExOutcome SeiMitWriter::writeDocument(const SeiMitRequest& request, const SeiMitFigures& figures,
                                      const std::vector<DetailRow>& details) {
    const int pages = pageCount(static_cast<int>(details.size()));
    m_ex.ExOpenTemplate(SeiMitTemplate.toString());
    // Page 1 is prepared before it is copied, so that its formulas and formats go along to the
    // further pages. The heads follow the copying because they differ from page to page.
    prepareFirstPage();
    for (int page = 2; page <= pages; ++page) {
        const int first = pageOffset(page) + 1;
        m_ex.ExCopyRows(u"%1:%2"_s.arg(first).arg(first + RowsPerPage), u"1:%1"_s.arg(RowsPerPage));
    }
    for (int page = 1; page <= pages; ++page) {
        PrtSeiMitHead(m_ex, m_session.db(), request.torCode, request.dno, request.date, page,
                      figures.requested(), figures.received, figures.discount(), request.kind);
    }
    // The area ends with the last page: three pages end at row 153.
    m_ex.ExPrintArea(u"$A$1:$N$%1"_s.arg(RowsPerPage * pages));
    // With the window envelope setting, the placement the template brings is left as it is.
    if (m_session.gMadoFutou != WindowEnvelope) {
        m_ex.ExCenterPage();
        m_ex.ExLeftMargin(0);
    }
    // This pattern ends in 0, so a requested amount of zero still prints a digit, where amountText
    // would leave the cell empty.
    m_ex.ExSetCell(u"D14"_s, u"¥"_s + formatDisplay(figures.requested(), u"##,###,##0") + u"-"_s);
    m_ex.ExSetCell(u"A18"_s, figures.contentName);
    if (figures.gensen != Currency())
        m_ex.ExSetCell(u"A19"_s, u"源泉税"_s);
    writeFeeBlock(figures, request.layout);
    writeDetails(details);
    for (int page = 1; page <= pages; ++page)
        writeTotals(figures, request.layout, page);
    m_ex.ExSetCell(u"A45"_s, request.remark);
    const ExOutcome outcome = m_ex.ExFinish();
    m_ex.ExQuit();
    return outcome;
}

void SeiMitWriter::prepareFirstPage() {
    m_ex.ExBottomLine(u"K18:N18"_s);
    m_ex.ExNumFormat(u"H18:H43"_s);
    // These formulas are a base. writeTotals later puts its own texts over rows 31, 40 and 43 of
    // every page, and over rows 29 and 30 unless the block is tax inclusive.
    m_ex.ExSetFormula(u"H29"_s, u"=Sum(H18:H28)"_s);
    m_ex.ExSetFormula(u"H30"_s, u"=Sum(Q18:Q28)"_s);
    m_ex.ExSetFormula(u"H31"_s, u"=Sum(H29:H30)"_s);
    m_ex.ExSetFormula(u"H40"_s, u"=Sum(H32:H39)"_s);
    m_ex.ExSetFormula(u"H43"_s, u"=H29+H30+H40-H41+H42"_s);
    m_ex.ExRowHeight(u"H50"_s, Currency::fromYen(ShownHeight));
    m_ex.ExRowHeight(u"H51"_s, Currency::fromYen(ShownHeight));
}

void SeiMitWriter::writeFeeBlock(const SeiMitFigures& figures, SeiMitLayout layout) {
    // writeTotals derives its block from the same three inputs. Keep the two calls alike, or the
    // fee printed here and the totals below it drift apart.
    const FeeBlock block = feeBlockOf(figures, layout, m_session.gZeiKubun != 0);
    m_ex.ExSetCell(u"H18"_s, amountText(block.fee));
    // The sign is reversed, so a positive gensen stands in the column as a deduction; at zero the
    // cell is empty, as is the caption in A19.
    m_ex.ExSetCell(u"H19"_s, amountText(-figures.gensen));
}

void SeiMitWriter::writeDetails(const std::vector<DetailRow>& details) {
    for (std::size_t i = 0; i < details.size(); ++i) {
        // The index runs on across pages: entry 7 stands on row 39, entry 8 on row 83.
        const QString row = QString::number(detailSheetRow(static_cast<int>(i)));
        m_ex.ExSetCell(u"A"_s + row, details[i].name);
        m_ex.ExSetCell(u"H"_s + row, amountText(details[i].amount));
    }
}

// Every page states the document's own totals, never sums of its own rows,
// so a page read alone shows the right amount due.
void SeiMitWriter::writeTotals(const SeiMitFigures& figures, SeiMitLayout layout, int page) {
    const FeeBlock block = feeBlockOf(figures, layout, m_session.gZeiKubun != 0);
    const auto cell = [page](int row) { return pageCell(u"H", page, row); };
    if (block.taxInclusive) {
        // Their formulas stay, out of sight.
        m_ex.ExHideRows(pageRange(u"H", u"H", page, 29, 30));
    } else {
        // Subtotal and tax are dereferenced in this branch alone; a tax-inclusive block is not
        // asked for them.
        m_ex.ExSetCell(cell(29), amountText(*block.subtotal));
        m_ex.ExSetCell(cell(30), amountText(*block.tax));
    }
    m_ex.ExSetCell(cell(31), amountText(block.total));
    if (block.taxInclusive)
        m_ex.ExTopLine(pageRange(u"A", u"K", page, 31, 31), u"1"_s);
    m_ex.ExSetCell(cell(40), amountText(detailsTotal(figures, layout)));
    m_ex.ExSetCell(cell(41), amountText(figures.received));
    // nebiki alone decides whether the cell is filled, while the amount shown is the whole
    // discount with its tax part.
    m_ex.ExSetCell(cell(42),
                   figures.nebiki != Currency() ? amountText(figures.discount()) : QString());
    m_ex.ExSetCell(cell(43), amountText(figures.requested()));
}

// A database failure here gives Failed with a text saying that the output exists, and that text
// takes the place of the message passed in.
SeiMitResult SeiMitWriter::mark(const SeiMitRequest& request, const QString& message) {
    try {
        PrtSeiMitDone(m_session.db(), request.dno, request.deda, request.date, request.torCode,
                      request.kind);
    } catch (const db::DbError& error) {
        return {SeiMitResult::Status::Failed,
                failureText(request, u"は出力しましたが、印刷済みの記録を書けませんでした。"_s,
                            error.description())};
    }
    return {SeiMitResult::Status::Issued, message};
}

} // namespace kadrelo::output
