// On a generated office of a few hundred clients, every line of the
// receivable-balance list equals what the per-client sums give, and every
// client those sums say owes something at its closing has its line; every
// line of the unpaid list shows the paid-to-date of its commission line;
// the slip window and the billing-and-payment list owe what the balance
// list owes, plus the client's opening balance when it has one. Both lists
// read in two steps (a first screen, then the rest) are the lists read at
// once.
#include "genoffice/GenerateOffice.h"
#include "payments/core/BalanceList.h"
#include "payments/core/BillingPaymentConditions.h"
#include "payments/core/LineAmounts.h"
#include "payments/core/PaymentSums.h"
#include "payments/core/SlipLists.h"
#include "payments/core/UnpaidList.h"
#include "startup/core/ClientLookups.h"

#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace Qt::StringLiterals;

namespace {

// What one client's line would be, from the per-client sums alone.
std::optional<BalanceRow> expectedRow(const db::Database& db, std::int32_t code, int closingDay,
                                      const ClosingPeriod& period) {
    // A client with nothing billed up to the closing gets no line at all, which differs from a
    // billed client whose balance is zero: that one is still counted by the caller.
    const bool billed = db.scalar(u"SELECT COUNT(*) FROM Jutaku WHERE TorCode = ? AND "
                                  u"SeikyuHizuke <= ?"_s,
                                  {code, period.closing})
                            .toLong() > 0;
    if (!billed)
        return std::nullopt;
    // The "until" sums leave out the date they are given. Passing the day after the closing
    // therefore includes the closing day, while passing the period's start gives only what came
    // before the period. ZanSumPeriod includes both of its end days.
    const BalanceAmounts amounts = balanceAmounts(
        SeiSumUntil(db, code, period.closing.addDays(1)), SeiSumUntil(db, code, period.start),
        ZanSumUntil(db, code, period.start, closingDay),
        ZanSumPeriod(db, code, period.start, period.closing));
    // The index stays 0 because one client's sums cannot tell its position in the list;
    // expectRowsEqual skips the index for such a row.
    return BalanceRow{code, 0, TorDispName(db, code), closingDay, amounts};
}

void expectRowsEqual(const BalanceRow& actual, const BalanceRow& expected) {
    EXPECT_EQ(actual.code, expected.code);
    if (expected.clientIndex != 0) {
        EXPECT_EQ(actual.clientIndex, expected.clientIndex) << actual.code;
    }
    EXPECT_EQ(actual.name, expected.name) << actual.code;
    EXPECT_EQ(actual.closingDay, expected.closingDay) << actual.code;
    EXPECT_EQ(actual.amounts, expected.amounts) << actual.code;
}

// The order of the members matters: they are destroyed in reverse, so the database is closed
// before the temporary folder that holds its file is removed.
struct SmallOffice {
    SmallOffice() {
        const QString folder = root.filePath(u"office"_s);
        genoffice::generateOffice({folder, 300, 3, 11});
        db = db::Database::open(folder + u"/Zurizu.MDB"_s);
    }
    QTemporaryDir root;
    std::unique_ptr<db::Database> db;
};

TEST(GeneratedBalancesTest, EveryLineEqualsThePerClientSums) {
    const SmallOffice office;
    const auto& db = office.db;
    // The list leaves out lines marked deleted, the billed sums do not;
    // the generated office marks none.
    ASSERT_EQ(db->scalar(u"SELECT COUNT(*) FROM Jutaku WHERE DelF <> 0"_s).toLong(), 0);

    int linesSeen = 0;
    // Each month is requested with closing day 0 and client 0, which asks for every closing day
    // and every client. The result is one pass per closing day that has billed clients.
    for (const auto& [year, month] : {std::pair{2024, 1}, {2025, 6}, {2026, 2}, {2026, 11}}) {
        const std::vector<BalancePass> passes = balanceList(*db, {year, month, 0, 0});
        // Clients without a closing day are folded into day 0. The ascending order has to match
        // that of the passes, because both are walked side by side.
        db::Recordset days = db->query(u"SELECT DISTINCT IFNULL(Sime, 0) FROM Tor ORDER BY 1"_s);
        auto pass = passes.begin();
        for (; !days.eof(); days.moveNext()) {
            const int day = static_cast<int>(days.field(0).toLong());
            const ClosingPeriod period = closingPeriod(year, month, day);
            std::vector<BalanceRow> expected;
            int billedClients = 0;
            BalanceAmounts totals;
            for (db::Recordset clients = db->query(
                     u"SELECT Code FROM Tor WHERE IFNULL(Sime, 0) = ? ORDER BY Code"_s, {day});
                 !clients.eof(); clients.moveNext()) {
                const auto row = expectedRow(
                    *db, static_cast<std::int32_t>(clients.field(0).toLong()), day, period);
                // Adds 1 for a billed client even when its balance is zero. With three billed
                // clients of which one owes nothing, the pass must report a clientCount of 3 but
                // hold two rows.
                billedClients += row.has_value();
                if (row && !row->amounts.balance.isZero()) {
                    expected.push_back(*row);
                    // The totals add up the amounts as shownAmounts gives them, not the row's own
                    // amounts.
                    totals += shownAmounts(row->amounts);
                }
            }
            SCOPED_TRACE(testing::Message() << year << '/' << month << " day " << day);
            // A closing day without billed clients has no pass, so the iterator stays where it is
            // and is compared with the next day.
            if (billedClients == 0)
                continue;
            ASSERT_NE(pass, passes.end());
            EXPECT_EQ(pass->closingDay, day);
            EXPECT_EQ(pass->period, period);
            EXPECT_EQ(pass->clientCount, billedClients);
            // The sizes must agree before the loop below indexes both lists.
            ASSERT_EQ(pass->rows.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                expectRowsEqual(pass->rows[i], expected[i]);
            EXPECT_EQ(pass->totals, totals);
            linesSeen += static_cast<int>(expected.size());
            ++pass;
        }
        // Passes left over here would belong to a closing day that no client has, or be out of
        // order.
        EXPECT_EQ(pass, passes.end());
    }
    EXPECT_GT(linesSeen, 100); // the office owes enough to make the check mean something
}

TEST(GeneratedBalancesTest, UnpaidLinesShowThePaidToDateOfTheirCommissionLine) {
    const SmallOffice office;
    const std::vector<UnpaidLine> lines = unpaidLines(*office.db, {0, QDate(2026, 6, 30), false});
    ASSERT_GT(lines.size(), 100u);
    // Counts the lines with something still open, so that the same filter with its last field set
    // to true can be checked to return exactly that many.
    int open = 0;
    for (const UnpaidLine& line : lines) {
        EXPECT_EQ(line.received, PaidToDate(*office.db, line.dno, line.deda)) << line.dno;
        open += !line.open().isZero();
    }
    EXPECT_GT(open, 10);
    EXPECT_EQ(unpaidLines(*office.db, {0, QDate(2026, 6, 30), true}).size(),
              static_cast<std::size_t>(open));
}

TEST(GeneratedBalancesTest, TheThreeListsAgreeButForTheOpeningBalance) {
    const SmallOffice office;
    const auto& db = *office.db;
    std::map<std::int32_t, Currency> listed;
    // Collects the balance of each listed client across all closing days. Clients whose balance is
    // zero have no row and so no entry in the map.
    for (const BalancePass& pass : balanceList(db, {2026, 12, 0, 0}))
        for (const BalanceRow& row : pass.rows)
            listed[row.code] = row.amounts.balance;
    const ListRange wholeRange = typedListRange(u"2000/1/1", u"2026/12/31");
    int withOpening = 0;
    int billedClients = 0;
    for (db::Recordset rs = db.query(u"SELECT DISTINCT TorCode FROM Jutaku WHERE SeikyuHizuke "
                                     u"IS NOT NULL ORDER BY TorCode"_s);
         !rs.eof(); rs.moveNext()) {
        const auto code = static_cast<std::int32_t>(rs.field(0).toLong());
        SCOPED_TRACE(code);
        ++billedClients;
        // SUM over no rows gives NULL, which has to read as zero here for a client without an
        // opening balance.
        const Currency opening =
            db.scalar(u"SELECT SUM(Gaku) FROM Zan WHERE Code = ?"_s, {code}).toCurrency();
        withOpening += !opening.isZero();
        // The same debt is worked out twice, once from the whole slip lists and once from the
        // lists limited to the typed range, and both must agree.
        const Currency slipWindow = billingList(db, code).total - paymentList(db, code).total;
        const Currency billingAndPayment =
            billingList(db, code, wholeRange).total - paymentList(db, code, wholeRange).total;
        EXPECT_EQ(slipWindow, billingAndPayment);
        // For a client missing from the map, operator[] supplies a default amount, so a client the
        // balance list left out is expected to owe just its opening balance.
        EXPECT_EQ(slipWindow, listed[code] + opening);
    }
    // Both kinds of client must occur often enough, or the comparison above would prove only one
    // of the two cases.
    EXPECT_GT(withOpening, 5);
    EXPECT_GT(billedClients - withOpening, 100);
}

// Compares unpaid lines by the cell texts a user would see.
std::vector<QStringList> cellsOf(const std::vector<UnpaidLine>& lines) {
    std::vector<QStringList> cells;
    for (const UnpaidLine& line : lines)
        cells.push_back(unpaidCells(line));
    return cells;
}

TEST(GeneratedBalancesTest, ListsReadInTwoStepsAreTheListsReadAtOnce) {
    const SmallOffice office;
    const auto& db = *office.db;
    // The client with the most commission lines makes the single-client requests below long enough
    // to be split.
    const auto busiest = static_cast<std::int32_t>(
        db.scalar(u"SELECT TorCode FROM Jutaku GROUP BY TorCode ORDER BY COUNT(*) DESC LIMIT 1"_s)
            .toLong());
    // A first screen of one line or client, one that ends inside a client's
    // lines, and one longer than the list.
    const std::vector<int> firstCounts{1, 3, 40, 100000};

    const std::vector<UnpaidFilter> unpaidFilters{
        {0, QDate(2026, 6, 30), true}, {0, std::nullopt, false}, {busiest, std::nullopt, true}};
    for (const UnpaidFilter& filter : unpaidFilters) {
        const std::vector<QStringList> atOnce = cellsOf(unpaidLines(db, filter));
        ASSERT_GT(atOnce.size(), 3u);
        for (const int count : firstCounts) {
            SCOPED_TRACE(testing::Message() << "unpaid, client " << filter.client << ", first "
                                            << count << ", open only " << filter.openOnly);
            // The first step may return fewer lines than asked for, because the rest resumes at a
            // client and not at a line. Lines of that client already handed out would otherwise
            // appear twice in the joined list.
            const UnpaidStart start = firstUnpaidLines(db, filter, count);
            EXPECT_LE(start.lines.size(), static_cast<std::size_t>(count));
            std::vector<QStringList> inSteps = cellsOf(start.lines);
            // Without restFrom the first step already holds the whole list, as with a count of
            // 100000.
            if (start.restFrom) {
                UnpaidFilter rest = filter;
                rest.fromClient = *start.restFrom;
                for (QStringList& cells : cellsOf(unpaidLines(db, rest)))
                    inSteps.push_back(std::move(cells));
            }
            EXPECT_EQ(inSteps, atOnce);
        }
    }

    // The requests cover all closing days, a single closing day, and a single client.
    const std::vector<BalanceRequest> balanceRequests{
        {2026, 11, 0, 0}, {2025, 6, 20, 0}, {2026, 2, 0, busiest}};
    for (const BalanceRequest& request : balanceRequests) {
        const std::vector<BalancePass> atOnce = balanceList(db, request);
        ASSERT_FALSE(atOnce.empty());
        for (const int count : firstCounts) {
            SCOPED_TRACE(testing::Message() << "balance, day " << request.closingDay << ", client "
                                            << request.client << ", first " << count);
            // The reader keeps its place between calls, so first() comes before rest(). Unlike the
            // unpaid list, rest() returns the complete passes, including the rows that first()
            // already gave.
            BalanceListRead read(request);
            const std::vector<BalanceRow> first = read.first(db, count);
            const std::vector<BalancePass> inSteps = read.rest(db);
            ASSERT_EQ(inSteps.size(), atOnce.size());
            // The first rows all come from the first pass, so they are checked against its
            // beginning.
            ASSERT_LE(first.size(), inSteps.front().rows.size());
            for (std::size_t i = 0; i < first.size(); ++i)
                expectRowsEqual(first[i], inSteps.front().rows[i]);
            for (std::size_t p = 0; p < atOnce.size(); ++p) {
                EXPECT_EQ(inSteps[p].closingDay, atOnce[p].closingDay);
                EXPECT_EQ(inSteps[p].period, atOnce[p].period);
                EXPECT_EQ(inSteps[p].clientCount, atOnce[p].clientCount);
                EXPECT_EQ(inSteps[p].totals, atOnce[p].totals);
                ASSERT_EQ(inSteps[p].rows.size(), atOnce[p].rows.size());
                // Both rows come from the list itself here, so their client indexes are compared
                // as well wherever the expected one is not 0.
                for (std::size_t i = 0; i < atOnce[p].rows.size(); ++i)
                    expectRowsEqual(inSteps[p].rows[i], atOnce[p].rows[i]);
            }
        }
    }
}

} // namespace
