// Reading A1 addresses and moving formulas: the two pieces of text handling
// both sheets share, checked on the forms the writers use and on the ones a
// careless edit would break.
#include "platform/sheet/CellRange.h"
#include "platform/sheet/FormulaShift.h"
#include "platform/sheet/FormulaText.h"
#include "platform/sheet/SheetError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::sheet;

namespace {

constexpr int Columns = 1024;

TEST(CellRangeTest, ReadsTheAddressFormsOfTheWriters) {
    struct Case {
        const char16_t* address;
        CellRange range;
    };
    const Case cases[] = {
        {u"H43", {42, 7, 42, 7}},
        {u"K18:N18", {17, 10, 17, 13}},
        {u"$A$1:$N$51", {0, 0, 50, 13}},
        {u"n51:a1", {0, 0, 50, 13}},
        {u"AA10", {9, 26, 9, 26}},
        {u"AMJ1", {0, 1023, 0, 1023}},
        {u"1:39", {0, 0, 38, Columns - 1, true}},
        {u"$52:$103", {51, 0, 102, Columns - 1, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellRange::parse(QString::fromUtf16(c.address), Columns), c.range)
            << QString::fromUtf16(c.address).toStdString();
    }
    for (const QString& bad : {u""_s, u"A"_s, u"A0"_s, u"AMK1"_s, u"A1:B"_s, u"A 1"_s, u"A1,B2"_s,
                               u"$$A1"_s, u"Ａ１"_s}) {
        EXPECT_THROW(CellRange::parse(bad, Columns), SheetError) << bad.toStdString();
    }
}

TEST(CellRangeTest, WritesAbsoluteTextsAndColumnNames) {
    EXPECT_EQ((CellRange{0, 0, 101, 13}.absoluteText()), u"$A$1:$N$102"_s);
    EXPECT_EQ((CellRange{42, 7, 42, 7}.absoluteText()), u"$H$43"_s);
    EXPECT_EQ(columnName(0), u"A"_s);
    EXPECT_EQ(columnName(25), u"Z"_s);
    EXPECT_EQ(columnName(26), u"AA"_s);
    EXPECT_EQ(columnName(701), u"ZZ"_s);
    EXPECT_EQ(columnName(702), u"AAA"_s);
}

TEST(FormulaShiftTest, MovesRelativePartsAndKeepsTheRest) {
    struct Case {
        const char16_t* formula;
        int rows, columns;
        const char16_t* moved;
    };
    const Case cases[] = {
        {u"=SUM(H18:H28)", 51, 0, u"=SUM(H69:H79)"},
        {u"=Sum(I9:I17)", 39, 0, u"=Sum(I48:I56)"},
        {u"=H29+H30+H40-H41+H42", 51, 0, u"=H80+H81+H91-H92+H93"},
        {u"=$H$18+H$18+$H18", 10, 1, u"=$H$18+I$18+$H28"},
        {u"=LOG10(A1)+ATAN2(B2,C3)", 1, 0, u"=LOG10(A2)+ATAN2(B3,C4)"},
        {u"=IF(A1>0,\"A1\",'Sheet 1'!B2)", 1, 0, u"=IF(A2>0,\"A1\",'Sheet 1'!B3)"},
        {u"=Sheet1!A1", 2, 2, u"=Sheet1!C3"},
        {u"=A1", -1, 0, u"=#REF!"},
        {u"=A2", -1, 0, u"=A1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shiftFormula(QString::fromUtf16(c.formula), c.rows, c.columns, Columns),
                  QString::fromUtf16(c.moved))
            << QString::fromUtf16(c.formula).toStdString();
    }
}

TEST(FormulaTextTest, ArgumentSeparatorsChangeOnlyOutsideQuotes) {
    const QString formula = u"=IF(A1>0,\"1,2;3\",SUM(B1,B2))"_s;
    const QString api = u"=IF(A1>0;\"1,2;3\";SUM(B1;B2))"_s;
    EXPECT_EQ(toApiFormula(formula), api);
    EXPECT_EQ(fromApiFormula(api), formula);
}

} // namespace
