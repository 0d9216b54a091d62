// A generated office keeps the stored-data rules: the file is sound, every
// back-link names an existing record of the same client, the amounts are
// what the windows store, dates run in order, and texts fit their fields.
#include "GeneratedOffice.h"

#include "genoffice/LineCalculator.h"

#include "platform/text/ShiftJis.h"
#include "startup/core/Catalog.h"
#include "startup/core/Session.h"
#include "startup/core/TaxRates.h"
#include "startup/core/Withholding.h"
#include "support/StoredDataRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::genoffice;
using namespace kadrelo::genoffice::testing;

namespace {

// Each TEST_P below runs once per office named in the suite at the end, and the tuple is read as
// clients, years and seed. The fixture keeps no office of its own: every access goes through
// generatedOffice, whose returned reference must outlive the call.
class StoredDataRulesTest : public ::testing::TestWithParam<std::tuple<int, int, std::uint64_t>> {
protected:
    const GeneratedOffice& office() const {
        const auto [clients, years, seed] = GetParam();
        return generatedOffice(clients, years, seed);
    }
    const db::Database& db() const { return *office().db; }
    // Suits queries that give a single number; the rule checks count offending rows with it and
    // expect 0.
    std::int64_t count(const QString& sql) const { return db().scalar(sql).toLong(); }
};

TEST_P(StoredDataRulesTest, FileIsSound) {
    EXPECT_EQ(db().scalar(u"PRAGMA integrity_check"_s).toText(), u"ok"_s);
    // An empty table would satisfy the integrity check and every count of violations, so the file
    // must also hold commission lines.
    EXPECT_GT(count(u"SELECT COUNT(*) FROM Jutaku"_s), 0);
}

TEST_P(StoredDataRulesTest, EveryRuleHolds) {
    // Both rule lists are run as one. Each rule carries SQL that counts the rows breaking it, and
    // EXPECT with the rule's name in the trace lets one run report every broken rule.
    std::vector<fixtures::StoredDataRule> rules = fixtures::consistencyRules();
    const std::vector<fixtures::StoredDataRule> history = fixtures::generatedHistoryRules();
    rules.insert(rules.end(), history.begin(), history.end());
    for (const fixtures::StoredDataRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(count(rule.violations), 0) << rule.violations.toStdString();
    }
}

TEST_P(StoredDataRulesTest, WithholdingAndRowTaxesAreTheWindowsFigures) {
    Session session;
    // The session gets its own connection to the same file, set before LoadZei because the loading
    // and the later taxRateFor calls work from the session.
    session.gDB = db::Database::open(db().path());
    LoadZei(session);
    // The category as the windows find it: in the qualification's shown text.
    for (const QString& table : {u"Mitumori"_s, u"Jutaku"_s}) {
        // The inner joins leave out a line whose Sikaku has no Tantou row or whose Kubun has no
        // GensenKubun row; such a line is not compared here.
        db::Recordset rs = db().query(
            u"SELECT l.Hosyuu, l.Gensen, t.Namae || ' ' || g.Namae FROM %1 l "
            u"JOIN Tantou t ON t.Code = l.Sikaku JOIN GensenKubun g ON g.Code = t.Kubun"_s.arg(
                table));
        for (; !rs.eof(); rs.moveNext()) {
            const std::int16_t category = GensenCode(db(), rs.field(2).toText());
            ASSERT_EQ(rs.field(1).toCurrency(), withholdingTax(category, rs.field(0).toCurrency()))
                << table.toStdString();
        }
    }
    // An expense row carries the tax of the day of the line it was entered
    // on: the estimate's, when the commission was copied from one.
    db::Recordset rows =
        db().query(u"SELECT r.Gaku, r.ZeiFlag, r.Zei, l.Hizuke FROM MKeihi r JOIN Mitumori l "
                   u"ON l.Dno = r.Dno AND l.DEda = r.DEda UNION ALL "
                   u"SELECT r.Gaku, r.ZeiFlag, r.Zei, COALESCE(m.Hizuke, l.Hizuke) FROM JKeihi r "
                   u"JOIN Jutaku l ON l.Dno = r.Dno AND l.DEda = r.DEda "
                   u"LEFT JOIN Mitumori m ON m.Dno = l.MDno AND m.DEda = l.MEda"_s);
    // Without any expense row the loop would pass having compared nothing.
    ASSERT_FALSE(rows.isEmpty());
    for (; !rows.eof(); rows.moveNext()) {
        const Rate rate = taxRateFor(session, rows.field(3).toDate());
        // The product is cut, not rounded: at a rate of 0.08 a taxable 1,234 gives 98.72 and so
        // 98. A row whose ZeiFlag is not 1 must carry a zero tax.
        const Currency expected = rows.field(1).toLong() == 1
                                      ? (rows.field(0).toCurrency() * rate).truncate()
                                      : Currency();
        ASSERT_EQ(rows.field(2).toCurrency(), expected);
    }
}

TEST_P(StoredDataRulesTest, ValidityPeriodsRunTheirInterval) {
    // The OR also brings in a row that has just one of the two dates, so a half-filled period is
    // compared too instead of being passed over.
    db::Recordset rs =
        db().query(u"SELECT KosinYoteiBi, EKosinYoteiBi, KosinN, KosinT FROM Uketuke "
                   u"WHERE KosinYoteiBi IS NOT NULL OR EKosinYoteiBi IS NOT NULL"_s);
    for (; !rs.eof(); rs.moveNext()) {
        const QDate start = rs.field(0).toDate();
        const int years = static_cast<int>(rs.field(2).toLong());
        const int months = static_cast<int>(rs.field(3).toLong());
        // Years win over months when both are set. The end is the day before the anniversary:
        // 2020-04-01 with 3 years gives 2023-04-01, less one day 2023-03-31; with 0 years and 6
        // months it gives 2020-09-30.
        const QDate expected = years > 0 ? start.addYears(years) : start.addMonths(months);
        ASSERT_EQ(rs.field(1).toDate(), expected.addDays(-1)) << start.toString().toStdString();
    }
}

TEST_P(StoredDataRulesTest, DatesAndTextsFitTheOfficeAndTheirFields) {
    // ISO dates sort as text in date order, so SQL can compare them with these bounds as strings.
    const QString first = office().first.toString(Qt::ISODate);
    const QString last = LastOfficeDay.toString(Qt::ISODate);
    for (const schema::TableDef& table : schema::tables()) {
        // Apart from these, the tables and fields come from the schema itself, so one added there
        // is checked without a change here.
        if (table.scratch || table.name == u"Com"_s)
            continue;
        for (const schema::FieldDef& field : table.fields) {
            SCOPED_TRACE((table.name + u'.' + field.name).toStdString());
            if (field.type == schema::FieldType::Date) {
                // A validity period may end after the office's last day.
                const QString latest = field.name == u"EKosinYoteiBi"_s ? u"9999-12-31"_s : last;
                // A NULL date makes both comparisons NULL and is not counted, so dates not yet
                // filled in pass.
                EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 < ? OR %2 > ?"_s.arg(
                                          table.name, field.name),
                                      {first, latest})
                              .toLong(),
                          0);
            }
            if (field.type == schema::FieldType::Currency) {
                // The stored number must be a multiple of 10000: 50000 leaves 0 and passes, 50500
                // leaves 500 and is counted. NULL is not counted.
                EXPECT_EQ(count(u"SELECT COUNT(*) FROM %1 WHERE %2 % 10000 <> 0"_s.arg(table.name,
                                                                                       field.name)),
                          0);
            }
            if (field.type == schema::FieldType::Text) {
                // Texts are read row by row because their length is measured in Shift_JIS, which
                // SQLite's own length functions do not do.
                db::Recordset rs = db().query(
                    u"SELECT %1 FROM %2 WHERE %1 IS NOT NULL"_s.arg(field.name, table.name));
                for (; !rs.eof(); rs.moveNext()) {
                    const QString text = rs.field(0).toText();
                    ASSERT_FALSE(text.isEmpty()); // left empty means one blank
                    // A size of 0 or less sets no limit to compare with.
                    if (field.size > 0) {
                        ASSERT_LE(shiftJisLength(text), field.size) << text.toStdString();
                    }
                }
            }
        }
    }
}

