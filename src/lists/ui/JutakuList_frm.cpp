/*
 * Sets up the shared list window for commission lines, with its own columns, query and caption,
 * and hands the same grid to export and print. The window keeps no state of its own; a click reads
 * its keys from the row's cells.
 */
#include "lists/ui/JutakuList_frm.h"

#include "lists/core/CommissionList.h"
#include "lists/core/ListPrintLayout.h"
#include "lists/ui/ListPrint.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace lists;

namespace {

ListWindowDesign design() {
    using ui::GridAlignment;
    // The key columns keep their widths at every scale; the line stays
    // visible, narrow.
    const auto key = [](int width, const QString& header) {
        // The four columns of width 1 are practically out of sight but stay in the grid, while
        // deda gets 400 and can be read.
        return ListColumn{ui::GridColumn(width, GridAlignment::Left, header), ListSort::None, true};
    };
    ListScreenOptions screen;
    screen.showCaption = u"検索"_s;
    screen.helpImage = false;
    // Clicks find their cells by position through the Commission constants, so the column order
    // here, those constants and the query have to change together. The combo design leaves
    // allContents at its default, so 全て stands in the content list as well as in the category
    // list.
    return {u"受託一覧"_s,
            {12000, 9435},
            0,
            u"受託日"_s,
            {
                listColumn(500, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
                listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s),
                listColumn(1200, GridAlignment::Left, u"得意先名"_s),
                listColumn(1200, GridAlignment::Left, u"業務分類"_s),
                listColumn(2500, GridAlignment::Left, u"業務内容"_s),
                listColumn(1100, GridAlignment::Right, u"合計額"_s),
                listColumn(1100, GridAlignment::Right, u"請負額"_s),
                listColumn(800, GridAlignment::Right, u"受託No"_s),
                listColumn(1100, GridAlignment::Centre, u"受託日"_s),
                listColumn(1100, GridAlignment::Centre, u"申請日"_s),
                listColumn(1100, GridAlignment::Centre, u"認可日"_s),
                listColumn(2000, GridAlignment::Left, u"認可No"_s),
                listColumn(1100, GridAlignment::Left, u"更新日"_s),
                key(1, u"設定済"_s),
                key(1, u"bunrui"_s),
                key(1, u"code"_s),
                key(1, u"kubun"_s),
                key(400, u"deda"_s),
            },
            {.variant = ComboVariant::Clearing, .allItem = true},
            false,
            screen};
}

} // namespace

JutakuList_frm::JutakuList_frm(AppContext& app, QWidget* parent)
    : ListWindow(app, design(), parent) {}

ListSource JutakuList_frm::query(const CaseFilter& filter) {
    return commissionList(db(), filter);
}

void JutakuList_frm::rowClicked(int row, int col) {
    if (col != CommissionDno)
        return;
    const std::int32_t dno = cellNumber(row, CommissionDno);
    const std::int32_t torCode = cellNumber(row, CommissionTorCode);
    // A zero in either code means the row stands for no commission that could be opened, so the
    // click does nothing.
    if (dno != 0 && torCode != 0)
        openWindow(u"newJutaku_frm"_s, entries::EtcExec{torCode, dno});
}

void JutakuList_frm::ExportList() {
    // The range goes out as it reads, without a 受託日 label, and the same holds for printing.
    exportList(app(), list(), u"Kadrelo一覧表"_s, categoryOnScreen(), rangeTextOnScreen());
}

void JutakuList_frm::PrintList() {
    printList(app(), *this, list(), *screen().message, jutakuListLayout(),
              {baseDate(), categoryOnScreen(), rangeTextOnScreen()});
}

} // namespace kadrelo
