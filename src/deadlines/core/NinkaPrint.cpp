/*
 * Builds on first use the layout that pairs template columns A to L with the approval list's
 * columns, and keeps the shared date list layout's other settings as they are. The columns are
 * named through the enums, so a moved list column needs no change here, but a moved template
 * column does.
 */
#include "deadlines/core/NinkaPrint.h"

#include "deadlines/core/NinkaList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

const lists::ListPrintLayout& ninkaListLayout() {
    using Kind = lists::PrintCellKind;
    using lists::printCell;
    static const lists::ListPrintLayout layout = lists::dateListLayout(
        u"認可日一覧"_s, u"L"_s,
        {printCell(u"A"_s, TorCodeColumn), printCell(u"B"_s, ClientColumn),
         printCell(u"C"_s, CategoryColumn), printCell(u"D"_s, ContentColumn),
         printCell(u"E"_s, TotalColumn, Kind::Number), printCell(u"F"_s, IraiColumn, Kind::Number),
         printCell(u"G"_s, DnoColumn), printCell(u"H"_s, HizukeColumn, Kind::Date),
         printCell(u"I"_s, SinseiColumn, Kind::Date), printCell(u"J"_s, NinkaColumn, Kind::Date),
         printCell(u"K"_s, NinkaNoColumn), printCell(u"L"_s, SeikyuColumn, Kind::Date)});
    return layout;
}

} // namespace kadrelo::deadlines
