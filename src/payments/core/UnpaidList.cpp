#include "payments/core/UnpaidList.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr char16_t AmountPattern[] = u"##,###,##0";

} // namespace

std::vector<UnpaidLine> unpaidLines(const db::Database& db, const UnpaidFilter& filter) {
    const QString billed = billedAmountExpression(u"j");
    const QString received = paidToDateExpression(u"j");
    // Every client: the lines in stored order, not through an index, as
    // nearly every line is read for its open amount and lines stored
    // together have their slips stored together. One client: its lines
    // through the client index.
    QString from = u"Jutaku AS j NOT INDEXED"_s;
    QString conditions = u"j.SeikyuHizuke IS NOT NULL"_s;
    db::Params params;
    if (filter.client > 0) {
        from = u"Jutaku AS j"_s;
        conditions += u" AND j.TorCode = ?"_s;
        params.push_back(filter.client);
    }
    if (filter.limit) {
        conditions += u" AND j.SeikyuHizuke <= ?"_s;
        params.push_back(*filter.limit);
    }
    // Left out before the names are joined and the lines sorted.
    if (filter.openOnly)
        conditions += u" AND %1 <> %2"_s.arg(billed, received);

    std::vector<UnpaidLine> lines;
    for (db::Recordset rs = db.query(
             u"SELECT j.TorCode, j.SeikyuHizuke, j.Dno, j.DEda, %1 AS Billed, %2 AS Received, %3, "
             u"%4 FROM %5 LEFT JOIN Tor AS t ON t.Code = j.TorCode%6 WHERE %7 "
             u"ORDER BY j.TorCode, j.SeikyuHizuke, j.Dno, j.DEda"_s.arg(
                 billed, received, TorDispNameColumns(u"t"), BusinessNameColumns(), from,
                 BusinessNameJoins(u"j"), conditions),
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
