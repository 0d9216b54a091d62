// The case search on one small office of intakes, commissions and
// payments: which intake lines each mix of conditions gives, in which
// order, and what a result row shows.
#include "lists/core/CaseSearch.h"

#include "startup/core/SchemaSetup.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Runs typed criteria against a small database that the fixture builds afresh for each test. The
// criteria go to fillSearchTables, whose returned run is then read by searchLines or
// searchResultRows, so filling has to come first. Date boxes pass through readDateRange as typed
// text, which lets a case hold an impossible month. Expected lines are Dno and Eda pairs compared
// as whole vectors, so order and repeats count as much as membership.
DateRange range(const QString& from, const QString& to) {
    return readDateRange(from, to);
}

class CaseSearchTest : public ::testing::Test {
protected:
    CaseSearchTest() {
        schema::createScratchTables(db());
        // The rows are chosen to part the conditions. Intake 11 has its commission in June but
        // three payments in April; 13 and 14 have category 0 and no commission; client 3 has no
        // phone at all. Slip 50, the earliest, is inserted last, so insertion order cannot pass
        // for date order.
        db().executeScript(
            u"INSERT INTO Tor (Code, Kana, Namae, Tel0, keitai) VALUES"
            u" (1, 'ﾔﾏﾀﾞ', '山田', '03', '090'), (2, 'ｻﾄｳ', '佐藤', '06', NULL),"
            u" (3, 'ｵﾆｰﾙ', '50%_O''Neil', NULL, NULL);"
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode, Code, Kubun) VALUES"
            u" (10, 1, 1, '2024-04-05', 1, 1, 0), (11, 1, 2, '2024-04-02', 1, 2, 0),"
            u" (12, 1, 1, '2024-03-20', 2, 1, 0), (13, 1, 2, '2024-05-01', 0, 0, 0),"
            u" (14, 1, 3, '2024-06-01', 0, 0, 0);"
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, BCode, Code, Kubun,"
            u" EKosinYoteiBi, NinkaNo) VALUES"
            u" (10, 1, 10, 1, 1, '2024-04-10', 1, 1, 0, '2024-03-31', 'N-1'),"
            u" (11, 1, 11, 1, 2, '2024-06-01', 1, 2, 0, '2024-04-30', NULL),"
            u" (12, 1, 12, 1, 1, '2024-04-20', 2, 1, 0, NULL, NULL);"
            u"INSERT INTO Dny (Dno, Eda, UDno, DEda, TorCode, Hizuke, Naiyo) VALUES"
            u" (51, 1, 11, 1, 2, '2024-04-25', '報酬'),"
            u" (52, 1, 11, 1, 2, '2024-04-28', '着手金'),"
            u" (50, 1, 11, 1, 2, '2024-04-15', '着手金（一部）');"_s);
    }

    db::Database& db() { return folder.db(); }

    // The inner call finishes before searchLines starts, so the lines read are those of the run
    // just filled.
    std::vector<SearchLine> search(const SearchCriteria& criteria) {
        return searchLines(db(), fillSearchTables(db(), criteria));
    }

    // A table name cannot be bound as a parameter, so it is joined into the SQL; pass fixed names
    // only.
    std::int64_t rowsOf(const QString& table) {
        return db().scalar(u"SELECT count(*) FROM "_s + table).toLong();
    }

    // The test framework builds a new fixture for each test, so rows one test adds or updates do
    // not reach another.
    fixtures::TempDataFolder folder;
};

TEST_F(CaseSearchTest, EachMixOfConditionsGivesItsLinesInItsOrder) {
    const DateRange april = range(u"2024/4/1"_s, u"2024/4/30"_s);
    struct Case {
        const char* what;
        SearchCriteria criteria;
        std::vector<SearchLine> lines;
    };
    const Case cases[] = {
        {"client code and 受託日: the client's lines with a commission in range, by intake date",
         {.torCode = u"1"_s, .jutaku = april},
         {{12, 1}, {10, 1}}},
        {"受託日 and 入金日: the union, a line paid twice listed twice",
         {.jutaku = april, .nyukin = april},
         {{10, 1}, {12, 1}, {11, 1}, {11, 1}, {11, 1}}},
        {"an 入金日 range without payments and a client code: empty",
         {.torCode = u"1"_s, .nyukin = range(u"2030/1/1"_s, u"2030/12/31"_s)},
         {}},
        {"全て alone: every line with a category", {.category = 0}, {{10, 1}, {11, 1}, {12, 1}}},
        {"受付日 and 受託日: every intake of the range, partners once each",
         {.uketuke = april, .jutaku = april},
         {{11, 1}, {10, 1}}},
        {"a name matching nobody with a 受付日 range: empty",
         {.name = u"誰も"_s, .uketuke = april},
         {}},
        {"month 13 in a from box: the to bound alone",
         {.uketuke = range(u"2024/13/1"_s, u"2024/4/3"_s)},
         {{11, 1}, {12, 1}}},
        {"更新日 is the day after the end of the term", {.kosin = april}, {{10, 1}}},
        {"category and content narrow both sides",
         {.category = 1, .content = 200, .jutaku = range(u"2024/1/1"_s, u"2024/12/31"_s)},
         {{11, 1}}},
        {"phone, mobile and reading sets intersect",
         {.tel = {u"0"_s, {}, {}}, .keitai = u"9"_s, .kana = u"ﾔﾏ"_s},
         {{10, 1}, {12, 1}}},
        {"a blank phone box matches every phone part that is set",
         {.tel = {u" "_s, {}, {}}, .uketuke = range(u"2024/6/1"_s, u"2024/6/30"_s)},
         {}},
        {"abc as client code searches code 0", {.torCode = u"abc"_s}, {}},
    };
    // The cases share one database, so each search must also clear what the previous one left in
    // the scratch tables.
    for (const Case& c : cases)
        EXPECT_EQ(search(c.criteria), c.lines) << c.what;
}

