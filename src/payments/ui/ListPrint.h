// The print of a money list on its template: through the printer choice,
// then page after page on the one sheet, each page headed with the day the
// window was prepared, its number and the list's two condition lines,
// filled from row 7 and output on its own as the printer choice says. A
// failure of the engine, the template or the output stops the print with
// its message; the pages output before it stay output.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo::payments {

class ProgressLabel;

struct ListPrintJob {
    QString templateName;
    QDate preparedOn;               // A1 "作成日: yyyy/mm/dd"
    QString heading;                // A3
    QString condition;              // A4
    int linesPerPage = 0;           // from row 7 on
    std::vector<QStringList> lines; // each line's cells from column A
};

// The grid's data rows, each as `sheetRow` lays it out on the sheet.
std::vector<QStringList> sheetLines(const ui::Grid& grid,
                                    QStringList (*sheetRow)(const QStringList& gridCells));

// Nothing without lines or when the printer choice is cancelled. The
// progress shows each line's number from 1 before it is written.
void printList(AppContext& app, QWidget& window, const ListPrintJob& job, ProgressLabel& progress);

} // namespace kadrelo::payments
