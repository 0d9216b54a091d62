// How typed text becomes numbers, amounts, integers and digit texts: stray
// characters, several points or minus signs, full-width digits, ties in
// rounding and values that do not fit.
#include "startup/core/Conversions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Characters other than half-width digits, points and minus signs are dropped first, and the
// number at the front of the rest is read. "1e3" therefore becomes 13, "a-b5" becomes -5 and
// "△1,000" comes out positive. Reading stops at a second point or a later minus, so "1.2.3" gives
// 1.2 and "12-3" gives 12. Where no number can be read, as with "--5" or full-width digits, the
// result is 0 and not an error.
TEST(ConversionsTest, ValNumReadsTheLeadingNumberOfTheKeptCharacters) {
    const struct {
        QString text;
        double value;
    } rows[] = {
        {u""_s, 0},          {u"1,234円"_s, 1234},   {u"-1,500"_s, -1500},
        {u"△1,000"_s, 1000}, {u"¥12,000-"_s, 12000}, {u"1.2.3"_s, 1.2},
        {u"12-3"_s, 12},     {u"--5"_s, 0},          {u".5"_s, 0.5},
        {u"-.5"_s, -0.5},    {u"5."_s, 5},           {u"-"_s, 0},
        {u"."_s, 0},         {u"1e3"_s, 13},         {u"１２３"_s, 0},
        {u"－５"_s, 0},      {u" 0012 "_s, 12},      {u"abc"_s, 0},
        {u"a-b5"_s, -5},
    };
    // EXPECT_EQ compares doubles exactly, so the 1.2 read from "1.2.3" has to be the very double
    // the compiler makes of the literal.
    for (const auto& row : rows)
        EXPECT_EQ(ValNum(row.text), row.value) << row.text.toStdString();
}

// NumText filters without judging, so "1.2.3" keeps both its points. NumText0 differs in giving
// "0" where nothing is left, and DigitText0 drops points and minus signs as well, turning
// "123-4567" into "1234567". The long vowel mark in the postal code row is not a minus and goes
// too.
TEST(ConversionsTest, NumericAndDigitCharacters) {
    const struct {
        QString text;
        QString numText;
        QString numText0;
        QString digitText0;
    } rows[] = {
        {u""_s, u""_s, u"0"_s, u"0"_s},
        {u"abc"_s, u""_s, u"0"_s, u"0"_s},
        {u"123-4567"_s, u"123-4567"_s, u"123-4567"_s, u"1234567"_s},
        {u"1.2.3"_s, u"1.2.3"_s, u"1.2.3"_s, u"123"_s},
        {u"△1,000円"_s, u"1000"_s, u"1000"_s, u"1000"_s},
        {u"１２．５－"_s, u""_s, u"0"_s, u"0"_s},
        {u"〒 150 ー 0001"_s, u"1500001"_s, u"1500001"_s, u"1500001"_s},
    };
    // Three expectations share one row and a failing one does not stop the others, so the trace
    // names the text each failure belongs to.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(NumText(row.text), row.numText);
        EXPECT_EQ(NumText0(row.text), row.numText0);
        EXPECT_EQ(DigitText0(row.text), row.digitText0);
    }
}

