// A date field's text read back as its date: the plain ISO form most
// fields hold, a date with a time after it, other separators, and texts
// that are no date.
#include "platform/db/Value.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::db::Value;

namespace {

TEST(ValueDateTest, ADateTextReadsAsItsDate) {
    const struct {
        Value value;
        QDate date;
    } cases[] = {
        {Value(u"2016-02-29"_s), QDate(2016, 2, 29)},
        {Value(u"2016-02-29 10:30:00"_s), QDate(2016, 2, 29)},
        {Value(u"0001-01-01"_s), QDate(1, 1, 1)},
        {Value(u"9999-12-31"_s), QDate(9999, 12, 31)},
        {Value(u"2015-02-29"_s), QDate()},
        {Value(u"2015-13-01"_s), QDate()},
        {Value(u"2015-00-10"_s), QDate()},
        // Other separators read as the engine's date parser reads them.
        {Value(u"2015/04/01"_s), QDate(2015, 4, 1)},
        {Value(u"2015-4-01x"_s), QDate()},
        {Value(u"２０１５-04-01"_s), QDate()},
        {Value(u"2015-04"_s), QDate()},
        {Value(), QDate()},
        {Value(20150401), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toText().toStdString());
        EXPECT_EQ(c.value.toDate(), c.date);
    }
}

} // namespace
