/*
 * Copies the rows a grid shows, prints them through a spreadsheet template or hands the grid to
 * the export. A print runs from printList into runListPrint, which opens the engine and calls back
 * with it; the callback lays out the pages and writeListPages puts them on the sheet. The
 * addresses come from the placement functions, moved down by a row offset that grows with each
 * page. An ExError thrown while the pages are written ends in runListPrint, so the callbacks
 * handle none themselves.
 */
#include "lists/ui/ListPrint.h"

#include "lists/ui/ListPrintPlacement.h"
#include "output/core/EX.h"
#include "output/core/ExError.h"
#include "output/ui/GridToExcel.h"
#include "output/ui/Prt_frm.h"
#include "platform/ui/Grid.h"
#include "startup/ui/AppContext.h"

#include <QLabel>

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

bool printerChosen(AppContext& app, QWidget& window) {
    output::Prt_frm choice(app.session, app.ui, app.output.printers, &window);
    app.ui.execModal(choice);
    return choice.flag != 0;
}

void showProgress(QLabel& message, int row, int rows) {
    message.setText(QString::number(row) + u'/' + QString::number(rows));
    // Draws the count at once; a queued update would wait for the event loop while the print holds
    // the thread.
    message.repaint();
}

} // namespace

ListRows shownRows(const ui::Grid& grid) {
    ListRows rows;
    // Row 0 is the header, so 51 grid rows are 50 data rows. The max keeps a grid of no rows from
    // casting -1 to a huge size.
    rows.rows.reserve(static_cast<std::size_t>(std::max(grid.rows() - 1, 0)));
    for (int row = 1; row < grid.rows(); ++row)
        rows.rows.push_back(grid.rowCells(row));
    return rows;
}

std::vector<QStringList> shownTexts(const ui::Grid& grid) {
    std::vector<QStringList> texts;
    texts.reserve(static_cast<std::size_t>(std::max(grid.rows() - 1, 0)));
    for (int row = 1; row < grid.rows(); ++row)
        texts.push_back(grid.rowCells(row).texts());
    return texts;
}

void runListPrint(AppContext& app, QWidget& window, const QString& templateName,
                  const std::function<void(output::EX&)>& pages) {
    if (!printerChosen(app, window))
        return;
    output::EX ex(app.session, app.output.engine, app.output.documents, app.dataFolder);
    // Keeps the error text past the catch, so the progress window can close before the alert shows
    // it.
    std::optional<QString> failure;
    try {
        ex.ExOpenTemplate(templateName);
        pages(ex);
    } catch (const output::ExError& error) {
        failure = error.description();
    }
    // The progress window goes before any message, which it would cover.
    app.ui.hideProgress();
    if (failure)
        app.ui.showAlert(*failure);
    // Reached after a finished, a failed and a stopped print alike.
    ex.ExQuit();
}

bool writeListPages(output::EX& ex, const std::vector<ListPrintPage>& pages,
                    const ListPrintLayout& layout, const std::function<bool(int row)>& progress) {
    const int pageRows = pageRowCount(layout);
    int offset = 0;
    for (const ListPrintPage& page : pages) {
        // The first page uses the template's own rows. With 43 rows a page, the second page copies
        // rows 1:43 to 44:86.
        if (offset > 0)
            ex.ExCopyRows(u"%1:%2"_s.arg(offset + 1).arg(offset + pageRows),
                          u"1:%1"_s.arg(pageRows));
        // All records of the page are reported before its cells are written. A stop here leaves an
        // incomplete workbook, which the caller must not finish.
        for (const RecordStart& record : page.records) {
            if (!progress(record.row))
                return false;
        }
        // The page's records in one block write: a spreadsheet program takes
        // one call for it where each cell would take several.
        const PageBlock block = pageBlock(page, layout);
        for (const CellWrite& write : block.others)
            ex.ExSetCell(rowsDown(write.address, offset), write.text);
        if (!block.rows.empty())
            ex.ExSetCells(rowsDown(block.topLeft, offset), block.rows);
        offset += pageRows;
    }
    // With no pages the area would end at row 43 × 0 - 1 = -1.
    if (!pages.empty())
        ex.ExPrintArea(listPrintArea(layout, static_cast<int>(pages.size())));
    return true;
}

void printList(AppContext& app, QWidget& window, const ui::Grid& grid, QLabel& message,
               const ListPrintLayout& layout, const ListPrintHeader& header) {
    if (!grid.hasDataRows())
        return;
    const ListRows rows = shownRows(grid);
    const int n = static_cast<int>(rows.size());
    // Every page in one workbook, so the list goes out as one document: one
    // preview, one print job, one saved copy.
    runListPrint(app, window, layout.templateName, [&](output::EX& ex) {
        const std::vector<ListPrintPage> pages = listPrintPages(rows, layout, header);
        const bool whole = writeListPages(ex, pages, layout, [&](int row) {
            showProgress(message, row, n);
            return app.ui.showProgress(window.windowTitle(), row, n);
        });
        // A print stopped by the user puts out nothing.
        if (!whole)
            return;
        if (!pages.empty())
            ex.ExFinish();
        showProgress(message, n, n);
    });
}

void exportList(AppContext& app, ui::Grid& grid, const QString& title, const QString& sub1,
                const QString& sub2) {
    if (grid.hasDataRows())
        output::GridToExcel(app, title, sub1, sub2, grid);
}

} // namespace kadrelo::lists
