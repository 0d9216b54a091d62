// The slip window's save and delete: closing up the kept lines with their
// own cases, the retainer rule in both directions, refusals, one
// transaction, and stepping through a client's slips.
#include "PaymentFixture.h"

#include "payments/core/SlipRecord.h"
#include "payments/core/SlipSave.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class SlipSaveTest : public ::testing::Test, public PaymentFixture {
protected:
    // Slip 4 of client 5: 10,000 "A" paying intake 5 and 5,000 "B" paying
    // intake 6 (kind 2, line 3 of its case).
    void addTwoLineSlip() {
        addSlipLine({.dno = 4,
                     .eda = 1,
                     .torCode = 5,
                     .hizuke = u"2015-04-01"_s,
                     .gaku = 10000,
                     .naiyo = u"A"_s,
                     .udno = 5});
        // Case number, case line and kind are this line's own, so a save that takes them by
        // position instead of from the matching row shows up in the checks.
        addSlipLine({.dno = 4,
                     .eda = 2,
                     .torCode = 5,
                     .hizuke = u"2015-04-01"_s,
                     .gaku = 5000,
                     .naiyo = u"B"_s,
                     .udno = 6,
                     .deda = 3,
                     .kubun = 2});
    }
    // The shown and the loaded slip number are both 4, as when the window saves what it loaded.
    // The date differs from the stored one, and 20 ends up in Sime. Each line names its stored row
    // by Eda, followed by the new amount and text.
    SlipEdit edit(std::vector<SlipEditLine> lines, std::int32_t torCode = 5) {
        return {4, 4, torCode, u"2015/4/10"_s, 20, std::move(lines)};
    }
    Slip stored() { return loadSlip(db(), 4).value(); }
};

TEST_F(SlipSaveTest, ClosingUpKeepsEachLinesOwnCase) {
    addTwoLineSlip();
    // Line A at 0 is dropped and B moves from Eda 2 to 1. The edit gives no case for its lines, so
    // B's has to come from stored row 2, not from the row whose place it takes.
    ASSERT_EQ(saveSlip(db(), edit({{1, yen(0), u"A"_s}, {2, yen(5000), u"B"_s}})),
              SlipSaveResult::Saved);
    const Slip slip = stored();
    ASSERT_EQ(slip.lines.size(), 1u);
    const SlipLine& line = slip.lines[0];
    EXPECT_EQ(line.eda, 1);
    EXPECT_EQ(line.gaku, yen(5000));
    EXPECT_EQ(line.naiyo, u"B"_s);
    EXPECT_EQ(line.udno, 6);
    EXPECT_EQ(line.deda, 3);
    EXPECT_EQ(line.kubun, 2);
    EXPECT_EQ(line.hizuke, QDate(2015, 4, 10));
    EXPECT_EQ(value(u"SELECT Sime FROM Dny WHERE Dno = 4"_s).toLong(), 20);

    // Every amount 0: nothing is written; deleting is the caller's question.
    ASSERT_EQ(saveSlip(db(), edit({{1, yen(0), u"B"_s}})), SlipSaveResult::EmptiesSlip);
    EXPECT_EQ(stored().total(), yen(5000));
}

// The window saves again without reloading: its lines must name the rows
// as the first save left them, or line B loses its case.
TEST_F(SlipSaveTest, ASecondSaveMatchesTheLinesAsTheFirstStoredThem) {
    addTwoLineSlip();
    SlipEdit first = edit({{1, yen(0), u"A"_s}, {2, yen(5000), u"B"_s}, {0, yen(0), u""_s}});
    // The result runs parallel to the edit's lines: A is dropped and gets 0, B moves up to 1, and
    // the empty third row stays 0.
    const std::vector<std::int16_t> edas = edasAfterSave(first);
    EXPECT_EQ(edas, (std::vector<std::int16_t>{0, 1, 0}));
    ASSERT_EQ(saveSlip(db(), first), SlipSaveResult::Saved);

    // With the old numbers, A would name Eda 1, which now holds B, and B would name Eda 2, which
    // is gone. Hence the loop below replaces each storedEda before the second save.
    SlipEdit second = first;
    for (std::size_t i = 0; i < edas.size(); ++i)
        second.lines[i].storedEda = edas[i];
    // A now has storedEda 0, so an amount makes it a new line without a case, hence the udno of 0
    // below, while B moves back to Eda 2 and keeps its own.
    second.lines[0].amount = yen(300);
    ASSERT_EQ(saveSlip(db(), second), SlipSaveResult::Saved);
    const Slip slip = stored();
    ASSERT_EQ(slip.lines.size(), 2u);
    EXPECT_EQ(slip.lines[0].gaku, yen(300));
    EXPECT_EQ(slip.lines[0].udno, 0);
    EXPECT_EQ(slip.lines[1].naiyo, u"B"_s);
    EXPECT_EQ(slip.lines[1].udno, 6);
    EXPECT_EQ(slip.lines[1].deda, 3);
    EXPECT_EQ(slip.lines[1].kubun, 2);
}

