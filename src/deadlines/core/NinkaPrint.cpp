#include "deadlines/core/NinkaPrint.h"

#include "deadlines/core/NinkaList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

const lists::ListPrintLayout& ninkaListLayout() {
    using Kind = lists::PrintCellKind;
    const auto cell = [](const QString& column, int gridColumn, Kind kind = Kind::Text) {
        return lists::PrintCell{column, 0, gridColumn, kind};
    };
    static const lists::ListPrintLayout layout{
        u"認可日一覧"_s,
        lists::PrintedRows::AllWithTotals,
        7,
        1,
        35,
        u"A7:L41"_s,
        u"L1"_s,
        u"A1"_s,
        u"作成日:"_s,
        u"A3"_s,
        u"A4"_s,
        u"A"_s,
        {cell(u"A"_s, TorCodeColumn), cell(u"B"_s, ClientColumn), cell(u"C"_s, CategoryColumn),
         cell(u"D"_s, ContentColumn), cell(u"E"_s, TotalColumn, Kind::Number),
         cell(u"F"_s, IraiColumn, Kind::Number), cell(u"G"_s, DnoColumn),
         cell(u"H"_s, HizukeColumn, Kind::Date), cell(u"I"_s, SinseiColumn, Kind::Date),
         cell(u"J"_s, NinkaColumn, Kind::Date), cell(u"K"_s, NinkaNoColumn),
         cell(u"L"_s, SeikyuColumn, Kind::Date)}};
    return layout;
}

} // namespace kadrelo::deadlines
