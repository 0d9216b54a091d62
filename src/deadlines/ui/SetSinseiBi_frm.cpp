/*
 * Lists commission lines, lets the user mark rows and stores the application dates of the marked
 * ones. design() describes the window for DateWindow, and query() turns the screen's choices into
 * a filter. The marks and dates live only in the grid cells: clicks change them there, and Save()
 * reads them back from the grid to build what is written. Nothing reaches the database before
 * Save().
 */
#include "deadlines/ui/SetSinseiBi_frm.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/SinseiList.h"
#include "deadlines/core/SinseiPrint.h"
#include "platform/ui/Grid.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::hiddenColumn;
using lists::listColumn;
using lists::ListSort;

namespace {

// Indexes into the last caption list of design(), in the same order. The fourth range is 更新日 here,
// so RenewalRange must stay at 3.
enum Range { IntakeRange, CommissionRange, ApprovalRange, RenewalRange };

DateWindowDesign design() {
    using ui::GridAlignment;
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
        listColumn(600, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        listColumn(1500, GridAlignment::Left, u"得意先名"_s),
        listColumn(1500, GridAlignment::Left, u"業務分類"_s),
        listColumn(2500, GridAlignment::Left, u"業務内容"_s),
        listColumn(1100, GridAlignment::Right, u"合計額"_s),
        listColumn(1100, GridAlignment::Right, u"請負額"_s),
        listColumn(1100, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        listColumn(1100, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        listColumn(1100, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        listColumn(1100, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        listColumn(500, GridAlignment::Centre, u"締日"_s),
        listColumn(1100, GridAlignment::Centre, u"更新日"_s, ListSort::Date),
        listColumn(600, GridAlignment::Centre, u"設定済"_s),
        hiddenColumn(u"bunrui"_s),
        hiddenColumn(u"code"_s),
        hiddenColumn(u"kubun"_s),
        hiddenColumn(u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Frame, false, false, true};
    d.xColumn = ApplicationSinseiColumn;
    d.listTitle = u"申請日一覧表"_s;
    d.printLayout = &sinseiListLayout();
    return d;
}

} // namespace

SetSinseiBi_frm::SetSinseiBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent) {}

lists::ListSource SetSinseiBi_frm::query() {
    ApplicationFilter filter;
    filter.unset = checked(0);
    filter.set = checked(1);
    filter.business = businessOnScreen();
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    filter.renewal = rangeOnScreen(RenewalRange);
    return applicationList(db(), filter);
}

// A click on the star column is a short cut: a starred row gets SetMark at once, without the
// question markClicked may ask, and an unstarred row is left alone.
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
    // No step means this click changes nothing for the row's mark and star.
    if (!step)
        return;
    // The question comes before either cell is changed, so a "いいえ" leaves both the mark and the
    // date as they were.
    if (step->asks && !AskYesNo(app().ui, u"申請日変えてもいいですか"_s, u"はい"_s, u"いいえ"_s))
        return;
    list().setTextMatrix(row, MarkColumn, step->mark);
    if (step->emptiesDate)
        list().setTextMatrix(row, ApplicationSinseiColumn, QString());
}

// Row 0 holds the headings, so reading starts at 1, and rows that are not data rows are passed
// over. Marked and unmarked rows are both collected; the mark goes along with each one for
// saveApplications to act on.
void SetSinseiBi_frm::Save() {
    std::vector<ApplicationWrite> rows;
    for (int row = 1; row < list().rows(); ++row) {
        if (!isDataRow(row))
            continue;
        // The hidden columns run bunrui, code, kubun, deda, so three past the first of them is
        // deda, which together with the number names the line.
        rows.push_back({cellNumber(row, DnoColumn),
                        static_cast<std::int16_t>(cellNumber(row, ApplicationKeyColumn + 3)),
                        list().textMatrix(row, MarkColumn),
                        cellDate(row, ApplicationSinseiColumn)});
    }
    // Without work the database step is skipped, and the message and the clearing still follow. A
    // failed step returns before ClearScreen(), which would otherwise throw away the user's marks.
    if (hasApplicationWork(rows) &&
        !runStep([&] { saveApplications(db(), rows); }, u"申請日を保存できませんでした。"_s))
        return;
    ShowAlert(app().ui, u"保存しました。"_s);
    ClearScreen();
}

} // namespace kadrelo
