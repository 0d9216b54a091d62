#include "deadlines/ui/SetNinkaBi_frm.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/NinkaList.h"
#include "deadlines/core/NinkaPrint.h"
#include "lists/ui/ListPrint.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeMode.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::ListColumn;
using lists::ListSort;

namespace {

enum Range { IntakeRange, CommissionRange, ApplicationRange, ApprovalRange };

DateWindowDesign design() {
    using ui::GridAlignment;
    const auto column = [](int width, GridAlignment align, const QString& header,
                           ListSort sort = ListSort::None) {
        return ListColumn{ui::GridColumn(width, align, header), sort};
    };
    DateWindowDesign d;
    d.screen = {u"認可日設定"_s,
                {15330, 9495},
                true,
                true,
                u"認可日"_s,
                {u"認可日未設定"_s, u"認可日設定済"_s},
                {u"受付日"_s, u"受託日"_s, u"申請日"_s, u"認可日"_s}};
    d.helpContextId = SetNinkaBi_frm::HelpContextId;
    d.columns = {
        column(600, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        column(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        column(1200, GridAlignment::Left, u"得意先名"_s),
        column(1200, GridAlignment::Left, u"業務分類"_s),
        column(2500, GridAlignment::Left, u"業務内容"_s),
        column(1100, GridAlignment::Right, u"合計額"_s),
        column(1100, GridAlignment::Right, u"請負額"_s),
        column(800, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        column(1200, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        column(1200, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
        column(1200, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        column(2000, GridAlignment::Left, u"認可No"_s),
        column(1200, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
        column(700, GridAlignment::Centre, u"設定済"_s),
        column(1, GridAlignment::Left, u"bunrui"_s),
        column(1, GridAlignment::Left, u"code"_s),
        column(1, GridAlignment::Left, u"kubun"_s),
        column(1, GridAlignment::Left, u"deda"_s),
    };
    d.combos = {lists::ComboVariant::Frame, false, false, true};
    d.xColumn = NinkaColumn;
    d.clearMarksEmptiesX = true;
    return d;
}

} // namespace

SetNinkaBi_frm::SetNinkaBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent), m_editor(new ui::GridCellEditor(list())) {
    ui::setImeMode(*m_editor, ui::ImeMode::Off);
    m_editor->setStyleSheet(u"background-color: #C0FFFF; border: none;"_s);
    m_editor->setFont(QFont(u"MS PGothic"_s, 10));
    m_editor->setCommitCheck([this](int row, int col, const QString&) {
        // What the cell showed: an unchanged date keeps its full date.
        m_editedText = list().textMatrix(row, col);
        m_editedDate = list().cellDate(row, col);
        return true;
    });
    connect(m_editor, &ui::GridCellEditor::committed, this, &SetNinkaBi_frm::editorEntered);
    connect(m_editor, &ui::GridCellEditor::moveUpRequested, this, &SetNinkaBi_frm::editorUp);
}

lists::ListRows SetNinkaBi_frm::query() {
    ApprovalFilter filter;
    filter.unset = checked(0);
    filter.set = checked(1);
    filter.business = businessOnScreen();
    filter.intake = rangeOnScreen(IntakeRange);
    filter.commission = rangeOnScreen(CommissionRange);
    filter.application = rangeOnScreen(ApplicationRange);
    filter.approval = rangeOnScreen(ApprovalRange);
    return approvalRows(db(), filter);
}

void SetNinkaBi_frm::ownCellClicked(int row, int col) {
    if (col == MarkColumn) {
        markClicked(row);
    } else if (col == StarColumn && isDataRow(row)) {
        if (list().textMatrix(row, StarColumn) == u"*"_s)
            list().setTextMatrix(row, MarkColumn, SetMark);
    } else if ((col == NinkaColumn || col == NinkaNoColumn) && isDataRow(row)) {
        m_editor->place(row, col);
    }
}

void SetNinkaBi_frm::markClicked(int row) {
    const bool starred = list().textMatrix(row, StarColumn) == u"*"_s;
    const std::optional<MarkStep> step =
        nextMark(approvalMarkRules(), list().textMatrix(row, MarkColumn), starred);
    if (!step)
        return;
    if (step->asks && !AskYesNo(app().ui, u"認可日変えてもいいですか"_s, u"はい"_s, u"いいえ"_s))
        return;
    list().setTextMatrix(row, MarkColumn, step->mark);
    if (step->emptiesDate)
        list().setTextMatrix(row, NinkaColumn, QString());
}

void SetNinkaBi_frm::editorEntered(int row, int col, const QString& text) {
    if (col == NinkaNoColumn) {
        const int next = row < list().rows() - 1 ? row + 1 : row;
        m_editor->place(next, NinkaColumn);
        return;
    }
    const QDate date = text == m_editedText && m_editedDate.isValid()
                           ? m_editedDate
                           : parseTypedDate(text).value_or(QDate());
    list().setDateCell(row, col, text, date);
    m_editor->place(row, NinkaNoColumn);
}

void SetNinkaBi_frm::editorUp(int row, int col) {
    if (col == NinkaNoColumn)
        m_editor->place(row, NinkaColumn);
}

void SetNinkaBi_frm::Save() {
    m_editor->dismiss();
    std::vector<ApprovalWrite> rows;
    for (int row = 1; row < list().rows(); ++row) {
        if (!isDataRow(row))
            continue;
        rows.push_back({cellNumber(row, DnoColumn),
                        static_cast<std::int16_t>(cellNumber(row, ApprovalKeyColumn + 3)),
                        list().textMatrix(row, MarkColumn), cellDate(row, NinkaColumn),
                        list().textMatrix(row, NinkaNoColumn)});
    }
    if (hasApprovalWork(rows)) {
        if (!topDate()) {
            ShowAlert(app().ui, u"最上段の日付を正しく入れて下さい。"_s);
            return;
        }
        if (!runStep([&] { saveApprovals(db(), rows); }, u"認可日を保存できませんでした。"_s))
            return;
    }
    ShowAlert(app().ui, u"保存しました。"_s);
    ClearScreen();
}

std::vector<lists::LabelledRange> SetNinkaBi_frm::labelledRanges() const {
    return {labelledRange(IntakeRange, u" 受付日: "_s),
            labelledRange(CommissionRange, u" 受託日: "_s),
            labelledRange(ApplicationRange, u" 申請日: "_s),
            labelledRange(ApprovalRange, u" 認可日: "_s)};
}

void SetNinkaBi_frm::ExportList() {
    lists::exportList(app(), list(), u"認可日一覧表"_s, categoryOnScreen(),
                      lists::dateListSegments(labelledRanges()));
}

void SetNinkaBi_frm::PrintList() {
    lists::printList(app(), *this, list(), *screen().message, ninkaListLayout(),
                     {baseDate(), categoryOnScreen(), lists::dateListSegments(labelledRanges())});
}

} // namespace kadrelo
