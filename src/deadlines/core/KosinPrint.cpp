/*
 * Builds the layout that pairs template columns A to K with the renewal list's columns. It takes
 * the shared date list layout and then overrides which rows print, the text before the date and
 * the totals cell; callers share one constant object.
 */
#include "deadlines/core/KosinPrint.h"

#include "deadlines/core/KosinList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

const lists::ListPrintLayout& kosinListLayout() {
    using Kind = lists::PrintCellKind;
    using lists::printCell;
    // The lambda changes the layout while it is still mutable; the static is then const and later
    // calls return it without building it again.
    static const lists::ListPrintLayout layout = [] {
        lists::ListPrintLayout kosin = lists::dateListLayout(
            u"更新日一覧"_s, u"K"_s,
            {printCell(u"A"_s, TorCodeColumn), printCell(u"B"_s, ClientColumn),
             printCell(u"C"_s, CategoryColumn), printCell(u"D"_s, ContentColumn),
             printCell(u"E"_s, DnoColumn), printCell(u"F"_s, HizukeColumn, Kind::Date),
             printCell(u"G"_s, RenewalNinkaColumn, Kind::Date),
             printCell(u"H"_s, RenewalNinkaNoColumn), printCell(u"I"_s, IntervalColumn),
             printCell(u"J"_s, DueColumn, Kind::Date), printCell(u"K"_s, KosinColumn, Kind::Date)});
        // Every row prints alike: the renewal list has no totals line.
        kosin.rows = lists::PrintedRows::All;
        kosin.datePrefix = u"作成日: "_s;
        kosin.totalsCell.clear();
        return kosin;
    }();
    return layout;
}

} // namespace kadrelo::deadlines
