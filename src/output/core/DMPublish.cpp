/*
 * Runs a batch of address labels from TempDM to the chosen printer or preview. print() reads the
 * layout, turns the typed start place into a number of labels to skip, and converts script and
 * database errors from the run into a result with a message. Publish() asks for the printer, has
 * Karaset() write the blank rows, rereads the table and passes the rows to PublishDM(), which
 * sends one script page per sheet. The blank rows are temporary, so the exits after writing them
 * lead through their removal.
 */
#include "output/core/DMPublish.h"

#include "output/core/PrintScriptError.h"
#include "output/core/PrintScriptLine.h"
#include "platform/db/DbError.h"
#include "startup/core/EmptyValues.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

std::int16_t startPlace(const QString& typed) {
    const std::int16_t place = scriptInt16(typed);
    return place == 0 ? 1 : place;
}

std::int16_t skipCount(const QString& startRow, const QString& startColumn, std::int16_t across) {
    // Row 2, column 3 on a sheet three across skips 1 * 3 + 3 - 1 = 5 labels. The sum is made in
    // 64 bits so that the range test sees its true value.
    const std::int64_t skip =
        std::int64_t(startPlace(startRow) - 1) * across + startPlace(startColumn) - 1;
    if (skip < std::numeric_limits<std::int16_t>::min() ||
        skip > std::numeric_limits<std::int16_t>::max())
        throw PrintScriptError(PbErrorNo::Overflow);
    return static_cast<std::int16_t>(skip);
}

// The blank rows (Code 0 or below) out of TempDM: before a run writes its
// own, and after it, whatever became of it.
void removeBlankLabels(db::Database& db) {
    db.execute(u"DELETE FROM TempDM WHERE Code <= 0"_s);
}

DMPublishResult failed(int number, const QString& description) {
    return {DMPublishOutcome::Failed, u"エラー:"_s + QString::number(number) + description};
}

} // namespace

std::vector<DMLabelRow> DMLabelRows(const db::Database& db) {
    std::vector<DMLabelRow> rows;
    // Grouping by all selected columns folds identical rows into one; barcode is not among them,
    // so it does not keep rows apart. Sorting by Code puts the blank rows, 0 and below, ahead of
    // the clients.
    db::Recordset rs = db.query(u"SELECT Code, Kana, Namae, Yubin, Addr1, Addr2, Addr3 FROM TempDM "
                                u"GROUP BY Code, Kana, Namae, Yubin, Addr1, Addr2, Addr3 "
                                u"ORDER BY Code"_s);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({static_cast<std::int32_t>(rs.field(0).toLong()), NzStr(rs.field(1)),
                        NzStr(rs.field(2)), NzStr(rs.field(3)), NzStr(rs.field(4)),
                        NzStr(rs.field(5)), NzStr(rs.field(6))});
    return rows;
}

DMPublish::DMPublish(const Session& session, PB& pb, DMPublishSteps& steps)
    : m_session(session), m_pb(pb), m_steps(steps) {}

DMPublishResult DMPublish::print(const QString& startRow, const QString& startColumn) {
    const std::optional<DMLayout> layout = ReadDMLayout(m_session.db());
    if (!layout)
        return {DMPublishOutcome::LayoutRefused, DMLayoutRefusal()};
    try {
        // skipCount() is evaluated before Publish() starts, so a start place that overflows is
        // reported with TempDM still untouched.
        return Publish(*layout, skipCount(startRow, startColumn, layout->across));
    } catch (const PrintScriptError& error) {
        return failed(error.number(), error.description());
    } catch (const db::DbError& error) {
        return failed(error.numberValue(), error.description());
    }
}

DMPublishResult DMPublish::Publish(const DMLayout& layout, std::int16_t skip) {
    db::Database& db = m_session.db();
    // Blank rows left in the table would shift the first label and would also hide from the next
    // test that there are no clients.
    removeBlankLabels(db);
    if (DMLabelRows(db).empty())
        return {DMPublishOutcome::NoLabels, {}};
    // The choice comes before Karaset(), so a cancelled run has no blank rows to take out.
    const std::optional<DMDestination> destination = m_steps.choosePrinter();
    if (!destination)
        return {DMPublishOutcome::Cancelled, {}};
    bool waiting = false;
    try {
        Karaset(skip);
        // Read again because the blank rows now stand in front of the clients.
        const std::vector<DMLabelRow> rows = DMLabelRows(db);
        m_steps.showWait(u"ＤＭ発行中です。"_s);
        waiting = true;
        // A destination that is returned must carry a target, as the pointer is dereferenced here.
        PublishDM(rows, layoutInTwips(layout, destination->printableOffsetMm),
                  *destination->target);
    } catch (...) {
        // The wait window is closed only if showWait() came back; a failure in Karaset() happens
        // before it. The rethrow lets print() build the message.
        if (waiting)
            m_steps.hideWait();
        removeBlankLabels(db);
        throw;
    }
    m_steps.hideWait();
    removeBlankLabels(db);
    return {DMPublishOutcome::Printed, {}};
}

// Each blank row needs its own code, or DMLabelRows() would fold them into one: a skip of 5 writes
// 0, -1, -2, -3 and -4. A skip of 0 or less writes none.
void DMPublish::Karaset(std::int16_t skip) {
    db::Database& db = m_session.db();
    db::Transaction tx(db);
    for (int i = 0; i < skip; ++i)
        db.execute(u"INSERT INTO TempDM (Code, Kana, Namae, Yubin, Addr1, Addr2, Addr3, barcode) "
                   u"VALUES (?, ' ', ' ', ' ', ' ', ' ', ' ', ' ')"_s,
                   {-i});
    tx.commit();
}

void DMPublish::PublishDM(const std::vector<DMLabelRow>& rows, const DMLayoutTwips& layout,
                          print::DrawingTarget& target) {
    DMLabelScript script(m_pb, layout, target);
    // Both counts are at least 1 once ReadDMLayout() has accepted the layout, so the page loop
    // always advances.
    const std::size_t perPage = std::size_t(layout.across) * std::size_t(layout.down);
    for (std::size_t first = 0; first < rows.size(); first += perPage) {
        script.startPage();
        const std::size_t end = std::min(rows.size(), first + perPage);
        for (std::size_t index = first; index < end; ++index) {
            // With 3 across and 2 down, index 11 falls on the second page at place 5, which is row
            // 1, column 2.
            const int place = static_cast<int>(index - first);
            const DMLabelRow& row = rows[index];
            const DMClient client =
                row.code > 0 ? DMClientOf(m_session.db(), row.code) : DMClient{};
            script.writeLabel(row, client, place / layout.across, place % layout.across);
        }
        // The page must be printed before the next startPage() empties the script.
        m_pb.PbPrint(target);
    }
}

} // namespace kadrelo::output
