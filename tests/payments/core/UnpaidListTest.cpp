// The unpaid-case list: which billed lines it lists up to a date, what it
// counts as received, the names it shows, the list read as a first screen
// and the rest, and the clients its label step picks from the grid.
#include "BalanceFixture.h"

#include "payments/core/LineAmounts.h"
#include "payments/core/UnpaidList.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class UnpaidListTest : public ::testing::Test, public BalanceFixture {
protected:
    std::vector<UnpaidLine> list(std::optional<QDate> limit, bool openOnly = true,
                                 std::int32_t client = 0) {
        return unpaidLines(db(), {client, limit, openOnly});
    }
};

// "dno:open" of each listed line, in list order.
QStringList openAmounts(const std::vector<UnpaidLine>& lines) {
    // The open amount is taken from the cell as shown, so grouping and sign are checked with it,
    // and comparing whole lists checks the order too.
    QStringList shown;
    for (const UnpaidLine& line : lines)
        shown << u"%1:%2"_s.arg(line.dno).arg(unpaidCells(line)[unpaid_column::Open]);
    return shown;
}

const QDate Limit(2015, 3, 31);

TEST_F(UnpaidListTest, OpenAmountsAndTheFilter) {
    addClient({.code = 1});
    addLine({.dno = 10, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 100'000});
    pay(1, 1, u"2015-03-05"_s, 120'000, 10); // overpaid
    addLine({.dno = 11, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 100'000});
    pay(2, 1, u"2015-03-05"_s, 60'000, 11);
    pay(3, 1, u"2015-04-20"_s, 40'000, 11); // after the limit, still received
    addLine({.dno = 12, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 100'000});
    pay(4, 1, u"2015-03-05"_s, 30'000, 12);

    // The filter drops an open amount of exactly 0. The overpaid line stays, at 100,000 - 120,000
    // = -20,000; a test for more than 0 would lose it.
    EXPECT_EQ(openAmounts(list(Limit)), (QStringList{u"10:-20,000"_s, u"12:70,000"_s}));
    EXPECT_EQ(openAmounts(list(Limit, false)),
              (QStringList{u"10:-20,000"_s, u"11:0"_s, u"12:70,000"_s}));
}

TEST_F(UnpaidListTest, WhatCountsAsReceived) {
    addClient({.code = 1});
    addClient({.code = 2});
    // Two lines of one intake each show the payments recorded against it.
    addLine(
        {.dno = 20, .deda = 1, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 50'000});
    addLine(
        {.dno = 20, .deda = 2, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 50'000});
    pay(1, 1, u"2015-03-02"_s, 10'000, 20);
    addSlipLine({.dno = 2,
                 .eda = 1,
                 .torCode = 1,
                 .hizuke = u"2015-03-02"_s,
                 .gaku = 1'000,
                 .udno = 20,
                 .deda = 2});
    addSlipLine({.dno = 3,
                 .eda = 1,
                 .torCode = 1,
                 .hizuke = u"2015-03-02"_s,
                 .gaku = 500,
                 .udno = 20,
                 .delF = 1});              // marked deleted
    pay(4, 2, u"2015-03-02"_s, 7'000, 20); // another client's payment of the same number
    // A renewal commission numbered apart from its intake: the intake's
    // retainer and the payments under its own number both count.
    addLine(
        {.dno = 900, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 80'000, .udno = 30});
    // Paid before the billing date and under the intake's number, 30. With the 5,000 under 900 the
    // line has received 25,000 of 80,000, and 55,000 stays open.
    pay(5, 1, u"2015-02-01"_s, 20'000, 30);
    pay(6, 1, u"2015-03-10"_s, 5'000, 900);

    const auto lines = list(Limit);
    ASSERT_EQ(lines.size(), 3u);
    // The 500 marked deleted and the 7,000 of client 2 would raise these figures if they counted.
    EXPECT_EQ(lines[0].received, yen(10'000));
    EXPECT_EQ(lines[1].received, yen(1'000));
    EXPECT_EQ(lines[1].deda, 2);
    EXPECT_EQ(lines[2].dno, 900);
    EXPECT_EQ(lines[2].received, yen(25'000));
    EXPECT_EQ(lines[2].open(), yen(55'000));
    for (const UnpaidLine& line : lines) // the paid-to-date of the slip window
        EXPECT_EQ(line.received, PaidToDate(db(), line.dno, line.deda)) << line.dno;
}

TEST_F(UnpaidListTest, LimitClientAndOrder) {
    addClient({.code = 1});
    addClient({.code = 2});
    // Amounts of 1 and no payments keep the lines open, so date, client and order alone decide the
    // results.
    addLine({.dno = 5, .torCode = 2, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 1});
    addLine({.dno = 4, .torCode = 1, .seikyuHizuke = u"2015-03-31"_s, .hosyuu = 1}); // on the limit
    addLine({.dno = 3, .torCode = 1, .seikyuHizuke = u"2015-04-01"_s, .hosyuu = 1}); // day after
    addLine({.dno = 2, .torCode = 1, .seikyuHizuke = u"2015-01-10"_s, .hosyuu = 1});
    addLine({.dno = 1, .torCode = 1, .seikyuHizuke = u"2015-03-31"_s, .hosyuu = 1});
    addLine({.dno = 6, .torCode = 1, .seikyuHizuke = u""_s, .hosyuu = 1}); // never billed

    const auto dnos = [](const std::vector<UnpaidLine>& lines) {
        std::vector<std::int32_t> numbers;
        for (const UnpaidLine& line : lines)
            numbers.push_back(line.dno);
        return numbers;
    };
    using Numbers = std::vector<std::int32_t>;
    // The order is client, billing date, number: 2 of January leads, 1 and 4 tie on March 31 and
    // go by number, and client 2 follows with 5.
    EXPECT_EQ(dnos(list(Limit)), (Numbers{2, 1, 4, 5}));
    EXPECT_EQ(dnos(list(std::nullopt)), (Numbers{2, 1, 4, 3, 5})); // no date given: all billed
    EXPECT_EQ(dnos(list(Limit, true, 2)), (Numbers{5}));
    EXPECT_EQ(dnos(list(Limit, true, -3)), (Numbers{2, 1, 4, 5})); // 0 or less: every client
}

TEST_F(UnpaidListTest, CellsShowTheNamesOfClientCategoryAndContent) {
    db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (3, '建設業')"_s);
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (3, 7, 1, '許可申請')"_s);
    // kabuFlag 1 puts the company form before the name and 2 puts it after, as the two clients
    // show.
    addClient({.code = 1,
               .namae = u"山田建設"_s,
               .kubunCode = 2,
               .kabuFlag = 1,
               .kaisya = u"株式会社"_s});
    addClient(
        {.code = 2, .namae = u"佐藤"_s, .kubunCode = 2, .kabuFlag = 2, .kaisya = u"有限会社"_s});
    addLine({.dno = 1,
             .torCode = 1,
             .seikyuHizuke = u"2015-03-05"_s,
             .hosyuu = 1'234'567,
             .zei = 98'765,
             .bcode = 3,
             .code = 7,
             .kubun = 1});
    addLine({.dno = 2,
             .torCode = 2,
             .seikyuHizuke = u"2015-03-05"_s,
             .hosyuu = 1,
             .bcode = 3,
             .code = 7,
             .kubun = 0}); // no such content kind
    // The line stays in the list with empty names: a lookup that finds nothing must not remove it.
    addLine({.dno = 3, .torCode = 99, .seikyuHizuke = u"2015-03-05"_s, .hosyuu = 1}); // no client

    const auto lines = list(Limit);
    ASSERT_EQ(lines.size(), 3u);
    // 1,234,567 + 98,765 = 1,333,332, with nothing received. The content cell adds 更新 to the name
    // stored for kubun 1.
    EXPECT_EQ(unpaidCells(lines[0]), (QStringList{u"1"_s, u"株式会社 山田建設"_s, u"2015/03/05"_s,
                                                  u"1"_s, u"1"_s, u"建設業"_s, u"許可申請 更新"_s,
                                                  u"1,333,332"_s, u"0"_s, u"1,333,332"_s}));
    EXPECT_EQ(lines[1].clientName, u"佐藤 有限会社"_s);
    EXPECT_EQ(lines[1].category, u"建設業"_s);
    EXPECT_EQ(lines[1].content, u""_s);
    EXPECT_EQ(lines[2].clientName, u""_s);
    EXPECT_EQ(lines[2].category, u""_s);
}

TEST_F(UnpaidListTest, ListsMoreLinesThanASixteenBitCount) {
    addClient({.code = 1});
    // 33,000 lies just above 32,767, the largest signed 16-bit number. Stored amounts are
    // ten-thousandths of a yen, so 10000 is one yen and each line is open.
    db().execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
                 u"INSERT INTO Jutaku (Dno, DEda, UDno, TorCode, Hosyuu, SeikyuHizuke) "
                 u"SELECT i, 1, i, 1, 10000, '2015-03-01' FROM n"_s);
    EXPECT_EQ(list(Limit).size(), 33'000u);
}

// Lines of no client (no code, a code of 0 or below) come before every
// client's: a first screen ending among them, or just after, still reads
// each line once.
TEST_F(UnpaidListTest, AFirstScreenAndTheRestAreTheListWithLinesOfNoClient) {
    addClient({.code = 1});
    addClient({.code = 2});
    addLine({.dno = 1, .torCode = 0, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 1'000});
    addLine({.dno = 2, .torCode = 0, .seikyuHizuke = u"2015-03-02"_s, .hosyuu = 2'000});
    // Written in SQL to store a NULL client code. The stored 3000 is 0.3 yen: less than one yen
    // but not 0, so the line still counts as open.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, TorCode, Hosyuu, SeikyuHizuke) "
                 u"VALUES (3, 1, 3, NULL, 3000, '2015-03-03')"_s);
    for (const std::int32_t dno : {4, 5, 6})
        addLine({.dno = dno, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 10'000});
    addLine({.dno = 7, .torCode = 2, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 20'000});
    // Added last and with the highest number, yet it must come before clients 1 and 2 because its
    // code is below 0.
    addLine({.dno = 8, .torCode = -3, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 30'000});

    const UnpaidFilter filter{0, Limit, true};
    const QStringList atOnce = openAmounts(unpaidLines(db(), filter));
    // Without this check, a line missing from both ways of reading would go unnoticed, as the two
    // lists would still be equal.
    ASSERT_EQ(atOnce.size(), 8);
    // Four lines belong to no client, three to client 1 and one to client 2, so these counts fall
    // inside a group, at a border and past the end.
    for (int count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        const UnpaidStart start = firstUnpaidLines(db(), filter, count);
        QStringList inSteps = openAmounts(start.lines);
        // An empty restFrom means the first call has read everything. Otherwise the rest starts at
        // a client code, not at a line, so the first screen must not stop partway through a
        // client: the rest would read that client's lines again.
        if (start.restFrom) {
            UnpaidFilter rest = filter;
            rest.fromClient = *start.restFrom;
            inSteps += openAmounts(unpaidLines(db(), rest));
        }
        EXPECT_EQ(inSteps, atOnce);
    }
}

TEST_F(UnpaidListTest, LabelsPickTheOpenRowsInGridOrder) {
    const auto row = [](const QString& code, const QString& name, const QString& open) {
        // Three of the ten cells are filled; the seven left empty must not matter to labelPicks.
        QStringList cells(10);
        cells[unpaid_column::Code] = code;
        cells[unpaid_column::Client] = name;
        cells[unpaid_column::Open] = open;
        return cells;
    };
    // An open amount of 0 gives no label, while an overpaid row does. Picks are made per row and
    // not merged, so client 7 appears three times.
    const std::vector<QStringList> grid{
        row(u"7"_s, u"山田"_s, u"30,000"_s), row(u"3"_s, u"佐藤"_s, u"0"_s),
        row(u"7"_s, u"山田"_s, u"-20,000"_s), row(u"7"_s, u"山田"_s, u"1"_s)};
    const LabelPick yamada{7, u"山田"_s};
    EXPECT_EQ(labelPicks(grid), (std::vector<LabelPick>{yamada, yamada, yamada}));
    EXPECT_TRUE(labelPicks({row(u"3"_s, u"佐藤"_s, u"0"_s)}).empty());
    EXPECT_TRUE(labelPicks({}).empty());
}

} // namespace
