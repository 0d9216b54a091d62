#include "deadlines/core/KosinPrint.h"

#include "deadlines/core/KosinList.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

const lists::ListPrintLayout& kosinListLayout() {
    using Kind = lists::PrintCellKind;
    const auto cell = [](const QString& column, int gridColumn, Kind kind = Kind::Text) {
        return lists::PrintCell{column, 0, gridColumn, kind};
    };
    static const lists::ListPrintLayout layout{
        u"更新日一覧"_s,
        lists::PrintedRows::All,
        7,
        1,
        35,
        u"A7:K41"_s,
        u"K1"_s,
        u"A1"_s,
        u"作成日: "_s,
        u"A3"_s,
        u"A4"_s,
        QString(),
        {cell(u"A"_s, TorCodeColumn), cell(u"B"_s, ClientColumn), cell(u"C"_s, CategoryColumn),
         cell(u"D"_s, ContentColumn), cell(u"E"_s, DnoColumn),
         cell(u"F"_s, HizukeColumn, Kind::Date), cell(u"G"_s, RenewalNinkaColumn, Kind::Date),
         cell(u"H"_s, RenewalNinkaNoColumn), cell(u"I"_s, IntervalColumn),
         cell(u"J"_s, DueColumn, Kind::Date), cell(u"K"_s, KosinColumn, Kind::Date)}};
    return layout;
}

} // namespace kadrelo::deadlines
