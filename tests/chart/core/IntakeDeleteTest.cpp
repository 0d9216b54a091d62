// 削除(F2): what holds an intake, and what its delete removes.
#include "chart/core/IntakeDelete.h"
#include "ChartFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

class IntakeDeleteTest : public ::testing::Test, public ChartFixture {
protected:
    // Two notes and one document: with the intake's own row, rowsOf() then counts 1 + 2 + 1 = 4.
    void addNotes(std::int32_t dno) {
        db().execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, TorCode, Biko) VALUES "
                     u"(?, 1, 1, 7, 'a'), (?, 2, 1, 7, 'b')"_s,
                     {dno, dno});
        db().execute(u"INSERT INTO UketukeSiryo (Dno, Eda, MEda, TorCode, Siryo) "
                     u"VALUES (?, 1, 1, 7, '/tmp/a.pdf')"_s,
                     {dno});
    }
    std::int64_t rowsOf(std::int32_t dno) {
        std::int64_t n = 0;
        for (const QString& table : {u"Uketuke"_s, u"UketukeBiko"_s, u"UketukeSiryo"_s})
            n += value(u"SELECT COUNT(*) FROM %1 WHERE Dno = ?"_s.arg(table), {dno}).toLong();
        return n;
    }
};

} // namespace

TEST_F(IntakeDeleteTest, IntakeHeldByACaseRecordIsKept) {
    // The first two messages name the holder's number, the slip's names the intake (42, not 501).
    // The commission stays first because the last check reads cases[0].
    const struct {
        const char16_t* table;
        std::int32_t holder;
        QString message;
    } cases[] = {
        {u"Jutaku", 45, u"45 受託が有りますので削除出来ません。"_s},
        {u"Mitumori", 44, u"44 見積が有りますので削除出来ません。"_s},
        {u"Dny", 501, u"42 着手金伝票が有りますので削除出来ません。"_s},
    };
    addIntake(42);
    addNotes(42);
    // Each holder alone, and the commission named first when all hold it.
    for (const auto& c : cases) {
        const QString table = QString::fromUtf16(c.table);
        if (table == u"Dny"_s)
            addSlipLine(c.holder, 42, u"建設業許可 新規　着手金"_s);
        else
            addLine(table, c.holder, 42);
        const IntakeDeletion refused = deleteIntake(db(), 42, Client);
        EXPECT_EQ(refused.status, IntakeDeletion::Status::Refused);
        EXPECT_EQ(refused.message, c.message);
        EXPECT_EQ(rowsOf(42), 4);
        // Emptied so that the next holder is tried alone; the refused intake stays for it.
        db().execute(u"DELETE FROM %1"_s.arg(table));
    }
    // Added in the reverse of the table's order, so that the commission's message cannot come from
    // the order of insertion.
    addSlipLine(501, 42, u"建設業許可 新規　着手金"_s);
    addLine(u"Mitumori"_s, 44, 42);
    addLine(u"Jutaku"_s, 45, 42);
    EXPECT_EQ(deleteIntake(db(), 42, Client).message, cases[0].message);
}

TEST_F(IntakeDeleteTest, DeleteRemovesTheIntakeWithItsNotesAndDocuments) {
    addIntake(42);
    addIntake(43);
    addNotes(42);
    addNotes(43);
    addSlipLine(450, 42, u"入金"_s); // a case payment is no retainer slip
    // Under another client's code the intake counts as missing and stays: the delete for its own
    // client below still finds it.
    EXPECT_EQ(deleteIntake(db(), 42, OtherClient).status, IntakeDeletion::Status::Missing);
    EXPECT_EQ(deleteIntake(db(), 42, OtherClient).message, u"指定データは有りません。"_s);
    EXPECT_TRUE(deleteIntake(db(), 42, Client).deleted());
    EXPECT_EQ(rowsOf(42), 0);
    EXPECT_EQ(rowsOf(43), 4);
    // The slip outlives the intake it names in UDno. It differs from the holding slips above only
    // in number and text, and the delete neither stops at it nor takes it along.
    EXPECT_EQ(fixtures::tableRows(db(), u"Dny"_s).size(), 1);
    // The seeded use count of content 12 is not lowered by the delete.
    EXPECT_EQ(hindo(12), 5);
    EXPECT_EQ(deleteIntake(db(), 42, Client).status, IntakeDeletion::Status::Missing);

    // Both conditions must hold: a client other than 0 and a true last argument.
    EXPECT_FALSE(canDeleteIntake(Client, 43, false));
    EXPECT_FALSE(canDeleteIntake(0, 43, true));
    EXPECT_TRUE(canDeleteIntake(Client, 43, true));
}