TEST_F(SlipSaveTest, LinesBeyondTheShownOneComeBackUnchanged) {
    std::vector<SlipEditLine> lines;
    for (std::int16_t eda = 1; eda <= 6; ++eda) {
        addSlipLine({.dno = 4,
                     .eda = eda,
                     .torCode = 5,
                     .hizuke = u"2015-04-01"_s,
                     .gaku = 1000 * eda,
                     .naiyo = u"行%1"_s.arg(eda),
                     .udno = 100 + eda,
                     .delF = static_cast<std::int16_t>(eda == 3)});
        // The edit repeats the stored lines, so the first amount, changed below, is the single
        // difference. DelF is not part of the edit and has to be carried over from the stored row.
        lines.push_back({eda, yen(1000 * eda), u"行%1"_s.arg(eda)});
    }
    lines[0].amount = yen(1500);
    ASSERT_EQ(saveSlip(db(), edit(lines)), SlipSaveResult::Saved);
    const Slip slip = stored();
    ASSERT_EQ(slip.lines.size(), 6u);
    EXPECT_EQ(slip.total(), yen(1500 + 2000 + 3000 + 4000 + 5000 + 6000));
    EXPECT_EQ(slip.lines[5].udno, 106);
    EXPECT_EQ(value(u"SELECT DelF FROM Dny WHERE Dno = 4 AND Eda = 3"_s).toLong(), 1);
}

