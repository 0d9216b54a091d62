#include "deadlines/ui/SetSinseiBi_frm.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/SinseiList.h"
#include "deadlines/core/SinseiPrint.h"
#include "lists/ui/ListPrint.h"
#include "platform/ui/Grid.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::ListColumn;
using lists::ListSort;

namespace {

enum Range { IntakeRange, CommissionRange, ApprovalRange, RenewalRange };

DateWindowDesign design() {
    using ui::GridAlignment;
    const auto column = [](int width, GridAlignment align, const QString& header,
                           ListSort sort = ListSort::None) {
        return ListColumn{ui::GridColumn(width, align, header), sort};
    };
    DateWindowDesign d;
    d.screen = {u"申請日設定"_s,
                {15330, 9510},
                true,
                true,
                u"申請日"_s,
                {u"申請日未設定"_s, u"申請日設定済"_s},
                {u"受付日"_s, u"受託日"_s, u"認可日"_s, u"更新日"_s}};
    d.helpContextId = SetSinseiBi_frm::HelpContextId;
    d.columns = {
        column(600, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        column(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        column(1500, GridAlignment::Left, u"得意先名"_s),
        column(1500, GridAlignment::Left, u"業務分類"_s),
        column(2500, GridAlignment::Left, u"業務内容"_s),
        column(1100, GridAlignment::Right, u"合計額"_s),
        column(1100, GridAlignment::Right, u"請負額"_s),
        column(1100, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        column(1100, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        column(1100, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        column(1100, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        column(500, GridAlignment::Centre, u"締日"_s),
        column(1100, GridAlignment::Centre, u"更新日"_s, ListSort::Date),
        column(600, GridAlignment::Centre, u"設定済"_s),
        column(1, GridAlignment::Left, u"bunrui"_s),
        column(1, GridAlignment::Left, u"code"_s),
        column(1, GridAlignment::Left, u"kubun"_s),
        column(1, GridAlignment::Left, u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Frame, false, false, true};
    d.xColumn = ApplicationSinseiColumn;
    return d;
}

} // namespace

SetSinseiBi_frm::SetSinseiBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent) {}

lists::ListRows SetSinseiBi_frm::query() {
    ApplicationFilter filter;
    filter.unset = checked(0);
    filter.set = checked(1);
    filter.business = businessOnScreen();
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    filter.renewal = rangeOnScreen(RenewalRange);
    return applicationRows(db(), filter);
}

void SetSinseiBi_frm::ownCellClicked(int row, int col) {
    if (col == MarkColumn) {
        markClicked(row);
    } else if (col == ApplicationStarColumn && isDataRow(row)) {
        if (list().textMatrix(row, ApplicationStarColumn) == u"*"_s)
            list().setTextMatrix(row, MarkColumn, SetMark);
    }
}

void SetSinseiBi_frm::markClicked(int row) {
    const bool starred = list().textMatrix(row, ApplicationStarColumn) == u"*"_s;
    // The application marks cycle as the approval marks do.
    const std::optional<MarkStep> step =
        nextMark(approvalMarkRules(), list().textMatrix(row, MarkColumn), starred);
    if (!step)
        return;
    if (step->asks && !AskYesNo(app().ui, u"申請日変えてもいいですか"_s, u"はい"_s, u"いいえ"_s))
        return;
    list().setTextMatrix(row, MarkColumn, step->mark);
    if (step->emptiesDate)
        list().setTextMatrix(row, ApplicationSinseiColumn, QString());
}

void SetSinseiBi_frm::Save() {
    std::vector<ApplicationWrite> rows;
    for (int row = 1; row < list().rows(); ++row) {
        if (!isDataRow(row))
            continue;
        rows.push_back({cellNumber(row, DnoColumn),
                        static_cast<std::int16_t>(cellNumber(row, ApplicationKeyColumn + 3)),
                        list().textMatrix(row, MarkColumn),
                        cellDate(row, ApplicationSinseiColumn)});
    }
    if (hasApplicationWork(rows) &&
        !runStep([&] { saveApplications(db(), rows); }, u"申請日を保存できませんでした。"_s))
        return;
    ShowAlert(app().ui, u"保存しました。"_s);
    ClearScreen();
}

std::vector<lists::LabelledRange> SetSinseiBi_frm::labelledRanges() const {
    return {
        labelledRange(IntakeRange, u" 受付日: "_s), labelledRange(CommissionRange, u" 受託日: "_s),
        labelledRange(ApprovalRange, u" 認可日: "_s), labelledRange(RenewalRange, u" 更新日: "_s)};
}

void SetSinseiBi_frm::ExportList() {
    lists::exportList(app(), list(), u"申請日一覧表"_s, categoryOnScreen(),
                      lists::dateListSegments(labelledRanges()));
}

void SetSinseiBi_frm::PrintList() {
    lists::printList(app(), *this, list(), *screen().message, sinseiListLayout(),
                     {baseDate(), categoryOnScreen(), lists::dateListSegments(labelledRanges())});
}

} // namespace kadrelo
