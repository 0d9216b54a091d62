// The transfer pickers' list and the lines OK hands over in TempDno.
#include "chart/core/TransferLines.h"
#include "ChartFixture.h"
#include "commission/core/LineCreation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;
using commission::LineKind;

namespace {

// Follows the lines of an intake from the picker to the document made from them. transferRows
// lists them as rows of texts, with ○ marking the chosen ones; writeChosenLines puts the marked
// rows into TempDno, and chosenLinesFromTempDno reads them back for LineCreator. TempDno is the
// state these steps share, so a leftover row would pass for a choice, and the tests check that
// both emptyTempDno and a new OK clear it.
class TransferLinesTest : public ::testing::Test, public ChartFixture {};

} // namespace

TEST_F(TransferLinesTest, LinesStartChosenUnlessTheirDocumentExists) {
    addIntake(42);
    addIntake(43, OtherClient);
    // A leftover row, to show that emptyTempDno really removes something.
    db().execute(u"INSERT INTO TempDno (Dno, Eda) VALUES (1, 1)"_s);
    emptyTempDno(db());
    EXPECT_TRUE(commission::chosenLinesFromTempDno(db()).empty());

    const QStringList fresh{u"○"_s, u"42"_s, u"1"_s, u"建設業"_s, u"建設業許可新規"_s, {}, {}};
    EXPECT_EQ(transferRows(db(), LineKind::Estimate, Client, 42), std::vector<QStringList>{fresh});
    addLine(u"Mitumori"_s, 42, 42);
    // Once the document exists the mark is gone, and the last two columns hold the document's date
    // and 有.
    const QStringList made{
        {}, u"42"_s, u"1"_s, u"建設業"_s, u"建設業許可新規"_s, u"2024/04/10"_s, u"有"_s};
    EXPECT_EQ(transferRows(db(), LineKind::Estimate, Client, 42), std::vector<QStringList>{made});
    // The commission picker looks at commissions only.
    EXPECT_EQ(transferRows(db(), LineKind::Commission, Client, 42),
              std::vector<QStringList>{fresh});
    // Another client's intake, or one whose content is gone, lists nothing.
    EXPECT_TRUE(transferRows(db(), LineKind::Estimate, Client, 43).empty());
    // No content row has code 99, so the intake drops out of the list although it is still stored.
    db().execute(u"UPDATE Uketuke SET Code = 99 WHERE Dno = 42"_s);
    EXPECT_TRUE(transferRows(db(), LineKind::Estimate, Client, 42).empty());
}

TEST_F(TransferLinesTest, KindOutsideTheFiveLeavesTheContentEmpty) {
    // Kind 7 gets a name and a content row, so the intake is not dropped as one whose content is
    // gone: it is listed and chosen, with just the content text empty.
    db().execute(u"INSERT INTO BNaiyoKubun (Code, Namae) VALUES (7, '変更')"_s);
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Disp) "
                 u"VALUES (1, 12, 7, '建設業許可', 1)"_s);
    addIntake(42);
    db().execute(u"UPDATE Uketuke SET Kubun = 7"_s);
    const std::vector<QStringList> rows = transferRows(db(), LineKind::Commission, Client, 42);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][TransferContentColumn], u""_s);
    EXPECT_EQ(rows[0][TransferMarkColumn], u"○"_s);
}

TEST_F(TransferLinesTest, OkHandsOverTheChosenLinesWithTheirDates) {
    // Columns are addressed by index, so the row is created at full width and the unset columns
    // stay empty.
    const auto rowOf = [](const QString& mark, const QString& eda, const QString& date) {
        QStringList row(TransferColumnCount);
        row[TransferMarkColumn] = mark;
        row[TransferDnoColumn] = u"42"_s;
        row[TransferEdaColumn] = eda;
        row[TransferDateColumn] = date;
        return row;
    };
    // One marked line with its own date, one unmarked, and one marked whose date text is no date.
    const std::vector<QStringList> rows{rowOf(u"○"_s, u"1"_s, u"2024/04/20"_s),
                                        rowOf({}, u"2"_s, {}), rowOf(u"○"_s, u"3"_s, u"不明"_s)};

    // February 30 and month 13 are both refused before a line is written, and the kind decides
    // which date the message names.
    const TransferResult bad =
        writeChosenLines(db(), LineKind::Estimate, rows, u"2024"_s, u"2"_s, u"30"_s);
    EXPECT_EQ(bad.status, TransferResult::Status::BadDate);
    EXPECT_EQ(bad.message, u"見積日を正しく入れて下さい。"_s);
    EXPECT_EQ(
        writeChosenLines(db(), LineKind::Commission, rows, u"2024"_s, u"13"_s, u"1"_s).message,
        u"受託日を正しく入れて下さい。"_s);
    EXPECT_TRUE(commission::chosenLinesFromTempDno(db()).empty());

    const TransferResult ok =
        writeChosenLines(db(), LineKind::Estimate, rows, u"2024"_s, u"4"_s, u"1"_s);
    EXPECT_EQ(ok.status, TransferResult::Status::Written);
    EXPECT_EQ(ok.lines, 2);
    const std::vector<commission::ChosenLine> chosen = commission::chosenLinesFromTempDno(db());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].line, 1);
    EXPECT_EQ(chosen[0].date, QDate(2024, 4, 20));
    EXPECT_EQ(chosen[1].line, 3);
    EXPECT_EQ(chosen[1].date, QDate(2024, 4, 1));

    // Nothing chosen: nothing handed over, and nothing left of the last OK.
    const std::vector<QStringList> none{rowOf({}, u"1"_s, {})};
    // An OK without marked rows succeeds with 0 lines and still removes the two lines of the OK
    // before it.
    EXPECT_EQ(writeChosenLines(db(), LineKind::Estimate, none, u"2024"_s, u"4"_s, u"1"_s).lines, 0);
    EXPECT_TRUE(commission::chosenLinesFromTempDno(db()).empty());
}

TEST_F(TransferLinesTest, EstimateMadeFromTheHandedOverLineIsListedAsMade) {
    addIntake(42);
    emptyTempDno(db());
    const std::vector<QStringList> rows = transferRows(db(), LineKind::Estimate, Client, 42);
    // The listed row has no date yet, so the typed April 1 goes along and becomes the estimate's
    // Hizuke.
    ASSERT_EQ(writeChosenLines(db(), LineKind::Estimate, rows, u"2024"_s, u"4"_s, u"1"_s).lines, 1);
    commission::LineCreator(session, LineKind::Estimate)
        .create(Client, 42, commission::chosenLinesFromTempDno(db()));
    EXPECT_EQ(value(u"SELECT Hizuke FROM Mitumori WHERE Dno = 42 AND DEda = 1"_s).toDate(),
              QDate(2024, 4, 1));

    // Again: the line starts unchosen, so OK hands nothing over.
    emptyTempDno(db());
    const std::vector<QStringList> again = transferRows(db(), LineKind::Estimate, Client, 42);
    // Stops here if the list is empty, since the checks below index its first row.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0][TransferMarkColumn], u""_s);
    EXPECT_EQ(again[0][TransferDateColumn], u"2024/04/01"_s);
    EXPECT_EQ(again[0][TransferExistsColumn], u"有"_s);
    // The row is passed on just as listed: the missing mark alone keeps a second estimate from
    // being requested.
    EXPECT_EQ(writeChosenLines(db(), LineKind::Estimate, again, u"2024"_s, u"4"_s, u"1"_s).lines,
              0);
}
