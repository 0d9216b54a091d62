// List prints and grid exports through the run's LibreOffice, after the
// documents (so the office is running): the intake list of the client with
// the most intakes printed page by page as the list print lays it out, and
// grid exports of the intake list for one month and for the last year as
// the list windows' F8 makes them. Previewed and closed, no copy saved.
// Skipped under --quick and, with the reason, when LibreOffice makes
// nothing.
#include "bench/BenchRun.h"
#include "bench/FigureTable.h"
#include "bench/OfficePicks.h"
#include "bench/TypedRange.h"

#include "lists/core/ListPrintLayout.h"
#include "lists/core/ListPrintPages.h"
#include "lists/ui/ListPrint.h"
#include "lists/ui/ListPrintPlacement.h"
#include "lists/ui/UketukeList_frm.h"
#include "output/core/EX.h"
#include "output/ui/GridToExcel.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"list output"_s;

void addSkipped(BenchRun& run, const QString& what, const QString& why) {
    Figure figure(Group, what);
    figure.note = why;
    run.add(std::move(figure));
}

void showIntakes(UketukeList_frm& window, const QString& code, const lists::DateRange& range) {
    window.ClearScreen();
    window.screen().ebox[lists::CodeBox]->setText(code);
    if (range.start)
        typeRange(std::span(window.screen().ebox).subspan<lists::FromYear, 6>(), range);
    window.ShowList();
    while (window.filling())
        QCoreApplication::processEvents();
}

// Every page of the shown list through the list print's own writing, as
// one document; throws ExError when it does not come out.
void printPages(BenchRun& run, const std::vector<lists::ListPrintPage>& pages) {
    output::EX ex(run.session(), run.output().engine, run.output().documents, run.officeFolder());
    ex.ExOpenTemplate(u"受付一覧"_s);
    lists::writeListPages(ex, pages, lists::uketukeListLayout(), [](int) { return true; });
    ex.ExFinish();
    ex.ExQuit();
}

void listPrintFigure(BenchRun& run, UketukeList_frm& window) {
    const QString what = u"list print, intake list of one month"_s;
    showIntakes(window, QString(), monthOf(run.session().today()));
    const std::vector<lists::ListPrintPage> pages =
        lists::listPrintPages(lists::shownRows(window.list()), lists::uketukeListLayout(),
                              {run.session().today(), QString(), QString()});
    Figure figure(Group, what);
    try {
        figure.oursMs = run.time(run.quick() ? 1 : 3, [&] { printPages(run, pages); });
    } catch (const std::exception& error) {
        addSkipped(run, what,
                   u"LibreOffice made no page: "_s + QString::fromLocal8Bit(error.what()));
        return;
    }
    figure.rows = window.list().rows() - 1;
    figure.note = u"pages: %1, %2 ms a page"_s.arg(pages.size())
                      .arg(median(figure.oursMs) /
                               static_cast<double>(std::max<std::size_t>(pages.size(), 1)),
                           0, 'f', 0);
    run.add(std::move(figure));
}

void gridExportFigure(BenchRun& run, UketukeList_frm& window, const QString& what,
                      const lists::DateRange& range) {
    showIntakes(window, QString(), range);
    const auto exported = [&] {
        return output::GridToExcel(run.app(), u"受付一覧表"_s, QString(), QString(), window.list());
    };
    if (!exported()) {
        addSkipped(run, what, u"LibreOffice made no workbook"_s);
        return;
    }
    Figure figure(Group, what);
    figure.oursMs = run.time(exported);
    figure.rows = window.list().rows() - 1;
    figure.perRow = true;
    run.add(std::move(figure));
}

} // namespace

void listOutputFigures(BenchRun& run) {
    if (run.quick()) {
        addSkipped(run, u"list print and grid exports"_s, u"skipped under --quick"_s);
        return;
    }
    // A preview closed unprinted, and no workbook copy kept beside it.
    Session& session = run.session();
    const bool preview = std::exchange(session.gPreview, true);
    const std::int16_t excelSave = std::exchange(session.gExcelSave, std::int16_t{0});
    UketukeList_frm window(run.app());
    window.init();
    listPrintFigure(run, window);
    const QDate today = session.today();
    gridExportFigure(run, window, u"grid export, intake list of one month"_s, monthOf(today));
    gridExportFigure(run, window, u"grid export, intake list of the last year"_s, yearUpTo(today));
    session.gPreview = preview;
    session.gExcelSave = excelSave;
}

} // namespace kadrelo::bench
