// The approval and billing lists on a small office: which lines each lists
// by default and with both states, what a row shows, the totals row, the
// approval save with its marks, and the mark cycle as a table.
#include "deadlines/core/DateMarks.h"
#include "deadlines/core/NinkaList.h"
#include "deadlines/core/SeikyuList.h"

#include "platform/db/DbError.h"
#include "support/SessionFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

// Runs the approval list, the billing list, the approval save and the mark rule against expected
// values worked out by hand. The constructor seeds one client and three intake lines, and each
// list or save test then adds its own commission lines through line(). The lists are read back as
// shown text, with the totals as their last row, while the save is checked by reading Jutaku
// directly. The fixture, and with it the session, is built anew for each test, so no row carries
// over. The mark cycle at the end is a plain table and uses no database.
class DateListsTest : public ::testing::Test {
protected:
    // Intake 1 has two lines dated a day apart, so a query that joins intake lines by Dno alone
    // could list one commission line twice. The client's closing day 31 is what the billing list
    // shows.
    DateListsTest() {
        db().execute(u"INSERT INTO Tor (Code, Namae, Sime) VALUES (7, '七商事', 31)"_s);
        db().execute(
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (1, 1, 7, '2015-03-01'),"
            u" (1, 2, 7, '2015-03-02'), (2, 1, 7, '2015-05-01')"_s);
    }

    db::Database& db() { return session.session.db(); }

    // A line of intake `udno` with the given dates and a fee.
    void line(int dno, int deda, int udno, const QString& hizuke, const QVariant& sinsei,
              const QVariant& ninka, const QVariant& seikyu = {}, int seiPrt = 0,
              int hosyuu = 1000) {
        // An invalid QVariant is bound as NULL rather than as an empty text, because a date that
        // is not set is what the lists select on.
        const auto date = [](const QVariant& v) {
            return v.isValid() ? db::Value(v.toString()) : db::Value();
        };
        // The approval number is stored with a space on both sides: the list has to show it
        // trimmed as "A-1", and a save that skips the row has to leave both spaces in place. UEda
        // is 1 for each line, whichever intake it names.
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Hosyuu,"
                     u" SinseiHizuke, NinkaHizuke, NinkaNo, SeikyuHizuke, SeiPrt)"
                     u" VALUES (?, ?, ?, 1, 7, ?, ?, ?, ?, ' A-1 ', ?, ?)"_s,
                     {dno, deda, udno, hizuke.isEmpty() ? db::Value() : db::Value(hizuke),
                      Currency::fromYen(hosyuu), date(sinsei), date(ninka), date(seikyu), seiPrt});
    }

    // The totals row is read along with the others, so an expected column ends with the totals
    // entry, which is empty where that row shows nothing.
    static QStringList column(const lists::ListRows& rows, int col) {
        QStringList texts;
        for (std::size_t row = 0; row < rows.size(); ++row)
            texts << rows.text(row, col);
        return texts;
    }

    fixtures::SessionOnFolder session;
};