TEST_F(CaseSearchTest, TypedPatternCharactersMatchOnlyThemselves) {
    // Only client 3's name, 50%_O'Neil, holds these characters. Were % or _ taken as a wildcard,
    // the lines of clients 1 and 2 would be listed too.
    for (const QString& typed : {u"%"_s, u"_"_s, u"'"_s, u"50%_O'"_s}) {
        SearchCriteria criteria;
        criteria.name = typed;
        EXPECT_EQ(search(criteria), (std::vector<SearchLine>{{14, 1}})) << typed.toStdString();
    }
    // An asterisk does stay a wildcard: 山田 contains none, yet 山* finds both of that client's
    // lines.
    SearchCriteria wildcard;
    wildcard.name = u"山*"_s;
    EXPECT_EQ(search(wildcard), (std::vector<SearchLine>{{10, 1}, {12, 1}}));
}

TEST_F(CaseSearchTest, NoConditionEmptiesBothScratchTablesAndListsNothing) {
    SearchCriteria some;
    some.jutaku = range(u"2024/1/1"_s, u"2024/12/31"_s);
    some.torCode = u"1"_s;
    search(some);
    // Without rows here, the zero counts below would prove nothing about the second search.
    ASSERT_GT(rowsOf(u"TempDno"_s), 0);
    EXPECT_TRUE(search({}).empty());
    EXPECT_EQ(rowsOf(u"TempDno"_s), 0);
    EXPECT_EQ(rowsOf(u"TempAllDno"_s), 0);
}

TEST_F(CaseSearchTest, APhoneSetOfTenThousandClientsRuns) {
    // Counting from 100 while i is below 10099 gives exactly 10,000 clients, clear of the
    // fixture's codes 1 to 3.
    db().execute(u"WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n"
                 u" WHERE i < 10099) INSERT INTO Tor (Code, Tel1) SELECT i, '1234' FROM n"_s);
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES"
                 u" (20, 1, 5000, '2024-01-01'), (21, 1, 10099, '2024-01-02')"_s);
    SearchCriteria criteria;
    // The typed 23 sits in the middle of 1234, so the match is not tied to the start of the phone
    // part.
    criteria.tel[1] = u"23"_s;
    EXPECT_EQ(search(criteria), (std::vector<SearchLine>{{20, 1}, {21, 1}}));
}

TEST_F(CaseSearchTest, AResultRowShowsTheLineWithItsRecords) {
    // Estimate 31 is inserted first and has the earlier date, so expecting 30 below shows that the
    // number decides.
    db().execute(u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, Hizuke) VALUES"
                 u" (31, 1, 11, 1, '2024-04-03'), (30, 1, 11, 1, '2024-04-04')"_s);
    db().execute(u"UPDATE Jutaku SET NinkaHizuke = '2024-05-10', NinkaNo = 'N-2',"
                 u" SinseiHizuke = '2024-05-01' WHERE Dno = 11"_s);
    // UDno 0 belongs to no intake, which makes this payment the source of the empty row.
    db().execute(u"INSERT INTO Dny (Dno, Eda, UDno, DEda, Hizuke) VALUES (60, 1, 0, 1,"
                 u" '2024-04-26')"_s);
    SearchCriteria criteria;
    // These days take in payments 60 (April 26) and 52 (April 28) but not 51 (April 25). With
    // commission 10 from the one-day range below, that makes three rows.
    criteria.nyukin = range(u"2024/4/26"_s, u"2024/4/28"_s);
    criteria.jutaku = range(u"2024/4/10"_s, u"2024/4/10"_s);
    const ListRows rows = searchResultRows(db(), fillSearchTables(db(), criteria));
    ASSERT_EQ(rows.size(), 3u);
    // The commission without its approval date hides its approval number.
    EXPECT_EQ(rows.text(0, ResultNinkaNo), QString());
    EXPECT_EQ(rows.text(0, ResultJutDno), u"10"_s);
    const QStringList paid{u"11"_s,       u"24/04/02"_s, u""_s,         u""_s,   u"2"_s,
                           u"佐藤"_s,     u"30"_s,       u"24/04/04"_s, u"11"_s, u"24/06/01"_s,
                           u"24/05/01"_s, u"24/05/10"_s, u"N-2"_s,      u""_s,   u"50"_s,
                           u"24/04/15"_s, u"1"_s};
    // Slip 50 is dated April 15, outside the searched payment days: the range picks the line,
    // while the retainer shown comes from all of the line's payments.
    EXPECT_EQ(rows.rows[1].texts(), paid) << "the lower estimate, the earliest retainer slip";
    // A payment whose intake line is missing still gives its (empty) row.
    EXPECT_EQ(rows.rows[2].texts(), QStringList(ResultColumnCount, QString()));
}

} // namespace
