/*
 * Lists commission lines by state, business and four date ranges, and lets the approval date and
 * approval number be typed into two neighbouring cells of each row. Marks, dates and numbers live
 * in the grid until Save() gathers the data rows and hands them over in a single call. The screen
 * is cleared once that has gone through; a wrong date or a failed save leaves the list as it
 * stands.
 */
#include "deadlines/ui/SetNinkaBi_frm.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/NinkaList.h"
#include "deadlines/core/NinkaPrint.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::hiddenColumn;
using lists::listColumn;
using lists::ListSort;

namespace {

// Used as indexes for rangeOnScreen(), so the order has to follow the range captions in design():
// IntakeRange is 0 for 受付日, ApprovalRange is 3 for 認可日.
enum Range { IntakeRange, CommissionRange, ApplicationRange, ApprovalRange };

DateWindowDesign design() {
    using ui::GridAlignment;
    DateWindowDesign d;
    d.screen = {u"認可日設定"_s,
                {15330, 9495},
                true,
                true,
                u"認可日"_s,
                {u"認可日未設定"_s, u"認可日設定済"_s},
                {u"受付日"_s, u"受託日"_s, u"申請日"_s, u"認可日"_s}};
    d.helpContextId = SetNinkaBi_frm::HelpContextId;
    // Cells are addressed by position, hidden ones included; Save() even counts on from
    // ApprovalKeyColumn, so the hidden columns must keep their order.
    d.columns = {
        listColumn(600, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        listColumn(1200, GridAlignment::Left, u"得意先名"_s),
        listColumn(1200, GridAlignment::Left, u"業務分類"_s),
        listColumn(2500, GridAlignment::Left, u"業務内容"_s),
        listColumn(1100, GridAlignment::Right, u"合計額"_s),
        listColumn(1100, GridAlignment::Right, u"請負額"_s),
        listColumn(800, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        listColumn(1200, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        listColumn(1200, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        listColumn(1200, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        listColumn(2000, GridAlignment::Left, u"認可No"_s),
        listColumn(1200, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
        listColumn(700, GridAlignment::Centre, u"設定済"_s),
        hiddenColumn(u"bunrui"_s),
        hiddenColumn(u"code"_s),
        hiddenColumn(u"kubun"_s),
        hiddenColumn(u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Frame, false, false, true};
    // markedDateColumn keeps its -1, so the set button writes the top date into this column.
    d.xColumn = NinkaColumn;
    d.clearMarksEmptiesX = true;
    d.listTitle = u"認可日一覧表"_s;
    d.printLayout = &ninkaListLayout();
    return d;
}

} // namespace

SetNinkaBi_frm::SetNinkaBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent), m_editor(list()) {
    connect(&m_editor.box(), &ui::GridCellEditor::committed, this, &SetNinkaBi_frm::editorEntered);
    connect(&m_editor.box(), &ui::GridCellEditor::moveUpRequested, this, &SetNinkaBi_frm::editorUp);
}

lists::ListSource SetNinkaBi_frm::query() {
    ApprovalFilter filter;
    filter.unset = checked(0);
    filter.set = checked(1);
    filter.business = businessOnScreen();
    // The ranges are handed on without being dereferenced, so one with an open end needs no check
    // here.
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.application = rangeOnScreen(ApplicationRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    return approvalList(db(), filter);
}

void SetNinkaBi_frm::ownCellClicked(int row, int col) {
    if (col == MarkColumn) {
        markClicked(row);
    } else if (col == StarColumn && isDataRow(row)) {
        if (list().textMatrix(row, StarColumn) == u"*"_s)
            list().setTextMatrix(row, MarkColumn, SetMark);
    } else if ((col == NinkaColumn || col == NinkaNoColumn) && isDataRow(row)) {
        m_editor.box().place(row, col);
    }
}

// The star is passed to the mark rules along with the current mark. When the step asks, a no
// returns before the mark or the date is touched.
void SetNinkaBi_frm::markClicked(int row) {
    const bool starred = list().textMatrix(row, StarColumn) == u"*"_s;
    const std::optional<MarkStep> step =
        nextMark(approvalMarkRules(), list().textMatrix(row, MarkColumn), starred);
    if (!step)
        return;
    if (step->asks && !AskYesNo(app().ui, u"認可日変えてもいいですか"_s, u"はい"_s, u"いいえ"_s))
        return;
    list().setTextMatrix(row, MarkColumn, step->mark);
    // Just the date is emptied; the approval number stays in its cell.
    if (step->emptiesDate)
        list().setTextMatrix(row, NinkaColumn, QString());
}

// Entry runs in a zigzag: the date of row 1, the number of row 1, the date of row 2. On the last
// grid row the number leads back to that row's own date.
void SetNinkaBi_frm::editorEntered(int row, int col, const QString& text) {
    if (col == NinkaNoColumn) {
        const int next = row < list().rows() - 1 ? row + 1 : row;
        m_editor.box().place(next, NinkaColumn);
        return;
    }
    m_editor.writeDate(row, col, text);
    m_editor.box().place(row, NinkaNoColumn);
}

// Steps back from the number to the date of the same row; from the date it goes nowhere.
void SetNinkaBi_frm::editorUp(int row, int col) {
    if (col == NinkaNoColumn)
        m_editor.box().place(row, NinkaColumn);
}

void SetNinkaBi_frm::Save() {
    m_editor.box().dismiss();
    // A date that is no date is never saved as nothing: the save stops.
    if (const std::optional<int> bad = chosenRowWithBadDate(NinkaColumn)) {
        ShowAlert(app().ui,
                  u"受託No.%1の認可日を正しく入れて下さい。"_s.arg(cellNumber(*bad, DnoColumn)));
        return;
    }
    std::vector<ApprovalWrite> rows;
    for (int row = 1; row < list().rows(); ++row) {
        // The totals row is no commission line and must not reach the save.
        if (!isDataRow(row))
            continue;
        // Rows are gathered whatever their mark; hasApprovalWork() then decides whether there is
        // anything to store.
        rows.push_back({cellNumber(row, DnoColumn),
                        static_cast<std::int16_t>(cellNumber(row, ApprovalKeyColumn + 3)),
                        list().textMatrix(row, MarkColumn), cellDate(row, NinkaColumn),
                        list().textMatrix(row, NinkaNoColumn)});
    }
    // Without work the top date is not asked for and nothing is stored, yet the message still
    // appears and the screen is cleared.
    if (hasApprovalWork(rows)) {
        // The top date is tested but not passed on: the dates stored are those of the rows' own
        // cells.
        if (!topDate()) {
            ShowAlert(app().ui, u"最上段の日付を正しく入れて下さい。"_s);
            return;
        }
        // All rows go in one call, so a failure is reported once and returns before the screen is
        // cleared, with marks and typed dates still there.
        if (!runStep([&] { saveApprovals(db(), rows); }, u"認可日を保存できませんでした。"_s))
            return;
    }
    ShowAlert(app().ui, u"保存しました。"_s);
    ClearScreen();
}

} // namespace kadrelo
