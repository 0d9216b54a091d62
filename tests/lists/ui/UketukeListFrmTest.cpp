// The intake list on a small office: what a row shows beside its intake
// line, the header sorts, and the windows a click opens.
#include "lists/ui/UketukeList_frm.h"

#include "lists/core/IntakeList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Each test runs against its own data folder and its own intake window. Intake rows are written
// straight into the database, then show() makes the window read them, so a test must insert before
// it shows.
class UketukeListFrmTest : public ::testing::Test {
protected:
    // The codes 2, 10 and 100 are chosen because their order as text (10, 100, 2) differs from
    // their order as numbers. The clients are stored before init(), so the window never starts
    // without them.
    UketukeListFrmTest() {
        db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (2, '二'), (10, '十'), (100, '百')"_s);
        window.init();
    }

    db::Database& db() { return app.db(); }

    void intake(int dno, int eda, int torCode, const QString& hizuke) {
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (?, ?, ?, ?)"_s,
                     {dno, eda, torCode, hizuke});
    }

    // Reads a column from top to bottom as displayed. Row 0 holds the headers, so reading starts
    // at 1 and a grid without data rows gives an empty list.
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < window.list().rows(); ++row)
            texts << window.list().textMatrix(row, col);
        return texts;
    }

    void show() { window.screen().show->click(); }
    // Emits the grid's own signal instead of moving a mouse; row 0 is what marks the click as one
    // on a header.
    void clickHeader(int col) { Q_EMIT window.list().cellClicked(0, col); }

    // The order of these two members matters: window is built from app.app, so app must come
    // first, and it is then destroyed last.
    fixtures::AppOnFolder app;
    UketukeList_frm window{app.app};
};

TEST_F(UketukeListFrmTest, HeaderClicksSortCodesAsNumbersAndDatesByTheirCentury) {
    intake(1, 1, 100, u"1999-12-31"_s);
    intake(2, 1, 2, u"2030-01-05"_s);
    intake(3, 1, 10, u"2015-04-01"_s);
    show();
    // The first display is already in date order, not in the order of entry (1999, 2030, 2015).
    // Sorted by the two-digit text shown, 99/12/31 would come last; it comes first because its
    // year is 1999.
    EXPECT_EQ(column(IntakeDate), (QStringList{u"99/12/31"_s, u"15/04/01"_s, u"30/01/05"_s}));

    clickHeader(IntakeTorCode);
    EXPECT_EQ(column(IntakeTorCode), (QStringList{u"2"_s, u"10"_s, u"100"_s}));
    // A second click on the same header turns the order round.
    clickHeader(IntakeTorCode);
    EXPECT_EQ(column(IntakeTorCode), (QStringList{u"100"_s, u"10"_s, u"2"_s}));

    // The code column was left descending, yet the first click on the date starts ascending: one
    // column's direction does not carry over to another.
    clickHeader(IntakeDate);
    EXPECT_EQ(column(IntakeDate), (QStringList{u"99/12/31"_s, u"15/04/01"_s, u"30/01/05"_s}));
    clickHeader(IntakeDate);
    EXPECT_EQ(column(IntakeDate), (QStringList{u"30/01/05"_s, u"15/04/01"_s, u"99/12/31"_s}));

    // A column that does not sort ignores its header; the clear resets
    // the directions.
    clickHeader(IntakeClient);
    EXPECT_EQ(column(IntakeDate), (QStringList{u"30/01/05"_s, u"15/04/01"_s, u"99/12/31"_s}));
    window.ClearScreen();
    show();
    clickHeader(IntakeTorCode);
    EXPECT_EQ(column(IntakeTorCode), (QStringList{u"2"_s, u"10"_s, u"100"_s}));
}

TEST_F(UketukeListFrmTest, ARowShowsTheFirstEstimateCommissionAndSlipOfItsLine) {
    intake(5, 1, 2, u"2015-04-01"_s);
    intake(6, 1, 2, u"2015-04-02"_s);
    // The higher number is inserted first, so taking whichever row was stored first would show 31
    // instead of the expected 30.
    db().execute(u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, Hizuke) VALUES"
                 u" (31, 1, 5, 1, '2015-04-05'), (30, 1, 5, 1, '2015-04-03')"_s);
    // Hizuke is NULL and must show as an empty cell, while SinseiHizuke still shows as 15/05/01.
    // The NinkaNo appears in none of the cells.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, Hizuke, SinseiHizuke, NinkaNo)"
                 u" VALUES (40, 1, 5, 1, NULL, '2015-05-01', 'A-1')"_s);
    // These rows name their intake line by UDno and DEda, where the two tables above use UDno and
    // UEda. Slip 60 is expected although its Eda is 2 and slip 61 has Eda 1, so a smaller Eda does
    // not win over a smaller number.
    db().execute(u"INSERT INTO Dny (Dno, Eda, UDno, DEda, Hizuke) VALUES"
                 u" (61, 1, 5, 1, '2015-06-02'), (60, 2, 5, 1, '2015-06-01')"_s);
    show();

    // The header and two intakes make three rows. The test stops here if one is missing, since the
    // cells below would not exist.
    ASSERT_EQ(window.list().rows(), 3);
    const QStringList first{u"5"_s,  u"15/04/01"_s, u"2"_s,  u"二"_s,       u""_s,         u""_s,
                            u"30"_s, u"15/04/03"_s, u"40"_s, u""_s,         u"15/05/01"_s, u""_s,
                            u""_s,   u""_s,         u"60"_s, u"15/06/01"_s, u"1"_s};
    // The expected texts are indexed by column number, so a column added to the enum needs its
    // text in the list at the same position.
    for (int col = 0; col < IntakeColumnCount; ++col)
        EXPECT_EQ(window.list().textMatrix(1, col), first[col]) << "column " << col;
    // Intake 6 has no estimate, commission or slip, so these columns must be empty and must not
    // repeat the values of the row above.
    for (int col = IntakeMitDno; col <= IntakeDnyDate; ++col)
        EXPECT_EQ(window.list().textMatrix(2, col), QString()) << "column " << col;
}

