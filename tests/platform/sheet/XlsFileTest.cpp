// Workbooks written without the office: LibreOffice reads back every kind of
// cell with its number format and font size, texts long and many enough to
// run the string table over several records and split a text between two,
// and a sheet big enough to need more allocation sectors than the file's
// header can name; what the format cannot hold is refused with no file left.
#include "platform/sheet/XlsFile.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/sheet/MemorySheet.h"
#include "platform/sheet/SheetError.h"
#include "support/FileContents.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::sheet;

namespace {

// Fills a MemorySheet, writes it with saveAsXls() and opens the file in LibreOffice, a reader that
// shares no state with the sheet. What LibreOffice reads is compared with what the MemorySheet
// holds, so the two must agree on values, formats and font sizes. A last test goes the other way
// and expects saveAsXls() to throw and leave the disk as it was. Each test has its own temporary
// folder.
class XlsFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

struct CellCase {
    QString address;
    QString typed;
    QString format; // set before the text is written; empty for none
    CellContent::Kind kind;
    // What LibreOffice must report. It differs from the format set beforehand where the text
    // brings its own: -12,345 ends up with #,##0.
    QString formatAfter;
};

TEST_F(XlsFileTest, LibreOfficeReadsTheCellsTheirFormatsAndFontSizes) {
    // Among the edges here, G1 is nothing but blanks and must stay a text, H1 has a format and no
    // content, and IV65536 is the last cell an .xls sheet has.
    const std::vector<CellCase> cases{
        {u"A1"_s, u"作成日 : 2024/04/01"_s, {}, CellContent::Kind::Text, u"General"_s},
        {u"B1"_s, u"12345"_s, {}, CellContent::Kind::Number, u"General"_s},
        {u"C1"_s, u"-12,345"_s, {}, CellContent::Kind::Number, u"#,##0"_s},
        {u"D1"_s, u"1,234.5"_s, {}, CellContent::Kind::Number, u"#,##0.0"_s},
        {u"E1"_s, u"00123"_s, u"@"_s, CellContent::Kind::Text, u"@"_s},
        {u"F1"_s, u"0.125"_s, u"0.000"_s, CellContent::Kind::Number, u"0.000"_s},
        {u"G1"_s, u"     "_s, {}, CellContent::Kind::Text, u"General"_s},
        {u"H1"_s, QString(), u"@"_s, CellContent::Kind::Empty, u"@"_s},
        {u"IV65536"_s, u"最後のセル"_s, {}, CellContent::Kind::Text, u"General"_s},
    };
    MemorySheet sheet;
    for (const CellCase& c : cases) {
        // The format goes in before the text, or E1 would store 00123 as the number 123.
        if (!c.format.isEmpty())
            sheet.setNumberFormat(c.address, c.format);
        sheet.setCell(c.address, c.typed);
    }
    // Row 2 is kept out of the table because the loop below expects the default size of 10 for
    // every cell in it.
    sheet.setFontSize(u"A2"_s, 18);
    sheet.setCell(u"A2"_s, u"受付一覧表"_s);
    sheet.setFontSize(u"B2"_s, 14);
    // A whole number far beyond 32 bits, which must come back exactly.
    sheet.setCell(u"B2"_s, u"1000000000000000"_s);
    saveAsXls(sheet, path(u"一覧表.xls"_s));

    LibreOfficeEngine engine;
    const auto book = engine.openTemplate(path(u"一覧表.xls"_s));
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const CellContent read = book->cell(c.address);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(book->numberFormat(c.address), c.formatAfter);
        // The value is compared with the stored cell, not the typed text, since C1 holds -12345
        // and not its spelling.
        const CellContent written = sheet.cell(c.address);
        EXPECT_EQ(read.text, written.text);
        EXPECT_DOUBLE_EQ(read.number, written.number);
        EXPECT_DOUBLE_EQ(book->fontSizes(c.address).asian, 10);
    }
    EXPECT_EQ(book->cell(u"A2"_s).text, u"受付一覧表"_s);
    EXPECT_DOUBLE_EQ(book->fontSizes(u"A2"_s).western, 18);
    EXPECT_DOUBLE_EQ(book->fontSizes(u"A2"_s).asian, 18);
    EXPECT_DOUBLE_EQ(book->cell(u"B2"_s).number, 1e15);
    EXPECT_DOUBLE_EQ(book->fontSizes(u"B2"_s).asian, 14);
    EXPECT_EQ(book->cell(u"C2"_s).kind, CellContent::Kind::Empty);
}

