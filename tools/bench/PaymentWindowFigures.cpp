// The balance-list and unpaid-list windows as they open on the office's
// last day: the balance list for month-end closing, the unpaid list up to
// that day. Each figure is 表示 and the grid filled, the event loop turning
// while the list is read beside the window, with the first screen, the
// longest pause and the peak memory as for the list windows; its rows are
// the grid's lines.
#include "bench/BenchRun.h"
#include "bench/ListFill.h"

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
    Figure figure = fillFigure(run, Group, what, window);
    figure.rows = window.list().rows() - 1;
    if (!note.isEmpty())
        figure.note = note + u"; "_s + figure.note;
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
