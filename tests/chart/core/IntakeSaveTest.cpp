// The chart's save: the intake row, the use counters, the retainer slip,
// the intake's own estimate and commission, the staged notes, and the one
// transaction around all of it.
#include "chart/core/IntakeSave.h"
#include "ChartFixture.h"
#include "chart/core/IntakeRecord.h"
#include "platform/db/DbError.h"
#include "startup/core/CaseLookups.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

// Runs saveIntake on a database file and reads the tables back, to see what one save writes beyond
// the intake row itself. saveNew sends an empty baseline, which makes the intake a new one;
// saveLoaded sends the baseline of the stored row, against which the save can tell what the user
// changed. Related rows are planted first, some belonging to the intake and some merely sharing
// its number, and the tests check that the first follow the save and the second stay as they were.
// The last two tests cover a save that fails midway and saves that are refused.
class IntakeSaveTest : public ::testing::Test, public ChartFixture {
protected:
    // The number is a proposal: if it is taken by the time of the save, the intake is stored under
    // another one, so tests read result.number.
    IntakeSaveResult saveNew(const IntakeEntry& e, std::int32_t number = 42) {
        return saveIntake(session, {Client, number, {}, e});
    }
    // The stored intake loaded, its fields changed by `edit`, and saved.
    template <typename Edit>
    IntakeSaveResult saveLoaded(std::int32_t number, Edit edit) {
        const LoadedIntake loaded = *loadIntake(db(), number);
        IntakeEntry e = loaded.entry();
        edit(e);
        return saveIntake(session, {Client, number, loaded.baseline(), e});
    }
    // Matches the first column together with its separator, so that 42 does not find 420. No match
    // gives an empty string, which is how a deleted row is recognised. Amounts appear in
    // ten-thousandths of a yen: 10,000 yen reads 100000000.
    QString row(const QString& table, std::int32_t dno) {
        const QStringList rows = fixtures::tableRows(db(), table);
        for (const QString& r : rows) {
            if (r.startsWith(QString::number(dno) + u'|'))
                return r;
        }
        return {};
    }
};

} // namespace

TEST_F(IntakeSaveTest, NewIntakeIsStoredWithItsUseCounters) {
    const IntakeSaveResult result = saveNew(entry());
    ASSERT_TRUE(result.saved());
    EXPECT_EQ(result.number, 42);
    EXPECT_EQ(result.message, u""_s);
    // Dno|Eda|TorCode|Hizuke|Sikaku|BCode|Code|Kubun|Hosyuu|Zei|Tatekae|IraiGaku|Nyukin|
    // NyukinKubun|KosinN|KosinT|KosinYoteiBi|EKosinYoteiBi
    EXPECT_EQ(row(u"Uketuke"_s, 42),
              u"42|1|7|2024-04-01|7|1|12|0|10050000|1010000|0|0|0|0|5|0||"_s);
    EXPECT_EQ(hindo(12), 6);

    // Changed to content 13: one use moves over.
    ASSERT_TRUE(saveLoaded(42, [](IntakeEntry& e) { e.contentItem = 1300; }).saved());
    EXPECT_EQ(hindo(12), 5);
    EXPECT_EQ(hindo(13), 1);
    EXPECT_EQ(value(u"SELECT Code FROM Uketuke WHERE Dno = 42"_s).toLong(), 13);

    // Saved unchanged: no counter moves.
    ASSERT_TRUE(saveLoaded(42, [](IntakeEntry&) {}).saved());
    EXPECT_EQ(hindo(12), 5);
    EXPECT_EQ(hindo(13), 1);
}

