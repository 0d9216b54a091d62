/*
 * The line choice travels through the TempDno table: the picker leaves its rows there, and the
 * loop reads them back once the window has closed. Only the remark returns as a value, and it goes
 * unchanged into every document of the run. Each row passes the checks, then recompute, the
 * window's hook and the writer, in that order, so the hook and the writer come after the line was
 * stored anew.
 */
#include "output/ui/SeiMitPrintRoute.h"

#include "commission/core/LineRecompute.h"
#include "output/core/EX.h"
#include "output/core/SeiMitChoice.h"
#include "output/core/SeiMitWriter.h"
#include "output/ui/Prt_frm.h"
#include "output/ui/SeiMitPicker.h"
#include "platform/db/DbError.h"
#include "startup/ui/AppContext.h"

#include <algorithm>

namespace kadrelo::output {

namespace {

bool printerChosen(AppContext& app, QWidget* parent) {
    Prt_frm choice(app.session, app.ui, app.output.printers, parent);
    app.ui.execModal(choice);
    return choice.flag != 0;
}

// The remark typed; the chosen lines are left in TempDno (none after a cancel).
QString pickLines(AppContext& app, const SeiMitPrintRequest& request, QWidget* parent) {
    SeiMitPicker picker(app, seiMitPickerOf(request.kind), parent);
    picker.init(request.torCode, request.dno);
    app.ui.execModal(picker);
    return picker.pBiko;
}

bool isListed(const SeiMitPrintRequest& request, std::int16_t deda) {
    return std::find(request.listedLines.begin(), request.listedLines.end(), deda) !=
           request.listedLines.end();
}

} // namespace

void printSeiMit(AppContext& app, const SeiMitPrintRequest& request, QWidget* parent) {
    // The printer window opens even when no lines are listed; the empty list ends the route only
    // afterwards.
    if (!printerChosen(app, parent) || request.listedLines.empty())
        return;
    const QString remark = pickLines(app, request, parent);
    EX ex(app.session, app.output.engine, app.output.documents, app.dataFolder);
    SeiMitWriter writer(app.session, ex);
    for (const PrintChoice& choice : readPrintChoices(app.session.db())) {
        if (!isListed(request, choice.deda) ||
            !isLineStored(app.session.db(), request.kind, choice.dno, choice.deda))
            continue;
        const SeiMitRequest document{choice.dno,   choice.deda,   choice.date, request.torCode,
                                     request.kind, choice.layout, remark};
        try {
            // A false result skips the line silently, while a database error is shown; both go on
            // to the next row.
            if (!commission::recomputeLine(app.session, lineKindOf(request.kind), choice.dno,
                                           choice.deda))
                continue;
        } catch (const db::DbError& error) {
            app.ui.showAlert(notOutputMessage(document, error.description()));
            continue;
        }
        if (request.showLine)
            request.showLine(choice.deda);
        if (const SeiMitResult result = writer.PrtSeiMit(document); !result.message.isEmpty())
            app.ui.showAlert(result.message);
    }
}

} // namespace kadrelo::output