TEST_F(DateListsTest, TheApprovalListHoldsAppliedLinesByTheirState) {
    line(5, 2, 1, u"2015-04-01"_s, u"2015-04-10"_s, {});
    line(5, 1, 1, u"2015-04-01"_s, u"2015-04-10"_s, {}, {}, 0, -200);
    line(3, 1, 1, QString(), u"2015-04-10"_s, u"2030-06-01"_s);
    line(4, 1, 1, u"2015-04-01"_s, {}, {});
    line(6, 1, 99, u"2015-04-01"_s, u"2015-04-10"_s, {}); // its intake is gone

    const lists::ListRows unset = approvalRows(db(), {});
    EXPECT_EQ(column(unset, DnoColumn), (QStringList{u"5"_s, u"5"_s, QString()}));
    // This column holds the DEda of the line, the second half of its key.
    EXPECT_EQ(column(unset, ApprovalKeyColumn + 3), (QStringList{u"1"_s, u"2"_s, QString()}));
    EXPECT_EQ(column(unset, MarkColumn), (QStringList{u"○"_s, u"○"_s, u"合計"_s}));
    // A negative fee counts with its sign: -200 + 1,000 gives 800.
    EXPECT_EQ(column(unset, TotalColumn), (QStringList{u"-200"_s, u"1,000"_s, u"800"_s}));
    EXPECT_EQ(unset.text(0, ClientColumn), u"七商事"_s);
    EXPECT_EQ(unset.text(0, SinseiColumn), u"15/04/10"_s);

    ApprovalFilter both;
    both.set = true;
    const lists::ListRows all = approvalRows(db(), both);
    EXPECT_EQ(column(all, DnoColumn), (QStringList{u"3"_s, u"5"_s, u"5"_s, QString()}));
    const QStringList setRow = all.rows[0].texts();
    EXPECT_EQ(setRow[MarkColumn], u"設定済"_s);
    EXPECT_EQ(setRow[StarColumn], u"*"_s);
    EXPECT_EQ(setRow[HizukeColumn], QString()) << "a line without a date shows none";
    EXPECT_EQ(setRow[NinkaColumn], u"30/06/01"_s);
    EXPECT_EQ(all.rows[0].date(NinkaColumn), QDate(2030, 6, 1));
    EXPECT_EQ(setRow[NinkaNoColumn], u"A-1"_s);

    ApprovalFilter intakeRange;
    intakeRange.set = true;
    // Only the second line of intake 1, dated 2 March, lies in this range, although the commission
    // lines name UEda 1. The application end of 9 April then shuts out all three lines by one day,
    // and an empty result has no totals row either.
    intakeRange.intake.start = QDate(2015, 3, 2);
    intakeRange.application.end = QDate(2015, 4, 9);
    EXPECT_TRUE(approvalRows(db(), intakeRange).empty());
    intakeRange.application = {};
    // Three lines and the totals row make 4.
    EXPECT_EQ(approvalRows(db(), intakeRange).size(), 4u)
        << "a line is listed once whichever of its intake lines falls in the range";
}