TEST_F(IntakeSaveTest, RetainerSlipFollowsTheAdvanceFee) {
    // 500 is the largest slip number here, which makes the new retainer slip 501.
    addSlipLine(500, 99, u"入金"_s);
    addSlipLine(450, 42, u"入金"_s); // a case payment of the commission numbered 42
    IntakeEntry e = entry();
    e.retainer = u"10,000"_s;
    ASSERT_TRUE(saveNew(e).saved());
    // The lookup passes over 450, although that slip carries the number 42 too.
    EXPECT_EQ(ChakuDno(db(), 42, 1), 501);
    // Dno|Eda|TorCode|Hizuke|Gaku|Naiyo|Kubun|Sime|UDno|DEda|DelF
    EXPECT_EQ(row(u"Dny"_s, 501),
              u"501|1|7|2024-04-01|100000000|建設業許可 新規　着手金|1||42|1|0"_s);
    EXPECT_EQ(value(u"SELECT Nyukin FROM Uketuke WHERE Dno = 42"_s).toCurrency(), yen(10000));

    const QString casePayment = row(u"Dny"_s, 450);
    ASSERT_TRUE(saveLoaded(42, [](IntakeEntry& f) { f.retainer = u"12,000"_s; }).saved());
    EXPECT_EQ(value(u"SELECT Gaku FROM Dny WHERE Dno = 501"_s).toCurrency(), yen(12000));
    // An emptied box counts as no advance fee: slip 501 is deleted, and 450 with the same UDno
    // must survive.
    ASSERT_TRUE(saveLoaded(42, [](IntakeEntry& f) { f.retainer.clear(); }).saved());
    EXPECT_EQ(row(u"Dny"_s, 501), u""_s);
    EXPECT_EQ(row(u"Dny"_s, 450), casePayment);

    // Without an advance fee no slip is written.
    e.retainer = u"0"_s;
    ASSERT_TRUE(saveNew(e, 43).saved());
    EXPECT_EQ(fixtures::tableRows(db(), u"Dny"_s).size(), 2);
}

TEST_F(IntakeSaveTest, NumberTakenByAnotherCopyMovesTheNewIntake) {
    // Copy B of the program on the same file saves 42 first.
    Session other;
    // The other copy has its own connection and scratch tables; what the two sessions share is the
    // file, and through it the intake numbers.
    other.gDB = db::Database::open(folder.databasePath());
    schema::createScratchTables(other.db());
    other.gZeiritu = session.gZeiritu;
    ASSERT_TRUE(saveIntake(other, {OtherClient, 42, {}, entry()}).saved());

    // Staged under 42, before anyone knows that the number is taken.
    db().execute(u"INSERT INTO TempBiko (Dno, Eda, MEda, TorCode, Biko) "
                 u"VALUES (42, 1, 1, 7, 'メモ')"_s);
    IntakeEntry e = entry();
    e.retainer = u"5,000"_s;
    // A new intake gives way and takes the next number; a loaded one whose row now names another
    // client is refused instead, as RefusedSaveWritesNothing shows.
    const IntakeSaveResult result = saveNew(e, 42);
    ASSERT_TRUE(result.saved());
    EXPECT_EQ(result.number, 43);
    EXPECT_EQ(result.message, u"受付は、No.43で登録しました。"_s);
    EXPECT_EQ(value(u"SELECT TorCode FROM Uketuke WHERE Dno = 42"_s).toLong(), OtherClient);
    EXPECT_EQ(value(u"SELECT TorCode FROM Uketuke WHERE Dno = 43"_s).toLong(), Client);
    // The slip and the staged note follow the number written.
    EXPECT_EQ(value(u"SELECT UDno FROM Dny"_s).toLong(), 43);
    EXPECT_EQ(fixtures::tableRows(db(), u"UketukeBiko"_s), QStringList{u"43|1|1|7||メモ"_s});
    EXPECT_TRUE(fixtures::tableRows(db(), u"TempBiko"_s).isEmpty());
    // 5 uses from the seed plus one for each of the two saved intakes.
    EXPECT_EQ(hindo(12), 7);
}

