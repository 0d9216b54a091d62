// The list windows on the list frame, as the user fills their conditions:
// the intake list for one month and with no condition, the case ledger for
// one client and with no condition, the client list by a reading prefix,
// the commission list for one month, the case search with five conditions.
// Each figure is 表示 and the grid filled to its end, the event loop
// running as the rows come; beside it stand the time to the first screen
// of rows, the longest the event loop waited between two turns during the
// fill, and the process's peak memory from just before the window's first
// 表示 (the peak set back there, so it is this window's).
#include "bench/BenchRun.h"
#include "bench/ListFill.h"
#include "bench/OfficePicks.h"
#include "bench/TypedRange.h"

#include "lists/ui/JikenList_frm.h"
#include "lists/ui/JutakuList_frm.h"
#include "lists/ui/Kensaku_frm.h"
#include "lists/ui/TorList_frm.h"
#include "lists/ui/UketukeList_frm.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"list windows"_s;

// The range boxes follow the client code box.
void typeRange(const lists::ListScreen& screen, const lists::DateRange& range) {
    bench::typeRange(std::span(screen.ebox).subspan<lists::FromYear, 6>(), range);
}

// The search window's boxes: the reading, and the first of each range.
enum KensakuBox : std::size_t {
    KensakuKana = 5,
    KensakuIntakeDates = 8,
    KensakuCommissionDates = 14,
    KensakuBillingDates = 32
};

Figure showList(BenchRun& run, lists::ListWindow& window, const QString& what) {
    Figure figure = fillFigure(run, Group, what, window);
    figure.rows = window.list().rows() - 1;
    return figure;
}

} // namespace

void listWindowFigures(BenchRun& run) {
    const db::Database& db = run.session().db();
    const lists::DateRange month = monthOf(run.session().today());
    {
        UketukeList_frm intakes(run.app());
        intakes.init();
        run.add(showList(run, intakes, u"intake list window, no condition"_s));
        typeRange(intakes.screen(), month);
        run.add(showList(run, intakes, u"intake list window, one month"_s));
    }
    {
        JikenList_frm ledger(run.app());
        ledger.init();
        run.add(showList(run, ledger, u"case ledger window, no condition"_s));
        ledger.screen().ebox[lists::CodeBox]->setText(
            QString::number(busiestClient(db, u"Jutaku"_s)));
        run.add(showList(run, ledger, u"case ledger window, one client"_s));
    }
    {
        TorList_frm clients(run.app());
        clients.init();
        const QString prefix = commonReadingPrefix(db);
        clients.ebox()[0]->setText(prefix);
        run.add(showList(run, clients, u"client list window, reading prefix %1"_s.arg(prefix)));
    }
    {
        JutakuList_frm commissions(run.app());
        commissions.init();
        typeRange(commissions.screen(), month);
        run.add(showList(run, commissions, u"commission list window, one month"_s));
    }
    // The case search's five conditions: reading, category and the intake,
    // commission and billing dates over the office's last year.
    Kensaku_frm search(run.app());
    search.init();
    const auto& boxes = search.boxes().ebox;
    boxes[KensakuKana]->setText(commonReadingPrefix(db));
    ui::CboSetData(*search.screen().cbox[0], busiestCategory(db));
    const lists::DateRange lastYear = yearUpTo(run.session().today());
    for (std::size_t first : {KensakuIntakeDates, KensakuCommissionDates, KensakuBillingDates})
        bench::typeRange(std::span(boxes).subspan(first).first<6>(), lastYear);
    run.add(showList(run, search, u"case search window, five conditions"_s));
}

} // namespace kadrelo::bench