// The rules above are only as good as the records they meet: the larger
// office holds every kind the program writes.
TEST(GeneratedOfficeShapeTest, HoldsEveryKindOfRecord) {
    // These numbers match the second office of the suite below; change both together, or the kinds
    // proved present here are no longer those the rules meet.
    const db::Database& db = *generatedOffice(300, 8, 5).db;
    // Each query must give a number above 0. MIN with several arguments is SQLite's scalar form,
    // so it joins conditions: with both ZeiFlag values and 40 rows it gives MIN(1, 40) = 1, with
    // one value MIN(0, 40) = 0, which fails.
    const struct {
        const char* what;
        QString sql;
    } kinds[] = {
        {"estimate turned commission", u"SELECT COUNT(*) FROM Mitumori WHERE JDno <> 0"_s},
        {"estimate left as it is", u"SELECT COUNT(*) FROM Mitumori WHERE JDno = 0"_s},
        {"renewal commission", u"SELECT COUNT(*) FROM Jutaku WHERE UEda IS NULL"_s},
        {"declined renewal", u"SELECT COUNT(*) FROM Jutaku WHERE KosinFlag = -1"_s},
        {"intake left without commission",
         u"SELECT COUNT(*) FROM Uketuke u WHERE NOT EXISTS (SELECT 1 FROM Jutaku j "
         u"WHERE j.UDno = u.Dno)"_s},
        {"line with a contract amount and a discount",
         u"SELECT COUNT(*) FROM Jutaku WHERE IraiGaku <> 0 AND Nebiki <> 0"_s},
        {"line with withholding", u"SELECT COUNT(*) FROM Jutaku WHERE Gensen > 0"_s},
        {"taxable and non-taxable expense rows",
         u"SELECT MIN(COUNT(DISTINCT ZeiFlag) = 2, COUNT(*)) FROM JKeihi"_s},
        {"line billed", u"SELECT COUNT(*) FROM Jutaku WHERE SeikyuHizuke IS NOT NULL"_s},
        {"line not billed", u"SELECT COUNT(*) FROM Jutaku WHERE SeikyuHizuke IS NULL"_s},
        {"retainer slip", u"SELECT COUNT(*) FROM Dny WHERE Naiyo LIKE '%着手金%'"_s},
        {"case payment", u"SELECT COUNT(*) FROM Dny WHERE Naiyo NOT LIKE '%着手金%'"_s},
        {"balance brought forward", u"SELECT COUNT(*) FROM Zan"_s},
        {"note and document",
         u"SELECT MIN((SELECT COUNT(*) FROM UketukeBiko), (SELECT COUNT(*) FROM UketukeSiryo), "
         u"(SELECT COUNT(*) FROM TorBikou))"_s},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        EXPECT_GT(db.scalar(kind.sql).toLong(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Offices, StoredDataRulesTest,
                         ::testing::Values(std::tuple{200, 2, std::uint64_t{3}},
                                           std::tuple{300, 8, std::uint64_t{5}}));

} // namespace
