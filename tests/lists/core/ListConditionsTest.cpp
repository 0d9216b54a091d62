// The date-range rule and the condition builder every list query is made
// of: sides that are dates bound as values, other sides ignored.
#include "lists/core/ListConditions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Checks how typed dates become SQL with bound values. readDateRange turns two texts into a range,
// dateRangeCondition turns that into an optional fragment, and ListConditions joins fragments into
// one WHERE clause and one parameter list. Placeholders are matched by position, so the tests
// compare the values in order as well as the SQL text.
struct RangeCase {
    const char16_t* start;
    const char16_t* end;
    const char16_t* sql; // empty: no condition
    // The dates in placeholder order, one for each ? in the SQL.
    std::vector<QDate> bound;
};

TEST(DateRangeCondition, BindsEachSideThatIsADate) {
    // An unreadable side costs only its own comparison: 2015/13/1 to 2015/4/30 keeps just the
    // upper bound. Both bounds are inclusive.
    const RangeCase cases[] = {
        {u"2015/4/1",
         u"2015/4/30",
         u"Hizuke >= ? AND Hizuke <= ?",
         {QDate(2015, 4, 1), QDate(2015, 4, 30)}},
        {u"//", u"2015/3/31", u"Hizuke <= ?", {QDate(2015, 3, 31)}},
        {u"2015/2/30", u"//", u"", {}},
        {u"2015/13/1", u"2015/4/30", u"Hizuke <= ?", {QDate(2015, 4, 30)}},
        {u"2015/4/1", u"", u"Hizuke >= ?", {QDate(2015, 4, 1)}},
        {u"abc", u"2015/x/1", u"", {}},
    };
    for (const RangeCase& c : cases) {
        const auto fragment =
            dateRangeCondition(u"Hizuke", readDateRange(QStringView(c.start), QStringView(c.end)));
        SCOPED_TRACE(QString::fromUtf16(c.start).toStdString());
        // No usable side means no fragment at all, not one with empty SQL, so there is nothing to
        // look into and the case ends here.
        if (QStringView(c.sql).isEmpty()) {
            EXPECT_FALSE(fragment);
            continue;
        }
        // This stops the test, since the lines below read through the optional.
        ASSERT_TRUE(fragment);
        EXPECT_EQ(fragment->sql, QString::fromUtf16(c.sql));
        db::Params expected;
        for (const QDate& date : c.bound)
            expected.emplace_back(date);
        EXPECT_EQ(fragment->params, expected);
    }
}

TEST(ListConditions, JoinsFragmentsWithTheirValuesInOrder) {
    ListConditions conditions;
    // With nothing added there is no WHERE either, so the text can be appended to a query as it
    // is.
    EXPECT_EQ(conditions.where(), QString());
    conditions.add(u"a = ?"_s, {1});
    // An absent fragment leaves no stray AND, so the result of dateRangeCondition can be added
    // without testing it first.
    conditions.add(std::nullopt);
    conditions.add(SqlFragment{u"b >= ? AND b <= ?"_s, {2, 3}});
    EXPECT_EQ(conditions.where(), u" WHERE a = ? AND b >= ? AND b <= ?"_s);
    // The value 1 from the first fragment comes before 2 and 3 from the range, matching the three
    // placeholders from left to right.
    EXPECT_EQ(conditions.params(), (db::Params{1, 2, 3}));
}

} // namespace