TEST_F(IntakeSaveTest, OnlyTheIntakesOwnCommissionTakesItsChanges) {
    // A renewal commission numbered 42 that belongs to intake 30 of another client.
    addLine(u"Jutaku"_s, 42, 30, OtherClient);
    const QString renewal = row(u"Jutaku"_s, 42);
    IntakeEntry e = entry();
    e.years = u"3"_s;
    e.validFrom = u"2008/01/12"_s;
    e.validTo = u"2011/01/11"_s;
    // The entry brings years and both dates, so what protects commission 42 is its link to intake
    // 30, not a gap in the entry.
    ASSERT_TRUE(saveNew(e).saved());
    EXPECT_EQ(row(u"Jutaku"_s, 42), renewal);

    addIntake(43);
    addLine(u"Jutaku"_s, 43, 43);
    ASSERT_TRUE(saveLoaded(43, [](IntakeEntry& f) {
                    f.validTo = u"2011/01/11"_s; // one date only
                    f.years = u"3"_s;
                }).saved());
    // With one date missing the years are not handed over either, although the commission is the
    // intake's own.
    EXPECT_EQ(value(u"SELECT KosinN FROM Jutaku WHERE Dno = 43"_s), db::Value());
    ASSERT_TRUE(saveLoaded(43, [](IntakeEntry& f) {
                    f.staff = 5;
                    f.contentItem = 1300;
                    f.years = u"3"_s;
                    f.validFrom = u"2008/01/12"_s;
                    f.validTo = u"2011/01/11"_s;
                }).saved());
    const db::Recordset jutaku =
        db().query(u"SELECT Sikaku, Code, KosinN, KosinYoteiBi, EKosinYoteiBi FROM Jutaku "
                   u"WHERE Dno = 43"_s);
    EXPECT_EQ(jutaku.field(0).toLong(), 5);
    EXPECT_EQ(jutaku.field(1).toLong(), 13);
    EXPECT_EQ(jutaku.field(2).toLong(), 3);
    EXPECT_EQ(jutaku.field(3).toDate(), QDate(2008, 1, 12));
    EXPECT_EQ(jutaku.field(4).toDate(), QDate(2011, 1, 11));
}

TEST_F(IntakeSaveTest, NewContractAmountIsHandedToEstimateAndCommission) {
    addIntake(42, Client, u"2024-04-01"_s, 50000);
    addLine(u"Mitumori"_s, 42, 42, Client, 50000);
    addLine(u"Jutaku"_s, 42, 42, Client, 50000);
    const IntakeSaveResult result =
        saveLoaded(42, [](IntakeEntry& e) { e.contract = u"60,000"_s; });
    ASSERT_TRUE(result.saved());
    // The result names the lines that took the new amount, by number and line; the unchanged save
    // below returns empty keys although both lines still exist.
    EXPECT_EQ(result.estimate, (DnoDEda{42, 1}));
    EXPECT_EQ(result.commission, (DnoDEda{42, 1}));
    // Adds up the line's parts less Gensen. The sum has to reach 60,000 as well, so writing
    // IraiGaku alone would leave a line whose parts contradict its contract amount.
    const QString billed = u"SELECT IraiGaku, Sikaku, Hosyuu + Zei + Tatekae + Keihi + KZei + "
                           u"NZKeihi + Nebiki + NebikiZei - Gensen FROM %1 WHERE Dno = 42"_s;
    for (const QString& table : {u"Mitumori"_s, u"Jutaku"_s}) {
        const db::Recordset rs = db().query(billed.arg(table));
        EXPECT_EQ(rs.field(0).toCurrency(), yen(60000)) << table.toStdString();
        EXPECT_EQ(rs.field(1).toLong(), Staff);
        EXPECT_EQ(rs.field(2).toCurrency(), yen(60000)) << table.toStdString();
    }

    const IntakeSaveResult unchanged = saveLoaded(42, [](IntakeEntry&) {});
    ASSERT_TRUE(unchanged.saved());
    EXPECT_EQ(unchanged.estimate, DnoDEda{});
    EXPECT_EQ(unchanged.commission, DnoDEda{});
}

