// The display patterns of screens and sheets: optional and mandatory digits,
// thousands groups, halves rounded away from zero, and the date forms.
#include "startup/core/DisplayFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// A "0" prints its place even when nothing is there, a "#" stays empty, and digits beyond the
// pattern are kept: 1234 under "##0" is "1234". Zero under "#,###,###" is therefore an empty text
// and under "###.#0" it is ".00". The point itself is printed even with no decimals after it, as
// in "12.". The last row is the lowest qint64, whose positive counterpart does not fit the type,
// so a plain negation would overflow.
TEST(DisplayFormatTest, WholeNumbers) {
    const struct {
        qint64 value;
        QString pattern;
        QString text;
    } rows[] = {
        {1234567, u"#,###,##0"_s, u"1,234,567"_s},
        {0, u"#,###,##0"_s, u"0"_s},
        {-1234, u"#,###,##0"_s, u"-1,234"_s},
        {123, u"#,###,##0"_s, u"123"_s},
        {123456789012, u"#,###,##0"_s, u"123,456,789,012"_s},
        {0, u"#,###,###"_s, u""_s},
        {5, u"#,###,###"_s, u"5"_s},
        {-5, u"#,###,###"_s, u"-5"_s},
        {1000, u"#,###,###"_s, u"1,000"_s},
        {999, u"##,###,##0"_s, u"999"_s},
        {0, u"##0"_s, u"0"_s},
        {1234, u"##0"_s, u"1234"_s},
        {7, u"000"_s, u"007"_s},
        {12, u"###.#0"_s, u"12.00"_s},
        {0, u"###.#0"_s, u".00"_s},
        {12, u"#.##"_s, u"12."_s},
        {std::numeric_limits<qint64>::min(), u"#,##0"_s, u"-9,223,372,036,854,775,808"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatDisplay(row.value, row.pattern), row.text)
            << row.value << " " << row.pattern.toStdString();

    // A qint32 converts equally well to qint64 and to double, so this call also checks that a
    // 32-bit value reaches formatDisplay without an ambiguous overload.
    const qint32 fromAField = -1500;
    EXPECT_EQ(formatDisplay(fromAField, u"#,###,##0"), u"-1,500"_s);
}

TEST(DisplayFormatTest, AmountsRoundHalfAwayFromZero) {
    const struct {
        qint64 tenThousandths;
        QString pattern;
        QString text;
    } rows[] = {
        {12'345'000, u"#,###,##0"_s, u"1,235"_s},
        {-12'345'000, u"#,###,##0"_s, u"-1,235"_s},
        {12'344'999, u"#,###,##0"_s, u"1,234"_s},
        {25'000, u"##0"_s, u"3"_s},
        {-25'000, u"##0"_s, u"-3"_s},
        {99'995'000, u"#,###,##0"_s, u"10,000"_s},
        {4'000, u"#,###,##0"_s, u"0"_s},
        {-4'000, u"#,###,##0"_s, u"0"_s},
        {-4'000, u"#,###,###"_s, u""_s},
        {125'000, u"###.#0"_s, u"12.50"_s},
        {123'450, u"###.#0"_s, u"12.35"_s},
        {123'456, u"###.#0"_s, u"12.35"_s},
        {50, u"###.#0"_s, u".01"_s},
        {9'999'950, u"###.#0"_s, u"1000.00"_s},
        {125'000, u"##0.0###"_s, u"12.5"_s},
        {125'000, u"##0.00000"_s, u"12.50000"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatDisplay(Currency::fromRaw(row.tenThousandths), row.pattern), row.text)
            << row.tenThousandths << " " << row.pattern.toStdString();
}

// The double nearest to 2.675 lies slightly below it and would round down to 2.67. Taken to
// fifteen significant digits first it is 2.675 again, and the half goes up to "2.68". The same
// step removes the tail of 0.1 + 0.2. The 1e20 row exceeds a qint64, so doubles cannot be passed
// through the whole-number path.
TEST(DisplayFormatTest, DoublesAtFifteenDigits) {
    const struct {
        double value;
        QString pattern;
        QString text;
    } rows[] = {
        {2.675, u"###.#0"_s, u"2.68"_s},
        {0.1 + 0.2, u"###.#0"_s, u".30"_s},
        {1234.5, u"#,###,##0"_s, u"1,235"_s},
        {0.5, u"##0"_s, u"1"_s},
        {-0.5, u"##0"_s, u"-1"_s},
        {0.0, u"#,###,###"_s, u""_s},
        {1e-20, u"#,###,##0"_s, u"0"_s},
        {1e20, u"#,###,##0"_s, u"100,000,000,000,000,000,000"_s},
        {0.000123, u"0.0000"_s, u"0.0001"_s},
        {12.5, u"###.#0"_s, u"12.50"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatDisplay(row.value, row.pattern), row.text)
            << row.value << " " << row.pattern.toStdString();
}

// Doubled letters pad with zeros and single ones do not, and "yyyy" pads to four places, so year
// 812 shows as "0812". The characters 年, 月 and 日 are copied as they stand. An invalid date gives
// an empty text and no error.
TEST(DisplayFormatTest, Dates) {
    EXPECT_EQ(formatDisplay(QDate(2015, 4, 1), u"yy/mm/dd"), u"15/04/01"_s);
    EXPECT_EQ(formatDisplay(QDate(2015, 4, 1), u"yyyy/mm/dd"), u"2015/04/01"_s);
    EXPECT_EQ(formatDisplay(QDate(2009, 12, 5), u"yy/mm/dd"), u"09/12/05"_s);
    EXPECT_EQ(formatDisplay(QDate(2000, 1, 9), u"yy/mm/dd"), u"00/01/09"_s);
    EXPECT_EQ(formatDisplay(QDate(812, 1, 9), u"yyyy/mm/dd"), u"0812/01/09"_s);
    EXPECT_EQ(formatDisplay(QDate(2015, 4, 1), u"yyyy/m/d"), u"2015/4/1"_s);
    EXPECT_EQ(formatDisplay(QDate(2015, 4, 1), u"yyyy年mm月dd日"), u"2015年04月01日"_s);
    EXPECT_EQ(formatDisplay(QDate(), u"yy/mm/dd"), QString());
}

// An unknown pattern raises std::invalid_argument, not the ConversionError used for typed text.
// The date characters do not carry over to numbers, a comma may not follow the point, and "." does
// not separate dates.
TEST(DisplayFormatTest, RefusesPatternsItDoesNotKnow) {
    EXPECT_THROW(formatDisplay(1, u"#,##0円"), std::invalid_argument);
    EXPECT_THROW(formatDisplay(1, u"0;-0"), std::invalid_argument);
    EXPECT_THROW(formatDisplay(1.0, u"0.0,0"), std::invalid_argument);
    EXPECT_THROW(formatDisplay(QDate(2015, 4, 1), u"yyyy.mm.dd"), std::invalid_argument);
}

} // namespace