TEST_F(XlsFileTest, LibreOfficeReadsALargeSheetWithLongAndManyTexts) {
    // 12,000 distinct texts of 300 characters (7 MB of strings) and one of
    // 20,000 characters split over three records, beside 60,000 rows of
    // numbers: the stream needs more than the 109 allocation sectors the
    // header names.
    MemorySheet sheet;
    // The row number makes each text distinct, and the padding brings it to 300 characters.
    const auto text = [](int row) { return u"%1 番の摘要 "_s.arg(row).leftJustified(300, u'あ'); };
    std::vector<QStringList> rows;
    for (int row = 0; row < 60000; ++row) {
        QStringList cells{row < 12000 ? text(row) : u"同じ摘要"_s};
        // Nine numbers fill columns B to J: row 4999 has 49990 in B5000 and 49998 in J5000.
        for (int column = 0; column < 9; ++column)
            cells << QString::number(row * 10 + column);
        rows.push_back(cells);
    }
    sheet.setCells(u"A1"_s, rows);
    // The different last character shows whether the tail of the split text arrived.
    const QString longText = QString(20000, u'長').append(u"終"_s);
    sheet.setCell(u"K1"_s, longText);
    saveAsXls(sheet, path(u"large.xls"_s));
    // An allocation sector of 512 bytes holds 128 four-byte entries, each for one 512-byte sector,
    // so 109 of them cover 7,143,424 bytes. A smaller file would not exercise the extra sectors.
    EXPECT_GT(QFileInfo(path(u"large.xls"_s)).size(), 109 * 128 * 512);

    LibreOfficeEngine engine;
    const auto book = engine.openTemplate(path(u"large.xls"_s));
    // 11999 is the last row with a text of its own, 12000 the first with the shared one, and 59999
    // the last row of all.
    for (const int row : {0, 1, 4999, 11999, 12000, 59999}) {
        SCOPED_TRACE(row);
        const QString n = QString::number(row + 1);
        EXPECT_EQ(book->cell(u"A"_s + n).text, row < 12000 ? text(row) : u"同じ摘要"_s);
        EXPECT_DOUBLE_EQ(book->cell(u"B"_s + n).number, row * 10);
        EXPECT_DOUBLE_EQ(book->cell(u"J"_s + n).number, row * 10 + 8);
    }
    EXPECT_EQ(book->cell(u"K1"_s).text, longText);
    EXPECT_EQ(book->cell(u"A60001"_s).kind, CellContent::Kind::Empty);
}

TEST_F(XlsFileTest, WhatTheFormatCannotHoldIsRefusedAndNoFileIsLeft) {
    struct Refused {
        const char* what;
        std::function<void(MemorySheet&)> write;
    };
    // The first three go one past a limit: 65,536 rows, 256 columns (IV is the last, IW the next)
    // and 32,767 characters in a cell.
    const std::vector<Refused> cases{
        {"row 65,537", [](MemorySheet& s) { s.setCell(u"A65537"_s, u"1"_s); }},
        {"column 257", [](MemorySheet& s) { s.setCell(u"IW1"_s, u"1"_s); }},
        {"a text too long", [](MemorySheet& s) { s.setCell(u"A1"_s, QString(32768, u'x')); }},
        {"a formula", [](MemorySheet& s) { s.setFormula(u"A1"_s, u"=1+1"_s); }},
        {"a border",
         [](MemorySheet& s) {
             s.setBorder(u"A1"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Thin});
         }},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        MemorySheet sheet;
        // Content the format can hold, so the refusal is due to the one addition that follows.
        sheet.setCell(u"A2"_s, u"ある"_s);
        refused.write(sheet);
        EXPECT_THROW(saveAsXls(sheet, path(u"refused.xls"_s)), SheetError);
        // All cases use the same path, and a file left by one would make the next fail merely
        // because the name is taken.
        EXPECT_FALSE(QFileInfo::exists(path(u"refused.xls"_s)));
    }

    QFile existing(path(u"existing.xls"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    const QByteArray before = kadrelo::testing::fileHash(path(u"existing.xls"_s));
    // An empty sheet has nothing the format cannot hold, so here the path alone is the reason to
    // refuse. The hash shows that the old content was not touched.
    EXPECT_THROW(saveAsXls(MemorySheet(), path(u"existing.xls"_s)), SheetError);
    EXPECT_EQ(kadrelo::testing::fileHash(path(u"existing.xls"_s)), before);
    // A missing folder is an error; it is not created.
    EXPECT_THROW(saveAsXls(MemorySheet(), path(u"no folder/file.xls"_s)), SheetError);
}

} // namespace