TEST_F(IntakeSaveTest, FailureLateInTheSaveLeavesEveryTableAsItWas) {
    addIntake(42, Client, u"2024-04-01"_s, 50000);
    addLine(u"Mitumori"_s, 42, 42, Client, 50000);
    addLine(u"Jutaku"_s, 42, 42, Client, 50000);
    addSlipLine(501, 42, u"建設業許可 新規　着手金"_s);
    db().execute(u"UPDATE Uketuke SET Nyukin = ? WHERE Dno = 42"_s, {yen(10000)});
    db().execute(u"INSERT INTO TempSiryo (Dno, Eda, MEda, TorCode, Siryo) "
                 u"VALUES (42, 1, 1, 7, '/tmp/a.pdf')"_s);
    const QStringList tables{u"Uketuke"_s, u"Dny"_s,          u"BNaiyo"_s,   u"Mitumori"_s,
                             u"Jutaku"_s,  u"UketukeSiryo"_s, u"TempSiryo"_s};
    // Lists the tables in a fixed order, so one comparison covers them all.
    const auto snapshot = [&] {
        QStringList all;
        for (const QString& table : tables)
            all << fixtures::tableRows(db(), table);
        return all;
    };
    const QStringList before = snapshot();
    // Makes the save fail when it reaches the commission's amount. In SQLite, ABORT undoes the
    // failing statement alone and keeps the transaction open, so the earlier writes disappear only
    // if the save itself rolls back.
    db().executeScript(u"CREATE TEMP TRIGGER fail_late BEFORE UPDATE OF IraiGaku ON Jutaku "
                       u"BEGIN SELECT RAISE(ABORT, 'injected'); END;"_s);
    // Touches content, advance fee and contract at once, to involve counters, slip, estimate and
    // commission in the same save.
    const auto edit = [](IntakeEntry& e) {
        e.contentItem = 1300;
        e.retainer = u"20,000"_s;
        e.contract = u"60,000"_s;
    };
    EXPECT_THROW(saveLoaded(42, edit), db::DbError);
    EXPECT_EQ(snapshot(), before);

    // The connection is left without a transaction: the next save goes through.
    db().executeScript(u"DROP TRIGGER fail_late;"_s);
    ASSERT_TRUE(saveLoaded(42, edit).saved());
    // The staged document outlived the failed save and is moved by the one that succeeds.
    EXPECT_EQ(fixtures::tableRows(db(), u"UketukeSiryo"_s), QStringList{u"42|1|1|7|/tmp/a.pdf"_s});
}

TEST_F(IntakeSaveTest, RefusedSaveWritesNothing) {
    using Status = IntakeSaveResult::Status;
    addIntake(41, OtherClient);
    // Used by the last two cases: intake 41 belongs to the other client, and 40 has no row.
    const IntakeBaseline loaded41 = loadIntake(db(), 41)->baseline();
    // Spoils one field of an otherwise complete entry, so that a case can be refused for a single
    // reason.
    const auto with = [](auto edit) {
        IntakeEntry e = entry();
        edit(e);
        return e;
    };
    // Content item 1 splits into code 0 and kind 1, which names no content, so it is refused like
    // a missing category. The oversized fee comes back in the message as typed.
    const struct {
        IntakeSaveRequest request;
        Status status;
        QString message;
    } cases[] = {
        {{0, 42, {}, entry()}, Status::NoClient, u"得意先が選択されていません。"_s},
        {{Client, 0, {}, entry()}, Status::NoNumber, u"受付Noがおかしいです。"_s},
        {{Client, 42, {}, with([](IntakeEntry& e) { e.staff = 0; })},
         Status::NoStaff,
         u"取扱が選択されていません。"_s},
        {{Client, 42, {}, with([](IntakeEntry& e) { e.category = 0; })},
         Status::NoBusiness,
         u"業務が選択されていません。"_s},
        {{Client, 42, {}, with([](IntakeEntry& e) { e.contentItem = 1; })},
         Status::NoBusiness,
         u"業務が選択されていません。"_s},
        {{Client, 42, {}, with([](IntakeEntry& e) {
              // Day and month are each in range, but February has no 30th.
              e.day = u"30"_s;
              e.month = u"2"_s;
          })},
         Status::NoDate,
         u"受付日を入れて下さい。"_s},
        {{Client, 42, {}, with([](IntakeEntry& e) { e.fee = u"9999999999999999999"_s; })},
         Status::BadAmount,
         u"金額が大きすぎます: '9999999999999999999'"_s},
        // A loaded row that names another client now, or is gone.
        {{Client, 41, loaded41, entry()},
         Status::ChangedElsewhere,
         u"受付No.41は他で変更されたため保存できません。"_s},
        {{Client, 40, loaded41, entry()},
         Status::ChangedElsewhere,
         u"受付No.40は他で変更されたため保存できません。"_s},
    };
    const QStringList uketuke = fixtures::tableRows(db(), u"Uketuke"_s);
    // A refusal arrives as status and message, not as an exception. The cases share one database,
    // and the check after the loop would show a row written by any of them.
    for (const auto& c : cases) {
        const IntakeSaveResult result = saveIntake(session, c.request);
        EXPECT_EQ(result.status, c.status) << c.message.toStdString();
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(fixtures::tableRows(db(), u"Uketuke"_s), uketuke);
    EXPECT_EQ(hindo(12), 5);
}
