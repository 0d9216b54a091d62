/*
 * Fixes the order, widths, alignment and typing modes of the columns in three grids. A column's
 * place in its list is its index, and the enums in the header name those indexes by number, so
 * inserting or moving an entry here shifts what the windows read and write. Cells meant for typing
 * set an input mode through typed(), and key columns go through hidden().
 */
#include "commission/ui/LineGridPlans.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

using ui::GridAlignment;
using ui::GridColumn;
using ui::ImeMode;

// Width 1 leaves no readable room, yet the column keeps its index and its text can still be read
// from the grid.
GridColumn hidden(const QString& header) {
    return {1, GridAlignment::Left, header};
}

GridColumn amount(const QString& header) {
    return {1100, GridAlignment::Right, header};
}

} // namespace

// LineDEdaCol is 14 because "deda" follows the mark, two text columns, eight amounts and three
// hidden keys: 1 + 2 + 8 + 3 = 14.
std::vector<GridColumn> lineListColumns() {
    return {{500, GridAlignment::Centre, u"削除"_s},
            {1800, GridAlignment::Left, u"業務分類"_s},
            {3000, GridAlignment::Left, u"業務内容"_s},
            amount(u"報酬額"_s),
            amount(u"税額"_s),
            amount(u"立替額"_s),
            amount(u"経費額"_s),
            amount(u"税額"_s),
            amount(u"非税経費額"_s),
            amount(u"合計額"_s),
            amount(u"請負額"_s),
            hidden(u"bunrui"_s),
            hidden(u"code"_s),
            hidden(u"kubun"_s),
            hidden(u"deda"_s),
            hidden(u"hizuke"_s),
            hidden(u"sikaku"_s),
            hidden(u"n"_s),
            hidden(u"t"_s),
            hidden(u"yotei"_s),
            hidden(u"eyotei"_s),
            amount(u"値引額"_s),
            amount(u"値引税額"_s),
            hidden(u"udno"_s),
            hidden(u"ueda"_s),
            hidden(u"mdno"_s),
            hidden(u"meda"_s),
            hidden(u"seikyubi"_s),
            hidden(u"seiprt"_s),
            hidden(u"nen"_s),
            hidden(u"getudo"_s),
            hidden(u"sinseibi"_s),
            hidden(u"ninkabi"_s),
            hidden(u"ninkano"_s),
            hidden(u"kosinbi"_s)};
}

// Indexes 0 to 9 must stay in step with AdvanceCol; the first four also have to match the expense
// columns.
std::vector<GridColumn> advanceColumns() {
    return {{500, GridAlignment::Centre, u"削除"_s},
            GridColumn(600, GridAlignment::Right, u"コード"_s).typed(ImeMode::Off),
            GridColumn(3000, GridAlignment::Left, u"立替内容"_s).typed(ImeMode::Hiragana),
            GridColumn(1500, GridAlignment::Right, u"金額"_s).typed(ImeMode::Off),
            hidden(u"dno"_s),
            hidden(u"deda"_s),
            hidden(u"bcode"_s),
            hidden(u"code"_s),
            hidden(u"kubun"_s),
            hidden(u"eda"_s)};
}

// Indexes 0 to 11 must stay in step with ExpenseCol; the class and tax columns push "dno" to 6,
// where the advances have it at 4.
std::vector<GridColumn> expenseColumns() {
    // The tax cell takes the box but nothing typed over it.
    return {{500, GridAlignment::Centre, u"削除"_s},
            GridColumn(500, GridAlignment::Right, u"コード"_s).typed(ImeMode::Off),
            GridColumn(2000, GridAlignment::Left, u"内容"_s).typed(ImeMode::Hiragana),
            GridColumn(1000, GridAlignment::Right, u"金額"_s).typed(ImeMode::Off),
            GridColumn(500, GridAlignment::Right, u"区分"_s).typed(ImeMode::Off),
            {1000, GridAlignment::Right, u"税額"_s},
            hidden(u"dno"_s),
            hidden(u"deda"_s),
            hidden(u"bcode"_s),
            hidden(u"code"_s),
            hidden(u"kubun"_s),
            hidden(u"eda"_s)};
}

} // namespace kadrelo::commission
