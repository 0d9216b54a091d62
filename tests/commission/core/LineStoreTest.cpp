// Saving a shown line (the SaveTotals mapping of both kinds) and deleting
// a whole number: the payment guard, the quiet refusals and a deletion
// that is all or nothing.
#include "commission/core/LineStore.h"
#include "LineFixture.h"
#include "commission/core/LineRecompute.h"
#include "platform/db/DbError.h"
#include "startup/core/CaseLookups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;
using namespace kadrelo::commission::testing;

namespace {

// The worked example as the window saves it.
ShownLine workedExample(const QString& dateText) {
    ShownLine line;
    line.dateText = dateText;
    line.amounts = {yen(100000), yen(10000), yen(5000), {}, {}, yen(2000), yen(100000)};
    // Reads the amounts, so it has to follow them. All but the last add up to 117,000, and the
    // last is the contract of 100,000. Withholding of 10,210 (10.21 % of 100,000) leaves 106,790,
    // so a discount of 6,790 is needed to land on the contract.
    line.totals = CalcTotals(line.amounts, 6, Rate::fromPercent(10));
    line.kosinN = 3;
    return line;
}

class LineStoreTest : public ::testing::Test, public LineFixture {};

} // namespace

TEST_F(LineStoreTest, CommissionSaveStoresTheShownLineAddingUpToTheContract) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5);
    // Sets two columns beforehand so the checks below can tell them apart: the save puts DelF back
    // to 0, while KosinYoteiBi survives because validFromText stays empty.
    db().execute(u"UPDATE Jutaku SET DelF = 1, KosinYoteiBi = '2024-04-01' WHERE Dno = 20"_s);
    ShownLine line = workedExample(u"2024/4/15"_s);
    line.validToText = u"2027/3/31"_s;
    ASSERT_TRUE(LineStore(db(), LineKind::Commission).saveTotals(20, 1, line));

    // Summed from the stored columns, not from the ShownLine, so a total saved into the wrong
    // column would show up here.
    EXPECT_EQ(JutTotal(db(), 20), yen(100000));
    const db::Recordset rs = db().query(u"SELECT * FROM Jutaku WHERE Dno = 20"_s);
    EXPECT_EQ(rs.field(u"Hizuke").toDate(), QDate(2024, 4, 15));
    EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210));
    // The excess of 6,790 is split at 10 %: 6,790 / 1.1 rounds to 6,173, leaving 617 as its tax.
    // Both are stored negative, so adding them brings the line down to the contract.
    EXPECT_EQ(rs.field(u"Nebiki").toCurrency(), yen(-6173));
    EXPECT_EQ(rs.field(u"NebikiZei").toCurrency(), yen(-617));
    EXPECT_EQ(rs.field(u"NZKeihi").toCurrency(), yen(2000));
    EXPECT_EQ(rs.field(u"IraiGaku").toCurrency(), yen(100000));
    EXPECT_EQ(rs.field(u"KosinN").toLong(), 3);
    EXPECT_EQ(rs.field(u"KosinYoteiBi").toDate(), QDate(2024, 4, 1)); // empty box: kept
    EXPECT_EQ(rs.field(u"EKosinYoteiBi").toDate(), QDate(2027, 3, 31));
    EXPECT_EQ(rs.field(u"DelF").toLong(), 0);
}

// An unusable date is no reason to refuse the save: saveTotals still returns true and writes the
// amounts, and each date column keeps its own earlier value instead of becoming NULL.
TEST_F(LineStoreTest, DatesThatAreNotDatesKeepTheStoredOnes) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5, u"2024-04-10"_s);
    db().execute(u"UPDATE Jutaku SET KosinYoteiBi = '2024-04-01', "
                 u"EKosinYoteiBi = '2027-03-31' WHERE Dno = 20"_s);
    // A well-formed text for a day that does not exist, an empty box, and separators with no
    // digits between them.
    for (const QString& typed : {u"2024/2/30"_s, u""_s, u"//"_s}) {
        ShownLine line = workedExample(typed);
        line.validFromText = typed;
        line.validToText = typed;
        ASSERT_TRUE(LineStore(db(), LineKind::Commission).saveTotals(20, 1, line));
        const db::Recordset rs = db().query(u"SELECT * FROM Jutaku WHERE Dno = 20"_s);
        EXPECT_EQ(rs.field(u"Hizuke").toDate(), QDate(2024, 4, 10)) << typed.toStdString();
        EXPECT_EQ(rs.field(u"KosinYoteiBi").toDate(), QDate(2024, 4, 1)) << typed.toStdString();
        EXPECT_EQ(rs.field(u"EKosinYoteiBi").toDate(), QDate(2027, 3, 31)) << typed.toStdString();
        EXPECT_EQ(rs.field(u"Gensen").toCurrency(), yen(10210))
            << typed.toStdString(); // amounts still saved
    }
}