TEST_F(SlipSaveTest, RetainerLinesCarryTheirAmountIntoTheirOwnIntake) {
    struct Case {
        const char* what;
        QString text;
        std::int64_t firstAmount;
        std::int64_t newAmount;
        std::int64_t expectedNyukin;
    };
    // The fee starts at 12,345 and the retainer line at 30,000; they differ so that an unneeded
    // write shows. Nyukin follows the line when its text marks a retainer and its amount changes,
    // down to 0 when the line is dropped. In the third case the retainer moves up to Eda 1, where
    // 1,000 was stored: compared by position, it would count as changed.
    const Case cases[] = {
        {"changed retainer", u"許可 新規　着手金"_s, 1000, 50000, 50000},
        {"unchanged retainer", u"許可 新規　着手金"_s, 1000, 30000, 12345},
        {"unchanged retainer moving up", u"許可 新規　着手金"_s, 0, 30000, 12345},
        {"changed, not a retainer", u"許可 新規"_s, 1000, 50000, 12345},
        {"dropped retainer", u"許可 新規　着手金"_s, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases reuse slip 4 and intakes 17 and 18, so the previous rows have to go first.
        db().execute(u"DELETE FROM Dny"_s);
        db().execute(u"DELETE FROM Uketuke"_s);
        addIntake(17, 5, 12345);
        addIntake(18, 5, 12345);
        // Line 1 pays intake 18; the retainer of intake 17 is line 2.
        addSlipLine({.dno = 4,
                     .eda = 1,
                     .torCode = 5,
                     .hizuke = u"2015-04-01"_s,
                     .gaku = 1000,
                     .udno = 18});
        addSlipLine({.dno = 4,
                     .eda = 2,
                     .torCode = 5,
                     .hizuke = u"2015-04-01"_s,
                     .gaku = 30000,
                     .naiyo = c.text,
                     .udno = 17});
        ASSERT_EQ(saveSlip(db(), edit({{1, yen(c.firstAmount), u"入金"_s},
                                       {2, yen(c.newAmount), c.text}})),
                  SlipSaveResult::Saved)
            << c.what;
        EXPECT_EQ(nyukin(17), yen(c.expectedNyukin)) << c.what;
        // Intake 18 belongs to a line that is no retainer, so its fee stays even when that line is
        // dropped, as in the third case.
        EXPECT_EQ(nyukin(18), yen(12345)) << c.what;
    }
}

TEST_F(SlipSaveTest, DeletingARetainerSlipClearsTheAdvanceFee) {
    addIntake(17, 5, 30000);
    addSlipLine({.dno = 4,
                 .eda = 1,
                 .torCode = 5,
                 .hizuke = u"2015-04-01"_s,
                 .gaku = 30000,
                 .naiyo = u"許可 新規　着手金"_s,
                 .udno = 17});
    addSlipLine({.dno = 9, .eda = 1, .torCode = 6, .hizuke = u"2015-04-01"_s, .gaku = 1});
    // Slip 4 exists but belongs to client 5. Number and client must both match, and a delete that
    // finds nothing leaves the fee alone.
    EXPECT_FALSE(hasSlip(db(), 4, 6));
    EXPECT_FALSE(deleteSlip(db(), 4, 6));
    EXPECT_EQ(nyukin(17), yen(30000));

    EXPECT_TRUE(deleteSlip(db(), 4, 5));
    EXPECT_FALSE(loadSlip(db(), 4));
    EXPECT_EQ(nyukin(17), yen(0));
    EXPECT_TRUE(loadSlip(db(), 9));
}

TEST_F(SlipSaveTest, RefusalsWriteNothing) {
    addTwoLineSlip();
    // A write would lower line A from 10,000 to 9,000, so the total of 15,000 at the end proves
    // that none of the three refusals stored anything.
    const std::vector<SlipEditLine> lines{{1, yen(9000), u"A"_s}, {2, yen(5000), u"B"_s}};
    const SlipEdit typedOver = edit(lines, 6);
    EXPECT_EQ(saveSlip(db(), typedOver), SlipSaveResult::NotStored);
    EXPECT_EQ(refusalMessage(SlipSaveResult::NotStored), u"新規の入金はここでは入力出来ません。"_s);

    // A slip number the window shows but did not load (the client's
    // highest, after a clear) is never written over.
    SlipEdit notLoaded = edit(lines);
    notLoaded.loadedDno = 0;
    EXPECT_EQ(saveSlip(db(), notLoaded), SlipSaveResult::NotStored);

    SlipEdit badDate = edit(lines);
    badDate.dateText = u"2015/2/30"_s;
    EXPECT_EQ(saveSlip(db(), badDate), SlipSaveResult::BadDate);
    EXPECT_EQ(refusalMessage(SlipSaveResult::BadDate), u"入金日付を正しく入れて下さい。"_s);
    EXPECT_EQ(stored().total(), yen(15000));
}

TEST_F(SlipSaveTest, FailureMidSaveLeavesRowsAndAdvanceFee) {
    addIntake(17, 5, 30000);
    addSlipLine({.dno = 4,
                 .eda = 1,
                 .torCode = 5,
                 .hizuke = u"2015-04-01"_s,
                 .gaku = 30000,
                 .naiyo = u"許可 新規　着手金"_s,
                 .udno = 17});
    addSlipLine(
        {.dno = 4, .eda = 2, .torCode = 5, .hizuke = u"2015-04-01"_s, .gaku = 5000, .udno = 17});
    db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON Dny WHEN NEW.Eda = 2 "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(
        saveSlip(db(), edit({{1, yen(50000), u"許可 新規　着手金"_s}, {2, yen(6000), u"残金"_s}})),
        db::DbError);
    // The edit asked for 50,000 on the retainer; a fee still at 30,000 shows that it shares the
    // transaction with the rows.
    EXPECT_EQ(nyukin(17), yen(30000));
    const Slip slip = stored();
    ASSERT_EQ(slip.lines.size(), 2u);
    EXPECT_EQ(slip.lines[0].gaku, yen(30000));
    EXPECT_EQ(slip.lines[1].gaku, yen(5000));
    EXPECT_EQ(slip.hizuke(), QDate(2015, 4, 1));
}

TEST_F(SlipSaveTest, SteppingStaysWithTheClient) {
    for (std::int32_t dno : {3, 7, 9})
        addSlipLine({.dno = dno, .eda = 1, .torCode = 5, .hizuke = u"2015-04-01"_s, .gaku = 1});
    // Slip 8 of client 6 sits between 7 and 9, so stepping by number alone would land on it.
    addSlipLine({.dno = 8, .eda = 1, .torCode = 6, .hizuke = u"2015-04-01"_s, .gaku = 1});
    EXPECT_EQ(adjacentSlip(db(), 5, 7, StepDirection::Previous), 3);
    EXPECT_EQ(adjacentSlip(db(), 5, 7, StepDirection::Next), 9);
    EXPECT_EQ(adjacentSlip(db(), 5, 9, StepDirection::Next), 0);
    // 0 means no slip, both as result and as start: nothing lies below it, and Next from it gives
    // the client's first slip, 3.
    EXPECT_EQ(adjacentSlip(db(), 5, 0, StepDirection::Previous), 0);
    EXPECT_EQ(adjacentSlip(db(), 5, 0, StepDirection::Next), 3);
}

} // namespace
