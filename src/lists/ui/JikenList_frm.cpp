/*
 * Gives the shared list window its columns and its query, and adds one cell editor that is moved
 * from row to row over the count column. A typed count passes countFits before countEntered stores
 * it and moves the editor down. The grid's cells supply the keys for both opening windows and
 * saving, so the hidden columns matter as much as the visible ones.
 */
#include "lists/ui/JikenList_frm.h"

#include "lists/core/CaseLedgerList.h"
#include "lists/core/JutakuSuu.h"
#include "lists/core/ListConditionTexts.h"
#include "lists/ui/ListPrint.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace lists;

namespace {

ListWindowDesign design() {
    using ui::GridAlignment;
    // Cells are read back by position through the Ledger constants, for clicks and for saving, so
    // a column moved here must move there and in the query too.
    return {u"Kadrelo一覧"_s,
            {13125, 9495},
            JikenList_frm::HelpContextId,
            u"受託日"_s,
            {
                listColumn(800, GridAlignment::Right, u"受託No"_s),
                listColumn(1200, GridAlignment::Centre, u"受託日"_s),
                listColumn(1200, GridAlignment::Left, u"業務分類"_s),
                listColumn(2500, GridAlignment::Left, u"業務内容"_s),
                listColumn(1000, GridAlignment::Right, u"枚数"_s),
                listColumn(1500, GridAlignment::Right, u"報酬額"_s),
                listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s),
                listColumn(1200, GridAlignment::Left, u"得意先名"_s),
                listColumn(3500, GridAlignment::Left, u"住所"_s),
                listColumn(1500, GridAlignment::Left, u"TEL"_s),
                listColumn(1200, GridAlignment::Centre, u"申請日"_s),
                listColumn(1200, GridAlignment::Centre, u"認可日"_s),
                listColumn(2000, GridAlignment::Left, u"認可No"_s),
                listColumn(1200, GridAlignment::Centre, u"請求日"_s),
                hiddenColumn(u"bunrui"_s),
                hiddenColumn(u"code"_s),
                hiddenColumn(u"kubun"_s),
                hiddenColumn(u"deda"_s),
            },
            {.dropOnDelete = false, .closeOnLeave = true},
            /*emptyInvalidRange=*/true};
}

} // namespace

// The base is constructed first, so list() is ready when the editor is built on it.
JikenList_frm::JikenList_frm(AppContext& app, QWidget* parent)
    : ListWindow(app, design(), parent), m_countEditor(new ui::GridCellEditor(list())) {
    ui::setImeMode(*m_countEditor, ui::ImeMode::Off);
    m_countEditor->setStyleSheet(u"background-color: #C0FFFF; border: none;"_s);
    // Unlike the entry grids, a scroll here keeps the count being typed.
    m_countEditor->setKeepsCellInView(true);
    // The check stands before the commit: countEntered takes the parsed number without testing it
    // and relies on this having refused other text.
    m_countEditor->setCommitCheck(
        [this](int, int, const QString& text) { return countFits(text); });
    connect(m_countEditor, &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString& text) { countEntered(row, text); });
    connect(m_countEditor, &ui::GridCellEditor::moveDownRequested, this,
            [this](int row, int) { moveCountEditor(row + 1); });
    connect(m_countEditor, &ui::GridCellEditor::moveUpRequested, this,
            [this](int row, int) { moveCountEditor(row - 1); });
}

ListSource JikenList_frm::query(const CaseFilter& filter) {
    return caseLedger(db(), filter);
}

void JikenList_frm::rowClicked(int row, int col) {
    const std::int32_t torCode = cellNumber(row, LedgerTorCode);
    switch (col) {
    case LedgerDno:
        // The commission is opened by client code and number together, both from the clicked row.
        openWindow(u"newJutaku_frm"_s, entries::EtcExec{torCode, cellNumber(row, LedgerDno)});
        break;
    case LedgerTorCode:
        openWindow(u"Tor_frm"_s, entries::ExecClient{torCode});
        break;
    case LedgerCount:
        m_countEditor->place(row, LedgerCount);
        break;
    default:
        break;
    }
}

// The limits are those of a 16-bit integer, the type the count is saved in: 32767 passes, 32768
// brings the alert and is not committed.
bool JikenList_frm::countFits(const QString& text) {
    if (typedSuu(text))
        return true;
    ShowAlert(app().ui, u"枚数は -32768 から 32767 までの数で入力して下さい。"_s);
    return false;
}

void JikenList_frm::countEntered(int row, const QString& text) {
    const bool saved = runStep([&] {
        // The commission number alone does not name a line; the hidden deda cell completes the
        // key.
        SaveSuu(db(), cellNumber(row, LedgerDno),
                static_cast<std::int16_t>(cellNumber(row, LedgerDEda)), *typedSuu(text));
    });
    // A failed save closes the editor instead of moving on, and so does the last row: with rows()
    // at 11 the lines are 1 to 10, and Enter on 10 ends the editing.
    if (!saved || row >= list().rows() - 1)
        m_countEditor->dismiss();
    else
        moveCountEditor(row + 1);
}

void JikenList_frm::moveCountEditor(int row) {
    // Row 0 is outside the lines, so Up on row 1 leaves the editor where it is, as Down does on
    // the last row.
    if (row >= 1 && row < list().rows())
        m_countEditor->place(row, LedgerCount);
}

void JikenList_frm::ExportList() {
    exportList(app(), list(), u"Kadrelo一覧表"_s, categoryOnScreen(),
               labelledRangeText(u"受託日: "_s, rangeTextOnScreen()));
}

void JikenList_frm::PrintList() {
    printList(
        app(), *this, list(), *screen().message, jikenListLayout(),
        {baseDate(), categoryOnScreen(), labelledRangeText(u"受託日: "_s, rangeTextOnScreen())});
}

} // namespace kadrelo
