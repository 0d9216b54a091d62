/*
 * Builds on first use the layout that pairs template columns A to J with the application list's
 * columns, and returns the same constant object afterwards. Amounts and dates get their own cell
 * kinds; the other columns use printCell's default kind.
 */
#include "deadlines/core/SinseiPrint.h"

#include "deadlines/core/SinseiList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

const lists::ListPrintLayout& sinseiListLayout() {
    using Kind = lists::PrintCellKind;
    using lists::printCell;
    static const lists::ListPrintLayout layout = lists::dateListLayout(
        u"申請日一覧"_s, u"J"_s,
        {printCell(u"A"_s, TorCodeColumn), printCell(u"B"_s, ClientColumn),
         printCell(u"C"_s, CategoryColumn), printCell(u"D"_s, ContentColumn),
         printCell(u"E"_s, TotalColumn, Kind::Number), printCell(u"F"_s, IraiColumn, Kind::Number),
         printCell(u"G"_s, DnoColumn), printCell(u"H"_s, HizukeColumn, Kind::Date),
         printCell(u"I"_s, ApplicationSinseiColumn, Kind::Date),
         printCell(u"J"_s, ApplicationNinkaColumn, Kind::Date)});
    return layout;
}

} // namespace kadrelo::deadlines