TEST_F(UketukeListFrmTest, EveryRowShowsTheNamesOfItsOwnClientAndBusiness) {
    // Names are worked out once a client or business and shared by its
    // rows: rows of the same codes agree, rows of other codes never take
    // them, and a code without a master row shows nothing.
    db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag, Kaisya) VALUES"
                 u" (0, '零', 2, 1, '株式会社')"_s);
    db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (31, '建設業'), (32, '風営')"_s);
    db().execute(u"INSERT INTO BNaiyoKubun (Code, Namae) VALUES (7, '新規'), (8, '更新')"_s);
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES"
                 u" (31, 1, 7, '許可'), (31, 1, 8, '許可'), (32, 1, 7, '届出')"_s);
    // Equal codes are kept apart by other rows: client 0 is in the second and the last line,
    // content 31/1/7 in the first and the sixth. Contents 31/1/7 and 31/1/8 differ only in Kubun,
    // so a name remembered by BCode and Code alone would be wrong. Codes 999 and 9 have no master
    // row.
    const struct {
        QVariant torCode;
        int bcode, code, kubun;
        QString client, category, content;
    } lines[] = {
        {2, 31, 1, 7, u"二"_s, u"建設業"_s, u"許可 新規"_s},
        {0, 31, 1, 8, u"株式会社 零"_s, u"建設業"_s, u"許可 更新"_s},
        {QVariant(), 32, 1, 7, QString(), u"風営"_s, u"届出 新規"_s},
        {2, 31, 1, 8, u"二"_s, u"建設業"_s, u"許可 更新"_s},
        {999, 9, 9, 9, QString(), QString(), QString()},
        {10, 31, 1, 7, u"十"_s, u"建設業"_s, u"許可 新規"_s},
        {0, 32, 1, 7, u"株式会社 零"_s, u"風営"_s, u"届出 新規"_s},
    };
    int dno = 1;
    for (const auto& line : lines) {
        // A missing client must reach the table as NULL. Converting the null QVariant with toInt()
        // would give 0, and client 0 exists here, so the row would show 株式会社 零 instead of nothing.
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode, Code, Kubun)"
                     u" VALUES (?, 1, ?, '2015-04-01', ?, ?, ?)"_s,
                     {dno++, line.torCode.isNull() ? db::Value() : db::Value(line.torCode.toInt()),
                      line.bcode, line.code, line.kubun});
    }
    show();
    ASSERT_EQ(window.list().rows(), 8);
    // All lines have the same date and rising numbers, so grid row n is expected to hold line n.
    int row = 1;
    for (const auto& line : lines) {
        SCOPED_TRACE(row);
        EXPECT_EQ(window.list().textMatrix(row, IntakeClient), line.client);
        EXPECT_EQ(window.list().textMatrix(row, IntakeCategory), line.category);
        EXPECT_EQ(window.list().textMatrix(row, IntakeContent), line.content);
        ++row;
    }
}

TEST_F(UketukeListFrmTest, ConditionsNarrowTheList) {
    intake(1, 1, 2, u"2015-03-31"_s);
    intake(2, 1, 10, u"2015-04-15"_s);
    intake(3, 1, 2, u"2015-05-01"_s);
    const auto& e = window.screen().ebox;
    // Only the upper end of the period is filled in. The limit of 2015-04-30 lets 03-31 and 04-15
    // through and drops 05-01.
    e[ToYear]->setText(u"2015"_s);
    e[ToMonth]->setText(u"4"_s);
    e[ToDay]->setText(u"30"_s);
    show();
    EXPECT_EQ(column(IntakeDno), (QStringList{u"1"_s, u"2"_s}));

    // The typed 2x counts as client 2. The date limit is still in its boxes and both conditions
    // apply together: intake 3 is also of client 2 but stays out because of its date.
    e[CodeBox]->setText(u"2x"_s);
    show();
    EXPECT_EQ(column(IntakeDno), (QStringList{u"1"_s}));
}

TEST_F(UketukeListFrmTest, ClicksOpenTheWindowOfTheClickedNumber) {
    // Nothing has been shown yet, so row 1 does not exist and the click must not reach the opener.
    Q_EMIT window.list().cellClicked(1, IntakeDno);
    EXPECT_TRUE(app.opener.calls.empty()) << "a header-only grid ignores clicks";

    intake(7, 1, 10, u"2015-04-01"_s);
    show();
    // Six columns are clicked but five calls are expected: the client name opens nothing.
    for (int col :
         {IntakeDno, IntakeTorCode, IntakeMitDno, IntakeJutDno, IntakeDnyDno, IntakeClient})
        Q_EMIT window.list().cellClicked(1, col);
    using Call = fixtures::RecordingOpener::Call;
    // Comparing the whole vector checks the windows, their arguments and their order at once.
    // Intake 7 has no estimate, commission or slip, so those windows are opened with the number 0.
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{
                                    {u"Carte_frm"_s, entries::ExecIntake{10, 7}},
                                    {u"Tor_frm"_s, entries::ExecClient{10}},
                                    {u"newMitumori_frm"_s, entries::MExec{10, 7, 0}},
                                    {u"newJutaku_frm"_s, entries::EtcExec{10, 0}},
                                    {u"Dny_frm"_s, entries::ExecSlip{0}},
                                }));
}

} // namespace
