/*
 * Builds the history rows from one query over the client's intakes, adding the cells of the
 * documents made from each, and later reads the numbers back out of such a row to decide what a
 * click opens. The row texts are the only link between the two halves, so the column positions
 * must agree on both sides.
 */
#include "chart/core/IntakeHistory.h"

#include "startup/core/CaseGridFillers.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateText.h"
#include "startup/core/MasterLookups.h"

#include <limits>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

// An absent cell leaves the row's empty text. The row is not grown here, so the block starting at
// the column must end within it.
void put(QStringList& row, int column, const GridCells& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i])
            row[column + static_cast<int>(i)] = *cells[i];
    }
}

// Gives 0, which historyTarget takes as no number, for a row too short, a value below 1 or one
// beyond 32 bits. The range test must precede the cast, which is undefined for a double that does
// not fit.
std::int32_t numberIn(const QStringList& row, int column) {
    if (column >= row.size())
        return 0;
    const double value = ValNum(row[column]);
    return value >= 1 && value <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(value)
               : 0;
}

// The names of the categories and contents of one list, each read once: a
// client's intakes are mostly of a few businesses.
class NameMemo {
public:
    // Keeps a reference to the database, so the memo must not outlive it.
    explicit NameMemo(const db::Database& db) : m_db(db) {}

    const QString& category(std::int32_t bcode) {
        // try_emplace adds an empty name and tells whether the key was new, so the lookup runs
        // once per code and an empty result is remembered too. The returned reference stays valid
        // as the map grows, since std::map does not move its elements.
        auto [it, added] = m_categories.try_emplace(bcode);
        if (added)
            it->second = GetNamae(m_db, u"Bunrui", bcode);
        return it->second;
    }
    const QString& content(std::int32_t bcode, std::int32_t code, std::int16_t kubun) {
        // The key needs all three parts: the same code and kind under another category is another
        // content.
        auto [it, added] = m_contents.try_emplace({bcode, code, kubun});
        if (added)
            it->second = BNaiyoFullName(m_db, bcode, code, kubun);
        return it->second;
    }

private:
    const db::Database& m_db;
    std::map<std::int32_t, QString> m_categories;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int16_t>, QString> m_contents;
};

} // namespace

std::vector<QStringList> intakeHistory(const db::Database& db, std::int32_t torCode) {
    std::vector<QStringList> rows;
    NameMemo names(db);
    for (db::Recordset rs = db.query(u"SELECT Dno, Eda, Hizuke, BCode, Code, Kubun FROM Uketuke "
                                     u"WHERE TorCode = ? ORDER BY Hizuke DESC, Dno, Eda"_s,
                                     {torCode});
         !rs.eof(); rs.moveNext()) {
        // The field indexes follow the order of the SELECT list, so a column added there must go
        // at the end or these shift.
        const auto dno = static_cast<std::int32_t>(rs.field(0).toLong());
        const auto bcode = static_cast<std::int32_t>(rs.field(3).toLong());
        const auto code = static_cast<std::int32_t>(rs.field(4).toLong());
        const auto kubun = static_cast<std::int16_t>(rs.field(5).toLong());
        // Created at full width with empty texts, so the columns can be set in any order and those
        // without a value stay blank.
        QStringList row(HistoryColumnCount);
        row[IntakeNoColumn] = rs.field(0).toText();
        row[LineColumn] = rs.field(1).toText();
        row[IntakeDateColumn] = gridDateText(rs.field(2));
        row[CategoryColumn] = names.category(bcode);
        row[ContentColumn] = names.content(bcode, code, kubun);
        if (dno > 0) {
            put(row, EstimateNoColumn, GridMitNo(db, dno, 1));
            put(row, CommissionNoColumn, GridJutNo(db, dno, 1));
            put(row, RetainerNoColumn, GridChakuNo(db, dno, 1));
        }
        rows.push_back(row);
    }
    return rows;
}

HistoryTarget historyTarget(const QStringList& row, int column) {
    using Kind = HistoryTarget::Kind;
    // All four numbers are filled whatever was clicked, because opening a commission also needs
    // the intake and the estimate. The initializers must follow the field order of HistoryTarget.
    HistoryTarget target{Kind::None, numberIn(row, IntakeNoColumn), numberIn(row, EstimateNoColumn),
                         numberIn(row, CommissionNoColumn), numberIn(row, RetainerNoColumn)};
    // With intake 57 and no estimate, a click on column 4 stays None although intake is 57, so
    // callers must go by kind, not by the numbers.
    if (column == IntakeNoColumn && target.intake != 0)
        target.kind = Kind::Intake;
    else if (column == EstimateNoColumn && target.estimate != 0)
        target.kind = Kind::Estimate;
    else if (column == CommissionNoColumn && target.commission != 0)
        target.kind = Kind::Commission;
    else if (column == RetainerNoColumn && target.slip != 0)
        target.kind = Kind::RetainerSlip;
    return target;
}

} // namespace kadrelo::chart
