#include "lists/core/ListPrintLayout.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

using Kind = PrintCellKind;

PrintCell cell(const QString& column, int gridColumn, Kind kind = Kind::Text, int rowOffset = 0) {
    return {column, rowOffset, gridColumn, kind};
}

} // namespace

const ListPrintLayout& torListLayout() {
    static const ListPrintLayout layout{u"得意先一覧"_s,
                                        PrintedRows::Marked,
                                        5,
                                        1,
                                        39,
                                        u"A5:I43"_s,
                                        u"H1"_s,
                                        u"A1"_s,
                                        u"作成日:"_s,
                                        {},
                                        {},
                                        {},
                                        {cell(u"A"_s, 1), cell(u"B"_s, 2), cell(u"C"_s, 3),
                                         cell(u"D"_s, 4), cell(u"E"_s, 5), cell(u"F"_s, 6),
                                         cell(u"G"_s, 7), cell(u"H"_s, 8), cell(u"I"_s, 9)}};
    return layout;
}

const ListPrintLayout& uketukeListLayout() {
    static const ListPrintLayout layout{
        u"受付一覧"_s,
        PrintedRows::All,
        8,
        2,
        18,
        u"A8:K43"_s,
        u"J1"_s,
        u"A1"_s,
        u"作成日: "_s,
        u"A3"_s,
        u"A4"_s,
        {},
        {cell(u"A"_s, 0), cell(u"A"_s, 1, Kind::Date, 1), cell(u"B"_s, 2), cell(u"C"_s, 3),
         cell(u"D"_s, 4), cell(u"E"_s, 5), cell(u"F"_s, 6), cell(u"F"_s, 7, Kind::Date, 1),
         cell(u"G"_s, 8), cell(u"G"_s, 9, Kind::Date, 1), cell(u"H"_s, 10, Kind::Date),
         cell(u"I"_s, 11, Kind::Date), cell(u"I"_s, 12, Kind::Text, 1),
         cell(u"J"_s, 13, Kind::Date), cell(u"K"_s, 14), cell(u"K"_s, 15, Kind::Date, 1)}};
    return layout;
}

const ListPrintLayout& jikenListLayout() {
    static const ListPrintLayout layout{
        u"Kadrelo一覧"_s,
        PrintedRows::All,
        8,
        1,
        17,
        u"A8:T24"_s,
        u"S1"_s,
        u"A1"_s,
        u"作成日: "_s,
        u"B3"_s,
        u"B4"_s,
        {},
        {cell(u"A"_s, 0), cell(u"D"_s, 1, Kind::Date), cell(u"G"_s, 2), cell(u"I"_s, 3),
         cell(u"K"_s, 4, Kind::Count), cell(u"N"_s, 5, Kind::Number), cell(u"Q"_s, 8),
         cell(u"T"_s, 7)}};
    return layout;
}

const ListPrintLayout& jutakuListLayout() {
    static const ListPrintLayout layout{
        u"受託一覧"_s,
        PrintedRows::AllWithTotals,
        8,
        1,
        17,
        u"A8:T24"_s,
        u"S1"_s,
        u"A1"_s,
        u"作成日: "_s,
        u"B3"_s,
        u"B4"_s,
        u"A"_s,
        {cell(u"A"_s, 7), cell(u"D"_s, 8, Kind::Date), cell(u"G"_s, 3), cell(u"I"_s, 4),
         cell(u"K"_s, 5, Kind::Number), cell(u"N"_s, 6, Kind::Number), cell(u"Q"_s, 10, Kind::Date),
         cell(u"T"_s, 2)}};
    return layout;
}

const ListPrintLayout& seikyuListLayout() {
    static const ListPrintLayout layout{
        u"請求日一覧"_s,
        PrintedRows::AllWithTotals,
        7,
        1,
        35,
        u"A7:J41"_s,
        u"J1"_s,
        u"A1"_s,
        u"作成日:"_s,
        u"A3"_s,
        u"A4"_s,
        u"A"_s,
        {cell(u"A"_s, 1), cell(u"B"_s, 2), cell(u"C"_s, 3), cell(u"D"_s, 4),
         cell(u"E"_s, 5, Kind::Number), cell(u"F"_s, 6, Kind::Number), cell(u"G"_s, 7),
         cell(u"H"_s, 8, Kind::Date), cell(u"I"_s, 9, Kind::Date), cell(u"J"_s, 10, Kind::Date)}};
    return layout;
}

} // namespace kadrelo::lists
