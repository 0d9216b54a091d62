// The approval, billing, application and renewal date windows for one
// month as the user asks for it: the month typed into the range the
// window's core figure uses, both states ticked, 表示. Each figure is the
// grid filled to its end as the window shows it (see ListFill.h).
#include "bench/BenchRun.h"
#include "bench/ListFill.h"
#include "bench/OfficePicks.h"
#include "bench/TypedRange.h"

#include "deadlines/ui/SetKosinBi_frm.h"
#include "deadlines/ui/SetNinkaBi_frm.h"
#include "deadlines/ui/SetSeikyuBi_frm.h"
#include "deadlines/ui/SetSinseiBi_frm.h"
#include "platform/ui/Grid.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"date windows"_s;

// The window's ranges in the order of its design.
enum NinkaRange { NinkaApplication = 2 };
enum SeikyuRange { SeikyuApproval = 2 };
enum SinseiRange { SinseiCommission = 1 };
enum KosinRange { KosinPeriod = 0 };

template <class Window>
void addDateWindow(BenchRun& run, const QString& what, std::size_t range) {
    Window window(run.app());
    window.init();
    const deadlines::DateScreen& screen = window.screen();
    typeRange(screen.ranges.at(range), monthOf(run.session().today()));
    for (QCheckBox* state : screen.check)
        state->setChecked(true);
    Figure figure = fillFigure(run, Group, what, window);
    // The totals row follows the lines when there are any.
    figure.rows = std::max(window.list().rows() - 2, 0);
    run.add(std::move(figure));
}

} // namespace

void dateWindowFigures(BenchRun& run) {
    addDateWindow<SetNinkaBi_frm>(run, u"approval date window, applications of one month"_s,
                                  NinkaApplication);
    addDateWindow<SetSeikyuBi_frm>(run, u"billing date window, approvals of one month"_s,
                                   SeikyuApproval);
    addDateWindow<SetSinseiBi_frm>(run, u"application date window, commissions of one month"_s,
                                   SinseiCommission);
    addDateWindow<SetKosinBi_frm>(run, u"renewal date window, due in one month"_s, KosinPeriod);
}

} // namespace kadrelo::bench