TEST_F(DateListsTest, TheApprovalSaveWritesChosenAndCancelledRowsInOneTransaction) {
    line(1, 1, 1, u"2015-04-01"_s, u"2015-04-10"_s, {});
    line(2, 1, 1, u"2015-04-01"_s, u"2015-04-10"_s, u"2015-01-01"_s);
    line(3, 1, 1, u"2015-04-01"_s, u"2015-04-10"_s, {});
    // One row for each way through the save: chosen with a date, cancelled, chosen without a date,
    // chosen for a line that does not exist, and the totals row. The last two must pass without an
    // error.
    const std::vector<ApprovalWrite> rows{
        {1, 1, ChosenMark, QDate(2015, 4, 1), QString()},
        {2, 1, CancelMark, QDate(2015, 4, 1), u"X"_s},
        {3, 1, ChosenMark, std::nullopt, u"B-2"_s},
        {9, 1, ChosenMark, QDate(2015, 4, 1), u"gone"_s},
        {0, 0, TotalsMark, std::nullopt, QString()},
    };
    EXPECT_TRUE(hasApprovalWork(rows));
    // A row that only carries the set mark gives the save nothing to write.
    EXPECT_FALSE(hasApprovalWork({{1, 1, SetMark, QDate(2015, 4, 1), QString()}}));
    saveApprovals(db(), rows);
    const auto stored = [&](int dno) {
        db::Recordset rs =
            db().query(u"SELECT NinkaHizuke, NinkaNo FROM Jutaku WHERE Dno = ?"_s, {dno});
        return rs.field(0).toText() + u'|' + rs.field(1).toText();
    };
    // An empty number is stored as a single space. Cancelling clears the date and also stores the
    // space, ignoring the "X" passed with it, and a chosen row without a date leaves its line as
    // it was, spaces included.
    EXPECT_EQ(stored(1), u"2015-04-01| "_s);
    EXPECT_EQ(stored(2), u"| "_s);
    EXPECT_EQ(stored(3), u"| A-1 "_s);

    const QStringList before = fixtures::tableRows(db(), u"Jutaku"_s);
    db().execute(u"CREATE TEMP TRIGGER failing BEFORE UPDATE ON Jutaku WHEN NEW.Dno = 2"
                 u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    EXPECT_THROW(saveApprovals(db(), {{1, 1, CancelMark, std::nullopt, QString()},
                                      {2, 1, ChosenMark, QDate(2016, 1, 1), QString()}}),
                 db::DbError);
    EXPECT_EQ(fixtures::tableRows(db(), u"Jutaku"_s), before);
}

TEST_F(DateListsTest, TheBillingListShowsEachLinesBillingState) {
    line(1, 1, 1, u"2015-04-01"_s, {}, {});
    line(2, 1, 1, u"2015-04-01"_s, {}, {}, u"2015-04-10"_s, 1);
    line(3, 1, 1, u"2015-04-01"_s, {}, {}, u"2015-04-10"_s, 0);

    const lists::ListRows unbilled = billingRows(db(), {});
    EXPECT_EQ(column(unbilled, DnoColumn), (QStringList{u"1"_s, QString()}));
    // The line date has a four-digit year here, while the billing date below is shown with two
    // digits.
    EXPECT_EQ(unbilled.text(0, HizukeColumn), u"2015/04/01"_s);
    EXPECT_EQ(unbilled.text(0, ClosingDayColumn), u"31"_s);

    BillingFilter billed;
    billed.unbilled = false;
    billed.billed = true;
    const lists::ListRows rows = billingRows(db(), billed);
    ASSERT_EQ(rows.size(), 3u);
    const auto state = [](const QStringList& row) {
        return QStringList{row[MarkColumn], row[BillingSeikyuColumn], row[PrintedColumn],
                           row[BilledColumn]};
    };
    // SeiPrt 1 gives the printed mark and fills both state columns. With a billing date alone, as
    // in the next row, the line counts as billed but its printed column stays empty.
    EXPECT_EQ(state(rows.rows[0].texts()),
              (QStringList{u"印刷済"_s, u"15/04/10"_s, u"済"_s, u"済"_s}));
    EXPECT_EQ(state(rows.rows[1].texts()),
              (QStringList{u"請求済"_s, u"15/04/10"_s, QString(), u"済"_s}));
    EXPECT_EQ(rows.text(2, MarkColumn), u"合計"_s);
    EXPECT_EQ(rows.text(2, TotalColumn), u"2,000"_s);
}

TEST(DateMarksTest, TheApprovalCycle) {
    struct Case {
        QString before;
        bool starred;
        std::optional<MarkStep> step;
    };
    // Without a star a row goes from blank to chosen and back to blank. With a star it goes from
    // set to chosen to cancelled and back to set. No step exists for a cancelled row without a
    // star, for the totals row or for an unknown text.
    const std::vector<Case> cases{
        {QString(), false, MarkStep{ChosenMark, false, false}},
        {QString(), true, MarkStep{ChosenMark, false, false}},
        {ChosenMark, false, MarkStep{QString(), true, false}},
        {ChosenMark, true, MarkStep{CancelMark, false, false}},
        {CancelMark, true, MarkStep{SetMark, false, false}},
        {CancelMark, false, std::nullopt},
        {SetMark, false, MarkStep{ChosenMark, false, true}},
        {SetMark, true, MarkStep{ChosenMark, false, true}},
        {TotalsMark, false, std::nullopt},
        {u"ﾁｪｯｸ"_s, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextMark(approvalMarkRules(), c.before, c.starred), c.step)
            << c.before.toStdString() << " " << c.starred;
    // The answer depends on the mark alone: yes for cancelled and blank, no for set and for the
    // totals row.
    EXPECT_TRUE(markCommandsChange(CancelMark));
    EXPECT_TRUE(markCommandsChange(QString()));
    EXPECT_FALSE(markCommandsChange(SetMark));
    EXPECT_FALSE(markCommandsChange(TotalsMark));
}

} // namespace
