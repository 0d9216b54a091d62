/*
 * Turns commission lines into list rows and can close the list with a totals row. dateRowSource
 * does not read anything into rows itself: it hands the statement, a callback for each record and
 * an optional finishing callback to a ListSource. The two callbacks share one set of sums, filled
 * record by record and written out at the end.
 */
#include "deadlines/core/DateRows.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

void setCommonColumns(lists::ListRow& row, const DateLine& line, HizukeForm form) {
    // Every row starts as "○"; a window that wants another mark sets it after this call.
    row.set(MarkColumn, ChosenMark);
    row.setNumber(TorCodeColumn, line.torCode);
    row.set(ClientColumn, line.clientName);
    row.set(CategoryColumn, line.category);
    row.set(ContentColumn, line.content);
    row.setAmount(TotalColumn, line.total);
    row.setAmount(IraiColumn, line.iraiGaku);
    row.setNumber(DnoColumn, line.dno);
    if (form == HizukeForm::Short)
        row.setDate(HizukeColumn, line.hizuke);
    else
        row.set(HizukeColumn, formatDisplay(line.hizuke, u"yyyy/mm/dd"));
}

// Fills four columns in a row, so the window must keep them free: with first at 18 they are 18 to
// 21.
void setKeyColumns(lists::ListRow& row, int first, const DateLine& line) {
    row.setNumber(first, line.bcode);
    row.setNumber(first + 1, line.code);
    row.setNumber(first + 2, line.kubun);
    row.setNumber(first + 3, line.deda);
}

lists::ListSource dateRowSource(const db::Database& db, const DateLineQuery& query, int cols,
                                DateTotals totals,
                                std::function<void(const DateLine&, lists::ListRows&)> addRow) {
    // The totals add the amounts as the rows show them.
    struct Sums {
        Currency total;
        Currency irai;
        bool any = false;
    };
    // Held by shared pointer because both callbacks outlive this function and must see the same
    // sums. Nothing resets them, so build a new source for each reading.
    auto sums = std::make_shared<Sums>();
    const DateLineStatement statement = dateLineStatement(query);
    const auto addLine = [sums, addRow = std::move(addRow)](const db::Recordset& rs,
                                                            lists::ListRows& rows) {
        addRow(dateLineOf(rs), rows);
        // addRow must append a row for each line, since the last row is read back here. On an
        // empty list size() - 1 would wrap around.
        const std::size_t last = rows.size() - 1;
        sums->total += ValNumCur(rows.text(last, TotalColumn));
        sums->irai += ValNumCur(rows.text(last, IraiColumn));
        sums->any = true;
    };
    lists::ListSource::Finish addTotals;
    if (totals == DateTotals::Last) {
        addTotals = [sums, cols](lists::ListRows& rows) {
            // An empty list gets no totals row.
            if (!sums->any)
                return;
            lists::ListRow row(cols);
            row.set(MarkColumn, TotalsMark);
            row.setAmount(TotalColumn, sums->total);
            row.setAmount(IraiColumn, sums->irai);
            row.appendTo(rows);
        };
    }
    return {db, statement.sql, statement.params, addLine, addTotals};
}

} // namespace kadrelo::deadlines
