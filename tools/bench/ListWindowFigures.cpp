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
#include "bench/FigureTable.h"
#include "bench/NumberText.h"
#include "bench/OfficePicks.h"
#include "bench/PeakMemory.h"
#include "bench/TypedRange.h"

#include "lists/ui/JikenList_frm.h"
#include "lists/ui/JutakuList_frm.h"
#include "lists/ui/Kensaku_frm.h"
#include "lists/ui/TorList_frm.h"
#include "lists/ui/UketukeList_frm.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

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

struct FillTimes {
    std::vector<double> firstScreenMs;
    double longestPauseMs = 0;
};

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// 表示, then the event loop turned until the list is whole.
void fillList(lists::ListWindow& window, FillTimes& times) {
    QElapsedTimer timer;
    timer.start();
    window.ShowList();
    times.firstScreenMs.push_back(msSince(timer));
    while (window.filling()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        times.longestPauseMs = std::max(times.longestPauseMs, msSince(turn));
    }
}

Figure showList(BenchRun& run, lists::ListWindow& window, const QString& what) {
    window.show();
    const double before = residentMiB();
    resetPeakResident();
    FillTimes times;
    Figure figure = run.compare(Group, what, [&] { fillList(window, times); });
    figure.rows = window.list().rows() - 1;
    figure.perRow = true;
    figure.note =
        u"first screen %1 ms, longest pause %2 ms, peak memory %3 MiB (%4 MiB before)"_s
            .arg(milliseconds(median(times.firstScreenMs)), milliseconds(times.longestPauseMs))
            .arg(peakResidentMiB(), 0, 'f', 0)
            .arg(before, 0, 'f', 0);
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
