/*
 * Turns prepared lines into one paged workbook and sends it through the printer choice. sheetLines
 * makes the lines from a grid, and printList runs printPages on the engine that runListPrint
 * supplies. The pages are stacked down a single sheet, with a running row offset giving each page
 * its place. The template's first page is the pattern for the later ones.
 */
#include "payments/ui/ListPrint.h"

#include "lists/ui/ListPrint.h"
#include "output/core/EX.h"
#include "payments/core/ListPages.h"
#include "payments/core/ListSheetRows.h"
#include "payments/ui/ProgressLabel.h"
#include "startup/core/DisplayFormat.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FailureReport.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr int FirstLineRow = 7;

// Works for columns 0 to 25 only, as the column is a single letter: (7, 1) gives H1.
QString cellAddress(int col, int row) {
    return QChar(u'A' + col) + QString::number(row);
}

// The heading of a page whose first sheet row is `top` (1 on the first).
void writeHeading(output::EX& ex, const ListPrintJob& job, int page, int top) {
    // With 30 lines a page, the page starting at row 37 has its lines in rows 43 to 37 - 1 + 7 +
    // 30 - 1 = 72.
    const int last = top - 1 + FirstLineRow + job.linesPerPage - 1;
    ex.ExSetCell(cellAddress(0, top), u"作成日: "_s + formatDisplay(job.preparedOn, u"yyyy/mm/dd"));
    ex.ExSetCell(cellAddress(7, top), u"Page "_s + QString::number(page));
    ex.ExSetCell(cellAddress(0, top + 2), job.heading);
    ex.ExSetCell(cellAddress(0, top + 3), job.condition);
    ex.ExSetCell(cellAddress(0, top - 1 + FirstLineRow) + u':' +
                     cellAddress(ListSheetColumns - 1, last),
                 QString());
}

// Every page in one workbook, the template's page rows copied below the
// last, so the list goes out as one document.
// False when the user stopped it; nothing is put out then.
bool printPages(output::EX& ex, const ListPrintJob& job, ProgressLabel& progress,
                ui::UiServices& ui, const QString& caption) {
    const int count = static_cast<int>(job.lines.size());
    // The six rows above the first line count as part of the page, so 30 lines make 36 rows, and
    // the second page is a copy of 1:36 onto 37:72.
    const int pageRows = FirstLineRow + job.linesPerPage - 1;
    int offset = 0;
    for (const ListPage& page : listPages(count, job.linesPerPage)) {
        // The first page is the template itself and needs no copy. Later copies are taken after
        // its lines were filled in, so writeHeading has to run before the new lines are written.
        if (offset > 0)
            ex.ExCopyRows(u"%1:%2"_s.arg(offset + 1).arg(offset + pageRows),
                          u"1:%1"_s.arg(pageRows));
        writeHeading(ex, job, page.number, offset + 1);
        for (int l = 0; l < page.count; ++l) {
            // The index runs through the whole list, so the progress keeps counting across pages.
            const int index = page.first + l;
            progress.show(index + 1, count);
            if (!ui.showProgress(caption, index + 1, count))
                return false;
            const QStringList& cells = job.lines[static_cast<std::size_t>(index)];
            for (int col = 0; col < cells.size(); ++col)
                ex.ExSetCell(cellAddress(col, offset + FirstLineRow + l), cells[col]);
        }
        offset += pageRows;
    }
    // After the loop offset is the last row of the last page, 108 for three pages of 36. The area
    // is ListSheetColumns wide, so a cell beyond that column would fall outside the print.
    ex.ExPrintArea(u"$A$1:$%1$%2"_s.arg(QChar(u'A' + ListSheetColumns - 1)).arg(offset));
    ex.ExFinish();
    return true;
}

} // namespace

// sheetRow is a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<QStringList> sheetLines(const ui::Grid& grid,
                                    QStringList (*sheetRow)(const QStringList& gridCells)) {
    std::vector<QStringList> lines;
    for (const QStringList& cells : lists::shownTexts(grid))
        lines.push_back(sheetRow(cells));
    return lines;
}

void printList(AppContext& app, QWidget& window, const ListPrintJob& job, ProgressLabel& progress) {
    // Returning here means the printer choice does not even appear for an empty list.
    if (job.lines.empty())
        return;
    lists::runListPrint(app, window, job.templateName, [&](output::EX& ex) {
        runReported(app.ui, window.windowTitle(),
                    [&] { printPages(ex, job, progress, app.ui, window.windowTitle()); });
    });
}

} // namespace kadrelo::payments
