// Null, blank and empty texts read alike; a text written empty is one blank.
#include "startup/core/EmptyValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(EmptyValuesTest, ReadingAndPreparingValues) {
    EXPECT_EQ(NzStr(db::Value()), QString());
    EXPECT_EQ(NzStr(db::Value(u" "_s)), QString());
    EXPECT_EQ(NzStr(db::Value(u"  山田 "_s)), u"山田"_s);
    EXPECT_EQ(NzStr(db::Value(12)), u"12"_s);

    EXPECT_EQ(NzNum(db::Value()), db::Value(0));
    EXPECT_EQ(NzNum(db::Value(u"2015-04-01"_s)).toDate(), QDate(2015, 4, 1));

    EXPECT_EQ(NzSpace(u"   "_s), u" "_s);
    EXPECT_EQ(NzSpace(QString()), u" "_s);
    EXPECT_EQ(NzSpace(u"  ab c "_s), u"ab c"_s);
    EXPECT_EQ(NzSpace(u"　"_s), u"　"_s); // an ideographic space is text
    EXPECT_TRUE(NzSpace(db::Value()).isNull());
}

} // namespace