// What a number box accepts: commas, blanks and full-width digits are the
// user's way of writing a number; letters, a second point or a stray sign
// are not, and must not be read as 0.
TEST(ConversionsTest, TypedNumberRefusesWhatIsNotANumber) {
    // An empty box and a refused text are different answers: blanks give an empty text, refusal
    // gives nullopt. The yen column cannot tell them apart, since TypedAmount is 0 for both.
    // Full-width digits are folded ("１２０００" is 12000), but a full-width comma or minus is refused.
    // "5." keeps its point in the number text and still counts as 5 yen.
    const struct {
        QString text;
        std::optional<QString> number;
        qint64 yen;
    } rows[] = {
        {u""_s, u""_s, 0},
        {u"  "_s, u""_s, 0},
        {u"1,000"_s, u"1000"_s, 1000},
        {u" 1 000　"_s, u"1000"_s, 1000},
        {u"１２，０００"_s, std::nullopt, 0},
        {u"１２０００"_s, u"12000"_s, 12000},
        {u"-500"_s, u"-500"_s, -500},
        {u"0"_s, u"0"_s, 0},
        {u"5."_s, u"5."_s, 5},
        {u"abc"_s, std::nullopt, 0},
        {u"12円"_s, std::nullopt, 0},
        {u"1.2.3"_s, std::nullopt, 0},
        {u"12-3"_s, std::nullopt, 0},
        {u"-"_s, std::nullopt, 0},
        {u"."_s, std::nullopt, 0},
        {u"－５"_s, std::nullopt, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        // An optional holding an empty text does not equal nullopt, so this line is the one that
        // separates an empty box from a refused entry.
        EXPECT_EQ(TypedNumber(row.text), row.number);
        EXPECT_EQ(TypedAmount(row.text), Currency::fromYen(row.yen));
    }
}

// Amounts are compared as whole ten-thousandths: "1,234.5円" is 12,345,000. Digits past the fourth
// decimal round with ties to even, so 0.00005 (half a unit) falls to 0, 0.00015 (one and a half)
// rises to 2, and 12.34567 (123,456.7 units) becomes 123,457.
TEST(ConversionsTest, ValCurKeepsFourDecimals) {
    const struct {
        QString text;
        qint64 tenThousandths;
    } rows[] = {
        {u""_s, 0},
        {u"abc"_s, 0},
        {u"-"_s, 0},
        {u"1,234.5円"_s, 12'345'000},
        {u"-1,500"_s, -15'000'000},
        {u"0.00001"_s, 0},
        {u"0.00005"_s, 0},
        {u"0.00015"_s, 2},
        {u"12.34567"_s, 123'457},
        {u"△1,000"_s, 10'000'000},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ValCur(row.text).raw(), row.tenThousandths) << row.text.toStdString();

    // ValNum reads 1.2 from "1.2.3" and 12 from "12-3", but ValCur throws for both. The two long
    // texts fail on size: 10^15 yen is 10^19 ten-thousandths, while a qint64 ends near 9.22 ×
    // 10^18. Texts without any digit, such as "abc" or "-", still give 0 above.
    for (const QString& text :
         {u"1.2.3"_s, u"12-3"_s, u"12-"_s, u"1-"_s, u"1000000000000000"_s, u"-1000000000000000"_s})
        EXPECT_THROW(ValCur(text), ConversionError) << text.toStdString();
}

// Fractions longer than any power of ten an integer holds are rounded on
// their digits: no division by zero, no misrounded tie.
TEST(ConversionsTest, ValCurRoundsLongFractionsExactly) {
    // The zeros move the deciding digit far to the right. 0.00005 alone is a tie and rounds to 0,
    // but a single 1 after 130 more zeros puts it over half and the result is 1. Cutting the text
    // at some length would lose that. The 150 nines check the carry, which has to run through all
    // the decimals up to 1.0000.
    const auto zeros = [](int count) { return QString(count, u'0'); };
    const struct {
        QString text;
        qint64 tenThousandths;
    } rows[] = {
        {u"0.00005"_s + zeros(130) + u"1"_s, 1}, // just over half, 137 decimals
        {u"0.00015"_s + zeros(50), 2},           // a tie goes to even, 55 decimals
        {u"0.00025"_s + zeros(50), 2},           // a tie goes to even
        {u"0.00025"_s + zeros(200) + u"1"_s, 3}, // over half, 206 decimals
        {u"-0.00005"_s + zeros(40) + u"1"_s, -1},
        {u"2.5"_s + zeros(60), 25'000},
        {u"0."_s + QString(150, u'9'), 10'000},
        {u"12,345.6789"_s + QString(200, u'4'), 123'456'789},
        {u"1."_s + zeros(140) + u"1円"_s, 10'000},
    };
    // The length is printed instead of the text, because some rows are over 200 characters long.
    for (const auto& row : rows)
        EXPECT_EQ(ValCur(row.text).raw(), row.tenThousandths) << row.text.size();
}

TEST(ConversionsTest, ValIntAndValLngRoundTiesToEven) {
    const struct {
        QString text;
        qint16 value;
    } rows[] = {
        {u""_s, 0},          {u"abc"_s, 0},       {u"１２"_s, 0},        {u"1,234"_s, 1234},
        {u"0012"_s, 12},     {u" 12 "_s, 12},     {u"+7"_s, 7},          {u"2.5"_s, 2},
        {u"3.5"_s, 4},       {u"-2.5"_s, -2},     {u"-3.5"_s, -4},       {u"2.51"_s, 3},
        {u"2.5000001"_s, 3}, {u"2.49999"_s, 2},   {u"0.4"_s, 0},         {u"-0.5"_s, 0},
        {u".5"_s, 0},        {u"32767"_s, 32767}, {u"-32768"_s, -32768}, {u"32,767.4"_s, 32767},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ValInt(row.text), row.value);
        EXPECT_EQ(ValLng(row.text), row.value);
    }
    EXPECT_EQ(ValLng(u"40000"_s), 40000);
    EXPECT_EQ(ValLng(u"2,147,483,647"_s), 2147483647);
    // In C++ the minus is applied after the literal, and 2147483648 does not fit an int, so the
    // lowest value is written as a subtraction.
    EXPECT_EQ(ValLng(u"-2147483648"_s), -2147483647 - 1);

    // Texts that the locale's reading refuses, and values that do not fit.
    for (const QString& text : {u"12円"_s, u"8%"_s, u"12-"_s, u"△5"_s, u"1e3"_s, u"1,,2"_s, u",5"_s,
                                u"5,"_s, u"1.5.1"_s, u"- 5"_s, u"12 3"_s}) {
        // ValNum would drop the stray characters and read "1e3" as 13. These two functions throw
        // instead, so they cannot replace ValNum for texts that carry a unit or a sign such as △.
        EXPECT_THROW(ValInt(text), ConversionError) << text.toStdString();
        EXPECT_THROW(ValLng(text), ConversionError) << text.toStdString();
    }
    // "32767.5" is refused because rounding comes before the range check: the tie goes to the even
    // 32768, one past the qint16 limit.
    for (const QString& text : {u"40000"_s, u"32768"_s, u"-32769"_s, u"32767.5"_s})
        EXPECT_THROW(ValInt(text), ConversionError) << text.toStdString();
    // The last text has twenty digits and is too large even for a 64-bit integer, so it must end
    // in the same error and not wrap to a number that seems to fit.
    for (const QString& text : {u"2147483648"_s, u"-2147483649"_s, u"99999999999999999999"_s})
        EXPECT_THROW(ValLng(text), ConversionError) << text.toStdString();
}

TEST(ConversionsTest, ConversionErrorNamesTheText) {
    try {
        (void)ValInt(u"12円"_s);
        // Without this line a call that stopped throwing would skip the catch block and the test
        // would pass.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), u"数値に変換できません: '12円'"_s);
        EXPECT_EQ(QString::fromUtf8(error.what()), error.message());
    }
}

// The last text is one ideographic blank. QString::trimmed() removes that character too, so a
// check built on it would call the text empty and break this rule.
TEST(ConversionsTest, HasValueSeesOnlyHalfWidthBlanksAsEmpty) {
    EXPECT_FALSE(HasValue(u""_s));
    EXPECT_FALSE(HasValue(u"   "_s));
    EXPECT_TRUE(HasValue(u" a "_s));
    EXPECT_TRUE(HasValue(u"　"_s));
}

// The text is plain digits even for large values: 1e15 shows all its zeros and no exponent, and
// negative zero loses its sign.
TEST(ConversionsTest, TrimStrWritesPlainDigits) {
    const struct {
        double value;
        QString text;
    } numbers[] = {
        {0, u"0"_s},
        {-0.0, u"0"_s},
        {-7, u"-7"_s},
        {12, u"12"_s},
        {2147483647, u"2147483647"_s},
        {1e15, u"1000000000000000"_s},
        {2.5, u"2.5"_s},
    };
    for (const auto& row : numbers)
        EXPECT_EQ(TrimStr(row.value), row.text) << row.value;

    EXPECT_EQ(TrimStr(qint32{-3}), u"-3"_s);
    // A text is read as a number before it is written back, so leading zeros vanish and an empty
    // text becomes "0".
    EXPECT_EQ(TrimStr(u"0012"_s), u"12"_s);
    EXPECT_EQ(TrimStr(u""_s), u"0"_s);
    EXPECT_EQ(TrimStr(u"-05"_s), u"-5"_s);
}

// Sizes count as in Shift-JIS: two bytes for a full-width letter, one for half-width kana. With 3
// bytes "あいう" keeps one letter, because the second would need bytes 3 and 4. In UTF-8 each kana
// here takes three bytes, and the results would differ.
TEST(ConversionsTest, LeftBytesCutsWholeCharacters) {
    EXPECT_EQ(LeftBytes(u"あいう"_s, 4), u"あい"_s);
    EXPECT_EQ(LeftBytes(u"あいう"_s, 3), u"あ"_s);
    EXPECT_EQ(LeftBytes(u"ｱｲｳｴ"_s, 3), u"ｱｲｳ"_s);
    EXPECT_EQ(LeftBytes(u"abc"_s, 10), u"abc"_s);
    EXPECT_EQ(LeftBytes(u"abc"_s, 0), u""_s);
    // A box of 50 bytes holding 30 full-width characters keeps 25.
    EXPECT_EQ(LeftBytes(QString(30, u'漢'), 50), QString(25, u'漢'));
}

// The pattern's length sets the width: "#,###,##0" has 9 characters, so "1,234" gets 4 blanks in
// front. A value that formats to nothing becomes 9 blanks, which keeps columns in line.
TEST(ConversionsTest, FmtRightAlignsInThePatternWidth) {
    EXPECT_EQ(FmtRight(1234, u"#,###,##0"), u"    1,234"_s);
    EXPECT_EQ(FmtRight(0, u"#,###,###"), u"         "_s);
    EXPECT_EQ(FmtRight(Currency::fromYen(-5), u"##0"), u" -5"_s);
    // Text wider than the pattern loses its front: 1234567 in a width of 3 leaves "567". The
    // pattern has to be wide enough for the largest value.
    EXPECT_EQ(FmtRight(1234567, u"##0"), u"567"_s);
    EXPECT_EQ(FmtRight(QDate(2015, 4, 1), u"yy/mm/dd"), u"15/04/01"_s);
    // The fill ends at 20 blanks, so a pattern of 25 characters gives 21 here and not 25.
    EXPECT_EQ(FmtRight(1, QString(25, u'#')), QString(20, u' ') + u"1"_s);
}

} // namespace
