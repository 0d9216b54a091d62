#include "payments/core/UnpaidList.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr char16_t AmountPattern[] = u"##,###,##0";

enum class LineOrder {
    // Every line read in stored order, then sorted: nearly every line is
    // read for its open amount, and lines stored together have their slips
    // stored together.
    Stored,
    // Through the client index, so the first lines come without the others
    // being read; the billing-date terms are kept off their own index
    // (SQLite's unary +) so the index giving the order is the one taken.
    ByClient,
};

std::vector<UnpaidLine> readLines(const db::Database& db, const UnpaidFilter& filter,
                                  LineOrder order, int limit = 0) {
    const QString billed = billedAmountExpression(u"j");
    const QString received = paidToDateExpression(u"j");
    const QString billedOn =
        order == LineOrder::ByClient ? u"+j.SeikyuHizuke"_s : u"j.SeikyuHizuke"_s;
    // One client in stored order: its lines through the client index all the same.
    const bool scan = order == LineOrder::Stored && filter.client <= 0;
    QString conditions = billedOn + u" IS NOT NULL"_s;
    db::Params params;
    if (filter.client > 0) {
        conditions += u" AND j.TorCode = ?"_s;
        params.push_back(filter.client);
    }
    if (filter.fromClient > 0) {
        conditions += u" AND j.TorCode >= ?"_s;
        params.push_back(filter.fromClient);
    }
    if (filter.limit) {
        conditions += u" AND %1 <= ?"_s.arg(billedOn);
        params.push_back(*filter.limit);
    }
    // Left out before the names are joined and the lines sorted.
    if (filter.openOnly)
        conditions += u" AND %1 <> %2"_s.arg(billed, received);
    QString limitClause;
    if (limit > 0) {
        limitClause = u" LIMIT ?"_s;
        params.push_back(limit);
    }

    std::vector<UnpaidLine> lines;
    for (db::Recordset rs = db.query(
             u"SELECT j.TorCode, j.SeikyuHizuke, j.Dno, j.DEda, %1 AS Billed, %2 AS Received, %3, "
             u"%4 FROM Jutaku AS j%5 LEFT JOIN Tor AS t ON t.Code = j.TorCode%6 WHERE %7 "
             u"ORDER BY j.TorCode, j.SeikyuHizuke, j.Dno, j.DEda%8"_s.arg(
                 billed, received, TorDispNameColumns(u"t"), BusinessNameColumns(),
                 scan ? u" NOT INDEXED"_s : QString(), BusinessNameJoins(u"j"), conditions,
                 limitClause),
             params);
         !rs.eof(); rs.moveNext()) {
        const BusinessNames names = BusinessNamesOf(rs);
        lines.push_back({.torCode = static_cast<std::int32_t>(rs.field(0).toLong()),
                         .clientName = TorDispNameOf(rs),
                         .billedOn = rs.field(1).toDate(),
                         .dno = static_cast<std::int32_t>(rs.field(2).toLong()),
                         .deda = static_cast<std::int16_t>(rs.field(3).toLong()),
                         .category = names.category,
                         .content = names.content,
                         .billed = rs.field(u"Billed").toCurrency(),
                         .received = rs.field(u"Received").toCurrency()});
    }
    return lines;
}

} // namespace

std::vector<UnpaidLine> unpaidLines(const db::Database& db, const UnpaidFilter& filter) {
    return readLines(db, filter, LineOrder::Stored);
}

UnpaidStart firstUnpaidLines(const db::Database& db, const UnpaidFilter& filter, int count) {
    UnpaidStart start{readLines(db, filter, LineOrder::ByClient, count), std::nullopt};
    if (static_cast<int>(start.lines.size()) < count)
        return start;
    // The last client's lines may go on beyond the first ones: the rest reads
    // them whole. Lines of no client (no code, or one of 0 or below) come
    // first: when the first lines end among them, the rest is the list.
    const std::int32_t last = start.lines.back().torCode;
    if (last <= 0)
        start.lines.clear();
    else
        std::erase_if(start.lines, [last](const UnpaidLine& line) { return line.torCode == last; });
    start.restFrom = std::max(last, 0);
    return start;
}

QStringList unpaidCells(const UnpaidLine& line) {
    return {QString::number(line.torCode),
            line.clientName,
            formatDisplay(line.billedOn, u"yyyy/mm/dd"),
            QString::number(line.dno),
            QString::number(line.deda),
            line.category,
            line.content,
            formatDisplay(line.billed, AmountPattern),
            formatDisplay(line.received, AmountPattern),
            formatDisplay(line.open(), AmountPattern)};
}

std::vector<LabelPick> labelPicks(const std::vector<QStringList>& gridRows) {
    std::vector<LabelPick> picks;
    for (const QStringList& cells : gridRows) {
        if (ValNum(cells.value(unpaid_column::Open)) != 0)
            picks.push_back({static_cast<std::int32_t>(ValNum(cells.value(unpaid_column::Code))),
                             cells.value(unpaid_column::Client)});
    }
    return picks;
}

} // namespace kadrelo::payments
