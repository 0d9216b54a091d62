/*
 * Describes a list window of billing dates and turns what is chosen on its screen into the filter
 * its rows are read with. The constructor passes the finished design to DateWindow, and from then
 * on query() is this class's only part in the work. Each call reads the check boxes, business
 * choice and date ranges again, so no search state is kept here. The class overrides neither the
 * cell click nor the save.
 */
#include "deadlines/ui/SetSeikyuBi_frm.h"

#include "deadlines/core/SeikyuList.h"
#include "lists/core/ListPrintLayout.h"
#include "platform/ui/Grid.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::hiddenColumn;
using lists::listColumn;
using lists::ListSort;

namespace {

// The values are the indexes given to rangeOnScreen and must follow the last caption list in
// design(): CommissionRange is 1 and 受託日 is the second caption. Moving a caption alone would
// filter on another date.
enum Range { IntakeRange, CommissionRange, ApprovalRange, BillingRange };

DateWindowDesign design() {
    using ui::GridAlignment;
    DateWindowDesign d;
    d.screen = {u"請求日一覧表"_s,
                {15420, 9705},
                false,
                false,
                u"請求日"_s,
                {u"請求書未発行"_s, u"請求書発行済"_s},
                {u"受付日"_s, u"受託日"_s, u"認可日"_s, u"請求日"_s}};
    d.helpContextId = SetSeikyuBi_frm::HelpContextId;
    // A column's place in this list is its grid column number. The columns of width 1 therefore
    // stay in the list, so that those after them keep their numbers.
    d.columns = {
        listColumn(1, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        listColumn(1500, GridAlignment::Left, u"得意先名"_s),
        listColumn(1800, GridAlignment::Left, u"業務分類"_s),
        listColumn(3000, GridAlignment::Left, u"業務内容"_s),
        listColumn(1100, GridAlignment::Right, u"合計額"_s),
        listColumn(1100, GridAlignment::Right, u"請負額"_s),
        listColumn(1100, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        listColumn(1100, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        listColumn(1, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        listColumn(1, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        listColumn(500, GridAlignment::Centre, u"締日"_s),
        listColumn(1100, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
        listColumn(700, GridAlignment::Centre, u"印刷済"_s),
        listColumn(700, GridAlignment::Centre, u"請求済"_s),
        hiddenColumn(u"bunrui"_s),
        hiddenColumn(u"code"_s),
        hiddenColumn(u"kubun"_s),
        hiddenColumn(u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Clearing, true, false, true};
    d.listTitle = u"請求日一覧表"_s;
    d.printLayout = &lists::seikyuListLayout();
    return d;
}

} // namespace

SetSeikyuBi_frm::SetSeikyuBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent) {
    // The list's caption ends in 表; its close button does not.
    screen().close->setText(u"請求日一覧を閉じる"_s);
}

lists::ListSource SetSeikyuBi_frm::query() {
    const lists::CaseFilter business = businessOnScreen();
    BillingFilter filter;
    // The boxes count in the order of their captions in design(): 0 is 請求書未発行, 1 is 請求書発行済.
    filter.unbilled = checked(0);
    filter.billed = checked(1);
    filter.category = business.category;
    filter.content = business.content;
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    filter.billing = rangeOnScreen(BillingRange);
    return billingList(db(), filter);
}

} // namespace kadrelo
