#include "deadlines/ui/SetSeikyuBi_frm.h"

#include "deadlines/core/SeikyuList.h"
#include "lists/core/ListPrintLayout.h"
#include "lists/ui/ListPrint.h"
#include "platform/ui/Grid.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::ListColumn;
using lists::ListSort;

namespace {

enum Range { IntakeRange, CommissionRange, ApprovalRange, BillingRange };

DateWindowDesign design() {
    using ui::GridAlignment;
    const auto column = [](int width, GridAlignment align, const QString& header,
                           ListSort sort = ListSort::None) {
        return ListColumn{ui::GridColumn(width, align, header), sort};
    };
    DateWindowDesign d;
    d.screen = {u"請求日一覧表"_s,
                {15420, 9705},
                false,
                false,
                u"請求日"_s,
                {u"請求書未発行"_s, u"請求書発行済"_s},
                {u"受付日"_s, u"受託日"_s, u"認可日"_s, u"請求日"_s}};
    d.helpContextId = SetSeikyuBi_frm::HelpContextId;
    d.columns = {
        column(1, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        column(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        column(1500, GridAlignment::Left, u"得意先名"_s),
        column(1800, GridAlignment::Left, u"業務分類"_s),
        column(3000, GridAlignment::Left, u"業務内容"_s),
        column(1100, GridAlignment::Right, u"合計額"_s),
        column(1100, GridAlignment::Right, u"請負額"_s),
        column(1100, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        column(1100, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        column(1, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        column(1, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        column(500, GridAlignment::Centre, u"締日"_s),
        column(1100, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
        column(700, GridAlignment::Centre, u"印刷済"_s),
        column(700, GridAlignment::Centre, u"請求済"_s),
        column(1, GridAlignment::Left, u"bunrui"_s),
        column(1, GridAlignment::Left, u"code"_s),
        column(1, GridAlignment::Left, u"kubun"_s),
        column(1, GridAlignment::Left, u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Clearing, true, false, true};
    return d;
}

} // namespace

SetSeikyuBi_frm::SetSeikyuBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent) {}

lists::ListRows SetSeikyuBi_frm::query() {
    const lists::CaseFilter business = businessOnScreen();
    BillingFilter filter;
    filter.unbilled = checked(0);
    filter.billed = checked(1);
    filter.category = business.category;
    filter.content = business.content;
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    filter.billing = rangeOnScreen(BillingRange);
    return billingRows(db(), filter);
}

QString SetSeikyuBi_frm::conditionText() const {
    return lists::dateListSegments({labelledRange(IntakeRange, u" 受付日: "_s),
                                    labelledRange(CommissionRange, u" 受託日: "_s),
                                    labelledRange(ApprovalRange, u" 認可日: "_s),
                                    labelledRange(BillingRange, u" 請求日: "_s)});
}

void SetSeikyuBi_frm::ExportList() {
    lists::exportList(app(), list(), u"請求日一覧表"_s, categoryOnScreen(), conditionText());
}

void SetSeikyuBi_frm::PrintList() {
    lists::printList(app(), *this, list(), *screen().message, lists::seikyuListLayout(),
                     {baseDate(), categoryOnScreen(), conditionText()});
}

} // namespace kadrelo