TEST_F(LineStoreTest, EstimateSaveWritesOnlyTheShownLineAndCreatesNone) {
    addLine(u"Mitumori"_s, 30, 1, 30, 5);
    addLine(u"Mitumori"_s, 30, 2, 30, 5);
    LineStore store(db(), LineKind::Estimate);
    ASSERT_TRUE(store.saveTotals(30, 2, workedExample(u"2024/4/15"_s)));
    EXPECT_EQ(value(u"SELECT Gensen FROM Mitumori WHERE Dno = 30 AND DEda = 2"_s).toCurrency(),
              yen(10210));
    EXPECT_EQ(value(u"SELECT Gensen FROM Mitumori WHERE Dno = 30 AND DEda = 1"_s).toCurrency(),
              Currency());
    // The shown line carries kosinN = 3, yet an estimate save leaves this column at 0; the
    // commission save stores it.
    EXPECT_EQ(value(u"SELECT KosinN FROM Mitumori WHERE Dno = 30 AND DEda = 2"_s).toLong(), 0);

    // A missing line gives false and no row is inserted. The second call asks for a number that
    // exists only in Mitumori, so each kind must look in its own table.
    EXPECT_FALSE(store.saveTotals(30, 3, workedExample(u"2024/4/15"_s)));
    EXPECT_FALSE(LineStore(db(), LineKind::Commission).saveTotals(30, 1, workedExample({})));
    EXPECT_EQ(count(u"Mitumori"_s, 30), 2);
    EXPECT_EQ(count(u"Jutaku"_s, 30), 0);
}

TEST_F(LineStoreTest, PaymentSlipRefusesTheDeletion) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5);
    addAdvance(u"JTatekae"_s, 20, 1, 1, 5000);
    // The slip's own number is 17, the one the message quotes; UDno 20 and DEda 1 tie it to the
    // commission line.
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, UDno, DEda) "
                 u"VALUES (17, 1, 5, '2024-04-20', ?, 20, 1)"_s,
                 {yen(30000)});
    LineStore store(db(), LineKind::Commission);
    const DeleteCheck check = store.checkDeleteRecord(20, 5);
    EXPECT_EQ(check.status, DeleteCheck::Status::Refused);
    EXPECT_EQ(check.message, u"入金伝票No : 17が有ります。"_s);
    // deleteRecord applies the guard itself, so a caller that skips checkDeleteRecord still cannot
    // remove a paid line or its advance rows.
    EXPECT_FALSE(store.deleteRecord(20, 5));
    EXPECT_EQ(count(u"Jutaku"_s, 20), 1);
    EXPECT_EQ(count(u"JTatekae"_s, 20), 1);

    // An estimate has no payment guard.
    addLine(u"Mitumori"_s, 20, 1, 20, 5);
    EXPECT_EQ(LineStore(db(), LineKind::Estimate).checkDeleteRecord(20, 5).status,
              DeleteCheck::Status::Ready);
}

// Nothing is a separate outcome from Refused. The last pair shows that the client must match too:
// number 20 exists, but belongs to client 5, not 6.
TEST_F(LineStoreTest, NothingToDeleteWithoutNumberClientOrLine) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5);
    LineStore store(db(), LineKind::Commission);
    // No number, no client, no such number, another client's number.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 5}, {20, 0}, {21, 5}, {20, 6}};
    for (const auto& [dno, torCode] : cases) {
        EXPECT_EQ(store.checkDeleteRecord(dno, torCode).status, DeleteCheck::Status::Nothing)
            << dno << " " << torCode;
        EXPECT_FALSE(store.deleteRecord(dno, torCode));
    }
    EXPECT_EQ(count(u"Jutaku"_s, 20), 1);
}

TEST_F(LineStoreTest, StepsThatFindNothingLeaveTheCallersTransactionToCommit) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5);
    db::Transaction outer(db());
    EXPECT_FALSE(LineStore(db(), LineKind::Commission).deleteRecord(21, 5));
    EXPECT_FALSE(recomputeLine(session, LineKind::Commission, 21, 1));
    db().execute(u"UPDATE Jutaku SET Hosyuu = ? WHERE Dno = 20"_s, {yen(1)});
    EXPECT_NO_THROW(outer.commit());
    EXPECT_EQ(value(u"SELECT Hosyuu FROM Jutaku WHERE Dno = 20"_s).toCurrency(), yen(1));
}

// Two identical sets of rows are stored so that one deletion can be made to fail while the other
// goes through on the same store.
TEST_F(LineStoreTest, DeletionTakesTheLineWithItsRowsOrNothing) {
    for (std::int32_t dno : {20, 21}) {
        addLine(u"Jutaku"_s, dno, 1, dno, 5);
        addAdvance(u"JTatekae"_s, dno, 1, 1, 5000);
        addExpense(u"JKeihi"_s, dno, 1, 1, 999, 1, 79);
    }
    // The expense rows are deleted last; a failure there must leave every row.
    session.db().executeScript(u"CREATE TEMP TRIGGER fail_keihi BEFORE DELETE ON JKeihi "
                               u"WHEN OLD.Dno = 21 BEGIN SELECT RAISE(ABORT, 'injected'); END;"_s);
    LineStore store(db(), LineKind::Commission);
    // The line and its advance row are already deleted when the trigger aborts, so finding one row
    // in each table proves they were rolled back. The error reaches the caller as an exception,
    // not as false.
    EXPECT_THROW(store.deleteRecord(21, 5), db::DbError);
    for (const QString& table : {u"Jutaku"_s, u"JTatekae"_s, u"JKeihi"_s})
        EXPECT_EQ(count(table, 21), 1) << table.toStdString();

    // The trigger only fires for 21, so this also shows that the failed attempt left no open
    // transaction in the way of the next deletion.
    EXPECT_TRUE(store.deleteRecord(20, 5));
    for (const QString& table : {u"Jutaku"_s, u"JTatekae"_s, u"JKeihi"_s})
        EXPECT_EQ(count(table, 20), 0) << table.toStdString();
}
