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

QString cellAddress(int col, int row) {
    return QChar(u'A' + col) + QString::number(row);
}

void writeHeading(output::EX& ex, const ListPrintJob& job, int page) {
    ex.ExSetCell(u"A1"_s, u"作成日: "_s + formatDisplay(job.preparedOn, u"yyyy/mm/dd"));
    ex.ExSetCell(u"H1"_s, u"Page "_s + QString::number(page));
    ex.ExSetCell(u"A3"_s, job.heading);
    ex.ExSetCell(u"A4"_s, job.condition);
    ex.ExSetCell(cellAddress(0, FirstLineRow) + u':' +
                     cellAddress(ListSheetColumns - 1, FirstLineRow + job.linesPerPage - 1),
                 QString());
}

void printPages(output::EX& ex, const ListPrintJob& job, ProgressLabel& progress) {
    const int count = static_cast<int>(job.lines.size());
    for (const ListPage& page : listPages(count, job.linesPerPage)) {
        writeHeading(ex, job, page.number);
        for (int l = 0; l < page.count; ++l) {
            const int index = page.first + l;
            progress.show(index + 1, count);
            const QStringList& cells = job.lines[static_cast<std::size_t>(index)];
            for (int col = 0; col < cells.size(); ++col)
                ex.ExSetCell(cellAddress(col, FirstLineRow + l), cells[col]);
        }
        ex.ExFinish();
    }
}

} // namespace

std::vector<QStringList> sheetLines(const ui::Grid& grid,
                                    QStringList (*sheetRow)(const QStringList& gridCells)) {
    std::vector<QStringList> lines;
    for (const QStringList& cells : lists::shownRows(grid).texts)
        lines.push_back(sheetRow(cells));
    return lines;
}

void printList(AppContext& app, QWidget& window, const ListPrintJob& job, ProgressLabel& progress) {
    if (job.lines.empty())
        return;
    lists::runListPrint(app, window, job.templateName, [&](output::EX& ex) {
        runReported(app.ui, window.windowTitle(), [&] { printPages(ex, job, progress); });
    });
}

} // namespace kadrelo::payments
