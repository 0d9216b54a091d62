// The list print and export every list window runs from F9 and F8. The
// print asks for the printer, opens the list's template in the run's one
// spreadsheet engine and outputs it page by page as ListPrintPages lays
// the shown rows out, with "j/n" in the status line; a failure (no engine,
// no template, a page that did not come out) is shown in the message
// window, ends the print and closes the workbook. The export hands the
// grid to GridToExcel. Both do nothing on a list without data rows.
#pragma once

#include "lists/core/ListPrintPages.h"
#include "lists/core/ListRows.h"

#include <functional>

class QLabel;
class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::output {
class EX;
}

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo::lists {

// The data rows as shown, in their order, with the full dates of their
// date cells.
ListRows shownRows(const ui::Grid& grid);
// The data rows' texts as shown, in their order.
std::vector<QStringList> shownTexts(const ui::Grid& grid);

// The run every list print shares: the printer choice (nothing more when it
// is cancelled), then `pages` on the template opened in the run's engine.
// An engine failure is shown, ends the print and closes the workbook; the
// progress window `pages` showed is closed either way.
void runListPrint(AppContext& app, QWidget& window, const QString& templateName,
                  const std::function<void(output::EX&)>& pages);

// Writes the pages into the open template as one document: page k is the
// template's page rows copied k pages down (a page of its own) with its
// cells moved down with it. `progress` hears each record's data row before
// its page is written and returns false to stop; false when it stopped. The
// caller finishes the document.
bool writeListPages(output::EX& ex, const std::vector<ListPrintPage>& pages,
                    const ListPrintLayout& layout, const std::function<bool(int row)>& progress);

void printList(AppContext& app, QWidget& window, const ui::Grid& grid, QLabel& message,
               const ListPrintLayout& layout, const ListPrintHeader& header);

void exportList(AppContext& app, ui::Grid& grid, const QString& title, const QString& sub1,
                const QString& sub2);

} // namespace kadrelo::lists
