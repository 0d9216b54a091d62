// Entry text into a field by the field's type: numbers converted, texts
// trimmed, one blank when empty, cut to the field's Shift-JIS size.
#include "startup/core/FieldValue.h"
#include "platform/db/DbError.h"
#include "startup/core/Conversions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(FieldValueTest, TextByTypeOfTheField) {
    struct Case {
        const char16_t* table;
        const char16_t* field;
        const char16_t* text;
        db::Value expected;
    };
    const Case cases[] = {
        {u"Keisyou", u"Namae", u"  様  ", u"様"},
        {u"Tor", u"Keisyou", u"あいう", u"あい"}, // size 4: two full-width letters
        {u"Tor", u"Keisyou", u"", u" "},
        {u"Tor", u"Keisyou", u"ｱｲｳｴｵ", u"ｱｲｳｴ"}, // half-width kana take one byte
        {u"Tor", u"Rank", u"A亜", u"A"},         // never half a character
        {u"Tor", u"Code", u"1,234", 1234},
        {u"Tor", u"Sime", u"2.5", 2},
        {u"BNaiyo", u"Gaku", u"1,234.5円", Currency::fromRaw(12345000)},
        {u"Jutaku", u"SeikyuHizuke", u"2015/4/1", QDate(2015, 4, 1)},
        {u"Jutaku", u"SeikyuHizuke", u"", db::Value()},
        {u"DMinf", u"spX", u" 12.5mm ", u"12.5mm"}, // label layouts keep their texts
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldVal(c.table, c.field, QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.field).toStdString() << " '"
            << QString::fromUtf16(c.text).toStdString() << "'";
}

TEST(FieldValueTest, TextThatDoesNotFitIsAClearError) {
    EXPECT_THROW(FieldVal(u"Jutaku", u"SeikyuHizuke", u"2015/2/30"_s), ConversionError);
    EXPECT_THROW(FieldVal(u"Tor", u"Code", u"12円"_s), ConversionError);
    EXPECT_THROW(FieldVal(u"Tor", u"Sime", u"40000"_s), ConversionError);
    EXPECT_THROW(FieldVal(u"Tor", u"NoSuchField", u"1"_s), db::DbError);
    try {
        FieldVal(u"Tor", u"Code", u"12円"_s);
    } catch (const ConversionError& error) {
        EXPECT_TRUE(error.message().startsWith(u"Code: "_s));
    }
}

} // namespace
