#include "platform/sheet/OfficeWarmUp.h"

#include "platform/sheet/DocumentArguments.h"
#include "platform/sheet/OfficePipe.h"
#include "platform/sheet/UnoValues.h"

#include <QDir>

#include <algorithm>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/util/XCloseable.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace kadrelo::sheet {

namespace {

constexpr auto ConnectPause = 100ms;
// What the empty cells get, one document each: a text of Latin letters and
// digits, kana and kanji; a number (a date in a date format).
const QString Samples[] = {u"No.123 御請求書　１２３，４５６円 ﾃｽﾄ"_s, u"43921.5"_s};

// Every empty cell of the sheet's used area given `sample`, so the export
// lays out and embeds each font the book's cells use, or formats a number
// in each of their formats (a font or a format met first costs its lookup);
// the book's own texts stay, so their glyphs are met too.
void fillEmptyCells(const Reference<css::sheet::XSpreadsheet>& sheet, const QString& sample) {
    const Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const css::table::CellRangeAddress end =
        Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    const Reference<css::sheet::XCellRangeFormula> area(
        sheet->getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow), UNO_QUERY_THROW);
    css::uno::Sequence<css::uno::Sequence<rtl::OUString>> cells = area->getFormulaArray();
    const rtl::OUString text = toUno(sample);
    for (sal_Int32 r = 0; r < cells.getLength(); ++r) {
        css::uno::Sequence<rtl::OUString>& row = cells.getArray()[r];
        std::replace(row.getArray(), row.getArray() + row.getLength(), rtl::OUString(), text);
    }
    area->setFormulaArray(cells);
}

} // namespace

OfficeWarmUp::OfficeWarmUp(Reference<css::uno::XComponentContext> local, QString pipeName,
                           QString book, QString outputFolder, std::chrono::milliseconds limit)
    : m_local(std::move(local)), m_pipeName(std::move(pipeName)), m_book(std::move(book)),
      m_outputFolder(std::move(outputFolder)) {
    m_thread =
        std::thread([this, deadline = std::chrono::steady_clock::now() + limit] { run(deadline); });
}

OfficeWarmUp::~OfficeWarmUp() {
    m_ending = true;
    m_thread.join();
}

void OfficeWarmUp::run(std::chrono::steady_clock::time_point deadline) {
    Reference<css::frame::XDesktop2> desktop;
    // The office listens once it has started, and may end once to be
    // started again with its new profile.
    while (!desktop.is() && !m_ending && std::chrono::steady_clock::now() < deadline) {
        try {
            desktop = connectOffice(m_local, m_pipeName).desktop;
        } catch (const css::uno::Exception&) {
            std::this_thread::sleep_for(ConnectPause);
        }
    }
    if (!desktop.is())
        return;
    for (const QString& sample : Samples) {
        if (m_ending)
            return;
        makeDocument(desktop, sample);
    }
}

void OfficeWarmUp::makeDocument(const Reference<css::frame::XDesktop2>& desktop,
                                const QString& sample) const {
    try {
        const Reference<css::lang::XComponent> document =
            desktop->loadComponentFromURL(fileUrl(m_book), "_blank", 0, templateArguments());
        try {
            // A Japanese text, a date and a sum, as a document has them, so
            // their fonts, formats and formulas load now too; the book's own
            // cells keep theirs.
            const Reference<css::container::XIndexAccess> sheets(
                Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY_THROW)->getSheets(),
                UNO_QUERY_THROW);
            const Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(0), UNO_QUERY_THROW);
            fillEmptyCells(sheet, sample);
            const QString cells[] = {u"御請求書　１２３，４５６円"_s, u"2015/3/31"_s,
                                     u"=SUM(B1:B1)"_s};
            sal_Int32 column = 0;
            for (const QString& cell : cells)
                sheet->getCellByPosition(column++, 0)->setFormula(toUno(cell));
            Reference<css::frame::XStorable>(document, UNO_QUERY_THROW)
                ->storeToURL(fileUrl(QDir(m_outputFolder).filePath(u"warm-up.pdf"_s)),
                             storeArguments(u"calc_pdf_Export"_s, true));
        } catch (const css::uno::Exception&) {
            // Closed below all the same.
        }
        Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
        // The first document pays for what was not loaded.
    }
}

} // namespace kadrelo::sheet
