#include "payments/ui/ListPrint.h"

#include "output/core/EX.h"
#include "output/core/ExError.h"
#include "output/ui/Prt_frm.h"
#include "payments/core/ListPages.h"
#include "payments/core/ListSheetRows.h"
#include "startup/core/DisplayFormat.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/FailureReport.h"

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

void printPages(output::EX& ex, const ListPrintJob& job, const PrintProgress& progress) {
    const int count = static_cast<int>(job.lines.size());
    ex.ExOpenTemplate(job.templateName);
    for (const ListPage& page : listPages(count, job.linesPerPage)) {
        writeHeading(ex, job, page.number);
        for (int l = 0; l < page.count; ++l) {
            const int index = page.first + l;
            progress(index + 1, count);
            const QStringList& cells = job.lines[static_cast<std::size_t>(index)];
            for (int col = 0; col < cells.size(); ++col)
                ex.ExSetCell(cellAddress(col, FirstLineRow + l), cells[col]);
        }
        ex.ExFinish();
    }
}

} // namespace

void printList(AppContext& app, QWidget& window, const ListPrintJob& job,
               const PrintProgress& progress) {
    if (job.lines.empty())
        return;
    {
        output::Prt_frm choice(app.session, app.ui, app.output.printers, &window);
        app.ui.execModal(choice);
        if (choice.flag == 0)
            return;
    }
    output::EX ex(app.session, app.output.engine, app.output.documents, app.dataFolder);
    try {
        runReported(app.ui, window.windowTitle(), [&] { printPages(ex, job, progress); });
    } catch (const output::ExError& failure) {
        ShowAlert(app.ui, failure.description());
    }
    ex.ExQuit();
}

} // namespace kadrelo::payments
