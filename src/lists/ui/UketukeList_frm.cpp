/*
 * Lists intake lines and opens the window that belongs to a clicked number. The frame passes its
 * conditions to query as a filter, which goes on unchanged to intakeList. A click reads its keys
 * back from the cells of the row, and export and print work on the same grid, adding the
 * conditions as the screen shows them.
 */
#include "lists/ui/UketukeList_frm.h"

#include "lists/core/IntakeList.h"
#include "lists/core/ListConditionTexts.h"
#include "lists/ui/ListPrint.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace lists;

namespace {

ListWindowDesign design() {
    using ui::GridAlignment;
    // The design ends with the default combos; the members after them keep their own defaults, so
    // an invalid date side is not emptied and no other window is named to close first.
    return {u"受付一覧"_s,
            {15510, 9690},
            UketukeList_frm::HelpContextId,
            u"受付日"_s,
            {
                listColumn(700, GridAlignment::Right, u"受付No"_s),
                listColumn(1200, GridAlignment::Centre, u"受付日"_s, ListSort::Date),
                listColumn(600, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
                listColumn(2000, GridAlignment::Left, u"得意先"_s),
                listColumn(1500, GridAlignment::Left, u"業務"_s),
                listColumn(3000, GridAlignment::Left, u"業務内容"_s),
                listColumn(700, GridAlignment::Right, u"見積No"_s),
                listColumn(1200, GridAlignment::Centre, u"見積日"_s, ListSort::Date),
                listColumn(700, GridAlignment::Right, u"受託No"_s),
                listColumn(1200, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
                listColumn(1200, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
                listColumn(1200, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
                listColumn(1000, GridAlignment::Left, u"認可No"_s),
                listColumn(1200, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
                listColumn(700, GridAlignment::Right, u"入金No"_s),
                listColumn(1200, GridAlignment::Centre, u"入金日"_s),
                hiddenColumn(u"eda"_s),
            },
            {}};
}

} // namespace

UketukeList_frm::UketukeList_frm(AppContext& app, QWidget* parent)
    : ListWindow(app, design(), parent) {}

ListSource UketukeList_frm::query(const CaseFilter& filter) {
    return intakeList(db(), filter);
}

void UketukeList_frm::rowClicked(int row, int col) {
    // The client code is read ahead of the switch because every case but the slip needs it as part
    // of its key.
    const std::int32_t torCode = cellNumber(row, IntakeTorCode);
    switch (col) {
    case IntakeDno:
        openWindow(u"Carte_frm"_s, entries::ExecIntake{torCode, cellNumber(row, IntakeDno)});
        break;
    case IntakeTorCode:
        openWindow(u"Tor_frm"_s, entries::ExecClient{torCode});
        break;
    // An estimate is opened with three keys: client, intake and estimate number. A cell without a
    // number gives 0, which is passed on as it is, so the click still calls openWindow.
    case IntakeMitDno:
        openWindow(u"newMitumori_frm"_s, entries::MExec{torCode, cellNumber(row, IntakeDno),
                                                        cellNumber(row, IntakeMitDno)});
        break;
    case IntakeJutDno:
        openWindow(u"newJutaku_frm"_s, entries::EtcExec{torCode, cellNumber(row, IntakeJutDno)});
        break;
    case IntakeDnyDno:
        openWindow(u"Dny_frm"_s, entries::ExecSlip{cellNumber(row, IntakeDnyDno)});
        break;
    // A click on any other column, such as a date or a name, does nothing.
    default:
        break;
    }
}

void UketukeList_frm::ExportList() {
    // The export gets the range with 受付日 in front of it, while PrintList passes the bare range
    // text.
    exportList(app(), list(), u"受付一覧表"_s, categoryOnScreen(),
               labelledRangeText(u"受付日: "_s, rangeTextOnScreen()));
}

void UketukeList_frm::PrintList() {
    printList(app(), *this, list(), *screen().message, uketukeListLayout(),
              {baseDate(), categoryOnScreen(), rangeTextOnScreen()});
}

} // namespace kadrelo
