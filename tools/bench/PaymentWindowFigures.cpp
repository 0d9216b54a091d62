// The balance-list and unpaid-list windows as they open on the office's
// last day: the balance list for month-end closing, the unpaid list up to
// that day. Each figure is the query and the grid filled; its rows are the
// grid's lines.
#include "bench/BenchRun.h"

#include "payments/core/ClosingPeriod.h"
#include "payments/ui/Minyu_frm.h"
#include "payments/ui/ZanList_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"payment windows"_s;

template <class Window>
void addPaymentWindow(BenchRun& run, Window& window, const QString& what, const QString& note) {
    Figure figure = run.compare(Group, what, [&] { window.showList(); });
    figure.rows = window.list().rows() - 1;
    figure.perRow = true;
    figure.note = note;
    run.add(std::move(figure));
}

} // namespace

void paymentWindowFigures(BenchRun& run) {
    ZanList_frm balances(run.app());
    balances.init();
    balances.box(ZanList_frm::ClosingDayBox).setText(QString::number(payments::MonthEndClosingDay));
    addPaymentWindow(run, balances, u"balance list window, one closing day"_s,
                     u"rows: lines shown, totals among them"_s);

    Minyu_frm unpaid(run.app());
    unpaid.init();
    addPaymentWindow(run, unpaid, u"unpaid list window, up to the last day"_s, {});
}

} // namespace kadrelo::bench
