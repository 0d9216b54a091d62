// The receivable-balance list: the amounts of a client around its closing
// period, which clients get a line, how passes form by closing day, and
// what the totals line adds.
#include "BalanceFixture.h"

#include "payments/core/BalanceCells.h"
#include "payments/core/BalanceList.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

// Fills a scratch database with clients, billed lines and payments, asks balanceList for one month
// and compares the passes it returns. A pass is one closing day with its period, the rows of its
// clients and their totals. Amounts dated before the period net into the carried-over sum, those
// inside it count as received, sales and tax, and later ones are left out. The cell functions are
// then checked on the same rows and totals.
class BalanceListTest : public ::testing::Test, public BalanceFixture {
protected:
    // Closing day 0 asks for every closing day and client 0 for every client.
    std::vector<BalancePass> list(int closingDay, std::int32_t client = 0, int year = 2015,
                                  int month = 3) {
        return balanceList(db(), {year, month, closingDay, client});
    }

    // Client 101 of closing day 20, seen in March 2015 (2015-02-21..03-20).
    void addClient101(bool withPaymentOnClosingDay = true) {
        // Dates sit on both sides of each end of the period. Before it, 100,000 + 8,000 + 5,000
        // less the 100,000 paid on 02-20 carries 13,000 over. Inside it are the 54,000 billed on
        // its first day and, if wanted, the 20,000 paid on its last. The line and the 9,999 dated
        // 03-21 must not appear anywhere.
        addClient({.code = 101, .sime = 20, .namae = u"山田太郎"_s});
        addLine({.dno = 1,
                 .torCode = 101,
                 .seikyuHizuke = u"2015-02-10"_s,
                 .hosyuu = 100'000,
                 .zei = 8'000,
                 .tatekae = 5'000});
        addLine({.dno = 2,
                 .torCode = 101,
                 .seikyuHizuke = u"2015-02-21"_s,
                 .hosyuu = 50'000,
                 .zei = 4'000});
        addLine({.dno = 3,
                 .torCode = 101,
                 .seikyuHizuke = u"2015-03-21"_s,
                 .hosyuu = 30'000,
                 .zei = 2'400});
        pay(1, 101, u"2015-02-20"_s, 100'000);
        if (withPaymentOnClosingDay)
            pay(2, 101, u"2015-03-20"_s, 20'000);
        pay(3, 101, u"2015-03-21"_s, 9'999);
    }
};

// Whole yen, in the member order of BalanceAmounts, so the arguments must not be swapped. In the
// expected values billed is sales plus tax, and the balance is carried over plus billed less
// received.
BalanceAmounts amounts(std::int64_t carriedOver, std::int64_t received, std::int64_t sales,
                       std::int64_t tax, std::int64_t billed, std::int64_t balance) {
    return {yen(carriedOver), yen(received), yen(sales), yen(tax), yen(billed), yen(balance)};
}

TEST_F(BalanceListTest, WorkedExampleOfOneClient) {
    addClient101();
    const auto passes = list(20);
    ASSERT_EQ(passes.size(), 1u);
    const BalancePass& pass = passes[0];
    EXPECT_EQ(pass.closingDay, 20);
    EXPECT_EQ(pass.period, (ClosingPeriod{{2015, 2, 21}, {2015, 3, 20}}));
    ASSERT_EQ(pass.rows.size(), 1u);
    const BalanceRow& row = pass.rows[0];
    EXPECT_EQ(row.code, 101);
    EXPECT_EQ(row.name, u"山田太郎"_s);
    EXPECT_EQ(row.closingDay, 20);
    // 13,000 carried over + 54,000 billed - 20,000 received = 47,000.
    EXPECT_EQ(row.amounts, amounts(13'000, 20'000, 50'000, 4'000, 54'000, 47'000));
    EXPECT_EQ(pass.totals, row.amounts);
    EXPECT_EQ(balanceCells(row),
              (QStringList{u"○"_s, u"101"_s, u"山田太郎"_s, u"13,000"_s, u"20,000"_s, u"50,000"_s,
                           u"4,000"_s, u"54,000"_s, u"47,000"_s, u"20"_s}));
    // The totals line leaves the columns that belong to one client blank: mark, name and closing
    // day.
    EXPECT_EQ(balanceTotalsCells(pass.totals),
              (QStringList{u""_s, u"合計"_s, u""_s, u"13,000"_s, u"20,000"_s, u"50,000"_s,
                           u"4,000"_s, u"54,000"_s, u"47,000"_s, u""_s}));
}

TEST_F(BalanceListTest, WorkedExampleWithoutThePaymentOnTheClosingDay) {
    addClient101(false);
    const auto passes = list(20);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].rows.size(), 1u);
    // With nothing received the balance is 13,000 + 54,000 = 67,000; the carried-over sum does not
    // change.
    EXPECT_EQ(passes[0].rows[0].amounts, amounts(13'000, 0, 50'000, 4'000, 54'000, 67'000));
}

TEST_F(BalanceListTest, PeriodEndsDecideWhereAnAmountCounts) {
    // Closing day 31, March 2015: 03-01..03-31.
    addClient({.code = 5, .sime = 31});
    // Each line has its own decimal place, so a sum tells which ones went in: 110 is the first and
    // the last day of March, while 1,000 or 10,000 would mean a later or an unbilled line was
    // counted. The payments do the same with 2,000 up to 2,000,000.
    addLine({.dno = 1, .torCode = 5, .seikyuHizuke = u"2015-02-28"_s, .hosyuu = 1});
    addLine({.dno = 2, .torCode = 5, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 10});
    addLine({.dno = 3, .torCode = 5, .seikyuHizuke = u"2015-03-31"_s, .hosyuu = 100});
    addLine({.dno = 4, .torCode = 5, .seikyuHizuke = u"2015-04-01"_s, .hosyuu = 1'000});
    addLine({.dno = 5, .torCode = 5, .seikyuHizuke = u""_s, .hosyuu = 10'000}); // not billed
    pay(1, 5, u"2015-02-28"_s, 2'000);
    pay(2, 5, u"2015-03-01"_s, 20'000);
    pay(3, 5, u"2015-03-31"_s, 200'000);
    pay(4, 5, u"2015-04-01"_s, 2'000'000);
    // Entered directly because pay() has no deleted flag. Its 7 yen would show in the last digits
    // if it were counted.
    addSlipLine(
        {.dno = 5, .eda = 1, .torCode = 5, .hizuke = u"2015-03-10"_s, .gaku = 7, .delF = 1});
    const auto passes = list(31);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].rows.size(), 1u);
    // Carried over is 1 - 2,000 = -1,999; adding 110 and taking off 220,000 gives -221,889, so a
    // balance may go below zero and still gets a row.
    EXPECT_EQ(passes[0].rows[0].amounts, amounts(1 - 2'000, 220'000, 110, 0, 110, 111 - 222'000));
    EXPECT_EQ(balanceCells(passes[0].rows[0])[8], u"-221,889"_s);
}

TEST_F(BalanceListTest, OnlyClientsOwingSomethingGetALine) {
    addClient({.code = 1, .sime = 20}); // settled in the period
    addLine({.dno = 1, .torCode = 1, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 5'000});
    pay(1, 1, u"2015-03-02"_s, 5'000);
    addClient({.code = 2, .sime = 20}); // payments but nothing billed
    pay(2, 2, u"2015-03-02"_s, 5'000);
    addClient({.code = 3, .sime = 10}); // billed only after the closing date
    // Closing day 10 ends this client's period on 03-10, one day before the bill.
    addLine({.dno = 3, .torCode = 3, .seikyuHizuke = u"2015-03-11"_s, .hosyuu = 5'000});
    addClient({.code = 4, .sime = 20}); // its only line marked deleted
    addCommission(4, 1, 4, 4, u"2015-03-01"_s, 5'000, 0, 1);

    const auto settled = list(20);
    ASSERT_EQ(settled.size(), 1u); // client 1 was billed: a totals line of zeros
    // Client 1 is counted although it has no row; clients 2 and 4, with nothing billed, are not
    // counted at all.
    EXPECT_EQ(settled[0].clientCount, 1);
    EXPECT_TRUE(settled[0].rows.empty());
    EXPECT_EQ(settled[0].totals, BalanceAmounts{});
    EXPECT_EQ(balanceTotalsCells(settled[0].totals)[3], u"0"_s);

    // A client owing something after a settled one is the pass's second
    // client, whatever its place among the rows.
    addClient({.code = 5, .sime = 20});
    addLine({.dno = 5, .torCode = 5, .seikyuHizuke = u"2015-03-01"_s, .hosyuu = 7'000});
    const auto owing = list(20);
    ASSERT_EQ(owing[0].rows.size(), 1u);
    // The index counts the settled client 1 as well, so it differs from the position in `rows`,
    // where this client comes first.
    EXPECT_EQ(owing[0].rows[0].clientIndex, 2);
    EXPECT_EQ(owing[0].clientCount, 2);

    EXPECT_TRUE(list(10).empty()); // nothing billed through 03-10: no line, no totals
    EXPECT_TRUE(list(15).empty()); // nobody closes on day 15
}

TEST_F(BalanceListTest, EveryClosingDayGivesOnePassEachClientOnce) {
    // A closing day of 0 and an empty one, as for client 2, fall into the same pass.
    addClient({.code = 1, .sime = 0});
    addClient({.code = 2, .sime = std::nullopt});
    addClient({.code = 3, .sime = 20});
    addClient({.code = 4, .sime = 31});
    // The fee equals the client's code, so a balance names its client and a total shows who was
    // added.
    for (std::int32_t code : {1, 2, 3, 4})
        addLine({.dno = code, .torCode = code, .seikyuHizuke = u"2015-02-10"_s, .hosyuu = code});

    const auto passes = list(0);
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].closingDay, 0);
    // For closing day 0 the list for March covers the whole of February, whereas day 31 covers
    // March itself. The bills of 02-10 are therefore sales here but carried over in the other two
    // passes.
    EXPECT_EQ(passes[0].period, (ClosingPeriod{{2015, 2, 1}, {2015, 2, 28}}));
    ASSERT_EQ(passes[0].rows.size(), 2u);
    EXPECT_EQ(passes[0].rows[0].code, 1);
    EXPECT_EQ(passes[0].rows[1].code, 2);
    EXPECT_EQ(passes[0].rows[1].closingDay, 0);
    // 1 yen of client 1 and 2 yen of client 2.
    EXPECT_EQ(passes[0].totals.balance, yen(3));
    EXPECT_EQ(passes[1].closingDay, 20);
    ASSERT_EQ(passes[1].rows.size(), 1u);
    EXPECT_EQ(passes[1].rows[0].code, 3);
    EXPECT_EQ(passes[2].closingDay, 31);
    ASSERT_EQ(passes[2].rows.size(), 1u);
    EXPECT_EQ(passes[2].rows[0].code, 4);

    // One client asked for: its own pass only.
    const auto one = list(0, 2);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(one[0].rows.size(), 1u);
    EXPECT_EQ(one[0].rows[0].code, 2);
    EXPECT_TRUE(list(31, 3).empty()); // client 3 closes on day 20
}

TEST_F(BalanceListTest, TotalsAddTheWholeYenTheLinesShow) {
    // 0.5 yen shows as 1 in each line, so the totals show 2, not 1.
    for (std::int32_t code : {1, 2}) {
        addClient({.code = code, .sime = 20});
        // Written directly because addLine takes whole yen only; the raw value 5,000 is half a
        // yen.
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, TorCode, Hosyuu, SeikyuHizuke) "
                     u"VALUES (?, 1, ?, ?, ?, '2015-03-01')"_s,
                     {code, code, code, Currency::fromRaw(5'000)});
    }
    const auto passes = list(20);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].rows.size(), 2u);
    // The row keeps the exact half yen. Rounding is for the cells and the totals, so the two
    // cannot be compared directly.
    EXPECT_EQ(passes[0].rows[0].amounts.balance, Currency::fromRaw(5'000));
    EXPECT_EQ(passes[0].totals.balance, yen(2));
    EXPECT_EQ(passes[0].totals.sales, yen(2));
}

TEST_F(BalanceListTest, RefusesAListWithoutYearOrMonth) {
    EXPECT_EQ(balanceRefusal({0, 3, 20, 0}), u"年月を指定して下さい。"_s);
    EXPECT_EQ(balanceRefusal({2015, 0, 20, 0}), u"年月を指定して下さい。"_s);
    // A closing day of 0 is a valid request, unlike a year or month of 0.
    EXPECT_EQ(balanceRefusal({2015, 3, 0, 0}), u""_s);
}

} // namespace
